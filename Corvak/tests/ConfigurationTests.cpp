#include "Corvak/Shell/AboutPanel.h"
#include "Corvak/Shell/AppConfiguration.h"
#include "Corvak/Shell/AppState.h"
#include "Corvak/Persistence/ProjectItem.h"
#include "Corvak/Persistence/TaskItem.h"
#include "Corvak/Persistence/WorkspaceSamples.h"
#include "Corvak/Routing/UrlRouter.h"

#include "PeloxAuth/AppConfig.h"

#include "platform/AppInfo/PropertyList.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Corvak;

namespace {

AppInfo::PropertyList listWith(const QJsonObject& values) {
    return AppInfo::PropertyList(values, {});
}

TEST(AppConfiguration, SwitchesAreOnOnlyForExactTexts) {
    struct Case {
        QJsonValue value;
        bool on;
    };
    const Case cases[] = {
        {QStringLiteral("YES"), true},  {QStringLiteral("true"), true},   {QStringLiteral("1"), true},
        {QStringLiteral("yes"), false}, {QStringLiteral("True"), false},  {QStringLiteral("NO"), false},
        {QStringLiteral("0"), false},   {QJsonValue(true), false},        {QJsonValue(1), false},
    };
    for (const auto& testCase : cases) {
        const AppConfiguration configuration(listWith({{"EnableAppleLogin", testCase.value}}));
        EXPECT_EQ(configuration.isAppleLoginEnabled, testCase.on) << testCase.value.toVariant().toString().toStdString();
    }
    EXPECT_FALSE(AppConfiguration(listWith({})).isAppleLoginEnabled);
}

TEST(AppConfiguration, WatchTargetFollowsItsOwnRule) {
    EXPECT_TRUE(AppConfiguration(listWith({{"EnablewatchOSTarget", "true"}})).watchOSTargetEnabled);
    EXPECT_FALSE(AppConfiguration(listWith({{"EnablewatchOSTarget", "YES"}})).watchOSTargetEnabled);
    EXPECT_FALSE(AppConfiguration(listWith({{"EnablewatchOSTarget", "1"}})).watchOSTargetEnabled);
    EXPECT_FALSE(AppConfiguration(listWith({})).watchOSTargetEnabled);
}

TEST(AppConfiguration, ThemeIsTacticalWhenMissingAndAppleWhenUnknown) {
    EXPECT_EQ(AppConfiguration(listWith({})).selectedTheme(), AppTheme::tactical);
    EXPECT_EQ(AppConfiguration(listWith({{"SelectedTheme", "dark"}})).selectedTheme(), AppTheme::dark);
    EXPECT_EQ(AppConfiguration(listWith({{"SelectedTheme", "Dark"}})).selectedTheme(), AppTheme::apple);
    EXPECT_EQ(AppConfiguration(listWith({{"SelectedTheme", 3}})).selectedTheme(), AppTheme::tactical);
}

TEST(AppConfiguration, BackEndIsConfiguredOnlyWhenEnabledWithAnOriginOrAHost) {
    struct Case {
        QJsonObject list;
        bool configured;
    };
    const Case cases[] = {
        {{{"EnableSupabase", "YES"}, {"SUPABASE_HOST", "abc.supabase.co"}}, true},
        {{{"EnableSupabase", "YES"}, {"SUPABASE_URL", "https://abc.supabase.co"}}, true},
        {{{"EnableSupabase", "YES"}, {"SUPABASE_URL", "https://abc.supabase.co"}, {"SUPABASE_HOST", ""}}, true},
        // A set address that does not parse still asks for a back end, whose
        // client then reports the address instead of sign-in going missing.
        {{{"EnableSupabase", "YES"}, {"SUPABASE_URL", "abc.supabase.co"}}, true},
        {{{"EnableSupabase", "YES"}, {"SUPABASE_URL", "$(SUPABASE_URL)"}}, false},
        {{{"EnableSupabase", "YES"}, {"SUPABASE_URL", ""}, {"SUPABASE_HOST", ""}}, false},
        {{{"EnableSupabase", "NO"}, {"SUPABASE_URL", "https://abc.supabase.co"}}, false},
        {{{"EnableSupabase", "YES"}}, false},
        {{{"EnableSupabase", "YES"}, {"SUPABASE_HOST", ""}}, false},
        {{{"EnableSupabase", "YES"}, {"SUPABASE_HOST", "$(SUPABASE_HOST)"}}, false},
        {{{"EnableSupabase", true}, {"SUPABASE_HOST", "abc.supabase.co"}}, false},
        {{{"EnableSupabase", "NO"}, {"SUPABASE_HOST", "abc.supabase.co"}}, false},
    };
    for (const auto& testCase : cases) {
        const auto list = listWith(testCase.list);
        EXPECT_EQ(AppConfiguration(list).isSupabaseConfigured(), testCase.configured);
        EXPECT_EQ(AppConfiguration::isSupabaseConfigured(list), testCase.configured);
    }
}

TEST(AppConfiguration, NamesAndLinksFallBackToDefaults) {
    const AppConfiguration empty(listWith({}));
    EXPECT_EQ(empty.appName, QStringLiteral("{{APP_NAME}}"));
    EXPECT_EQ(empty.version, QStringLiteral("1.0"));
    EXPECT_EQ(empty.buildNumber, QStringLiteral("1"));
    EXPECT_EQ(empty.companyName, QStringLiteral("Pelox"));
    EXPECT_EQ(empty.supportEmail, QString::fromLatin1(AppConfiguration::defaultSupportEmail));
    EXPECT_FALSE(empty.privacyPolicyURL);

    const AppConfiguration filled(listWith({{"CFBundleDisplayName", "Corvak"},
                                            {"PrivacyPolicyURL", "https://example.com/privacy"},
                                            {"TermsOfServiceURL", "not a url with spaces://"}}));
    EXPECT_EQ(filled.appName, QStringLiteral("Corvak"));
    EXPECT_EQ(filled.privacyPolicyURL, QUrl(QStringLiteral("https://example.com/privacy")));
    EXPECT_FALSE(filled.termsOfServiceURL);
}

TEST(AppConfiguration, EnvironmentOverridesTheCompiledInDefaults) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("EnableSupabase"), QStringLiteral("1"));
    environment.insert(QStringLiteral("SUPABASE_HOST"), QStringLiteral("db.example.com"));
    const AppInfo::PropertyList list({{"EnableSupabase", "NO"}}, {}, environment);
    EXPECT_TRUE(AppConfiguration(list).isSupabaseConfigured());
}

TEST(AppConfiguration, MailLinksAndOAuthReturnsReachTheSessionOwnerWithoutARedirectSetting) {
    // The shipped bundle identifier is no scheme the router owns; the return
    // must still come back on "corvak".
    for (const auto& redirect : {QJsonValue(QJsonValue::Undefined), QJsonValue(QStringLiteral(""))}) {
        QJsonObject values{{"CFBundleIdentifier", "com.peloxapps.Corvak"}};
        if (!redirect.isUndefined()) {
            values.insert(QStringLiteral("SUPABASE_REDIRECT_URL_MACOS"), redirect);
        }
        const PeloxAuth::AppConfig config(listWith(values));
        const QUrl returned(config.supabaseRedirectURL + QStringLiteral("#access_token=t&type=magiclink"));
        EXPECT_EQ(UrlRouter::route(returned, QStringLiteral("corvak://auth-callback")), UrlRouter::Route::authCallback)
            << returned.toString().toStdString();
    }
}

TEST(AppState, StartsSignedOutAndNotifiesOnlyOnChange) {
    AppState state(new AppConfiguration(listWith({})));
    EXPECT_EQ(state.appName(), QStringLiteral("Corvak"));
    EXPECT_FALSE(state.isAuthenticated());
    EXPECT_EQ(state.authManager(), nullptr);
    QSignalSpy changes(&state, &AppState::isAuthenticatedChanged);
    state.setAuthenticated(false);
    EXPECT_EQ(changes.count(), 0);
    state.setAuthenticated(true);
    state.setAuthenticated(true);
    EXPECT_EQ(changes.count(), 1);
}

TEST(AppState, StartsWithTheSampleListsNoUserAndNoFavourites) {
    AppState state(new AppConfiguration(listWith({})));
    EXPECT_FALSE(state.user().has_value());
    EXPECT_TRUE(state.favoriteItems().empty());
    EXPECT_EQ(state.recentItems(), sampleRecentItems());
    ASSERT_EQ(state.dashboardItems().size(), 4u);
    EXPECT_EQ(state.dashboardItems(), sampleDashboardItems());
}

TEST(AppState, AnEqualDashboardListNotifiesNobodyAndEveryOtherWriteDoes) {
    AppState state(new AppConfiguration(listWith({})));
    QSignalSpy dashboard(&state, &AppState::dashboardItemsChanged);
    QSignalSpy recent(&state, &AppState::recentItemsChanged);
    QSignalSpy favourites(&state, &AppState::favoriteItemsChanged);
    QSignalSpy user(&state, &AppState::userChanged);

    state.setDashboardItems(sampleDashboardItems());
    EXPECT_EQ(dashboard.count(), 0);
    auto retitled = sampleDashboardItems();
    retitled[1].title = "Renamed";
    state.setDashboardItems(retitled);
    EXPECT_EQ(dashboard.count(), 1);
    EXPECT_EQ(state.dashboardItems()[1].title, "Renamed");
    state.setDashboardItems({});
    EXPECT_EQ(dashboard.count(), 2);

    // The recent list, the favourites and the user notify even when unchanged.
    state.setRecentItems(state.recentItems());
    state.setFavoriteItems({});
    state.setUser(std::nullopt);
    EXPECT_EQ(recent.count(), 1);
    EXPECT_EQ(favourites.count(), 1);
    EXPECT_EQ(user.count(), 1);
}

TEST(AppState, HoldsFavouritesOfMixedKindsInOneList) {
    AppState state(new AppConfiguration(listWith({})));
    const auto& tile = sampleDashboardItems()[2];
    ProjectItem project;
    project.name = "Q3 roll-out";
    TaskItem task;
    task.title = "Check the fills";
    state.setFavoriteItems({AnyFavoriteItem(tile), AnyFavoriteItem(project), AnyFavoriteItem(task)});

    const auto& favourites = state.favoriteItems();
    ASSERT_EQ(favourites.size(), 3u);
    EXPECT_EQ(favourites[0].id(), tile.id);
    EXPECT_EQ(favourites[1].id(), project.id);
    EXPECT_EQ(favourites[2].id(), task.id);
    ASSERT_NE(favourites[0].as<DashboardItem>(), nullptr);
    EXPECT_EQ(favourites[0].as<DashboardItem>()->title, tile.title);
    EXPECT_EQ(favourites[0].as<TaskItem>(), nullptr);
    ASSERT_NE(favourites[1].as<ProjectItem>(), nullptr);
    EXPECT_EQ(favourites[1].as<ProjectItem>()->name, "Q3 roll-out");
    EXPECT_EQ(favourites[1].as<DashboardItem>(), nullptr);
    ASSERT_NE(favourites[2].as<TaskItem>(), nullptr);
    EXPECT_EQ(favourites[2].as<TaskItem>()->title, "Check the fills");
}

TEST(AboutPanel, MissingOrNonTextVersionsTakeTheDefaults) {
    EXPECT_EQ(AboutPanel::version(listWith({})), QStringLiteral("1.0.0"));
    EXPECT_EQ(AboutPanel::build(listWith({})), QStringLiteral("1"));
    EXPECT_EQ(AboutPanel::version(listWith({{"CFBundleShortVersionString", 2}})), QStringLiteral("1.0.0"));
    EXPECT_EQ(AboutPanel::version(listWith({{"CFBundleShortVersionString", ""}})), QString());
    EXPECT_EQ(AboutPanel::build(listWith({{"CFBundleVersion", "42"}})), QStringLiteral("42"));
}

TEST(PropertyList, TheCompiledInDefaultsShipWithTheApplication) {
    const auto& list = AppInfo::PropertyList::main();
    EXPECT_EQ(list.string(QStringLiteral("CFBundleDisplayName")), QStringLiteral("Corvak"));
    EXPECT_TRUE(list.loadProblems().isEmpty());
    // The sign-in and admin surfaces name the app from the package's configuration.
    EXPECT_EQ(PeloxAuth::AppConfig(list).appName, QStringLiteral("Corvak"));
}

} // namespace
