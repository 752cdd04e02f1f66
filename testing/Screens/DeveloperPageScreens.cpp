// Screens of the developer pages that browse the kit: the themed preview
// browser at the remote-image loading states, the same browser narrowed by a
// search, and the theme generator as the demonstration configures it, showing
// the theme the demo peers' chat-completions API made for a prompt, the
// kit's backdrops and effects, and the sign-in flows page at each of its tabs
// (the split panels after a sign-in its preview session refused), templates
// included, and the settings framework's sample at its Sync and General pages.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Shell/SettingsFrameworkSampleSurface.h"
#include "Corvak/Shell/SignInFlowSurface.h"
#include "Corvak/Shell/SignInPackageSurface.h"
#include "Corvak/Shell/ThemeGeneratorModels.h"

#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviewBrowser.h"
#include "PeloxComponents/Showcase/BackdropGallery.h"
#include "PeloxComponents/ThemeGenerator/AIThemeGenerator.h"
#include "PeloxComponents/ThemeScreens/AIThemeGeneratorView.h"
#include "PeloxAuthDesktop/SplitAuthView.h"
#include "PeloxAuthDesktop/ThemedAuthComponents.h"
#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "SettingsKit/Content/SettingsView.h"
#include "SettingsKit/Content/SidebarSettingsStyle.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "SharedInterfaces/Environment.h"
#include "platform/AppInfo/PropertyList.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

#include <chrono>

namespace Screens {

namespace {

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> themedPreviewBrowserScreen(QString search, QString page) {
    return [search, page](ScreenFixture& fixture) {
        auto panel = fixture.panel([search, page](QWidget* parent) {
            auto* browser = new PeloxComponents::Kit::ThemedPreviewBrowser(parent);
            browser->searchField()->setText(search);
            browser->openPreview(page);
            return browser;
        });
        // The remote samples load from the loopback picture services; give
        // them the time to arrive before the picture is taken.
        panel->resize(ScreenRegistry::mainWindowSize);
        panel->show();
        fixture.settle(std::chrono::milliseconds(900));
        return panel;
    };
}

std::unique_ptr<QWidget> demoThemeGeneratorScreen(ScreenFixture& fixture) {
    const QProcessEnvironment environment = fixture.peers().environment();
    const auto setup = Corvak::demoThemeGeneratorSetup(AppInfo::PropertyList({}, {}, environment), environment);
    static auto* network = new QNetworkAccessManager(QCoreApplication::instance());
    PeloxComponents::AIThemeGeneratorView* view = nullptr;
    auto panel = fixture.panel([&](QWidget* parent) {
        view = new PeloxComponents::AIThemeGeneratorView(
            setup ? Corvak::themeGeneratorBackends(*setup, network) : QList<PeloxComponents::ThemeGeneratorBackendOption>{},
            PeloxComponents::ThemeGeneratorServices::shared(), parent);
        return view;
    });
    panel->resize(ScreenRegistry::mainWindowSize);
    panel->show();
    if (auto* prompt = view->findChild<QLineEdit*>(QStringLiteral("generatorPrompt"))) {
        prompt->setText(QStringLiteral("Calm ocean blues for late trading sessions"));
    }
    if (auto* generate = view->findChild<QPushButton*>(QStringLiteral("generatorGenerate"))) generate->click();
    // The peer answers after a moment; wait for the result, within bounds.
    QElapsedTimer waited;
    waited.start();
    while (view->generator().state().phase == PeloxComponents::AIThemeGenerator::Phase::generating &&
           waited.elapsed() < 5000) {
        fixture.settle(std::chrono::milliseconds(100));
    }
    return panel;
}

// The sign-in flows page as the developer pages open it, at tab `tab`.
// `arrange` brings the shown tab into the state drawn, once it is on screen.
std::function<std::unique_ptr<QWidget>(ScreenFixture&)> signInFlowsScreen(
    int tab, bool refusedSignIn, std::function<void(QWidget* page, ScreenFixture& fixture)> arrange = {}) {
    return [tab, refusedSignIn, arrange](ScreenFixture& fixture) {
        QTabWidget* tabs = nullptr;
        auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
            Corvak::installSignInFlowSurface();
            const auto& surfaces = SettingsKit::developerSurfaces();
            const auto found = std::find_if(surfaces.begin(), surfaces.end(), [](const auto& surface) {
                return surface.id == QStringLiteral("corvak.signInFlows");
            });
            if (found == surfaces.end()) {
                return new QWidget(parent);
            }
            tabs = qobject_cast<QTabWidget*>(found->make(parent));
            if (tabs) {
                // Drawn at rest: the welcome screen's entrance would still be waiting.
                SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(tabs, true);
                tabs->setCurrentIndex(tab);
            }
            return tabs;
        });
        panel->resize(ScreenRegistry::mainWindowSize);
        panel->show();
        auto* split = tabs ? tabs->findChild<PeloxAuthDesktop::SplitAuthView*>() : nullptr;
        if (refusedSignIn && split) {
            for (const auto& [name, text] : {std::pair{"split.signIn.email", "ada@example.com"},
                                             std::pair{"split.signIn.password", "analytical-engine"}}) {
                if (auto* field = split->findChild<PeloxAuthDesktop::MacEntryField*>(QString::fromLatin1(name))) {
                    field->setText(QString::fromLatin1(text));
                }
            }
            if (auto* submit = split->findChild<QAbstractButton*>(QStringLiteral("split.signIn.submit"))) {
                submit->click();
            }
            Testing::waitUntil([&] { return !split->state().signInLoading(); });
        }
        if (arrange && tabs) {
            arrange(tabs->currentWidget(), fixture);
        }
        fixture.settle();
        return panel;
    };
}

// The settings framework's sample as the developer pages open it, showing
// the sample's page of that title.
std::function<std::unique_ptr<QWidget>(ScreenFixture&)> settingsFrameworkSampleScreen(QString page) {
    return [page](ScreenFixture& fixture) {
        Corvak::SettingsFrameworkSample* sample = nullptr;
        auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
            sample = new Corvak::SettingsFrameworkSample(parent);
            return sample;
        });
        panel->resize(ScreenRegistry::mainWindowSize);
        panel->show();
        if (auto* sidebar = qobject_cast<SettingsKit::SidebarContainer*>(sample->sampleView()->containerWidget())) {
            sidebar->setPageRequest(SettingsKit::SettingsPageRequest{page, QUuid::createUuid()});
        }
        fixture.settle();
        return panel;
    };
}

// The sign-in package page as the developer pages open it, at the tab named
// `tab`; `arrange` brings it into the state drawn.
std::function<std::unique_ptr<QWidget>(ScreenFixture&)> signInPackageScreen(
    QString tab, std::function<void(QWidget* page)> arrange = {}) {
    return [tab, arrange](ScreenFixture& fixture) {
        QTabWidget* tabs = nullptr;
        auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
            Corvak::installSignInPackageSurface();
            const auto& surfaces = SettingsKit::developerSurfaces();
            const auto found = std::find_if(surfaces.begin(), surfaces.end(), [](const auto& surface) {
                return surface.id == QStringLiteral("corvak.signInPackage");
            });
            tabs = found == surfaces.end() ? nullptr : qobject_cast<QTabWidget*>(found->make(parent));
            if (!tabs) return new QWidget(parent);
            if (auto* page = tabs->findChild<QWidget*>(tab)) tabs->setCurrentWidget(page);
            return tabs;
        });
        panel->resize(ScreenRegistry::mainWindowSize);
        panel->show();
        if (arrange && tabs) arrange(tabs->currentWidget());
        fixture.settle();
        return panel;
    };
}

} // namespace

void registerDeveloperPageScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("developer-themed-previews"), size,
                themedPreviewBrowserScreen({}, QStringLiteral("themed-async-image.loading-states")));
    screens.add(QStringLiteral("developer-themed-previews-search"), size,
                themedPreviewBrowserScreen(QStringLiteral("async image"), QStringLiteral("themed-async-image.sizes")));
    screens.add(QStringLiteral("developer-theme-generator-demo"), size, &demoThemeGeneratorScreen);
    screens.add(QStringLiteral("developer-kit-backdrops"), size,
                [](ScreenFixture& fixture) { return fixture.panel(&PeloxComponents::Showcase::makeBackdropGallery); });
    screens.add(QStringLiteral("developer-settings-framework-sample"), size,
                settingsFrameworkSampleScreen(QStringLiteral("Sync")));
    screens.add(QStringLiteral("developer-settings-framework-sample-general"), size,
                settingsFrameworkSampleScreen(QStringLiteral("General")));
    screens.add(QStringLiteral("developer-signin-flows-welcome"), size, signInFlowsScreen(0, false));
    screens.add(QStringLiteral("developer-signin-flows-split"), size, signInFlowsScreen(1, true));
    screens.add(QStringLiteral("developer-signin-flows-onboarding"), size, signInFlowsScreen(2, false));
    screens.add(QStringLiteral("developer-signin-flows-email-template"), size, signInFlowsScreen(3, false));
    screens.add(QStringLiteral("developer-signin-flows-reset-template"), size, signInFlowsScreen(4, false));
    screens.add(QStringLiteral("developer-signin-flows-permissions-template"), size, signInFlowsScreen(5, false));
    // The compact flow after the preview's closed port refused a sign-in.
    screens.add(QStringLiteral("developer-signin-flows-compact"), size,
                signInFlowsScreen(6, false, [](QWidget* page, ScreenFixture&) {
                    for (const auto& [name, text] : {std::pair{"compact.email", "ada@example.com"},
                                                     std::pair{"compact.password", "analytical-engine"}}) {
                        if (auto* field = page->findChild<QLineEdit*>(QString::fromLatin1(name))) {
                            field->setText(QString::fromLatin1(text));
                        }
                    }
                    if (auto* submit = page->findChild<QAbstractButton*>(QStringLiteral("compact.submit"))) {
                        submit->click();
                    }
                    Testing::waitUntil([&] {
                        auto* alert = page->findChild<QWidget*>(QStringLiteral("compact.alert"));
                        return alert && alert->isVisible();
                    });
                }));
    screens.add(QStringLiteral("developer-signin-flows-compact-verification"), size,
                signInFlowsScreen(6, false, [](QWidget* page, ScreenFixture&) {
                    if (auto* field = page->findChild<QLineEdit*>(QStringLiteral("compact.email"))) {
                        field->setText(QStringLiteral("ada@example.com"));
                    }
                    if (auto* verify = page->findChild<QAbstractButton*>(QStringLiteral("compact.verify"))) {
                        verify->click();
                    }
                    Testing::waitUntil([&] {
                        auto* view = page->findChild<QWidget*>(QStringLiteral("compact.verification"));
                        return view && view->isVisible();
                    });
                }));
    // The profile header once its picture came from the loopback service.
    screens.add(QStringLiteral("developer-signin-flows-profile-header"), size,
                signInFlowsScreen(7, false, [](QWidget* page, ScreenFixture&) {
                    Testing::waitUntil([&] {
                        auto* note = page->findChild<QLabel*>(QStringLiteral("profileHeader.cacheNote"));
                        return note && note->text().contains(QStringLiteral("kept in the avatar cache"));
                    });
                }));
    // The launch view once its sequence has handed over.
    screens.add(QStringLiteral("developer-signin-flows-launch"), size,
                signInFlowsScreen(8, false, [](QWidget* page, ScreenFixture&) {
                    Testing::waitUntil(
                        [&] {
                            auto* status = page->findChild<QLabel*>(QStringLiteral("signInFlows.launchStatus"));
                            return status && status->text().contains(QStringLiteral("handed over"));
                        },
                        std::chrono::seconds(10));
                }));
    // The Google account views with the preview account connected, and with
    // its expired token refused by the closed token endpoint.
    for (const auto& [name, button] : {std::pair{"developer-signin-flows-google", "google.stateConnected"},
                                       std::pair{"developer-signin-flows-google-expired", "google.stateExpired"}}) {
        screens.add(QString::fromLatin1(name), size,
                    signInFlowsScreen(9, false, [button = QString::fromLatin1(button)](QWidget* page, ScreenFixture&) {
                        if (auto* state = page->findChild<QAbstractButton*>(button)) {
                            state->click();
                        }
                        Testing::waitUntil([&] {
                            auto* detail = page->findChild<QLabel*>(QStringLiteral("google.detail"));
                            return detail && !detail->text().isEmpty();
                        });
                    }));
    }
    screens.add(QStringLiteral("developer-signin-package"), size, signInPackageScreen(QStringLiteral("signInPackage.package")));
    // A GitHub key saved (shown masked), a short one typed after it, an
    // OpenAI key of an unexpected form and an Anthropic key of the usual one.
    screens.add(QStringLiteral("developer-signin-package-api-keys"), size,
                signInPackageScreen(QStringLiteral("signInPackage.apiKeys"), [](QWidget* page) {
                    const auto type = [&](const char* service, const char* text) {
                        auto* field = page->findChild<QLineEdit*>(QStringLiteral("apiKey.%1.field").arg(QLatin1String(service)));
                        if (field) field->setText(QString::fromLatin1(text));
                    };
                    type("github", "ghp_R7kQ2mXw9LpT4vN8sJ3cB6yH");
                    if (auto* save = page->findChild<QAbstractButton*>(QStringLiteral("apiKey.github.save"))) save->click();
                    Testing::waitUntil([&] {
                        auto* stored = page->findChild<QLabel*>(QStringLiteral("apiKey.github.stored"));
                        return stored && stored->text().startsWith(QStringLiteral("Stored"));
                    });
                    type("github", "ghp_7Qx");
                    type("openai", "proj-4f9a2c");
                    type("anthropic", "sk-ant-api03-Zk4pQ9rT2wXy");
                }));
    screens.add(QStringLiteral("developer-signin-package-preferences"), size,
                signInPackageScreen(QStringLiteral("signInPackage.preferences")));
    screens.add(QStringLiteral("developer-signin-package-profile"), size,
                signInPackageScreen(QStringLiteral("signInPackage.profile")));
    screens.add(QStringLiteral("developer-signin-package-client"), size,
                signInPackageScreen(QStringLiteral("signInPackage.client")));
    screens.add(QStringLiteral("developer-signin-package-explanations"), size,
                signInPackageScreen(QStringLiteral("signInPackage.explanations")));
    // A glossary term picked instead of an algorithm.
    screens.add(QStringLiteral("developer-signin-package-explanations-term"), size,
                signInPackageScreen(QStringLiteral("signInPackage.explanations"), [](QWidget* page) {
                    auto* picker = page->findChild<QComboBox*>(QStringLiteral("explanations.subject"));
                    if (!picker) return;
                    for (int index = 0; index < picker->count(); ++index) {
                        if (picker->itemText(index) == QStringLiteral("Glossary term: Delta")) {
                            picker->setCurrentIndex(index);
                            return;
                        }
                    }
                }));
}

} // namespace Screens
