// Screens of the donut and the interactive widget templates (the pattern
// kit's gallery page).
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxPatternKit/Gallery/InteractiveWidgetGallery.h"

#include <QAction>
#include <QMenu>

namespace Screens {

namespace {

// Chooses `filter` in the filter menu of the card named `card`.
void chooseFilter(QWidget* page, const QString& card, const QString& filter) {
    for (QWidget* shown : page->findChildren<QWidget*>(card)) {
        if (shown->isHidden()) continue;
        if (auto* menu = shown->findChild<QMenu*>(QStringLiteral("widgetFilterMenuContent"))) {
            for (QAction* action : menu->actions()) {
                if (action->text() == filter) action->trigger();
            }
        }
        return;
    }
}

} // namespace

void registerInteractiveWidgetScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("widget-interactive"), {1100, 720},
                [](ScreenFixture& f) { return f.panel(&PeloxPatternKit::makeInteractiveWidgetsGallery); });
    // Breakouts only and the morning hours: the hidden picks are dropped.
    screens.add(QStringLiteral("widget-interactive-filtered"), {1100, 720}, [](ScreenFixture& f) {
        auto screen = f.panel(&PeloxPatternKit::makeInteractiveWidgetsGallery);
        chooseFilter(screen.get(), QStringLiteral("rankedBarsWidget"), QStringLiteral("Breakouts"));
        f.settle(std::chrono::milliseconds(100));
        chooseFilter(screen.get(), QStringLiteral("heatGridWidget"), QStringLiteral("Morning"));
        f.settle(std::chrono::milliseconds(100));
        return screen;
    });
}

} // namespace Screens
