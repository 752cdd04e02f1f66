// The auth gate's choice of what stands in front of a window: the first rule
// that holds decides, in this order — loading, password recovery, signed in
// (with the offline banner when offline chrome is on and the network is gone),
// offline notice for a signed-out user, sign-in content. Pure, so the rule is
// tested by table without any widget.
#pragma once

namespace PeloxAuth {

enum class AuthGateContent { loading, passwordRecovery, authenticated, offline, signIn };

struct AuthGateState {
    bool isLoading = true;
    bool isPasswordRecovery = false;
    bool isAuthenticated = false;
    bool showsOfflineChrome = true;
    bool isOnline = true;
};

struct AuthGateChoice {
    AuthGateContent content = AuthGateContent::loading;
    // Only ever true together with the authenticated content.
    bool showsOfflineBanner = false;
    bool operator==(const AuthGateChoice&) const = default;
};

AuthGateChoice chooseAuthGateContent(const AuthGateState& state);

} // namespace PeloxAuth
