// Screens of the themed container wrappers: stacks, grids and scrolling;
// lists, tables and outlines; forms, sections, disclosure groups and group
// boxes; empty states, gauges, timelines and the view that fits; and each
// wrapper's preview page.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/Kit/Themed/Containers/ContainerPreviews.h"
#include "PeloxComponents/Kit/Themed/Containers/Gallery/ThemedContainerGallery.h"

namespace Screens {

void registerThemedContainerScreens(ScreenRegistry& screens) {
    using PeloxComponents::Kit::ThemedContainerSection;
    const QSize size = ScreenRegistry::mainWindowSize;
    const std::pair<const char*, ThemedContainerSection> sections[] = {
        {"themed-containers-stacks", ThemedContainerSection::stacks},
        {"themed-containers-collections", ThemedContainerSection::collections},
        {"themed-containers-content", ThemedContainerSection::content},
        {"themed-containers-feedback", ThemedContainerSection::feedback},
    };
    for (const auto& [name, section] : sections) {
        screens.add(QString::fromLatin1(name), size, [section](ScreenFixture& fixture) {
            return fixture.panel([section](QWidget* parent) {
                return PeloxComponents::Kit::makeThemedContainerSection(section, parent);
            });
        });
    }
    // "themed-for-each" renders as "themed-containers-preview-for-each".
    for (const PeloxComponents::Kit::ThemedPreviewEntry& entry : PeloxComponents::Kit::themedContainerPreviews()) {
        const QString name = QStringLiteral("themed-containers-preview-") + entry.id.mid(QStringLiteral("themed-").size());
        screens.add(name, size, [build = entry.build](ScreenFixture& fixture) {
            return fixture.panel([build](QWidget* parent) {
                QWidget* page = build();
                page->setParent(parent);
                return page;
            });
        });
    }
    // The further pages: "themed-list.list-styles" renders as
    // "themed-containers-page-themed-list.list-styles".
    for (const PeloxComponents::Kit::ThemedPreviewEntry& entry : PeloxComponents::Kit::themedContainerPreviewPages()) {
        screens.add(QStringLiteral("themed-containers-page-") + entry.id, size, [build = entry.build, size](ScreenFixture& fixture) {
            return fixture.panel([build, size](QWidget* parent) {
                QWidget* page = build();
                page->setParent(parent);
                // The page fills the window, as a host shows it, inside the
                // panel's margins.
                page->setMinimumHeight(size.height() - 48);
                return page;
            });
        });
    }
}

} // namespace Screens
