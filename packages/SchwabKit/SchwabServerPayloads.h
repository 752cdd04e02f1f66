// The JSON records exchanged with the back end's three Schwab functions
// ("schwab-auth-exchange", "schwab-auth-session", "schwab-auth-disconnect").
// Keys are exactly the field names; unknown keys are ignored; a missing key
// and null both read as absent.
//
// - SchwabExchangeRequest, sent: "code" and "redirectURI", both always written.
// - SchwabServerSession, received on success: "connected" (boolean),
//   "accessToken" (text) and "expiresAt" (date) required, "refreshExpiresAt"
//   (date) optional. A required key missing, null or of another kind fails the
//   whole reply. Every reply that decodes counts as a live session, whatever
//   "connected" says.
// - SchwabEdgeErrorPayload, the body of a failure status: "error", "message",
//   "reauthenticationRequired", "retryable", all optional. A body that is not
//   a JSON object of this shape (not JSON, a key of the wrong kind) counts as
//   no payload at all.
//
// Dates (decodeServerDate) are ISO 8601 extended date-times with "Z" or an
// offset, read with fractional seconds first and without them second; a text
// neither reads fails with "Unreadable date <text>".
#pragma once

#include "platform/Clock/Instant.h"

#include <tl/expected.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace SchwabKit {

struct SchwabExchangeRequest {
    std::string code;
    std::string redirectURI;

    // Compact JSON text of the two members.
    std::string toJson() const;
};

struct SchwabServerSession {
    bool connected = false;
    std::string accessToken;
    Clock::Instant expiresAt{};
    std::optional<Clock::Instant> refreshExpiresAt;

    // The reason is a sentence for diagnostics ("Unreadable date ...", "The
    // key 'accessToken' is missing.", "The reply is not valid JSON."); it
    // never holds the token.
    static tl::expected<SchwabServerSession, std::string> decode(std::string_view bytes);
};

struct SchwabEdgeErrorPayload {
    std::optional<std::string> error;
    std::optional<std::string> message;
    std::optional<bool> reauthenticationRequired;
    std::optional<bool> retryable;

    // None for a body that does not decode as this record.
    static std::optional<SchwabEdgeErrorPayload> decode(std::string_view bytes);
};

tl::expected<Clock::Instant, std::string> decodeServerDate(std::string_view text);

} // namespace SchwabKit
