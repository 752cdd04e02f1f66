/*
 * Decodes streamer messages in one pass and gives typed access to the result.
 * StreamerEnvelope::decode feeds the text to EnvelopeReader, whose stack of frames tells what the
 * current key or value belongs to. Each record is gathered in a scratch member and moved into its
 * list when its object closes, provided its required keys were seen. Content items keep their
 * members as JSONValue, which the item's field accessors look up and convert without parsing text.
 * A callback that returns false ends the parse, and decode then gives no envelope.
 */
#include "SchwabKit/StreamerMessages.h"

#include "platform/Coding/NumberText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <limits>

namespace SchwabKit {

namespace {

using Json = nlohmann::json;

// Reads one message in a single pass. Each callback returns false to stop
// the parse the moment the message is known to fail as a whole.
class EnvelopeReader final : public nlohmann::json_sax<Json> {
public:
    // Filled while parsing, so it can hold a partial message; decode hands it out only after the
    // whole parse succeeded.
    StreamerEnvelope envelope;

    bool null() override { return scalar(Scalar::null()); }
    bool boolean(bool value) override { return scalar(Scalar::boolean(value)); }
    bool number_integer(number_integer_t value) override { return scalar(Scalar::integer(value)); }
    // The parser reports non-negative integers here and negative ones through number_integer.
    // Values above the signed maximum, such as 9223372036854775808, would wrap in the cast, so
    // they become doubles; a field that must be an integer then rejects them.
    bool number_unsigned(number_unsigned_t value) override {
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return scalar(Scalar::real(static_cast<double>(value)));
        }
        return scalar(Scalar::integer(static_cast<std::int64_t>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return scalar(Scalar::real(value)); }
    bool string(string_t& value) override { return scalar(Scalar::text(value)); }
    // Belongs to the binary input formats of the library; JSON text has no such value.
    bool binary(binary_t&) override { return false; }

    // Holds the name until its value arrives. Every value callback reads key_, so it is valid only
    // up to the next nested key or until an item member moves it away.
    bool key(string_t& value) override {
        key_ = std::move(value);
        return true;
    }

    bool start_object(std::size_t) override {
        // An empty stack means nothing has been opened yet, so this object is the message itself.
        if (stack_.empty()) {
            stack_.push_back(Frame::root);
            return true;
        }
        switch (stack_.back()) {
        // Each container nested in an ignored one pushes its own skip frame, so the closing
        // callbacks pop exactly one frame per container.
        case Frame::skip:
            stack_.push_back(Frame::skip);
            return true;
        case Frame::root:
        case Frame::response:
        case Frame::responseContent:
        case Frame::notify:
        case Frame::data:
            // These frames describe records with named keys, so whether an object is allowed
            // depends on the pending key.
            return objectMember();
        case Frame::item:
            // A member holding an object reads as null.
            item_.append(std::move(key_), JSONValue::null());
            // The member is already stored as null, so keys inside the skipped object may
            // overwrite key_ freely.
            stack_.push_back(Frame::skip);
            return true;
        case Frame::responses:
            response_ = StreamerResponse{};
            // The mask must start empty for each record; otherwise a key seen in the previous
            // response would hide its absence in this one. Responses and data blocks never nest in
            // each other, so one mask serves both.
            seen_ = 0;
            stack_.push_back(Frame::response);
            return true;
        // No mask reset is needed, since a notification has no required key.
        case Frame::notifies:
            notify_ = StreamerNotify{};
            stack_.push_back(Frame::notify);
            return true;
        case Frame::datas:
            data_ = StreamerData{};
            seen_ = 0;
            stack_.push_back(Frame::data);
            return true;
        // Replacing the whole item also clears fieldSlots, whose entries would otherwise point
        // into the previous item's members.
        case Frame::items:
            item_ = StreamerContentItem{};
            stack_.push_back(Frame::item);
            return true;
        }
        return false;
    }

    // The frame is popped first, then judged by its kind: this is where missing required keys are
    // found, since only the end of an object shows that a key never came.
    bool end_object() override {
        const auto frame = stack_.back();
        stack_.pop_back();
        switch (frame) {
        case Frame::response:
            // With service, command and requestid but no content the mask is 1 + 2 + 4 = 7, not
            // the needed 15, and the message fails.
            if ((seen_ & allResponse) != allResponse) {
                return false;
            }
            // The list exists by now, because a responses frame is pushed only after the section
            // was emplaced.
            envelope.response->push_back(std::move(response_));
            return true;
        case Frame::responseContent:
            // Code and msg use their own bits in the mask shared with the enclosing response, so
            // this check leaves the response's own check intact.
            return (seen_ & (seenCode | seenMsg)) == (seenCode | seenMsg);
        case Frame::notify:
            envelope.notify->push_back(std::move(notify_));
            return true;
        case Frame::data:
            if ((seen_ & (seenService | seenContent)) != (seenService | seenContent)) {
                return false;
            }
            envelope.data->push_back(std::move(data_));
            return true;
        case Frame::item:
            // Items go into the data block still being built; the block itself reaches the
            // envelope only when its own object closes.
            data_.content.push_back(std::move(item_));
            return true;
        default:
            return true;
        }
    }

    bool start_array(std::size_t) override {
        if (stack_.empty()) {
            return false; // the top level must be an object
        }
        switch (stack_.back()) {
        case Frame::skip:
            stack_.push_back(Frame::skip);
            return true;
        case Frame::item:
            item_.append(std::move(key_), JSONValue::null());
            stack_.push_back(Frame::skip);
            return true;
        case Frame::root:
            // emplace makes the section present even when its list turns out empty, and starts
            // afresh if the same section name comes again.
            if (key_ == "response") {
                envelope.response.emplace();
                stack_.push_back(Frame::responses);
            } else if (key_ == "notify") {
                envelope.notify.emplace();
                stack_.push_back(Frame::notifies);
            } else if (key_ == "data") {
                envelope.data.emplace();
                stack_.push_back(Frame::datas);
            } else {
                stack_.push_back(Frame::skip);
            }
            return true;
        case Frame::data:
            if (key_ == "content") {
                seen_ |= seenContent;
                stack_.push_back(Frame::items);
                return true;
            }
            // Content is handled above, so a known key here is one that needs a scalar, and a list
            // fails the message. Lists under unknown keys are skipped.
            return knownKey(Frame::data) ? false : (stack_.push_back(Frame::skip), true);
        case Frame::response:
        case Frame::responseContent:
        case Frame::notify:
            return knownKey(stack_.back()) ? false : (stack_.push_back(Frame::skip), true);
        default:
            return false; // a list inside a list of records
        }
    }

    // Only list frames and skip frames can be on top here, and neither has anything to verify.
    bool end_array() override {
        stack_.pop_back();
        return true;
    }

    // The parser returns this result as its own, so false is what makes malformed text count as a
    // failed read.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Plural frames are lists whose elements must be objects; the singular ones are the records in
    // them. The skip frame covers anything whose content is ignored.
    enum class Frame { root, responses, response, responseContent, notifies, notify, datas, data, items, item, skip };

    // A scalar on its way from a callback to the frame that takes it. Only the member matching
    // kind carries meaning.
    struct Scalar {
        enum class Kind { null, boolean, integer, real, text } kind;
        bool flag = false;
        std::int64_t whole = 0;
        double number = 0;
        // Borrowed from the parser and valid only during the callback; the readers below move the
        // text out of it instead of copying.
        std::string* textValue = nullptr;

        static Scalar null() { return {Kind::null}; }
        static Scalar boolean(bool value) { return {Kind::boolean, value}; }
        static Scalar integer(std::int64_t value) { return {Kind::integer, false, value}; }
        static Scalar real(double value) { return {Kind::real, false, 0, value}; }
        static Scalar text(std::string& value) { return {Kind::text, false, 0, 0, &value}; }
    };

    // One bit per required key, so that several can be tested with a single mask comparison.
    static constexpr unsigned seenService = 1;
    static constexpr unsigned seenCommand = 2;
    static constexpr unsigned seenRequestId = 4;
    static constexpr unsigned seenContent = 8;
    static constexpr unsigned seenCode = 16;
    static constexpr unsigned seenMsg = 32;
    static constexpr unsigned allResponse = seenService | seenCommand | seenRequestId | seenContent;

    // A key the record reads (so a value of the wrong kind fails the message).
    bool knownKey(Frame frame) const {
        switch (frame) {
        case Frame::response:
            return key_ == "service" || key_ == "command" || key_ == "requestid" || key_ == "SchwabClientCorrelId" ||
                   key_ == "timestamp" || key_ == "content";
        case Frame::responseContent:
            return key_ == "code" || key_ == "msg";
        case Frame::notify:
            return key_ == "heartbeat";
        case Frame::data:
            return key_ == "service" || key_ == "timestamp" || key_ == "command" || key_ == "content";
        case Frame::root:
            return key_ == "response" || key_ == "notify" || key_ == "data";
        default:
            return false;
        }
    }

    // An object as a member's value.
    bool objectMember() {
        const auto frame = stack_.back();
        // Content is the one response key whose value must be an object; its frame then checks the
        // keys inside.
        if (frame == Frame::response && key_ == "content") {
            seen_ |= seenContent;
            stack_.push_back(Frame::responseContent);
            return true;
        }
        if (knownKey(frame)) {
            return false;
        }
        stack_.push_back(Frame::skip);
        return true;
    }

    // Null is refused like any other kind, which is what makes the field required.
    static bool requiredText(const Scalar& value, std::string& out) {
        if (value.kind != Scalar::Kind::text) {
            return false;
        }
        out = std::move(*value.textValue);
        return true;
    }

    // Null leaves the target untouched and succeeds, so it reads the same as a missing key. Any
    // other kind than text fails the message.
    static bool optionalText(const Scalar& value, std::optional<std::string>& out) {
        if (value.kind == Scalar::Kind::null) {
            return true;
        }
        if (value.kind != Scalar::Kind::text) {
            return false;
        }
        out = std::move(*value.textValue);
        return true;
    }

    static bool optionalInteger(const Scalar& value, std::optional<std::int64_t>& out) {
        if (value.kind == Scalar::Kind::null) {
            return true;
        }
        // A number written with a fraction or exponent arrives as real, so 5.0 is refused here
        // although its value is whole.
        if (value.kind != Scalar::Kind::integer) {
            return false;
        }
        out = value.whole;
        return true;
    }

    // Routes a scalar by the innermost open frame and the pending key. The result is false only
    // where the value breaks the message; values under unknown keys return true and are dropped.
    bool scalar(const Scalar& value) {
        if (stack_.empty()) {
            return false;
        }
        switch (stack_.back()) {
        case Frame::skip:
            return true;
        case Frame::root:
            // A section may be null (absent); any other scalar fails it.
            return !knownKey(Frame::root) || value.kind == Scalar::Kind::null;
        case Frame::responses:
        case Frame::notifies:
        case Frame::datas:
        case Frame::items:
            return false; // a list element that is not an object
        case Frame::item:
            // Item members take any scalar under any key, so nothing here can fail.
            item_.append(std::move(key_), toValue(value));
            return true;
        case Frame::response:
            if (key_ == "service") {
                seen_ |= seenService;
                return requiredText(value, response_.service);
            }
            if (key_ == "command") {
                seen_ |= seenCommand;
                return requiredText(value, response_.command);
            }
            if (key_ == "requestid") {
                seen_ |= seenRequestId;
                return requiredText(value, response_.requestid);
            }
            if (key_ == "SchwabClientCorrelId") {
                return optionalText(value, response_.SchwabClientCorrelId);
            }
            if (key_ == "timestamp") {
                return optionalInteger(value, response_.timestamp);
            }
            // Content must be an object, so a scalar there, null included, fails; other keys are
            // unknown and ignored.
            return key_ != "content";
        case Frame::responseContent:
            if (key_ == "code") {
                seen_ |= seenCode;
                if (value.kind != Scalar::Kind::integer) {
                    return false;
                }
                response_.content.code = value.whole;
                return true;
            }
            if (key_ == "msg") {
                seen_ |= seenMsg;
                return requiredText(value, response_.content.msg);
            }
            return true;
        case Frame::notify:
            // Heartbeat is the only key read, and its text stays unparsed here; parseHeartbeat
            // turns such a text into a number.
            return key_ != "heartbeat" || optionalText(value, notify_.heartbeat);
        case Frame::data:
            if (key_ == "service") {
                seen_ |= seenService;
                return requiredText(value, data_.service);
            }
            if (key_ == "timestamp") {
                return optionalInteger(value, data_.timestamp);
            }
            if (key_ == "command") {
                return optionalText(value, data_.command);
            }
            // Content must be a list, so a scalar or null fails the block, while unknown keys
            // pass.
            return key_ != "content";
        }
        return false;
    }

    // Whole numbers become IntValue, never Int64Value. Text is moved out, so a scalar can be
    // converted only once.
    static JSONValue toValue(const Scalar& value) {
        switch (value.kind) {
        case Scalar::Kind::null:
            return JSONValue::null();
        case Scalar::Kind::boolean:
            return JSONValue::boolean(value.flag);
        case Scalar::Kind::integer:
            return JSONValue::integer(value.whole);
        case Scalar::Kind::real:
            return JSONValue::number(value.number);
        case Scalar::Kind::text:
            return JSONValue::string(std::move(*value.textValue));
        }
        return JSONValue::null();
    }

    // Open containers, innermost last. Each start callback that succeeds pushes one frame and each
    // end callback pops one, so the end callbacks can rely on it not being empty.
    std::vector<Frame> stack_;
    std::string key_;
    unsigned seen_ = 0;
    StreamerResponse response_;
    StreamerNotify notify_;
    StreamerData data_;
    StreamerContentItem item_;
};

} // namespace

std::optional<std::string> JSONValue::stringValue() const {
    if (const auto* text = std::get_if<std::string>(&payload_)) {
        return *text;
    }
    return std::nullopt;
}

std::optional<bool> JSONValue::boolValue() const {
    if (const auto* value = std::get_if<bool>(&payload_)) {
        return *value;
    }
    return std::nullopt;
}

// Integers widen to double, which is exact only up to 2^53 in magnitude; larger ones may round.
// Booleans and text give none.
std::optional<double> JSONValue::doubleValue() const {
    if (const auto* value = std::get_if<double>(&payload_)) {
        return *value;
    }
    if (const auto* value = std::get_if<IntValue>(&payload_)) {
        return static_cast<double>(value->value);
    }
    if (const auto* value = std::get_if<Int64Value>(&payload_)) {
        return static_cast<double>(value->value);
    }
    return std::nullopt;
}

std::optional<std::int64_t> JSONValue::intValue() const {
    if (const auto* value = std::get_if<IntValue>(&payload_)) {
        return value->value;
    }
    if (const auto* value = std::get_if<Int64Value>(&payload_)) {
        return value->value;
    }
    if (const auto* value = std::get_if<double>(&payload_)) {
        // Converting a double that does not fit is undefined behaviour, so the range is tested
        // before the cast. The upper literal equals 2^63, one past the largest integer, hence >=
        // rather than >. In range, -2.7 becomes -2.
        if (!std::isfinite(*value) || *value <= -9.2233720368547758e18 || *value >= 9.2233720368547758e18) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(*value);
    }
    return std::nullopt;
}

std::string JSONValue::debugText() const {
    // kind() casts the variant's index, so the order of Case must match the order of types in
    // Payload; otherwise the std::get calls below throw.
    switch (kind()) {
    case Case::string:
        // Going through the JSON library adds the quotes and escapes quotes, backslashes and
        // control characters inside the text.
        return Json(std::get<std::string>(payload_)).dump();
    case Case::int_:
        return std::to_string(std::get<IntValue>(payload_).value);
    case Case::int64:
        return std::to_string(std::get<Int64Value>(payload_).value);
    case Case::double_:
        return Coding::formatDouble(std::get<double>(payload_)).value_or("nan");
    case Case::bool_:
        return std::get<bool>(payload_) ? "true" : "false";
    case Case::null:
        return "null";
    }
    return "null";
}

void StreamerContentItem::append(std::string key, JSONValue value) {
    // A numbered field's slot, when its key is the plain decimal 0-63.
    if (!key.empty() && key.size() <= 2 && raw.size() < 255) {
        // Slots hold index + 1 in one byte, which is why the condition above stops at 255 members.
        // "7" as the third member gives fieldSlots[7] = 3.
        int number = 0;
        bool digits = true;
        for (char c : key) {
            digits = digits && c >= '0' && c <= '9';
            number = number * 10 + (c - '0');
        }
        // Only the spelling field() would print may claim a slot: "0" and "63" qualify, "07" and
        // "64" do not and are found by text search.
        if (digits && number < 64 && (key.size() == 1 || key.front() != '0')) {
            fieldSlots[static_cast<std::size_t>(number)] = static_cast<std::uint8_t>(raw.size() + 1);
        }
    }
    // Must come after the slot is computed, which relies on the size before the insertion and on
    // key not yet being moved away.
    raw.emplace_back(std::move(key), std::move(value));
}

// A linear search that returns the first match. The pointer refers into raw, so a later append may
// invalidate it.
const JSONValue* StreamerContentItem::value(std::string_view key) const {
    for (const auto& [name, value] : raw) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

const JSONValue* StreamerContentItem::field(int number) const {
    if (number >= 0 && number < 64) {
        const auto slot = fieldSlots[static_cast<std::size_t>(number)];
        // Slot 0 means the field never arrived; otherwise subtracting one gives the index. Code
        // that reorders or erases entries of raw directly would leave the slots pointing at wrong
        // members.
        return slot == 0 ? nullptr : &raw[slot - 1].second;
    }
    // Numbers without a slot are looked up by their decimal text; 16 characters hold any 32-bit
    // value with its sign and terminator.
    char digits[16];
    const auto length = std::snprintf(digits, sizeof digits, "%d", number);
    return value(std::string_view(digits, static_cast<std::size_t>(length)));
}

// None covers both a missing member and one that is not text; the accessors below treat absence
// and a wrong kind alike in the same way.
std::optional<std::string> StreamerContentItem::key() const {
    const auto* found = value("key");
    return found ? found->stringValue() : std::nullopt;
}

std::optional<bool> StreamerContentItem::delayed() const {
    const auto* found = value("delayed");
    return found ? found->boolValue() : std::nullopt;
}

std::optional<double> StreamerContentItem::doubleField(int number) const {
    const auto* found = field(number);
    return found ? found->doubleValue() : std::nullopt;
}

std::optional<std::int64_t> StreamerContentItem::intField(int number) const {
    const auto* found = field(number);
    return found ? found->intValue() : std::nullopt;
}

std::optional<std::int64_t> StreamerContentItem::longField(int number) const {
    const auto* found = field(number);
    return found ? found->int64Value() : std::nullopt;
}

std::optional<std::string> StreamerContentItem::stringField(int number) const {
    const auto* found = field(number);
    return found ? found->stringValue() : std::nullopt;
}

std::string StreamerContentItem::rendered() const {
    std::string text = "{";
    bool first = true;
    for (const auto& [name, value] : raw) {
        if (!first) {
            text += ", ";
        }
        first = false;
        text += name;
        text += '=';
        text += value.debugText();
    }
    text += '}';
    return text;
}

// A section that is present but empty counts the same as an absent one, on both sides of the test.
bool StreamerEnvelope::isHeartbeatOnly() const {
    return notify && !notify->empty() && (!response || response->empty()) && (!data || data->empty());
}

std::optional<StreamerEnvelope> StreamerEnvelope::decode(std::string_view text) {
    EnvelopeReader reader;
    // The final true asks for strict reading: anything but whitespace after the top-level object
    // fails the message.
    const bool read = Json::sax_parse(text.begin(), text.end(), &reader, nlohmann::detail::input_format_t::json, true);
    if (!read) {
        return std::nullopt;
    }
    return std::move(reader.envelope);
}

// Builds the number as a negative value, because the negative range reaches one further than the
// positive one. "12" runs 0, -1, -12 and is negated at the end.
std::optional<std::int64_t> parseHeartbeat(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches empty text as well as a lone sign.
    if (text.empty()) {
        return std::nullopt;
    }
    constexpr auto minimum = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const int digit = c - '0';
        // Tests before multiplying, since signed overflow is undefined. With -922337203685477580
        // so far, digit 8 gives exactly the minimum and passes; digit 9 makes the limit
        // -922337203685477579 and is refused.
        if (value < (minimum + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so 9223372036854775808 without a minus sign is
        // out of range.
        if (value == minimum) {
            return std::nullopt;
        }
        value = -value;
    }
    return value;
}

} // namespace SchwabKit
