// Screens of the pattern kit's screens and app shells: the list-detail and
// data-table screens, the edit sheet, the overview page, the sidebar shell
// and the onboarding flow, with trading-research content (the kit's samples).
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxPatternKit/Gallery/PatternShellGallery.h"

#include <QWidget>

namespace Screens {

void registerShellScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("pattern-list-detail"), ScreenRegistry::mainWindowSize,
                [](ScreenFixture&) { return PeloxPatternKit::makePatternListDetailSample(); });
    screens.add(QStringLiteral("pattern-data-table"), ScreenRegistry::mainWindowSize,
                [](ScreenFixture&) { return PeloxPatternKit::makePatternDataTableSample(); });
    screens.add(QStringLiteral("pattern-edit-sheet"), QSize(560, 420), [](ScreenFixture&) { return PeloxPatternKit::makePatternEditSheetSample(); });
    screens.add(QStringLiteral("pattern-overview-page"), ScreenRegistry::mainWindowSize,
                [](ScreenFixture&) { return PeloxPatternKit::makePatternOverviewPageSample(); });
    screens.add(QStringLiteral("pattern-sidebar-shell"), ScreenRegistry::mainWindowSize,
                [](ScreenFixture&) { return PeloxPatternKit::makePatternSidebarShellSample(); });
    screens.add(QStringLiteral("pattern-tab-shell"), ScreenRegistry::mainWindowSize,
                [](ScreenFixture&) { return PeloxPatternKit::makePatternTabShellSample(); });
    screens.add(QStringLiteral("pattern-onboarding"), QSize(720, 520), [](ScreenFixture&) { return PeloxPatternKit::makePatternOnboardingSample(); });
}

} // namespace Screens
