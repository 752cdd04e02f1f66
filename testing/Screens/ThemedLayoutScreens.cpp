// Screens of the themed layout, indicator, media and navigation wrappers:
// one page per area of their gallery, and each wrapper's preview page
// ("themed-layout-preview-hstack" ...) and further sample page
// ("themed-layout-page-gauge.color-ranges" ...); the remote-image pages with
// their pictures loaded.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/Kit/Themed/Layout/Gallery/ThemedWrapperGallery.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"

#include <chrono>

namespace Screens {

namespace {

using PeloxComponents::Kit::ThemedWrapperSection;

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> themedWrapperPage(ThemedWrapperSection section) {
    return [section](ScreenFixture& fixture) {
        return fixture.panel(
            [section](QWidget* parent) { return PeloxComponents::Kit::makeThemedWrapperSection(section, parent); });
    };
}

// The remote samples load from the loopback picture services, each answer a
// moment late; show the page and let the pictures arrive before it is drawn.
void waitForPictures(ScreenFixture& fixture, QWidget& panel, QSize size) {
    panel.resize(size);
    panel.show();
    fixture.settle(std::chrono::milliseconds(900));
}

} // namespace

void registerThemedLayoutScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("themed-layout-stacks"), size, themedWrapperPage(ThemedWrapperSection::layout));
    screens.add(QStringLiteral("themed-layout-indicators"), size, themedWrapperPage(ThemedWrapperSection::indicators));
    screens.add(QStringLiteral("themed-layout-media"), size, themedWrapperPage(ThemedWrapperSection::media));
    screens.add(QStringLiteral("themed-layout-navigation"), size, themedWrapperPage(ThemedWrapperSection::navigation));
    for (const PeloxComponents::Kit::ThemedPreviewEntry& entry : PeloxComponents::Kit::themedLayoutPreviews()) {
        const QString name = QStringLiteral("themed-layout-preview-") + entry.id.mid(QStringLiteral("themed-").size());
        const auto build = entry.build;
        const bool remote = entry.id.startsWith(QStringLiteral("themed-async-image"));
        screens.add(name, size, [build, remote, size](ScreenFixture& fixture) {
            auto panel = fixture.panel([build](QWidget* parent) {
                QWidget* page = build();
                page->setParent(parent);
                return page;
            });
            if (remote) waitForPictures(fixture, *panel, size);
            return panel;
        });
    }
    for (const PeloxComponents::Kit::ThemedPreviewEntry& entry : PeloxComponents::Kit::themedLayoutPreviewPages()) {
        const QString name = QStringLiteral("themed-layout-page-") + entry.id.mid(QStringLiteral("themed-").size());
        const auto build = entry.build;
        const bool remote = entry.id.startsWith(QStringLiteral("themed-async-image"));
        screens.add(name, size, [build, remote, size](ScreenFixture& fixture) {
            auto panel = fixture.panel([build, size](QWidget* parent) {
                QWidget* page = build();
                page->setParent(parent);
                // A scrolling page fills the window, as it would in a gallery.
                page->setMinimumHeight(size.height() - 48);
                return page;
            });
            if (remote) waitForPictures(fixture, *panel, size);
            return panel;
        });
    }
}

} // namespace Screens
