// Screens of the developer pages that browse the kit: the themed preview
// browser at the remote-image loading states, the same browser narrowed by a
// search, and the theme generator as the demonstration configures it, showing
// the theme the demo peers' chat-completions API made for a prompt, and the
// kit's backdrops and effects.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Shell/ThemeGeneratorModels.h"

#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviewBrowser.h"
#include "PeloxComponents/Showcase/BackdropGallery.h"
#include "PeloxComponents/ThemeGenerator/AIThemeGenerator.h"
#include "PeloxComponents/ThemeScreens/AIThemeGeneratorView.h"
#include "platform/AppInfo/PropertyList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPushButton>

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
}

} // namespace Screens
