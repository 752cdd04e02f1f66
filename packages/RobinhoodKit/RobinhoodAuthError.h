// The one error type of the Robinhood connection. Each case carries the
// sentence the user sees beside the connect action or in the connection state;
// the connection service decides what each case does to the saved credentials
// and the state.
#pragma once

#include <string>

namespace RobinhoodKit {

struct RobinhoodAuthError {
    enum class Kind {
        authorizationFailed,
        tokenExchangeFailed,
        reauthenticationRequired,
        clientRejected,
        temporarilyUnavailable,
        corvakSessionUnavailable,
        invalidResponse,
        keychainFailed,
    };

    Kind kind = Kind::invalidResponse;
    std::string message;

    bool operator==(const RobinhoodAuthError&) const = default;

    static RobinhoodAuthError authorizationFailed(std::string m) { return {Kind::authorizationFailed, std::move(m)}; }
    static RobinhoodAuthError tokenExchangeFailed(std::string m) { return {Kind::tokenExchangeFailed, std::move(m)}; }
    static RobinhoodAuthError reauthenticationRequired(std::string m) { return {Kind::reauthenticationRequired, std::move(m)}; }
    static RobinhoodAuthError clientRejected(std::string m) { return {Kind::clientRejected, std::move(m)}; }
    static RobinhoodAuthError temporarilyUnavailable(std::string m) { return {Kind::temporarilyUnavailable, std::move(m)}; }
    static RobinhoodAuthError corvakSessionUnavailable() { return {Kind::corvakSessionUnavailable, {}}; }
    static RobinhoodAuthError invalidResponse() { return {Kind::invalidResponse, {}}; }
    static RobinhoodAuthError keychainFailed() { return {Kind::keychainFailed, {}}; }

    // The text shown to the user.
    std::string errorDescription() const;

    // True for the two refusals that end the saved authorization.
    bool endsAuthorization() const { return kind == Kind::reauthenticationRequired || kind == Kind::clientRejected; }
};

// Texts shared by several callers.
inline constexpr const char* robinhoodUnreachableText = "Robinhood can't be reached right now.";
inline constexpr const char* robinhoodSignInAgainText = "Robinhood ended this connection. Sign in again.";

} // namespace RobinhoodKit
