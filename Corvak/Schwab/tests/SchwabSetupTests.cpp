// What the Schwab setup finds missing in a property list, and the sentence the
// "Schwab Isn't Set Up" view shows for each combination of gaps.
#include "Corvak/Schwab/SchwabSetup.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Corvak::SchwabSetup;

const QString settingsFile = QStringLiteral("~/.config/Corvak/Info.json");

TEST(SchwabSetup, FindsEachMissingKeyAndTheBackEndSwitch) {
    const QJsonObject backend{{"EnableSupabase", "YES"}, {"SUPABASE_URL", "https://abcd.supabase.co"}};
    const QJsonObject keys{{"SCHWAB_CLIENT_ID", "app-key"}, {"SCHWAB_CALLBACK_URL", "corvak://schwab/callback"}};
    const auto merged = [](QJsonObject a, const QJsonObject& b) {
        for (auto it = b.begin(); it != b.end(); ++it) {
            a.insert(it.key(), it.value());
        }
        return a;
    };
    struct Case {
        const char* name;
        QJsonObject list;
        bool clientId;
        bool callback;
        bool backendOff;
    };
    const Case cases[] = {
        {"nothing set", {}, true, true, true},
        {"everything set", merged(backend, keys), false, false, false},
        {"keys without the back end", keys, false, false, true},
        {"back end without keys", backend, true, true, false},
        {"empty client id", merged(backend, {{"SCHWAB_CLIENT_ID", ""}, {"SCHWAB_CALLBACK_URL", "corvak://schwab/callback"}}),
         true, false, false},
        {"unexpanded client id",
         merged(backend, {{"SCHWAB_CLIENT_ID", "$(SCHWAB_CLIENT_ID)"}, {"SCHWAB_CALLBACK_URL", "corvak://schwab/callback"}}),
         true, false, false},
        {"callback that is no address", merged(backend, {{"SCHWAB_CLIENT_ID", "app-key"}, {"SCHWAB_CALLBACK_URL", "callback"}}),
         false, true, false},
        {"client id of another kind", merged(backend, {{"SCHWAB_CLIENT_ID", 42}, {"SCHWAB_CALLBACK_URL", "corvak://schwab/callback"}}),
         true, false, false},
        {"back end switched off", merged(merged(backend, keys), {{"EnableSupabase", "NO"}}), false, false, true},
        {"back end without an address", merged(keys, {{"EnableSupabase", "YES"}}), false, false, true},
    };
    for (const auto& c : cases) {
        const auto setup = SchwabSetup::of(AppInfo::PropertyList(c.list, {}, {}));
        EXPECT_EQ(setup.clientIdMissing, c.clientId) << c.name;
        EXPECT_EQ(setup.callbackURLMissing, c.callback) << c.name;
        EXPECT_EQ(setup.backendOff, c.backendOff) << c.name;
        EXPECT_EQ(setup.isComplete(), !c.clientId && !c.callback && !c.backendOff) << c.name;
        EXPECT_TRUE(setup.settingsFile.endsWith(QStringLiteral("/Corvak/Info.json"))) << c.name;
    }
}

TEST(SchwabSetup, TheTextNamesWhatIsMissingAndWhereItGoes) {
    struct Case {
        const char* name;
        SchwabSetup setup;
        QString text;
    };
    const QString next = QStringLiteral(
        "Start Corvak again.\n\nThe client secret belongs in the back end's Schwab functions, never in the app.\n"
        "To try every section without a Schwab account, start the demonstration instead:\nscripts/run --demo");
    const QString both = QStringLiteral(
        "Add SCHWAB_CLIENT_ID (your Schwab app's key) and SCHWAB_CALLBACK_URL (the https callback registered with "
        "Schwab: your back end's address and /functions/v1/schwab-auth-callback) to ~/.config/Corvak/Info.json, or "
        "set them as environment variables.");
    const Case cases[] = {
        {"missing client id", {true, false, false, settingsFile},
         QStringLiteral("1. Add SCHWAB_CLIENT_ID (your Schwab app's key) to ~/.config/Corvak/Info.json, or set it as an "
                        "environment variable.\n2. ") + next},
        {"missing callback", {false, true, false, settingsFile},
         QStringLiteral("1. Add SCHWAB_CALLBACK_URL (the https callback registered with Schwab: your back "
                        "end's address and /functions/v1/schwab-auth-callback) to ~/.config/Corvak/Info.json, or set "
                        "it as an environment variable.\n2. ") + next},
        {"both keys missing", {true, true, false, settingsFile}, QStringLiteral("1. ") + both + QStringLiteral("\n2. ") + next},
        {"back end off", {false, false, true, settingsFile},
         QStringLiteral("1. The sign-in runs through the back end, which is off: set EnableSupabase to YES, SUPABASE_URL "
                        "and SUPABASE_ANON_KEY in ~/.config/Corvak/Info.json or as environment variables.\n2. ") + next},
        {"keys missing and back end off", {true, true, true, settingsFile},
         QStringLiteral("1. ") + both +
             QStringLiteral("\n2. The sign-in also needs the back end: set EnableSupabase to YES, SUPABASE_URL and "
                            "SUPABASE_ANON_KEY the same way.\n3. ") + next},
        {"client id missing and back end off", {true, false, true, QStringLiteral("/etc/corvak/Info.json")},
         QStringLiteral("1. Add SCHWAB_CLIENT_ID (your Schwab app's key) to /etc/corvak/Info.json, or set it as an "
                        "environment variable.\n2. The sign-in also needs the back end: set EnableSupabase to YES, "
                        "SUPABASE_URL and SUPABASE_ANON_KEY the same way.\n3. ") + next},
        {"nothing missing", {false, false, false, settingsFile}, QStringLiteral("Waiting for your Corvak sign-in.")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Corvak::schwabSetupText(c.setup), c.text) << c.name;
    }
}

} // namespace
