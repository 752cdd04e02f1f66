// Screens of the kit's calendars and cards: the month picker and the
// weekly calendar on a fixed day, and the cards in their states.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/Kit/Cards/KitCardGallery.h"
#include "platform/Clock/ManualClock.h"

#include <QDateTime>

namespace Screens {

namespace {

using PeloxComponents::Kit::KitCardGallerySection;

// Wednesday 4 March 2026, 10:30 in the renderer's time zone.
const Clock::TimeSource& kitCardScreenClock() {
    static Clock::ManualClock clock(
        Clock::fromEpochMilliseconds(QDateTime(QDate(2026, 3, 4), QTime(10, 30)).toMSecsSinceEpoch()));
    return clock;
}

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> kitCardSection(KitCardGallerySection section) {
    return [section](ScreenFixture& fixture) {
        return fixture.panel([section](QWidget* parent) {
            return PeloxComponents::Kit::makeKitCardGallerySection(section, parent, &kitCardScreenClock(), true);
        });
    };
}

} // namespace

void registerKitCardScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("kit-calendars"), size, kitCardSection(KitCardGallerySection::calendars));
    screens.add(QStringLiteral("kit-cards"), size, kitCardSection(KitCardGallerySection::cards));
    screens.add(QStringLiteral("kit-cards-detail"), size, kitCardSection(KitCardGallerySection::detailCards));
    screens.add(QStringLiteral("kit-feedback-cards"), size, kitCardSection(KitCardGallerySection::feedbackCards));
}

} // namespace Screens
