/*
 * Checks which settings pages a configuration offers and how its switches, addresses and
 * permission providers change that. Two views of the same state are compared: the page definitions
 * that count as visible, and the pages that isPageAvailable() accepts after further conditions
 * such as a set App Store id. Most tests start from a default configuration, change it through its
 * setters and read both views again. The rest cover the resolved share and terms addresses, the
 * list of providers and the change signal.
 */
#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "SharedInterfaces/tests/FakeProfileProvider.h"

#include <gtest/gtest.h>

namespace {

using SettingsKit::SettingsConfiguration;
using SettingsKit::SettingsPageName;
using SharedInterfaces::SettingsVisibility;
using Name = SettingsPageName;

// The result follows the order of allPageNames(), not that of the definitions. Appearance is the
// second definition, for example, yet comes third in the default result, after profile.
std::vector<Name> available(const SettingsConfiguration& configuration) {
    std::vector<Name> names;
    for (const auto name : SettingsKit::allPageNames()) {
        if (configuration.isPageAvailable(name)) {
            names.push_back(name);
        }
    }
    return names;
}

// Keeps the order of the definitions, and shows what their own enabled flag and visibility let
// through.
std::vector<Name> visible(const SettingsConfiguration& configuration) {
    std::vector<Name> names;
    for (const auto& definition : configuration.visiblePageDefinitions()) {
        names.push_back(definition.page);
    }
    return names;
}

TEST(SettingsConfiguration, DefaultsListEightPages) {
    SettingsConfiguration configuration;
    ASSERT_EQ(SettingsConfiguration::defaultPageDefinitions().size(), 17u);
    EXPECT_EQ(configuration.pageDefinitions()[1].id, QStringLiteral("Appearance"));
    EXPECT_EQ(configuration.pageDefinitions()[2].icon, SettingsKit::SettingsPage::IconResource::system(
                                                            QStringLiteral("person.crop.circle.fill")));
    // Sixteen definitions are visible but eight pages are available: the visible list does not ask
    // whether a page has what it needs, such as an App Store id for rating the app.
    EXPECT_EQ(configuration.visiblePageDefinitions().size(), 16u);
    EXPECT_EQ(available(configuration), (std::vector<Name>{Name::general, Name::profile, Name::appearance,
                                                           Name::privacySecurity, Name::data, Name::about,
                                                           Name::termsOfService, Name::dataDeletion}));
    // With no terms of its own, a configuration falls back to the standard licence, which is why
    // the terms page is among the eight.
    EXPECT_EQ(configuration.resolvedTermsOfServiceURL(), SettingsConfiguration::standardEULAURL());
}

TEST(SettingsConfiguration, ListingRulesFollowTheSwitchesAndDetails) {
    // A case names the differences from the default list alone: pages that appear and pages that
    // disappear. Pages it does not name must stay as they were.
    struct Case {
        const char* what;
        std::function<void(SettingsConfiguration&)> change;
        std::vector<Name> listedToo;
        std::vector<Name> goneToo;
    };
    // Some rows mark the border between set and usable. An empty support e-mail is still a set one
    // and lists the help page. The id "12 34" is set, so rating is listed, but it gives no valid
    // address, so sharing is not. The toggle in the second row turns developer settings on because
    // they are off by default.
    const Case cases[] = {
        {"developer settings", [](auto& c) { c.setShowDeveloperSettings(true); },
         {Name::apiKeys, Name::mlxModels, Name::developer}, {}},
        {"developer without MLX", [](auto& c) { c.toggleDeveloperSettings(); c.setShowMLXModels(false); },
         {Name::apiKeys, Name::developer}, {}},
        {"notifications", [](auto& c) { c.setEnableNotifications(true); }, {Name::notifications}, {}},
        {"profile and appearance off", [](auto& c) { c.setShowProfileInList(false); c.setShowAppearance(false); },
         {}, {Name::profile, Name::appearance}},
        {"empty support e-mail", [](auto& c) { c.setSupportEmail(QString()); }, {Name::helpSupport}, {}},
        {"App Store id", [](auto& c) { c.setAppStoreID(QStringLiteral("123456")); }, {Name::shareApp, Name::rateApp}, {}},
        {"App Store id that is no address", [](auto& c) { c.setAppStoreID(QStringLiteral("12 34")); },
         {Name::rateApp}, {}},
        {"privacy policy HTML", [](auto& c) { c.setPrivacyPolicyHTML(QStringLiteral("<p>x</p>")); },
         {Name::privacyPolicy}, {}},
        {"no licence at all", [](auto& c) { c.setUsesAppleStandardEULA(false); }, {}, {Name::termsOfService}},
        {"notification provider", [](auto& c) { c.configurePermissions({QStringLiteral("notifications")}); },
         {Name::permissions}, {}},
        {"page switched off", [](auto& c) { c.setPage(Name::data, false); }, {}, {Name::data}},
    };
    for (const auto& c : cases) {
        SettingsConfiguration configuration;
        const auto before = available(configuration);
        c.change(configuration);
        const auto after = available(configuration);
        for (const auto name : SettingsKit::allPageNames()) {
            // Expected is (listed before or in listedToo) and not in goneToo. For "developer
            // settings" that makes 8 + 3 = 11 pages, and the other names are checked to be absent,
            // so an unwanted side effect of a setter shows as well.
            const bool expectListed =
                (std::find(before.begin(), before.end(), name) != before.end() ||
                 std::find(c.listedToo.begin(), c.listedToo.end(), name) != c.listedToo.end()) &&
                std::find(c.goneToo.begin(), c.goneToo.end(), name) == c.goneToo.end();
            EXPECT_EQ(std::find(after.begin(), after.end(), name) != after.end(), expectListed)
                << c.what << ": " << SettingsKit::title(name).toStdString();
        }
    }
}

TEST(SettingsConfiguration, AdministratorPagesNeedTheProfileFlags) {
    SettingsConfiguration configuration;
    auto definitions = configuration.pageDefinitions();
    // Positions 0 and 3 hold the general and privacy pages in the built-in order. If that order
    // changes, these indexes have to follow, or the test overwrites other pages and leaves
    // duplicates.
    definitions[0] = SettingsKit::SettingsPageDefinition(Name::general, true, SettingsKit::NamedColor::gray,
                                                         definitions[0].icon, SettingsVisibility::adminOnly);
    definitions[3] = SettingsKit::SettingsPageDefinition(Name::privacySecurity, true, SettingsKit::NamedColor::green,
                                                         definitions[3].icon, SettingsVisibility::superAdminOnly);
    configuration.setPageDefinitions(definitions);
    // Without a profile provider nobody counts as an administrator, so a restricted page stays
    // hidden.
    EXPECT_FALSE(configuration.isPageAvailable(Name::general));

    SharedInterfacesTests::FakeProfileProvider provider;
    configuration.setProfileProvider(&provider);
    // The flags are changed on the provider without telling the configuration, so they have to be
    // read at each question. A super administrator passes both levels even with the admin flag
    // off; an administrator passes the lower one alone.
    provider.superAdmin = true;
    EXPECT_TRUE(configuration.isPageAvailable(Name::general));
    EXPECT_TRUE(configuration.isPageAvailable(Name::privacySecurity));
    provider.superAdmin = false;
    provider.admin = true;
    EXPECT_TRUE(configuration.isPageAvailable(Name::general));
    EXPECT_FALSE(configuration.isPageAvailable(Name::privacySecurity));
}

TEST(SettingsConfiguration, SetEnabledPagesStartsAgainFromTheBuiltInList) {
    SettingsConfiguration configuration;
    auto definitions = configuration.pageDefinitions();
    // Order, colour and visibility are all altered first, so that the loop below can show that
    // none of these changes survives setEnabledPages().
    std::reverse(definitions.begin(), definitions.end());
    definitions[0] = SettingsKit::SettingsPageDefinition(Name::rateApp, true, SettingsKit::NamedColor::red,
                                                         definitions[0].icon, SettingsVisibility::adminOnly);
    configuration.setPageDefinitions(definitions);

    // The component library has no built-in definition. Naming it here adds none, and the count
    // stays at 17.
    configuration.setEnabledPages({Name::general, Name::componentLibrary, Name::about});
    ASSERT_EQ(configuration.pageDefinitions().size(), 17u);
    for (std::size_t i = 0; i < 17; ++i) {
        const auto& builtIn = SettingsConfiguration::defaultPageDefinitions()[i];
        const auto& now = configuration.pageDefinitions()[i];
        EXPECT_EQ(now.page, builtIn.page);
        EXPECT_EQ(now.baseColor, builtIn.baseColor);
        EXPECT_EQ(now.visibility, SettingsVisibility::everyone);
        EXPECT_EQ(now.isEnabled, now.page == Name::general || now.page == Name::about);
    }
    // An empty set switches pages off without removing their definitions, so a later setPage() can
    // still bring one back.
    configuration.setEnabledPages({});
    EXPECT_EQ(configuration.pageDefinitions().size(), 17u);
    EXPECT_TRUE(visible(configuration).empty());

    const auto kept = configuration.pageDefinitions();
    // setPage() changes existing definitions and does not create one, so for the component library
    // the list stays equal to the copy taken before.
    configuration.setPage(Name::componentLibrary, true);
    EXPECT_EQ(configuration.pageDefinitions(), kept);
    configuration.setPage(Name::about, true);
    EXPECT_EQ(visible(configuration), std::vector<Name>{Name::about});
}

TEST(SettingsConfiguration, ShareAndTermsAddresses) {
    SettingsConfiguration configuration;
    EXPECT_FALSE(configuration.resolvedShareURL().has_value());
    // The id alone is enough to form an address, with the digits placed after "/app/id". An
    // explicit share address, set next, takes precedence while the id is still there.
    configuration.setAppStoreID(QStringLiteral("6450001234"));
    ASSERT_TRUE(configuration.resolvedShareURL().has_value());
    EXPECT_EQ(configuration.resolvedShareURL()->path(), QStringLiteral("/app/id6450001234"));
    configuration.setShareURL(QUrl(QStringLiteral("https://example.com/corvak")));
    EXPECT_EQ(configuration.resolvedShareURL(), QUrl(QStringLiteral("https://example.com/corvak")));

    configuration.setTermsOfServiceHTML(QStringLiteral("<h1>Terms</h1>"));
    // Terms given as HTML suppress the fallback to the standard licence: there is no address to
    // open, yet the terms still count as present.
    EXPECT_FALSE(configuration.resolvedTermsOfServiceURL().has_value());
    EXPECT_TRUE(configuration.hasTermsOfService());
    configuration.setLegalDocuments(std::nullopt, std::nullopt, QUrl(QStringLiteral("https://example.com/terms")),
                                    std::nullopt);
    EXPECT_EQ(configuration.resolvedTermsOfServiceURL(), QUrl(QStringLiteral("https://example.com/terms")));
    EXPECT_FALSE(configuration.hasPrivacyPolicy());
}

TEST(SettingsConfiguration, PermissionProvidersKeepTheFirstOfEachKind) {
    SettingsConfiguration configuration;
    int made = 0;
    // Each provider's factory writes its tag into made when it runs, so the test can tell which of
    // two providers of the same kind was kept.
    auto maker = [&made](int tag, SettingsKit::AppPermission kind) {
        return SettingsKit::PermissionCheckerProvider{kind, [&made, tag, kind] {
            made = tag;
            return std::make_unique<SettingsKit::UnavailablePermissionChecker>(kind);
        }};
    };
    using SettingsKit::AppPermission;
    // The third entry repeats the kind of the first and is dropped. Calling make() on entry 0 then
    // leaves 1 in made; keeping the last one instead would leave 3.
    configuration.setPermissionProviders({maker(1, AppPermission::notifications), maker(2, AppPermission::camera),
                                          maker(3, AppPermission::notifications)});
    ASSERT_EQ(configuration.permissionProviders().size(), 2u);
    EXPECT_EQ(configuration.permissionProviders()[1].permission, AppPermission::camera);
    configuration.permissionProviders()[0].make();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(configuration.configuredPermissionKeys(),
              (QSet<QString>{QStringLiteral("notifications"), QStringLiteral("camera")}));

    // This replaces the providers instead of adding to them. Camera disappears although its key is
    // given, because among these two keys just notifications yields a provider.
    configuration.configurePermissions({QStringLiteral("notifications"), QStringLiteral("camera")});
    EXPECT_EQ(configuration.configuredPermissionKeys(), QSet<QString>{QStringLiteral("notifications")});
    configuration.configurePermissions({});
    // With the last provider gone the permissions page is no longer available either, so it needs
    // no switch of its own.
    EXPECT_FALSE(configuration.hasPermissionProviders());
    EXPECT_FALSE(configuration.isPageAvailable(Name::permissions));
}

TEST(SettingsConfiguration, EveryWriteNotifiesAlsoWithTheSameValue) {
    SettingsConfiguration configuration;
    int changes = 0;
    QObject::connect(&configuration, &SettingsConfiguration::changed, [&] { ++changes; });
    configuration.setShowMLXModels(true);
    // The second write does not change the value but signals all the same, so a listener must not
    // take the signal as proof of a difference.
    configuration.setShowMLXModels(true);
    EXPECT_EQ(changes, 2);
    configuration.setSupportInfo(QStringLiteral("help@example.com"), std::nullopt, std::nullopt, std::nullopt);
    // The call sets four fields and signals once for each, the empty ones included: 2 + 4 = 6.
    EXPECT_EQ(changes, 6);
    EXPECT_TRUE(configuration.hasSupportEmail());
}

} // namespace
