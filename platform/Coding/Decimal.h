// An exact decimal number for prices, quantities and amounts that must not pick
// up binary rounding: "0.1" stays one tenth, and sums and products are exact or
// refused.
//
// The value is sign × coefficient × 10^exponent with a coefficient of at most
// 38 decimal digits (held in 128 bits) and an exponent within ±400, which
// covers every double. It is always kept normalised: trailing zeros move from
// the coefficient into the exponent and zero has no sign, so "12.3400",
// "12.34" and "1234e-2" are the same value with the same fields, compare equal
// member by member and print the same. Printing is plain decimal notation
// without an exponent and without trailing zeros: "12.34", "0.001", "1000".
//
// Arithmetic whose exact result does not fit (more than 38 significant digits,
// or an exponent out of range) reports overflow instead of rounding.
#pragma once

#include <tl/expected.hpp>

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Coding {

class Decimal {
public:
    enum class Error { invalidText, overflow };

    static constexpr int maxDigits = 38;
    static constexpr int maxExponent = 400;

    // Zero.
    constexpr Decimal() = default;

    // Accepts an optional sign, digits with an optional decimal point (at least
    // one digit), and an optional exponent: "-12.3400", "1e-3", ".5", "+7".
    static tl::expected<Decimal, Error> parse(std::string_view text);
    static Decimal fromInt64(std::int64_t value);
    static Decimal fromUInt64(std::uint64_t value);
    // The double's shortest round-trip text read as a decimal, so the double
    // nearest to 0.1 becomes exactly 0.1. Not-a-number and infinities are
    // invalid.
    static tl::expected<Decimal, Error> fromDouble(double value);

    std::string toString() const;
    // The double nearest to the value.
    double toDouble() const;

    bool isZero() const { return coefficient_ == 0; }
    bool isNegative() const { return negative_; }
    int exponent() const { return exponent_; }
    std::uint64_t coefficientHigh() const { return static_cast<std::uint64_t>(coefficient_ >> 64); }
    std::uint64_t coefficientLow() const { return static_cast<std::uint64_t>(coefficient_); }

    Decimal negated() const;
    tl::expected<Decimal, Error> add(const Decimal& other) const;
    tl::expected<Decimal, Error> subtract(const Decimal& other) const;
    tl::expected<Decimal, Error> multiply(const Decimal& other) const;

    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const = default;

private:
    using Coefficient = unsigned __int128;

    static tl::expected<Decimal, Error> make(bool negative, Coefficient coefficient, std::int64_t exponent);
    static std::strong_ordering compareMagnitude(const Decimal& a, const Decimal& b);

    Coefficient coefficient_ = 0;
    std::int32_t exponent_ = 0;
    bool negative_ = false;
};

} // namespace Coding
