// Screens of the outline: a few hundred research notes grouped by date, with
// the toolbar, the filter chips and the inspector open on the first note,
// against a fixed clock and zone so every render shows the same groups.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/Kit/Outline/View/OutlineShowcase.h"
#include "platform/Clock/ManualClock.h"

#include <chrono>

namespace Screens {

namespace {

const Clock::ManualClock& outlineScreenClock() {
    using namespace std::chrono;
    static const Clock::ManualClock clock(sys_days{2026y / March / 16} + hours(15));
    return clock;
}

} // namespace

void registerOutlineScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("kit-outline"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        return fixture.panel([](QWidget* parent) -> QWidget* {
            PeloxComponents::Outline::OutlineCalendar calendar;
            calendar.clock = &outlineScreenClock();
            calendar.zone =
                SignalKit::MarketTimeZone::named("America/New_York").value_or(SignalKit::MarketTimeZone::utc());
            auto* showcase = new PeloxComponents::Outline::OutlineShowcase(calendar, 300, parent);
            // The panel stacks its view at the top: fill the window's height.
            showcase->setMinimumHeight(ScreenRegistry::mainWindowSize.height() - 48);
            return showcase;
        });
    });
    screens.add(QStringLiteral("kit-outline-data-source"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        return fixture.panel([](QWidget* parent) -> QWidget* {
            PeloxComponents::Outline::OutlineCalendar calendar;
            calendar.clock = &outlineScreenClock();
            calendar.zone =
                SignalKit::MarketTimeZone::named("America/New_York").value_or(SignalKit::MarketTimeZone::utc());
            auto* page = PeloxComponents::Outline::makeOutlineDataSourcePage(calendar, 60, parent);
            page->setMinimumHeight(ScreenRegistry::mainWindowSize.height() - 48);
            return page;
        });
    });
    screens.add(QStringLiteral("kit-outline-query"), ScreenRegistry::mainWindowSize, [](ScreenFixture& fixture) {
        return fixture.panel([](QWidget* parent) -> QWidget* {
            PeloxComponents::Outline::OutlineCalendar calendar;
            calendar.clock = &outlineScreenClock();
            calendar.zone =
                SignalKit::MarketTimeZone::named("America/New_York").value_or(SignalKit::MarketTimeZone::utc());
            auto* page = PeloxComponents::Outline::makeOutlineQueryPage(calendar, 60, parent);
            page->setMinimumHeight(ScreenRegistry::mainWindowSize.height() - 48);
            return page;
        });
    });
}

} // namespace Screens
