// What this app's configuration still lacks for the Schwab sign-in, and the
// sentence that tells the user where each missing value goes.
//
// The sign-in needs the broker application's client id ("SCHWAB_CLIENT_ID")
// and the callback address registered with the broker ("SCHWAB_CALLBACK_URL",
// the back end's https function schwab-auth-callback, which hands the sign-in
// on to corvak://schwab/callback), both read from the property list (the user's
// settings file or environment variables of the same names), and the back end
// turned on ("EnableSupabase", "SUPABASE_URL", "SUPABASE_ANON_KEY"): the code
// is exchanged by the back end's Schwab functions, which hold the client
// secret. The property list is read when the app starts, so the text ends by
// asking for a new start.
//
// Views take the setup from their window's environment (the main window sets
// the one of its app's list); without one, that of the process's list applies.
// Main thread.
#pragma once

#include "platform/AppInfo/PropertyList.h"

#include <QString>

#include <compare>

class QWidget;

namespace Corvak {

struct SchwabSetup {
    // SCHWAB_CLIENT_ID is missing, empty or an unexpanded build variable.
    bool clientIdMissing = false;
    // SCHWAB_CALLBACK_URL is missing, empty, unexpanded or not an address.
    bool callbackURLMissing = false;
    // The back end is off (EnableSupabase not on, or no address given).
    bool backendOff = false;
    // The user's settings file as the text names it ("~/.config/Corvak/Info.json").
    QString settingsFile;

    bool isComplete() const { return !clientIdMissing && !callbackURLMissing && !backendOff; }
    auto operator<=>(const SchwabSetup&) const = default;

    // What `list` lacks; the settings file is this user's (the home folder as "~").
    static SchwabSetup of(const AppInfo::PropertyList& list);
};

// The description under "Schwab Isn't Set Up": which keys to add, that the
// settings file or the environment holds them, what the back end needs, and
// that the client secret stays out of the app, then that `scripts/run --demo`
// shows every section without an account. For a complete setup (the
// Corvak sign-in has not happened yet), the sentence that it comes first.
QString schwabSetupText(const SchwabSetup& setup);

void setSchwabSetup(QWidget* widget, SchwabSetup setup);
SchwabSetup schwabSetup(const QWidget* widget);

} // namespace Corvak
