// What the realtime listener makes of a changed row, read column by column
// from the row's JSON without decoding it as a whole: an administrator's
// answer to an item result, and a new administrator message.
//
// Rules it keeps:
// - Only the gating column can drop a change: a non-empty text in
//   "admin_response", and "sender_role" exactly "admin".
// - Every other column falls back when it is missing or of the wrong kind: a
//   fresh id, the moment of handling, false, absent or the empty text. Only a
//   JSON boolean counts as a boolean.
// - Dates are ISO 8601 with a fraction first, then without.
#pragma once

#include "QATestingKit/QATestRows.h"

#include "platform/Coding/Json.h"

#include <optional>
#include <string>

namespace QATestingKit {

struct QAAdminResponseNotification {
    Uuid id;
    Uuid itemResultId;
    std::string adminResponse;
    Clock::Instant adminRespondedAt{};
    std::optional<std::string> adminRespondedBy;
    bool isFlagged = false;
    std::optional<std::string> flaggedReason;
    bool isResolved = false;
    Clock::Instant receivedAt{};

    bool operator==(const QAAdminResponseNotification&) const = default;
};

std::optional<QAAdminResponseNotification> adminResponseFromRow(const Coding::Json& record, Clock::Instant now);
std::optional<QAMessage> adminMessageFromRow(const Coding::Json& record, Clock::Instant now);
std::optional<Clock::Instant> realtimeDate(const Coding::Json& value);

} // namespace QATestingKit
