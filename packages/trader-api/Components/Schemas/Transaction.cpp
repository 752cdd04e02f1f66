/*
 * Decodes a transaction field by field from its table, with a lenient step for two members.
 * decodeField picks the reader by member, decodeLeniently tries that reader first, and whatever it
 * declines goes to the regular decoding, so errors keep coming from one place. The record
 * instantiations for the three types stand at the end.
 */
#include "trader-api/Components/Schemas/Transaction.h"

#include "platform/Coding/DatePattern.h"

#include <charconv>
#include <type_traits>

namespace SchwabTraderAPI::Components::Schemas {

namespace {

// "orderId" given as decimal text: the number it spells. Any other text is
// left to the regular decoding, which refuses it with its usual error.
std::optional<std::int64_t> identifierText(const Coding::Json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const auto& text = value.get_ref<const std::string&>();
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // The whole text has to be the number: "12a" stops short of end, and a value beyond 64 bits
    // sets ec.
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end) {
        return std::nullopt;
    }
    return number;
}

// "tradeDate" given as a date alone ("2024-06-14"): the start of that day in UTC.
std::optional<Clock::Instant> dateText(const Coding::Json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    static const auto day = *Coding::DatePattern::make("yyyy-MM-dd");
    return day.parse(value.get_ref<const std::string&>());
}

template <typename Member, typename Read>
bool decodeLeniently(const Coding::Decoder& decoder, std::string_view key, std::optional<Member>& out, Read read) {
    if (const Coding::Json* value = decoder.find(key)) {
        if (auto converted = read(*value)) {
            out = *converted;
            return true;
        }
    }
    // Also reached for a missing key, a null or a plain JSON number, which the readers decline.
    return decoder.decode(key, out);
}

template <typename Field>
bool decodeField(const Coding::Decoder& decoder, const Field& field, Transaction& out) {
    auto& member = out.*(field.member);
    using Member = std::remove_cvref_t<decltype(member)>;
    // The type test has to happen at compile time, since pointers to members of different types do
    // not compare. The inner test then tells orderId from activityId and positionId.
    if constexpr (std::is_same_v<Member, std::optional<std::int64_t>>) {
        if (field.member == &Transaction::orderId) {
            return decodeLeniently(decoder, field.name, member, identifierText);
        }
    } else if constexpr (std::is_same_v<Member, std::optional<Clock::Instant>>) {
        if (field.member == &Transaction::tradeDate) {
            return decodeLeniently(decoder, field.name, member, dateText);
        }
    }
    return decoder.decode(field.name, member);
}

} // namespace

bool codingDecode(const Coding::Decoder& decoder, Transaction& out) {
    // The fold stops at the first field that fails, with the earlier members already set in out.
    return Coding::applyFields([&](const auto&... fields) { return (decodeField(decoder, fields, out) && ...); },
                               Transaction::codingFields);
}

} // namespace SchwabTraderAPI::Components::Schemas

CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::UserDetails);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::TransferItem);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::Transaction);
