// The rows of the three QA tables of the hosted back end, as plain values:
// a run of a plan (qa_test_results), the result of one checklist item in a
// run (qa_test_item_results) and one message of an item result's thread
// (qa_messages). Keys are snake_case; a std::optional member may be missing
// or null and is left out when written, every other member is required.
// Statuses travel as their raw texts and an unknown text fails the row.
//
// Dates toward the back end are ISO 8601 in UTC with milliseconds; dates read
// from it may carry a fraction or not, and a zone or an offset.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/DecoderOptions.h"
#include "platform/Coding/EncoderOptions.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "platform/Coding/Json.h"
#include "platform/ObjectStore/Uuid.h"

#include <tl/expected.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QATestingKit {

using Uuid = ObjectStore::Uuid;

enum class QATestResultStatus { inProgress, completed, abandoned };

constexpr auto codingEnumeration(QATestResultStatus) {
    return Coding::stringEnumeration<QATestResultStatus>("QATestResultStatus",
                                                         {{QATestResultStatus::inProgress, "in_progress"},
                                                          {QATestResultStatus::completed, "completed"},
                                                          {QATestResultStatus::abandoned, "abandoned"}});
}

enum class QATestStatus { pending, passed, failed, skipped, blocked };

constexpr auto codingEnumeration(QATestStatus) {
    return Coding::stringEnumeration<QATestStatus>("QATestStatus", {{QATestStatus::pending, "pending"},
                                                                    {QATestStatus::passed, "passed"},
                                                                    {QATestStatus::failed, "failed"},
                                                                    {QATestStatus::skipped, "skipped"},
                                                                    {QATestStatus::blocked, "blocked"}});
}

inline constexpr QATestStatus allTestStatuses[] = {QATestStatus::pending, QATestStatus::passed, QATestStatus::failed,
                                                   QATestStatus::skipped, QATestStatus::blocked};

std::string_view displayName(QATestResultStatus status);
std::string_view displayName(QATestStatus status);
// The icon-table name of a status's symbol.
std::string_view iconName(QATestStatus status);
// The standard colour name of a status: "gray", "green", "red", "orange", "yellow".
std::string_view colorName(QATestStatus status);
// The status a tap on the item row moves to.
QATestStatus nextStatus(QATestStatus status);

struct QATestResult {
    Uuid id;
    std::string appIdentifier;
    std::string testPlanId;
    Uuid testerId;
    std::optional<std::string> deviceModel;
    std::optional<std::string> osVersion;
    std::optional<std::string> appVersion;
    Clock::Instant startedAt{};
    std::optional<Clock::Instant> completedAt;
    QATestResultStatus status = QATestResultStatus::inProgress;
    Clock::Instant createdAt{};

    bool operator==(const QATestResult&) const = default;
    static constexpr std::string_view codingTypeName = "QATestResult";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &QATestResult::id), Coding::field("app_identifier", &QATestResult::appIdentifier),
        Coding::field("test_plan_id", &QATestResult::testPlanId), Coding::field("tester_id", &QATestResult::testerId),
        Coding::field("device_model", &QATestResult::deviceModel), Coding::field("os_version", &QATestResult::osVersion),
        Coding::field("app_version", &QATestResult::appVersion), Coding::field("started_at", &QATestResult::startedAt),
        Coding::field("completed_at", &QATestResult::completedAt), Coding::field("status", &QATestResult::status),
        Coding::field("created_at", &QATestResult::createdAt));
};

struct QATestItemResult {
    Uuid id;
    Uuid testResultId;
    std::string itemId;
    std::optional<std::string> sectionId;
    std::optional<std::string> sectionTitle;
    std::optional<std::string> itemDescription;
    QATestStatus status = QATestStatus::pending;
    std::optional<std::string> notes;
    std::optional<std::string> voiceMemoUrl;
    std::vector<std::string> screenshotUrls;
    std::optional<std::string> adminResponse;
    std::optional<Clock::Instant> adminRespondedAt;
    std::optional<Uuid> adminRespondedBy;
    bool isFlagged = false;
    std::optional<std::string> flaggedReason;
    std::optional<Clock::Instant> flaggedAt;
    std::optional<Uuid> flaggedBy;
    bool isResolved = false;
    std::optional<Clock::Instant> resolvedAt;
    std::optional<Uuid> resolvedBy;
    Clock::Instant updatedAt{};
    Clock::Instant createdAt{};

    bool hasFeedback() const { return notes || voiceMemoUrl || !screenshotUrls.empty(); }
    bool hasAttachments() const { return voiceMemoUrl || !screenshotUrls.empty(); }
    bool hasAdminResponse() const { return adminResponse.has_value(); }
    bool needsAttention() const {
        return (status == QATestStatus::failed || status == QATestStatus::blocked) && !adminResponse && !isResolved;
    }

    bool operator==(const QATestItemResult&) const = default;
    static constexpr std::string_view codingTypeName = "QATestItemResult";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &QATestItemResult::id), Coding::field("test_result_id", &QATestItemResult::testResultId),
        Coding::field("item_id", &QATestItemResult::itemId), Coding::field("section_id", &QATestItemResult::sectionId),
        Coding::field("section_title", &QATestItemResult::sectionTitle),
        Coding::field("item_description", &QATestItemResult::itemDescription),
        Coding::field("status", &QATestItemResult::status), Coding::field("notes", &QATestItemResult::notes),
        Coding::field("voice_memo_url", &QATestItemResult::voiceMemoUrl),
        Coding::field("screenshot_urls", &QATestItemResult::screenshotUrls),
        Coding::field("admin_response", &QATestItemResult::adminResponse),
        Coding::field("admin_responded_at", &QATestItemResult::adminRespondedAt),
        Coding::field("admin_responded_by", &QATestItemResult::adminRespondedBy),
        Coding::field("is_flagged", &QATestItemResult::isFlagged),
        Coding::field("flagged_reason", &QATestItemResult::flaggedReason),
        Coding::field("flagged_at", &QATestItemResult::flaggedAt),
        Coding::field("flagged_by", &QATestItemResult::flaggedBy),
        Coding::field("is_resolved", &QATestItemResult::isResolved),
        Coding::field("resolved_at", &QATestItemResult::resolvedAt),
        Coding::field("resolved_by", &QATestItemResult::resolvedBy),
        Coding::field("updated_at", &QATestItemResult::updatedAt),
        Coding::field("created_at", &QATestItemResult::createdAt));
};

struct QAMessage {
    Uuid id;
    Uuid itemResultId;
    Uuid senderId;
    std::string senderRole;
    std::optional<std::string> senderName;
    std::string message;
    std::vector<std::string> attachments;
    std::optional<Clock::Instant> readAt;
    Clock::Instant createdAt{};

    bool isFromAdmin() const { return senderRole == "admin"; }
    bool isRead() const { return readAt.has_value(); }
    bool isUnread() const { return !readAt; }
    bool hasAttachments() const { return !attachments.empty(); }
    std::string senderDisplayName() const;

    bool operator==(const QAMessage&) const = default;
    static constexpr std::string_view codingTypeName = "QAMessage";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &QAMessage::id), Coding::field("item_result_id", &QAMessage::itemResultId),
        Coding::field("sender_id", &QAMessage::senderId), Coding::field("sender_role", &QAMessage::senderRole),
        Coding::field("sender_name", &QAMessage::senderName), Coding::field("message", &QAMessage::message),
        Coding::field("attachments", &QAMessage::attachments), Coding::field("read_at", &QAMessage::readAt),
        Coding::field("created_at", &QAMessage::createdAt));
};

// The date forms of the back end's rows.
const Coding::DecoderOptions& rowDecoderOptions();
const Coding::EncoderOptions& rowEncoderOptions();

// A row as the back end's JSON; absent optionals leave their key out.
Coding::Json rowJson(const QATestResult& row);
Coding::Json rowJson(const QATestItemResult& row);
Coding::Json rowJson(const QAMessage& row);

template <typename Row>
tl::expected<Row, std::string> decodeRow(const Coding::Json& json);
template <typename Row>
tl::expected<std::vector<Row>, std::string> decodeRows(const Coding::Json& json);

// What the tester writes of an item result: the keys and the fields the tester
// owns (status, notes, attachments, the change time), never the reviewer's
// answer, flag or resolution nor the creation time, so an upsert cannot reset
// them. Every body has the same keys; an absent note or voice memo is written
// as null, so the stored row matches the tester's.
Coding::Json testerItemResultBody(const QATestItemResult& row);

} // namespace QATestingKit
