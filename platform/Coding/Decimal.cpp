/*
 * Does exact arithmetic on a sign, a 128-bit whole coefficient and a power of ten, and refuses
 * results that do not fit. Parsing, number conversions and arithmetic build their non-zero results
 * through make, which normalises them and checks the range; adding zero and negating reuse fields
 * that are already normal. The other methods lean on that normal form: equality compares fields,
 * add reasons from the last digit, and printing has no zeros to trim.
 */
#include "platform/Coding/Decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Coding {

namespace {

using Coefficient = unsigned __int128;

// The last entry, 10^38, still fits in 128 bits. The multiplication after it wraps, which is
// defined for unsigned numbers, and that result is never stored.
constexpr std::array<Coefficient, 39> makePowersOfTen() {
    std::array<Coefficient, 39> powers{};
    Coefficient power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}

constexpr auto powersOfTen = makePowersOfTen();
// One past the largest coefficient: 10^38.
constexpr Coefficient coefficientLimit = powersOfTen[38];

// Compares with the table: 1234 reaches 10, 100 and 1000 but not 10000, so the count is 4. Zero
// counts as one digit, and the bound of 39 keeps the index inside the table.
int digitCount(Coefficient value) {
    int count = 1;
    while (count < 39 && value >= powersOfTen[static_cast<std::size_t>(count)]) {
        ++count;
    }
    return count;
}

// Fills the buffer from its end, since dividing by ten yields the lowest digit first. A 128-bit
// number has at most 39 digits, and zero still gives "0".
std::string coefficientDigits(Coefficient value) {
    char buffer[40];
    char* end = buffer + sizeof buffer;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    return std::string(p, end);
}

// A 256-bit unsigned number as four 64-bit limbs, most significant first; only
// what exact multiplication needs.
struct Wide {
    std::array<std::uint64_t, 4> limbs{};

    static Wide product(Coefficient a, Coefficient b) {
        const std::uint64_t a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
        const std::uint64_t b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
        // Schoolbook multiplication of two-limb numbers into four limbs.
        std::array<Coefficient, 4> columns{};
        Wide result;
        const Coefficient p00 = static_cast<Coefficient>(a0) * b0;
        const Coefficient p01 = static_cast<Coefficient>(a0) * b1;
        const Coefficient p10 = static_cast<Coefficient>(a1) * b0;
        const Coefficient p11 = static_cast<Coefficient>(a1) * b1;
        columns[0] = static_cast<std::uint64_t>(p00);
        // The columns add 64-bit pieces in 128-bit variables, so a carry gathers in the upper half
        // and moves on through the shift by 64. The two cross products straddle columns 1 and 2,
        // low halves in one and high halves in the other.
        columns[1] = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
        columns[2] = (p01 >> 64) + (p10 >> 64) + static_cast<std::uint64_t>(p11) + (columns[1] >> 64);
        columns[3] = (p11 >> 64) + (columns[2] >> 64);
        result.limbs[3] = static_cast<std::uint64_t>(columns[0]);
        result.limbs[2] = static_cast<std::uint64_t>(columns[1]);
        result.limbs[1] = static_cast<std::uint64_t>(columns[2]);
        result.limbs[0] = static_cast<std::uint64_t>(columns[3]);
        return result;
    }

    // Divides by a small divisor in place and returns the remainder.
    std::uint64_t divide(std::uint64_t divisor) {
        Coefficient remainder = 0;
        for (auto& limb : limbs) {
            // Long division with limbs as digits: the remainder is below the divisor, so together
            // with the next limb it fits 128 bits and the quotient fits one limb. The divisor must
            // not be zero.
            const Coefficient current = (remainder << 64) | limb;
            limb = static_cast<std::uint64_t>(current / divisor);
            remainder = current % divisor;
        }
        return static_cast<std::uint64_t>(remainder);
    }

    std::uint64_t remainder(std::uint64_t divisor) const {
        Wide copy = *this;
        return copy.divide(divisor);
    }

    bool isZero() const { return (limbs[0] | limbs[1] | limbs[2] | limbs[3]) == 0; }
    bool fitsCoefficient() const { return limbs[0] == 0 && limbs[1] == 0; }
    // Drops the two upper limbs, so the value is whole only when fitsCoefficient is true.
    Coefficient low() const { return (static_cast<Coefficient>(limbs[2]) << 64) | limbs[3]; }
};

} // namespace

tl::expected<Decimal, Decimal::Error> Decimal::make(bool negative, Coefficient coefficient, std::int64_t exponent) {
    Decimal result;
    // Zero leaves with default fields whatever sign and exponent came in, so "-0" equals "0". It
    // would also never end the loop below, as 0 % 10 is 0.
    if (coefficient == 0) {
        return result;
    }
    while (coefficient % 10 == 0) {
        coefficient /= 10;
        ++exponent;
    }
    // The limits are tested after the zeros are gone: 10^38 has 39 digits, but it arrives here as
    // 1 with its exponent raised by 38.
    if (coefficient >= coefficientLimit || exponent > maxExponent || exponent < -maxExponent) {
        return tl::unexpected(Error::overflow);
    }
    result.coefficient_ = coefficient;
    result.exponent_ = static_cast<std::int32_t>(exponent);
    result.negative_ = negative;
    return result;
}

tl::expected<Decimal, Decimal::Error> Decimal::parse(std::string_view text) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }

    // Digits go into the coefficient as they come; a run of zeros is held back
    // until a non-zero digit follows, so trailing zeros never count against the
    // 38 digits and become exponent instead.
    Coefficient coefficient = 0;
    int coefficientDigitsUsed = 0;
    std::int64_t pendingZeros = 0;
    std::int64_t fractionDigits = 0;
    bool anyDigit = false;
    bool overflow = false;
    bool inFraction = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.') {
            if (inFraction) {
                return tl::unexpected(Error::invalidText);
            }
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9') {
            break;
        }
        anyDigit = true;
        if (inFraction) {
            ++fractionDigits;
        }
        if (c == '0') {
            // Zeros before the first non-zero digit are not held back, but in a fraction they
            // still move the point: "0.05" becomes 5 with exponent -2.
            if (coefficientDigitsUsed > 0) {
                ++pendingZeros;
            }
            continue;
        }
        // Only a flag is set, so reading goes on and malformed text is reported as invalidText
        // even when it has too many digits. The test also keeps pendingZeros inside the table
        // below.
        if (coefficientDigitsUsed + pendingZeros + 1 > maxDigits) {
            overflow = true;
            continue;
        }
        // Puts the held-back zeros in before the new digit: in "1002" the 2 meets coefficient 1
        // and two zeros, giving 1 × 100 × 10 + 2.
        coefficient = coefficient * powersOfTen[static_cast<std::size_t>(pendingZeros)] * 10 + static_cast<unsigned>(c - '0');
        coefficientDigitsUsed += static_cast<int>(pendingZeros) + 1;
        pendingZeros = 0;
    }
    if (!anyDigit) {
        return tl::unexpected(Error::invalidText);
    }

    std::int64_t exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool exponentNegative = false;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
            exponentNegative = text[at] == '-';
            ++at;
        }
        const std::size_t exponentStart = at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            // Beyond a million the value is out of range anyway (or zero).
            if (exponent < 1'000'000) {
                exponent = exponent * 10 + (text[at] - '0');
            }
        }
        if (at == exponentStart) {
            return tl::unexpected(Error::invalidText);
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    if (at != text.size()) {
        return tl::unexpected(Error::invalidText);
    }
    if (overflow) {
        return tl::unexpected(Error::overflow);
    }
    // Fraction digits lower the exponent and zeros still held back raise it: "2.50" has
    // coefficient 25, two fraction digits and one pending zero, so the exponent is -1.
    return make(negative, coefficient, exponent - fractionDigits + pendingZeros);
}

Decimal Decimal::fromInt64(std::int64_t value) {
    const bool negative = value < 0;
    // Negates in unsigned arithmetic, because -2^63 has no positive int64 counterpart and negating
    // it as signed would be undefined.
    const std::uint64_t magnitude = negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    // make cannot fail here: a 64-bit magnitude has at most 20 digits and stripping raises the
    // exponent to 19 at most.
    return *make(negative, magnitude, 0);
}

Decimal Decimal::fromUInt64(std::uint64_t value) {
    return *make(false, value, 0);
}

tl::expected<Decimal, Decimal::Error> Decimal::fromDouble(double value) {
    if (!std::isfinite(value)) {
        return tl::unexpected(Error::invalidText);
    }
    char buffer[40];
    // Scientific form keeps the text short at both ends of the double range, where plain notation
    // could need hundreds of characters; 0.1 comes out as "1e-01".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return parse(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

std::string Decimal::toString() const {
    if (coefficient_ == 0) {
        return "0";
    }
    const std::string digits = coefficientDigits(coefficient_);
    std::string text;
    if (negative_) {
        text += '-';
    }
    if (exponent_ >= 0) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent_), '0');
        return text;
    }
    // The number of digits behind the point: 1234 with exponent -2 splits into "12" and "34",
    // while 5 with exponent -3 gets two zeros after "0.".
    const std::size_t fraction = static_cast<std::size_t>(-exponent_);
    if (fraction < digits.size()) {
        text.append(digits, 0, digits.size() - fraction);
        text += '.';
        text.append(digits, digits.size() - fraction);
    } else {
        text += "0.";
        text.append(fraction - digits.size(), '0');
        text += digits;
    }
    return text;
}

double Decimal::toDouble() const {
    // Digits and exponent handed to from_chars, which rounds correctly.
    std::string text = negative_ ? "-" : "";
    text += coefficientDigits(coefficient_);
    text += 'e';
    text += std::to_string(exponent_);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves value untouched here, so the side is worked out from the leading digit's
    // position: 1e400 gives 1 + 400, above zero, and 1e-400 gives -399.
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the double range on either side: infinity or zero.
        const bool large = digitCount(coefficient_) + exponent_ > 0;
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
        return negative_ ? -value : value;
    }
    return value;
}

Decimal Decimal::negated() const {
    Decimal result = *this;
    // Zero stays without a sign, or it would differ from plain zero in the member-by-member
    // equality.
    if (coefficient_ != 0) {
        result.negative_ = !negative_;
    }
    return result;
}

tl::expected<Decimal, Decimal::Error> Decimal::add(const Decimal& other) const {
    if (coefficient_ == 0) {
        return other;
    }
    if (other.coefficient_ == 0) {
        return *this;
    }
    // Bring both to the smaller exponent. Scaling that does not fit 128 bits
    // means the exact sum needs more than 38 digits: the scaled operand is a
    // multiple of ten and the other (normalised) one is not, so the sum ends in
    // a non-zero digit and has at least 39 of them.
    const std::int32_t exponent = std::min(exponent_, other.exponent_);
    auto scaled = [exponent](const Decimal& value) -> tl::expected<Coefficient, Error> {
        const auto shift = static_cast<std::size_t>(value.exponent_ - exponent);
        if (shift >= powersOfTen.size()) {
            return tl::unexpected(Error::overflow);
        }
        Coefficient result = 0;
        if (__builtin_mul_overflow(value.coefficient_, powersOfTen[shift], &result)) {
            return tl::unexpected(Error::overflow);
        }
        return result;
    };
    const auto a = scaled(*this);
    const auto b = scaled(other);
    if (!a || !b) {
        return tl::unexpected(Error::overflow);
    }
    // For 1.5 + 0.25 the operands are now 150 and 25 at exponent -2, and the sum 175 is 1.75.
    if (negative_ == other.negative_) {
        Coefficient sum = 0;
        if (__builtin_add_overflow(*a, *b, &sum)) {
            return tl::unexpected(Error::overflow);
        }
        return make(negative_, sum, exponent);
    }
    // The coefficients are unsigned, so the smaller is taken from the larger and the larger one's
    // sign is kept. Equal ones give 0, whose sign make drops.
    if (*a >= *b) {
        return make(negative_, *a - *b, exponent);
    }
    return make(other.negative_, *b - *a, exponent);
}

tl::expected<Decimal, Decimal::Error> Decimal::subtract(const Decimal& other) const {
    return add(other.negated());
}

tl::expected<Decimal, Decimal::Error> Decimal::multiply(const Decimal& other) const {
    if (coefficient_ == 0 || other.coefficient_ == 0) {
        return Decimal{};
    }
    // The full 256-bit product, reduced by its trailing zeros, so a product
    // like 2^39 × 5^39 = 10^39 is found exact although it passes 2^128.
    Wide product = Wide::product(coefficient_, other.coefficient_);
    std::int64_t exponent = static_cast<std::int64_t>(exponent_) + other.exponent_;
    while (!product.isZero() && product.remainder(10) == 0) {
        product.divide(10);
        ++exponent;
    }
    // Fitting 128 bits is only the first test; make still refuses a coefficient of 10^38 or more.
    if (!product.fitsCoefficient()) {
        return tl::unexpected(Error::overflow);
    }
    return make(negative_ != other.negative_, product.low(), exponent);
}

std::strong_ordering Decimal::compareMagnitude(const Decimal& a, const Decimal& b) {
    if (a.coefficient_ == 0 || b.coefficient_ == 0) {
        return (a.coefficient_ != 0) <=> (b.coefficient_ != 0);
    }
    // The position of the leading digit decides unless it is the same; then
    // aligning both coefficients to the same number of digits cannot overflow.
    const int aDigits = digitCount(a.coefficient_);
    const int bDigits = digitCount(b.coefficient_);
    // For 12.34 this is 4 - 2 = 2 and for 9.9 it is 2 - 1 = 1, so 12.34 is larger without any
    // scaling.
    const int aLead = aDigits + a.exponent_;
    const int bLead = bDigits + b.exponent_;
    if (aLead != bLead) {
        return aLead <=> bLead;
    }
    Coefficient aAligned = a.coefficient_;
    Coefficient bAligned = b.coefficient_;
    // Scales the coefficient with fewer digits: 12.3 against 12.34 becomes 1230 against 1234.
    if (aDigits < bDigits) {
        aAligned *= powersOfTen[static_cast<std::size_t>(bDigits - aDigits)];
    } else {
        bAligned *= powersOfTen[static_cast<std::size_t>(aDigits - bDigits)];
    }
    return aAligned <=> bAligned;
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    // Zero is never negative, so differing signs settle the order even when one side is zero.
    if (negative_ != other.negative_) {
        return negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    const auto magnitude = compareMagnitude(*this, other);
    // Of two negative values the one with the larger magnitude is less; comparing 0 with the
    // ordering reverses it.
    return negative_ ? 0 <=> magnitude : magnitude;
}

} // namespace Coding
