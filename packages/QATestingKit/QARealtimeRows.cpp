/*
 * Turns a changed row's JSON into a notification or a message, or into nothing when the gating
 * column does not qualify. Both builders check that column first, then fill the remaining fields
 * through typed readers that share one lookup. The caller passes in the current moment, which
 * serves as the fallback for dates.
 */
#include "QATestingKit/QARealtimeRows.h"

#include "platform/Coding/Iso8601.h"

namespace QATestingKit {

namespace {

// The pointer refers into the record, so it is valid only while the record lives unchanged. A JSON
// null still yields a non-null pointer, which is why callers also check the type.
const Coding::Json* column(const Coding::Json& record, const char* name) {
    if (!record.is_object()) {
        return nullptr;
    }
    const auto it = record.find(name);
    return it == record.end() ? nullptr : &*it;
}

std::optional<std::string> textColumn(const Coding::Json& record, const char* name) {
    const auto* value = column(record, name);
    if (!value || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

bool boolColumn(const Coding::Json& record, const char* name) {
    const auto* value = column(record, name);
    return value && value->is_boolean() && value->get<bool>();
}

// Text that does not parse as an id also gets a random one, so reading the same bad row twice
// gives different ids.
Uuid uuidColumn(const Coding::Json& record, const char* name) {
    if (const auto text = textColumn(record, name)) {
        if (const auto id = Uuid::fromString(*text)) {
            return *id;
        }
    }
    return Uuid::random();
}

// Text that is not a valid date falls back to now, just like a missing column.
Clock::Instant dateColumn(const Coding::Json& record, const char* name, Clock::Instant now) {
    const auto* value = column(record, name);
    if (!value) {
        return now;
    }
    return realtimeDate(*value).value_or(now);
}

} // namespace

std::optional<Clock::Instant> realtimeDate(const Coding::Json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const auto& text = value.get_ref<const std::string&>();
    // The two passes split the formats: 10:00:00.250Z is taken here, while 10:00:00Z fails here
    // and is read by the second.
    if (auto date = Coding::parseIso8601(text, Coding::FractionalSeconds::required)) {
        return date;
    }
    return Coding::parseIso8601(text, Coding::FractionalSeconds::forbidden);
}

std::optional<QAAdminResponseNotification> adminResponseFromRow(const Coding::Json& record, Clock::Instant now) {
    const auto response = textColumn(record, "admin_response");
    if (!response || response->empty()) {
        return std::nullopt;
    }
    QAAdminResponseNotification made;
    // New on each call, so handling one row twice gives two notifications that compare unequal;
    // itemResultId is what ties them to the row.
    made.id = Uuid::random();
    made.itemResultId = uuidColumn(record, "id");
    made.adminResponse = *response;
    made.adminRespondedAt = dateColumn(record, "admin_responded_at", now);
    made.adminRespondedBy = textColumn(record, "admin_responded_by");
    made.isFlagged = boolColumn(record, "is_flagged");
    made.flaggedReason = textColumn(record, "flagged_reason");
    made.isResolved = boolColumn(record, "is_resolved");
    made.receivedAt = now;
    return made;
}

std::optional<QAMessage> adminMessageFromRow(const Coding::Json& record, Clock::Instant now) {
    const auto role = textColumn(record, "sender_role");
    if (!role || *role != "admin") {
        return std::nullopt;
    }
    QAMessage message;
    message.id = uuidColumn(record, "id");
    message.itemResultId = uuidColumn(record, "item_result_id");
    message.senderId = uuidColumn(record, "sender_id");
    message.senderRole = *role;
    message.senderName = textColumn(record, "sender_name");
    message.message = textColumn(record, "message").value_or("");
    message.createdAt = dateColumn(record, "created_at", now);
    return message;
}

} // namespace QATestingKit
