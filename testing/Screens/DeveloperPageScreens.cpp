// Screens of the developer pages that browse the kit: the themed preview
// browser at the remote-image loading states, and the same browser narrowed
// by a search.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviewBrowser.h"

#include <QLineEdit>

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

} // namespace

void registerDeveloperPageScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("developer-themed-previews"), size,
                themedPreviewBrowserScreen({}, QStringLiteral("themed-async-image.loading-states")));
    screens.add(QStringLiteral("developer-themed-previews-search"), size,
                themedPreviewBrowserScreen(QStringLiteral("async image"), QStringLiteral("themed-async-image.sizes")));
}

} // namespace Screens
