/*
 * Converts back-end rows between plain values and JSON, and supplies the labels, symbols and
 * colours that go with their statuses. Both directions share one set of date options each, so all
 * row types treat dates alike. Encoding passes through one private template behind the rowJson
 * overloads, and the tester's upsert body is then cut out of that full JSON. Decoding is also
 * templated and reports failure as a message text.
 */
#include "QATestingKit/QATestRows.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Iso8601.h"

namespace QATestingKit {

std::string_view displayName(QATestResultStatus status) {
    switch (status) {
    case QATestResultStatus::inProgress: return "In Progress";
    case QATestResultStatus::completed: return "Completed";
    case QATestResultStatus::abandoned: return "Abandoned";
    }
    // Reached only for a value outside the enumerators, which gets an empty text. The views
    // returned above refer to string literals, so they never dangle.
    return {};
}

std::string_view displayName(QATestStatus status) {
    switch (status) {
    case QATestStatus::pending: return "Pending";
    case QATestStatus::passed: return "Passed";
    case QATestStatus::failed: return "Failed";
    case QATestStatus::skipped: return "Skipped";
    case QATestStatus::blocked: return "Blocked";
    }
    return {};
}

std::string_view iconName(QATestStatus status) {
    switch (status) {
    case QATestStatus::pending: return "circle";
    case QATestStatus::passed: return "checkmark.circle.fill";
    case QATestStatus::failed: return "xmark.circle.fill";
    case QATestStatus::skipped: return "arrow.right.circle.fill";
    case QATestStatus::blocked: return "exclamationmark.circle.fill";
    }
    return {};
}

std::string_view colorName(QATestStatus status) {
    switch (status) {
    case QATestStatus::pending: return "gray";
    case QATestStatus::passed: return "green";
    case QATestStatus::failed: return "red";
    case QATestStatus::skipped: return "orange";
    case QATestStatus::blocked: return "yellow";
    }
    return {};
}

// Repeated taps cycle pending, passed, failed, skipped and back to pending. Blocked is never
// reached this way; a tap on a blocked item returns it to pending.
QATestStatus nextStatus(QATestStatus status) {
    switch (status) {
    case QATestStatus::pending: return QATestStatus::passed;
    case QATestStatus::passed: return QATestStatus::failed;
    case QATestStatus::failed: return QATestStatus::skipped;
    case QATestStatus::skipped: return QATestStatus::pending;
    case QATestStatus::blocked: return QATestStatus::pending;
    }
    return QATestStatus::pending;
}

std::string QAMessage::senderDisplayName() const {
    // A name that is present wins even when it is empty; the role decides the label only when
    // there is no name.
    if (senderName) {
        return *senderName;
    }
    return isFromAdmin() ? "Admin" : "You";
}

const Coding::DecoderOptions& rowDecoderOptions() {
    static const Coding::DecoderOptions options = [] {
        Coding::DecoderOptions made;
        made.dateStrategy = Coding::DateDecodingStrategy::custom([](const Coding::Decoder& decoder, Clock::Instant& out) {
            const auto& json = decoder.json();
            if (!json.is_string()) {
                return decoder.failTypeMismatch("String");
            }
            const auto& text = json.get_ref<const std::string&>();
            // One call accepts both forms, with or without a fraction of a second, unlike the plan
            // parser's two attempts.
            if (auto date = Coding::parseIso8601(text, Coding::FractionalSeconds::allowed)) {
                out = *date;
                return true;
            }
            return decoder.failDataCorrupted("Cannot decode date string " + text);
        });
        return made;
    }();
    return options;
}

const Coding::EncoderOptions& rowEncoderOptions() {
    // These options are shared by all the row encoders, so a change to the date form affects every
    // body sent.
    static const Coding::EncoderOptions options{Coding::DateEncodingStrategy::iso8601WithFractionalSeconds()};
    return options;
}

namespace {

template <typename Row>
Coding::Json encodeRow(const Row& row) {
    auto json = Coding::encodeJson(row, rowEncoderOptions());
    // Rows hold no number that JSON cannot carry and their dates lie in the
    // years ISO 8601 covers, so encoding does not fail for a row the system made.
    return json ? std::move(*json) : Coding::Json::object();
}

} // namespace

// These overloads are the way in to the private template; a new row type needs its own line here
// and in the header.
Coding::Json rowJson(const QATestResult& row) { return encodeRow(row); }
Coding::Json rowJson(const QATestItemResult& row) { return encodeRow(row); }
Coding::Json rowJson(const QAMessage& row) { return encodeRow(row); }

// The body is visible only in this source file, so other files can use it only for the row types
// instantiated explicitly below.
template <typename Row>
tl::expected<Row, std::string> decodeRow(const Coding::Json& json) {
    auto row = Coding::decodeJson<Row>(json, rowDecoderOptions());
    if (!row) {
        return tl::unexpected(row.error().message());
    }
    return std::move(*row);
}

// The list decodes as a whole: one bad row, for example with an unknown status text, fails the
// entire list rather than being skipped.
template <typename Row>
tl::expected<std::vector<Row>, std::string> decodeRows(const Coding::Json& json) {
    auto rows = Coding::decodeJson<std::vector<Row>>(json, rowDecoderOptions());
    if (!rows) {
        return tl::unexpected(rows.error().message());
    }
    return std::move(*rows);
}

// Without the matching line here, using decodeRow or decodeRows with another row type from a
// different file compiles but fails to link.
template tl::expected<QATestResult, std::string> decodeRow<QATestResult>(const Coding::Json&);
template tl::expected<QATestItemResult, std::string> decodeRow<QATestItemResult>(const Coding::Json&);
template tl::expected<QAMessage, std::string> decodeRow<QAMessage>(const Coding::Json&);
template tl::expected<std::vector<QATestResult>, std::string> decodeRows<QATestResult>(const Coding::Json&);
template tl::expected<std::vector<QATestItemResult>, std::string> decodeRows<QATestItemResult>(const Coding::Json&);
template tl::expected<std::vector<QAMessage>, std::string> decodeRows<QAMessage>(const Coding::Json&);

Coding::Json testerItemResultBody(const QATestItemResult& row) {
    // Starting from the full row keeps dates and status texts identical to those of rowJson.
    const auto full = rowJson(row);
    Coding::Json body = Coding::Json::object();
    // These names must match the row's coding field names exactly: a key that is not found is
    // written as null, not reported. Adding a key here makes the tester's upsert overwrite that
    // column.
    for (const char* key : {"id", "test_result_id", "item_id", "status", "notes", "voice_memo_url", "screenshot_urls",
                            "updated_at"}) {
        const auto it = full.find(key);
        // The encoder leaves out an absent optional, so for a row without notes the search misses
        // and the default-constructed value puts null under "notes". Leaving the key out instead
        // would let an upsert keep an old note the tester has removed.
        body[key] = it != full.end() ? *it : Coding::Json();
    }
    return body;
}

} // namespace QATestingKit
