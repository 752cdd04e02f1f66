// Screens of the Settings window over the signed-in demo user: the first page
// with the sidebar's groups, a search with its hits, the Updates and Widgets pages, the
// built-in general, appearance, data and about pages, the profile editor
// signed in and signed out, the account page a host places (signed in and
// out), the help, rate and share pages, the theme list (and a search that
// finds none), the display page (and its background image choice), the developer pages that
// F12 shows (Developer, API Keys, Embedding Model), the Account Overview page,
// the privacy policy empty and unreachable,
// the developer page's token inspector and theme variations, the data page's
// import sheet, and the
// window over the demonstration's administrator and plain user (the pages their
// roles allow).
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/MainWindow.h"
#include "Corvak/Shell/SettingsWindow.h"
#include "Corvak/Theme/CorvakTheme.h"
#include "SettingsKit/Content/SettingsView.h"
#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Parts/InAppWebView.h"
#include "SettingsKit/Pages/AutoBackup.h"
#include "SettingsKit/Pages/ImportSheet.h"
#include "SettingsKit/Pages/ThemeToolsPages.h"
#include "SettingsKit/Content/SidebarSettingsStyle.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SettingsKit/ProfilePages/HelpRateSharePages.h"
#include "SettingsKit/ProfilePages/ProfileEditorPage.h"
#include "SettingsKit/ProfilePages/ProfileSettingsPage.h"
#include "SettingsKit/Parts/SupportMail.h"
#include "platform/Desktop/AddressFallbackDialog.h"
#include "SettingsKit/Parts/ProfileHeaderEnvironment.h"
#include "SettingsKit/Parts/ProfileState.h"
#include "SettingsKit/SystemPages/AppNotificationPreferencesPage.h"
#include "SettingsKit/SystemPages/EmbeddingModelSettingsPage.h"
#include "SettingsKit/SystemPages/LegalDocumentPages.h"

#include "PeloxComponents/Theme/ThemeManager.h"
#include "SharedInterfaces/ProfileDataProvider.h"
#include "platform/WebHost/WebView.h"
#include "platform/Clock/SystemClock.h"
#include "testing/ClosedLoopbackPort.h"
#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <memory>

namespace Screens {

using namespace std::chrono_literals;

namespace {

constexpr QSize settingsSize{800, 940};

// The window over the demo user's main window, shown and settled, with `prepare` applied.
std::unique_ptr<QWidget> settingsWindow(ScreenFixture& fixture,
                                        const std::function<void(SettingsKit::SidebarContainer&)>& prepare = {}) {
    SettingsKit::SettingsConfiguration::shared().setShowDeveloperSettings(false);
    auto window = std::make_unique<Corvak::SettingsWindow>(&fixture.hostWindow());
    window->show();
    fixture.settle(300ms);
    if (auto* view = window->settingsView()) {
        if (auto* sidebar = qobject_cast<SettingsKit::SidebarContainer*>(view->containerWidget()); sidebar && prepare) {
            prepare(*sidebar);
        }
    }
    fixture.settle(500ms);
    return window;
}

std::function<void(SettingsKit::SidebarContainer&)> openPage(const QString& title) {
    return [title](SettingsKit::SidebarContainer& sidebar) {
        sidebar.setPageRequest(SettingsKit::SettingsPageRequest{title, QUuid::createUuid()});
    };
}

// A page F12 shows.
std::function<void(SettingsKit::SidebarContainer&)> openDeveloperPage(const QString& title) {
    return [title](SettingsKit::SidebarContainer& sidebar) {
        SettingsKit::SettingsConfiguration::shared().toggleDeveloperSettings();
        sidebar.setPageRequest(SettingsKit::SettingsPageRequest{title, QUuid::createUuid()});
    };
}

// The Display page with the widget named `name` scrolled to the top of the window's detail column.
std::function<void(SettingsKit::SidebarContainer&)> displayScrolledTo(const QString& name) {
    return [name](SettingsKit::SidebarContainer& sidebar) {
        sidebar.setPageRequest(SettingsKit::SettingsPageRequest{QStringLiteral("Display"), QUuid::createUuid()});
        QTimer::singleShot(200, &sidebar, [&sidebar, name] {
            auto* target = sidebar.window()->findChild<QWidget*>(name);
            for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
                // The window's detail column: the page's own form does not scroll.
                if (auto* scroll = qobject_cast<QScrollArea*>(widget); scroll && scroll->verticalScrollBar()->maximum() > 0) {
                    scroll->verticalScrollBar()->setValue(target->mapTo(scroll->widget(), QPoint()).y() - 160);
                    break;
                }
            }
        });
    };
}

// The window over the main window of the demonstration's user of `role`, at the Sign-In page.
std::unique_ptr<QWidget> roleSettingsWindow(ScreenFixture& fixture, const QString& role) {
    SettingsKit::SettingsConfiguration::shared().setShowDeveloperSettings(false);
    auto* host = fixture.roleHostWindow(role);
    if (host == nullptr) {
        return fixture.panel([role](QWidget* parent) {
            return new QLabel(QStringLiteral("The demonstration's %1 could not sign in.").arg(role), parent);
        });
    }
    auto window = std::make_unique<Corvak::SettingsWindow>(host);
    window->show();
    fixture.settle(300ms);
    window->showPage(SettingsKit::SettingsPageRequest{QStringLiteral("Sign-In"), QUuid::createUuid()});
    fixture.settle(500ms);
    return window;
}

} // namespace

void registerSettingsScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("settings"), settingsSize, [](ScreenFixture& f) { return settingsWindow(f); });
    // What the other roles see: an administrator gains Users; the plain user
    // has no Updates page (an override takes it away) and no administrator pages.
    screens.add(QStringLiteral("settings-role-admin"), settingsSize,
                [](ScreenFixture& f) { return roleSettingsWindow(f, QStringLiteral("admin")); });
    screens.add(QStringLiteral("settings-role-user"), settingsSize,
                [](ScreenFixture& f) { return roleSettingsWindow(f, QStringLiteral("user")); });
    screens.add(QStringLiteral("settings-search"), settingsSize, [](ScreenFixture& f) {
        return settingsWindow(f, [](SettingsKit::SidebarContainer& sidebar) {
            sidebar.searchField()->setFocus();
            sidebar.searchField()->setText(QStringLiteral("u"));
        });
    });
    screens.add(QStringLiteral("settings-search-none"), settingsSize, [](ScreenFixture& f) {
        return settingsWindow(f, [](SettingsKit::SidebarContainer& sidebar) {
            sidebar.searchField()->setText(QStringLiteral("bluetooth"));
        });
    });
    screens.add(QStringLiteral("settings-updates"), settingsSize,
                [](ScreenFixture& f) { return settingsWindow(f, openPage(QStringLiteral("Updates"))); });
    // A feed address the updater would refuse, with the rule's message under it.
    screens.add(QStringLiteral("settings-updates-refused"), settingsSize, [](ScreenFixture& f) {
        return settingsWindow(f, [](SettingsKit::SidebarContainer& sidebar) {
            openPage(QStringLiteral("Updates"))(sidebar);
            QCoreApplication::processEvents();
            if (auto* page = sidebar.detailPage()) {
                if (auto* feed = page->findChild<QLineEdit*>(QStringLiteral("moduleSetting:updates/feedURL"))) {
                    feed->setText(QStringLiteral("http://updates.example.com/corvak/update.json"));
                }
            }
        });
    });
    screens.add(QStringLiteral("settings-widgets"), settingsSize,
                [](ScreenFixture& f) { return settingsWindow(f, openPage(QStringLiteral("Widgets"))); });
    // The administrator's Users page: the demo user is a super administrator.
    screens.add(QStringLiteral("settings-users"), settingsSize,
                [](ScreenFixture& f) { return settingsWindow(f, openPage(QStringLiteral("Users"))); });
    // The system pages.
    for (const auto& [name, title] : std::initializer_list<std::pair<const char*, const char*>>{
             {"settings-permissions", "Permissions"},
             {"settings-notifications", "Notifications"},
             {"settings-data-deletion", "Delete Data"},
             {"settings-privacy", "Privacy & Security"},
         }) {
        screens.add(QString::fromLatin1(name), settingsSize, [title = QString::fromLatin1(title)](ScreenFixture& f) {
            return settingsWindow(f, openPage(title));
        });
    }
    screens.add(QStringLiteral("settings-notification-preferences"), settingsSize, [](ScreenFixture& f) {
        auto page = std::make_unique<SettingsKit::AppNotificationPreferencesPage>(&f.hostWindow());
        page->setWindowFlag(Qt::Window);
        page->show();
        f.settle(300ms);
        return std::unique_ptr<QWidget>(std::move(page));
    });
    screens.add(QStringLiteral("settings-embedding-model"), settingsSize, [](ScreenFixture& f) {
        auto page = std::make_unique<SettingsKit::EmbeddingModelSettingsPage>(&f.hostWindow());
        page->setWindowFlag(Qt::Window);
        page->show();
        f.settle(300ms);
        return std::unique_ptr<QWidget>(std::move(page));
    });
    screens.add(QStringLiteral("settings-privacy-policy-empty"), settingsSize, [](ScreenFixture& f) {
        std::unique_ptr<QWidget> page(SettingsKit::makePrivacyPolicyPage(SettingsKit::SettingsConfiguration::shared(), nullptr));
        page->show();
        f.settle(300ms);
        return page;
    });
    // The privacy policy whose address cannot be reached: the page says why and where.
    screens.add(QStringLiteral("settings-privacy-policy-offline"), settingsSize, [](ScreenFixture& f) {
        SettingsKit::SettingsConfiguration config;
        config.setPrivacyPolicyURL(
            QUrl(QStringLiteral("http://127.0.0.1:%1/privacy").arg(Testing::closedLoopbackPort().value_or(9))));
        std::unique_ptr<QWidget> page(SettingsKit::makePrivacyPolicyPage(config, nullptr));
        page->show();
        if (auto* document = page->findChild<SettingsKit::InAppWebView*>()) {
            const QString failed = SettingsKit::loadFailurePageTitle();
            Testing::waitUntil([&] { return document->webView()->title() == failed; }, 30s);
        }
        f.settle(500ms);
        return page;
    });
    screens.add(QStringLiteral("settings-mlx-models"), settingsSize, [](ScreenFixture& f) {
        return settingsWindow(f, [](SettingsKit::SidebarContainer& sidebar) {
            SettingsKit::SettingsConfiguration::shared().toggleDeveloperSettings();
            sidebar.setPageRequest(SettingsKit::SettingsPageRequest{QStringLiteral("MLX Models"), QUuid::createUuid()});
        });
    });
    screens.add(QStringLiteral("settings-developer"), settingsSize, [](ScreenFixture& f) {
        return settingsWindow(f, openDeveloperPage(QStringLiteral("Developer")));
    });
    // The framework's pages the window now places in its groups.
    screens.add(QStringLiteral("settings-account-overview"), settingsSize,
                [](ScreenFixture& f) { return settingsWindow(f, openPage(QStringLiteral("Account Overview"))); });
    screens.add(QStringLiteral("settings-embedding-model-listed"), settingsSize, [](ScreenFixture& f) {
        return settingsWindow(f, openDeveloperPage(QStringLiteral("Embedding Model")));
    });
    // The developer page's theme tools, as their surface windows show them.
    screens.add(QStringLiteral("settings-developer-token-files"), QSize(640, 600), [](ScreenFixture& f) {
        return f.panel([](QWidget* parent) { return new SettingsKit::DesktopTokenInspector(parent); });
    });
    screens.add(QStringLiteral("settings-developer-theme-variations"), QSize(640, 460), [](ScreenFixture& f) {
        return f.panel([](QWidget* parent) {
            return new SettingsKit::ThemeVariationsPage(
                [] { return std::optional<PeloxComponents::DesignTokenFile>(Corvak::CorvakTheme::tokenFile()); },
                parent);
        });
    });
    screens.add(QStringLiteral("settings-api-keys"), settingsSize, [](ScreenFixture& f) {
        return settingsWindow(f, openDeveloperPage(QStringLiteral("API Keys")));
    });
    // The profile editor signed in (the demo user) and signed out (no profile source).
    screens.add(QStringLiteral("settings-profile"), settingsSize,
                [](ScreenFixture& f) { return settingsWindow(f, openPage(QStringLiteral("Profile"))); });
    screens.add(QStringLiteral("settings-profile-signed-out"), settingsSize, [](ScreenFixture& f) {
        // In a scrolling column, as the window's detail column holds it.
        auto column = std::make_unique<QScrollArea>();
        column->setWidgetResizable(true);
        column->setFrameShape(QFrame::NoFrame);
        column->setWidget(new SettingsKit::ProfileEditorPage);
        column->show();
        f.settle(300ms);
        return std::unique_ptr<QWidget>(std::move(column));
    });
    // The account page a host places: signed in (the demo user's profile
    // state and header), signed out (neither) and local (a profile state
    // without a back end, as Account Overview has then); "-area" names open
    // an account area's page.
    enum class Account { signedIn, signedOut, local };
    const auto accountPage = [](Account account, std::optional<int> area) {
        return [account, area](ScreenFixture& f) {
            auto column = std::make_unique<QScrollArea>();
            column->setWidgetResizable(true);
            column->setFrameShape(QFrame::NoFrame);
            if (account != Account::signedOut) {
                auto* state = new SettingsKit::ProfileState(column.get());
                if (account == Account::signedIn) {
                    state->setProvider(SharedInterfaces::profileDataProvider(&f.hostWindow()));
                }
                SettingsKit::ProfileHeaderConfiguration header;
                header.name = state->values().displayName;
                header.email = state->values().email;
                SharedInterfaces::setEnvironment<SettingsKit::ProfileHeaderConfigurationKey>(column.get(), header);
                SharedInterfaces::setEnvironment<SettingsKit::ProfileStateKey>(column.get(), QPointer(state));
            }
            auto* page = new SettingsKit::ProfileSettingsPage;
            column->setWidget(page);
            column->show();
            f.settle(300ms);
            if (area) {
                page->openArea(*area);
                f.settle(100ms);
            }
            return std::unique_ptr<QWidget>(std::move(column));
        };
    };
    screens.add(QStringLiteral("settings-profile-settings"), settingsSize, accountPage(Account::signedIn, std::nullopt));
    screens.add(QStringLiteral("settings-profile-settings-signed-out"), settingsSize,
                accountPage(Account::signedOut, std::nullopt));
    screens.add(QStringLiteral("settings-profile-settings-local"), settingsSize, accountPage(Account::local, std::nullopt));
    screens.add(QStringLiteral("settings-profile-settings-area-personal"), settingsSize, accountPage(Account::signedIn, 0));
    screens.add(QStringLiteral("settings-profile-settings-area-security"), settingsSize, accountPage(Account::signedIn, 1));
    screens.add(QStringLiteral("settings-profile-settings-local-area-personal"), settingsSize,
                accountPage(Account::local, 0));
    screens.add(QStringLiteral("settings-profile-settings-local-area-security"), settingsSize,
                accountPage(Account::local, 1));
    screens.add(QStringLiteral("settings-profile-settings-local-area-subscription"), settingsSize,
                accountPage(Account::local, 2));
    screens.add(QStringLiteral("settings-profile-settings-local-area-devices"), settingsSize,
                accountPage(Account::local, 3));
    // The help, rate and share pages over a configuration with a support
    // address, a store id and a share address (and, "-none", without them).
    for (const bool configured : {true, false}) {
        const auto suffix = configured ? QString() : QStringLiteral("-none");
        const auto column = [configured](ScreenFixture& f, auto make) {
            static SettingsKit::SettingsConfiguration configuration;
            configuration.setSupportInfo(
                configured ? std::optional<QString>(QStringLiteral("support@corvak.invalid")) : std::nullopt,
                std::nullopt, configured ? std::optional<QUrl>(QUrl(QStringLiteral("https://corvak.invalid"))) : std::nullopt,
                configured ? std::optional<QString>(QStringLiteral("1234567890")) : std::nullopt);
            auto scroll = std::make_unique<QScrollArea>();
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidget(make(configuration));
            scroll->show();
            f.settle(300ms);
            return std::unique_ptr<QWidget>(std::move(scroll));
        };
        screens.add(QStringLiteral("settings-help-support") + suffix, settingsSize, [column](ScreenFixture& f) {
            return column(f, [](SettingsKit::SettingsConfiguration& c) { return new SettingsKit::HelpSupportPage(c); });
        });
        if (configured) {
            // Contact Support where no mail program is set up: the address to copy.
            screens.add(QStringLiteral("settings-support-address"), QSize(460, 180), [](ScreenFixture& f) {
                auto dialog = std::make_unique<Desktop::AddressFallbackDialog>(
                    SettingsKit::supportAddressFallback(QStringLiteral("support@corvak.invalid")));
                dialog->setAttribute(Qt::WA_DeleteOnClose, false);
                dialog->show();
                f.settle(100ms);
                return std::unique_ptr<QWidget>(std::move(dialog));
            });
        }
        screens.add(QStringLiteral("settings-rate-app") + suffix, settingsSize, [column](ScreenFixture& f) {
            return column(f, [](SettingsKit::SettingsConfiguration& c) {
                return new SettingsKit::RateAppPage(c, QStringLiteral("Corvak"));
            });
        });
        screens.add(QStringLiteral("settings-share-app") + suffix, settingsSize, [column](ScreenFixture& f) {
            return column(f, [](SettingsKit::SettingsConfiguration& c) {
                return new SettingsKit::ShareAppPage(c, QStringLiteral("Corvak"));
            });
        });
    }
    screens.add(QStringLiteral("settings-themes"), settingsSize,
                [](ScreenFixture& f) { return settingsWindow(f, openPage(QStringLiteral("Themes"))); });
    screens.add(QStringLiteral("settings-themes-search-none"), settingsSize, [](ScreenFixture& f) {
        return settingsWindow(f, [](SettingsKit::SidebarContainer& sidebar) {
            sidebar.setPageRequest(SettingsKit::SettingsPageRequest{QStringLiteral("Themes"), QUuid::createUuid()});
            if (auto* search = sidebar.window()->findChild<QLineEdit*>(QStringLiteral("themeSearch"))) {
                search->setText(QStringLiteral("no such theme"));
            }
        });
    });
    screens.add(QStringLiteral("settings-display"), settingsSize,
                [](ScreenFixture& f) { return settingsWindow(f, openPage(QStringLiteral("Display"))); });
    // A chosen background image, with its section scrolled into view; and the
    // sizes, effects and preview further down.
    screens.add(QStringLiteral("settings-display-image"), settingsSize, [](ScreenFixture& f) {
        SettingsKit::Settings::shared().update([](SettingsKit::SettingsData& document) {
            document.appearance.backgroundMode = SettingsKit::BackgroundMode::image;
            document.appearance.backgroundImagePath = "/home/avery/Pictures/harbor at dusk.jpg";
        });
        return settingsWindow(f, displayScrolledTo(QStringLiteral("fontScaleSlider")));
    });
    screens.add(QStringLiteral("settings-display-preview"), settingsSize, [](ScreenFixture& f) {
        return settingsWindow(f, displayScrolledTo(QStringLiteral("enableBlurEffects")));
    });
    screens.add(QStringLiteral("settings-general"), settingsSize,
                [](ScreenFixture& f) { return settingsWindow(f, openPage(QStringLiteral("General"))); });
    screens.add(QStringLiteral("settings-appearance"), settingsSize, [](ScreenFixture& f) {
        // The page applies the stored mode when it shows: store the one being drawn.
        const auto mode = PeloxComponents::ThemeManager::shared().selectedThemeMode();
        SettingsKit::Settings::shared().update([mode](SettingsKit::SettingsData& document) {
            document.general.appearanceMode = mode == PeloxComponents::ThemeMode::dark    ? SettingsKit::AppearanceMode::dark
                                              : mode == PeloxComponents::ThemeMode::light ? SettingsKit::AppearanceMode::light
                                                                                          : SettingsKit::AppearanceMode::system;
        });
        return settingsWindow(f, openPage(QStringLiteral("Appearance")));
    });
    screens.add(QStringLiteral("settings-data"), settingsSize,
                [](ScreenFixture& f) { return settingsWindow(f, openPage(QStringLiteral("Data"))); });
    // Auto-backup on, its last backup eight days back on a weekly interval,
    // and a backup folder whose place a file takes: the page shows where the
    // backups go, the last one and why the one due now failed.
    screens.add(QStringLiteral("settings-data-auto-backup"), settingsSize, [](ScreenFixture& f) {
        auto folder = std::make_shared<QTemporaryDir>();
        const QString backups = folder->filePath(QStringLiteral("Settings Backups"));
        QFile blocker(backups);
        (void)blocker.open(QIODevice::WriteOnly);
        blocker.close();
        const double eightDaysAgo = static_cast<double>(QDateTime::currentSecsSinceEpoch() - 8 * 24 * 3600);
        const auto previous = SettingsKit::Settings::shared().preferences().data;
        SettingsKit::Settings::shared().update([eightDaysAgo](SettingsKit::SettingsData& d) {
            d.data.autoBackupEnabled = true;
            d.data.autoBackupIntervalDays = 7;
            d.data.lastBackupTimestamp = eightDaysAgo;
        });
        auto* backup = new SettingsKit::AutoBackup(SettingsKit::Settings::shared(), Clock::SystemClock::shared(), backups);
        auto window = settingsWindow(f, openPage(QStringLiteral("Data")));
        backup->setParent(window.get());
        // The folder lives as long as the scheduler; the data section is as it was for the next screen.
        QObject::connect(backup, &QObject::destroyed, [folder, previous] {
            SettingsKit::Settings::shared().update([&previous](SettingsKit::SettingsData& d) { d.data = previous; });
        });
        f.settle(300ms);
        if (auto* caption = window->findChild<QWidget*>(QStringLiteral("autoBackupCaption"))) {
            window->findChild<QScrollArea*>()->ensureWidgetVisible(caption);
        }
        f.settle(100ms);
        return window;
    });
    screens.add(QStringLiteral("settings-about"), settingsSize,
                [](ScreenFixture& f) { return settingsWindow(f, openPage(QStringLiteral("About"))); });
    screens.add(QStringLiteral("settings-import-sheet"), {500, 550}, [](ScreenFixture&) -> std::unique_ptr<QWidget> {
        return std::make_unique<SettingsKit::ImportSheet>(
            QStringLiteral("Tasks"), [](const QString&, SettingsKit::ImportFormat) {},
            [](QWidget*, const SettingsKit::FileRequest&, std::function<void(std::optional<QString>)>) {});
    });
}

} // namespace Screens
