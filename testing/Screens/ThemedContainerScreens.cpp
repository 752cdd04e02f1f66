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
    using PeloxComponents::Kit::ThemedPreviewEntry;
    const ThemedPreviewEntry timelinePages[] = {
        {QStringLiteral("digital-clock"), {}, PeloxComponents::Kit::makeThemedTimelineViewDigitalClockPreview},
        {QStringLiteral("countdown"), {}, PeloxComponents::Kit::makeThemedTimelineViewCountdownPreview},
        {QStringLiteral("animated-progress"), {}, PeloxComponents::Kit::makeThemedTimelineViewAnimatedProgressPreview},
        {QStringLiteral("update-indicator"), {}, PeloxComponents::Kit::makeThemedTimelineViewUpdateIndicatorPreview},
        {QStringLiteral("update-rates"), {}, PeloxComponents::Kit::makeThemedTimelineViewUpdateRatesPreview},
        {QStringLiteral("relative-time"), {}, PeloxComponents::Kit::makeThemedTimelineViewRelativeTimePreview},
    };
    for (const ThemedPreviewEntry& page : timelinePages) {
        screens.add(QStringLiteral("themed-containers-preview-timeline-view-") + page.id, size,
                    [build = page.build](ScreenFixture& fixture) {
                        return fixture.panel([build](QWidget* parent) {
                            QWidget* view = build();
                            view->setParent(parent);
                            return view;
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
}

} // namespace Screens
