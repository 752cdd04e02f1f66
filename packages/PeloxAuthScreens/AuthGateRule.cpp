#include "PeloxAuthScreens/AuthGateRule.h"

namespace PeloxAuth {

AuthGateChoice chooseAuthGateContent(const AuthGateState& state) {
    const bool offline = state.showsOfflineChrome && !state.isOnline;
    if (state.isLoading) {
        return {AuthGateContent::loading, false};
    }
    // A recovery link signs the user in as well; the recovery content wins.
    if (state.isPasswordRecovery) {
        return {AuthGateContent::passwordRecovery, false};
    }
    if (state.isAuthenticated) {
        return {AuthGateContent::authenticated, offline};
    }
    if (offline) {
        return {AuthGateContent::offline, false};
    }
    return {AuthGateContent::signIn, false};
}

} // namespace PeloxAuth
