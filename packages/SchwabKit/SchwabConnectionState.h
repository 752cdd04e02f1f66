// The observable state of the Schwab connection, read by gates, banners and
// feature views:
//   connected(reconnectBy)  a live connection; reconnectBy is when the back
//                           end's refresh token expires (absent when unknown)
//   reconnectRequired(reason) the broker demands a new sign-in
//   unavailable(reason)     saved but unusable now; a retry is pending
//   checking                being determined, or no back-end user yet
//   notConnected            no Schwab account is connected
// Two states are equal when their cases and payloads are equal (instants
// exactly, reasons as text), so a holder can skip notifying an equal write.
#pragma once

#include "platform/Clock/Instant.h"

#include <optional>
#include <string>

namespace SchwabKit {

class SchwabConnectionState {
public:
    enum class Case { connected, reconnectRequired, unavailable, checking, notConnected };

    SchwabConnectionState() = default; // checking

    static SchwabConnectionState connected(std::optional<Clock::Instant> reconnectBy) {
        SchwabConnectionState state(Case::connected);
        state.reconnectBy_ = reconnectBy;
        return state;
    }
    static SchwabConnectionState reconnectRequired(std::string reason) {
        SchwabConnectionState state(Case::reconnectRequired);
        state.reason_ = std::move(reason);
        return state;
    }
    static SchwabConnectionState unavailable(std::string reason) {
        SchwabConnectionState state(Case::unavailable);
        state.reason_ = std::move(reason);
        return state;
    }
    static SchwabConnectionState checking() { return SchwabConnectionState(Case::checking); }
    static SchwabConnectionState notConnected() { return SchwabConnectionState(Case::notConnected); }

    Case kind() const { return case_; }
    bool isConnected() const { return case_ == Case::connected; }
    bool needsSignIn() const { return case_ == Case::reconnectRequired || case_ == Case::notConnected; }
    // The reconnect-by instant of the connected case; none otherwise.
    std::optional<Clock::Instant> reconnectByDate() const { return reconnectBy_; }
    // The reason of reconnectRequired and unavailable; empty otherwise.
    const std::string& reason() const { return reason_; }

    // A short English name with the payload, for logs and test messages.
    std::string debugText() const;

    bool operator==(const SchwabConnectionState&) const = default;

private:
    explicit SchwabConnectionState(Case kind) : case_(kind) {}

    Case case_ = Case::checking;
    std::optional<Clock::Instant> reconnectBy_;
    std::string reason_;
};

} // namespace SchwabKit
