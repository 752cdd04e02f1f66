// The default container over the shared settings configuration: which page
// entries are listed, where registered pages stand, the action entries, and
// the embedded single-column list, and the settings module.
#include "ContentFixture.h"

#include "SettingsKit/Content/DefaultSettingsContainer.h"
#include "SettingsKit/Content/SettingsModule.h"
#include "SettingsKit/Content/SettingsActionEntry.h"
#include "SettingsKit/Content/SettingsPageEntry.h"
#include "SettingsKit/Content/SingleColumnSettingsStyle.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "SharedInterfaces/ModuleRegistry.h"
#include "SharedInterfaces/PermissionEvaluating.h"

#include "testing/WaitUntil.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <QTest>

namespace SettingsKit::Testing {
namespace {

using Name = SettingsPageName;

// The titles of the container's pages as its settings view lists them.
QStringList listedPages(const SettingsContext& context = SettingsContext::defaults()) {
    return titles(settingsPages(DefaultSettingsContainer().settingsBody()->makeNodes(context)));
}

// The group titles the container shows, in order.
QStringList listedGroups() {
    QStringList groups;
    for (const auto& node : DefaultSettingsContainer().settingsBody()->makeNodes(SettingsContext::defaults())) {
        groups.append(node.title());
    }
    return groups;
}

void giveEveryPageAView() {
    for (Name page : allPageNames()) {
        givePageView(page);
    }
}

TEST_F(ContentTest, WithNothingConfiguredOnlyTheAlwaysPagesShow) {
    giveEveryPageAView();
    auto& configuration = SettingsConfiguration::shared();
    configuration.setShowProfileInList(false);
    configuration.setShowAppearance(false);
    configuration.setUsesAppleStandardEULA(false);
    EXPECT_EQ(listedPages(), (QStringList{"General", "Privacy & Security", "Delete Data", "About"}));
    EXPECT_EQ(listedGroups(), (QStringList{"Preferences", "Privacy & Legal", "Support"}));
}

TEST_F(ContentTest, EachPageFollowsItsConditionAndItsDefinition) {
    auto& configuration = SettingsConfiguration::shared();
    struct Row {
        const char* name;
        std::function<void()> change;
        QStringList pages;
    };
    const QStringList always{"General", "Privacy & Security", "Delete Data", "About"};
    const std::vector<Row> rows = {
        {"profile switch", [&] { configuration.setShowProfileInList(true); },
         {"Profile", "General", "Privacy & Security", "Delete Data", "About"}},
        {"notifications", [&] { configuration.setEnableNotifications(true); },
         {"General", "Notifications", "Privacy & Security", "Delete Data", "About"}},
        {"developer pages", [&] { configuration.setShowDeveloperSettings(true); },
         {"General", "Privacy & Security", "Delete Data", "About", "API Keys", "Local Models", "Developer"}},
        {"developer pages without MLX",
         [&] {
             configuration.setShowDeveloperSettings(true);
             configuration.setShowMLXModels(false);
         },
         {"General", "Privacy & Security", "Delete Data", "About", "API Keys", "Developer"}},
        {"support address", [&] { configuration.setSupportEmail(QStringLiteral("help@example.com")); },
         {"General", "Privacy & Security", "Delete Data", "Help & Support", "About"}},
        {"store id", [&] { configuration.setAppStoreID(QStringLiteral("123")); },
         {"General", "Privacy & Security", "Delete Data", "Rate This App", "About"}},
        {"privacy policy", [&] { configuration.setPrivacyPolicyHTML(QStringLiteral("<p>Policy</p>")); },
         {"General", "Privacy & Security", "Privacy Policy", "Delete Data", "About"}},
        {"general switched off", [&] { configuration.setPage(Name::general, false); },
         {"Privacy & Security", "Delete Data", "About"}},
        {"the standard licence counts as terms of service", [&] { configuration.setUsesAppleStandardEULA(true); },
         {"General", "Privacy & Security", "Terms of Service", "Delete Data", "About"}},
    };
    for (const auto& row : rows) {
        resetSettingsConfiguration();
        giveEveryPageAView();
        configuration.setShowProfileInList(false);
        configuration.setShowAppearance(false);
        configuration.setUsesAppleStandardEULA(false);
        row.change();
        EXPECT_EQ(listedPages(), row.pages) << row.name;
    }
}

TEST_F(ContentTest, APageIsListedOnlyOnceItHasAViewAndTheHostsViewReplacesItsOwn) {
    auto& configuration = SettingsConfiguration::shared();
    configuration.setShowProfileInList(false);
    configuration.setShowAppearance(false);
    EXPECT_TRUE(listedPages().isEmpty());
    // A view under the title replaces the page; one under another spelling does not.
    configuration.setCustomView(Name::general, [] { return pageView("Host general"); });
    configuration.registerCustomPage(QStringLiteral("general"), "Lowercase", "gearshape", NamedColor::gray,
                                     std::nullopt, 0, SharedInterfaces::SettingsVisibility::everyone, std::nullopt,
                                     [] { return pageView("Lowercase"); });
    EXPECT_EQ(listedPages(), (QStringList{"General", "Lowercase"}));
    const auto view = builtInSettingsPageView(Name::general);
    ASSERT_TRUE(view.has_value());
    QWidget host;
    EXPECT_EQ(view->make(&host)->objectName(), "page:Host general");
    // The component library never shows, whatever is registered for it.
    givePageView(Name::componentLibrary);
    EXPECT_FALSE(builtInSettingsPageView(Name::componentLibrary).has_value());
}

TEST_F(ContentTest, RegisteredPagesUnderABuiltInGroupsNameCloseThatGroup) {
    giveEveryPageAView();
    auto& configuration = SettingsConfiguration::shared();
    configuration.setShowProfileInList(true);
    configuration.setEnableNotifications(true);
    const auto add = [&](const char* id, const char* name, const char* section) {
        configuration.registerCustomPage(id, name, "star", NamedColor::blue, QString::fromLatin1(section), 0,
                                         SharedInterfaces::SettingsVisibility::everyone, std::nullopt,
                                         [name] { return pageView(name); });
    };
    add("overview", "Overview", "Account");
    add("alerts", "Alerts", "Preferences");
    add("models", "Models", developerToolsSection);
    configuration.setShowDeveloperSettings(false);
    auto pages = listedPages();
    EXPECT_EQ(pages.indexOf("Overview"), pages.indexOf("Profile") + 1) << pages.join(", ").toStdString();
    EXPECT_EQ(pages.indexOf("Alerts"), pages.indexOf("Notifications") + 1);
    EXPECT_FALSE(pages.contains("Models")) << "a developer tool waits for the developer pages";
    EXPECT_EQ(listedGroups().count("Account"), 1);
    EXPECT_EQ(listedGroups().count("Preferences"), 1);
    configuration.setShowDeveloperSettings(true);
    pages = listedPages();
    EXPECT_GT(pages.indexOf("Models"), pages.indexOf("Developer"));
    EXPECT_EQ(listedGroups().count(developerToolsSection), 1);
    configuration.setShowDeveloperSettings(false);
    for (const char* id : {"overview", "alerts", "models"}) {
        configuration.unregisterCustomPage(QString::fromLatin1(id));
    }
}

TEST_F(ContentTest, RegisteredPagesStandBetweenSupportAndDeveloperToolsBySection) {
    giveEveryPageAView();
    auto& configuration = SettingsConfiguration::shared();
    configuration.setShowProfileInList(false);
    configuration.setShowAppearance(false);
    configuration.setShowDeveloperSettings(true);
    const auto add = [&](const char* id, const char* name, std::optional<QString> section, bool withView = true,
                         std::optional<QString> permission = std::nullopt) {
        configuration.registerCustomPage(id, name, "star", NamedColor::blue, std::move(section), 0,
                                         SharedInterfaces::SettingsVisibility::everyone, std::move(permission),
                                         withView ? SettingsConfiguration::ViewBuilder([name] { return pageView(name); })
                                                  : SettingsConfiguration::ViewBuilder());
    };
    add("loose", "Loose", std::nullopt);
    add("tools", "Tools", QStringLiteral("Workshop"));
    add("blank", "Blank", QStringLiteral("Empty section"), false);
    add("same", "Unnamed too", QString());
    add("guarded", "Guarded", QStringLiteral("Workshop"), true, QStringLiteral("admin.tools"));
    add("beta", "Beta Testing", QStringLiteral("Support"));
    EXPECT_EQ(listedGroups(), (QStringList{"Preferences", "Privacy & Legal", "Support", "Loose", "Unnamed too",
                                           "Workshop", "Developer Tools"}));
    // A page registered under "Support" closes the Support group rather than opening a second one.
    const auto pages = listedPages();
    EXPECT_EQ(pages.indexOf("Beta Testing"), pages.indexOf("About") + 1);
    QStringList workshop;
    for (const auto& page : RegisteredSettingsPages::pages(QStringLiteral("Workshop"), SettingsContext::defaults())) {
        workshop.append(page.name);
    }
    EXPECT_EQ(workshop, (QStringList{"Tools", "Guarded"}));
    EXPECT_TRUE(RegisteredSettingsPages::pages(QStringLiteral("workshop"), SettingsContext::defaults()).empty());

    // The context's evaluator guards pages that need a permission.
    class Refuses final : public SharedInterfaces::PermissionEvaluating {
    public:
        bool hasPermission(const QString&) const override { return false; }
    };
    auto context = SettingsContext::defaults();
    context.permissionEvaluator = std::make_shared<Refuses>();
    EXPECT_FALSE(listedPages(context).contains("Guarded"));
    EXPECT_TRUE(listedPages().contains("Guarded"));
}

TEST_F(ContentTest, SendFeedbackNeedsAnAddressAndTheSwitchAndOpensTheMailEveryClick) {
    auto& configuration = SettingsConfiguration::shared();
    QWidget host;
    const auto context = SettingsContext::defaults();
    QList<QUrl> opened;
    const SendFeedbackEntry entry([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    EXPECT_EQ(entry.makeWidget(context, &host), nullptr);
    configuration.setSupportEmail(QStringLiteral("help@example.com"));
    configuration.setShowsSendFeedback(false);
    EXPECT_EQ(entry.makeWidget(context, &host), nullptr);
    configuration.setShowsSendFeedback(true);
    auto* row = qobject_cast<SidebarActionRow*>(entry.makeWidget(context, &host));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(entry.makeNodes(context).empty());
    row->trigger();
    row->trigger();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].scheme(), "mailto");
    EXPECT_TRUE(opened[0].toString().startsWith("mailto:help@example.com?subject="));
    EXPECT_TRUE(QUrlQuery(opened[0]).queryItemValue("subject", QUrl::FullyDecoded).endsWith(" Feedback"));
    EXPECT_EQ(host.findChild<QDialog*>(QStringLiteral("addressFallbackDialog")), nullptr);
}

TEST_F(ContentTest, SendFeedbackWithoutAMailProgramShowsTheAddressToCopy) {
    auto& configuration = SettingsConfiguration::shared();
    configuration.setSupportEmail(QStringLiteral("help@example.com"));
    configuration.setShowsSendFeedback(true);
    QWidget host;
    const SendFeedbackEntry entry([](const QUrl&) { return false; });
    auto* row = qobject_cast<SidebarActionRow*>(entry.makeWidget(SettingsContext::defaults(), &host));
    ASSERT_NE(row, nullptr);
    row->trigger();
    auto* dialog = host.findChild<QDialog*>(QStringLiteral("addressFallbackDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("addressFallbackValue"))->text(), "help@example.com");
    dialog->findChild<QPushButton*>(QStringLiteral("addressFallbackCopy"))->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "help@example.com");
}

TEST_F(ContentTest, ShareAppCopiesTheLinkWhileTheSharePageIsListed) {
    auto& configuration = SettingsConfiguration::shared();
    QWidget host;
    const auto context = SettingsContext::defaults();
    const ShareAppEntry entry;
    EXPECT_EQ(entry.makeWidget(context, &host), nullptr);
    configuration.setShareURL(QUrl(QStringLiteral("https://example.com/corvak")));
    auto* row = qobject_cast<SidebarActionRow*>(entry.makeWidget(context, &host));
    ASSERT_NE(row, nullptr);
    row->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://example.com/corvak");
    configuration.setPage(Name::shareApp, false);
    EXPECT_EQ(entry.makeWidget(context, &host), nullptr);
    // Action entries are never search results.
    EXPECT_TRUE(entry.makeNodes(context).empty());
}

TEST_F(ContentTest, TheEmbeddedListIsOneColumnWithoutSearchAndFollowsTheConfiguration) {
    giveEveryPageAView();
    SettingsEmbeddedView embedded;
    embedded.resize(500, 600);
    embedded.show();
    EXPECT_FALSE(embedded.container()->searchField()->isVisibleTo(&embedded));
    const auto links = [&] {
        QStringList found;
        for (auto* row : embedded.findChildren<SettingsPageRow*>("singleColumnLink")) {
            if (row->isVisible()) {
                found.append(row->tag().title);
            }
        }
        return found;
    };
    EXPECT_TRUE(links().contains("General"));
    EXPECT_FALSE(links().contains("Developer"));
    SettingsConfiguration::shared().setShowDeveloperSettings(true);
    EXPECT_TRUE(::Testing::waitUntil([&] { return links().contains("Developer"); }));
}

TEST_F(ContentTest, TheModuleDescribesSettingsAndRegistersOnce) {
    const auto module = SettingsModule::descriptor();
    EXPECT_EQ(module.id(), "settings");
    EXPECT_EQ(module.name(), "Settings");
    EXPECT_EQ(module.description(), "Application settings and preferences");
    EXPECT_EQ(module.icon(), "gearshape.fill");
    EXPECT_EQ(module.category(), SharedInterfaces::ModuleCategory::systemTools);
    EXPECT_FALSE(module.requiresAuth());
    EXPECT_FALSE(module.view().isEmpty());
    SettingsModule::shared();
    SettingsModule::shared();
    int registered = 0;
    for (const auto& each : SharedInterfaces::ModuleRegistry::shared().modules()) {
        registered += each->id() == "settings" ? 1 : 0;
    }
    EXPECT_EQ(registered, 1);
}

} // namespace
} // namespace SettingsKit::Testing
