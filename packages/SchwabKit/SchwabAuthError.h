// The failures of the Schwab connection, each with the complete sentence the
// user sees. The connection service raises them; state holders show
// description(). Two of them mean that only a new Schwab sign-in helps
// (requiresReconnect): the broker demanded re-authentication, or no Schwab
// account is connected for the signed-in user. Everything else passes.
#pragma once

#include <string>

namespace SchwabKit {

struct SchwabAuthError {
    enum class Kind {
        authorizationFailed,
        tokenExchangeFailed,
        reauthenticationRequired,
        temporarilyUnavailable,
        configurationMissing,
        corvakSessionUnavailable,
        signInCancelled,
        notConnected,
        invalidResponse,
    };

    Kind kind = Kind::invalidResponse;
    // The carried text of the four cases that carry one; empty otherwise.
    std::string message;

    static SchwabAuthError authorizationFailed(std::string message) {
        return {Kind::authorizationFailed, std::move(message)};
    }
    static SchwabAuthError tokenExchangeFailed(std::string message) {
        return {Kind::tokenExchangeFailed, std::move(message)};
    }
    static SchwabAuthError reauthenticationRequired(std::string message) {
        return {Kind::reauthenticationRequired, std::move(message)};
    }
    static SchwabAuthError temporarilyUnavailable(std::string message) {
        return {Kind::temporarilyUnavailable, std::move(message)};
    }
    static SchwabAuthError configurationMissing() { return {Kind::configurationMissing, {}}; }
    static SchwabAuthError corvakSessionUnavailable() { return {Kind::corvakSessionUnavailable, {}}; }
    static SchwabAuthError signInCancelled() { return {Kind::signInCancelled, {}}; }
    static SchwabAuthError notConnected() { return {Kind::notConnected, {}}; }
    static SchwabAuthError invalidResponse() { return {Kind::invalidResponse, {}}; }

    // The user's sentence.
    std::string description() const;

    // True for reauthenticationRequired and notConnected.
    bool requiresReconnect() const {
        return kind == Kind::reauthenticationRequired || kind == Kind::notConnected;
    }
    bool isAuthInvalid() const { return requiresReconnect(); }

    bool operator==(const SchwabAuthError&) const = default;
};

// The fixed texts the connection uses.
namespace SchwabAuthText {
inline constexpr const char* unexpectedCallback = "Unexpected callback address.";
inline constexpr const char* stateMismatch = "The sign-in response didn't match this request. Please try again.";
inline constexpr const char* missingCode = "Schwab didn't return an authorization code.";
inline constexpr const char* exchangeRetry = "Please try again.";
inline constexpr const char* temporarilyUnavailable = "Schwab is temporarily unavailable.";
inline constexpr const char* signInAgain = "Schwab asks you to sign in again.";
inline constexpr const char* serverUnreachable = "Can't reach Corvak's server. Your Schwab connection is still saved.";
inline constexpr const char* expiredLink =
    "That Schwab sign-in link has expired. Use Connect Schwab in Corvak to sign in.";
inline constexpr const char* disconnectFailedPrefix = "Couldn't disconnect Schwab: ";
} // namespace SchwabAuthText

} // namespace SchwabKit
