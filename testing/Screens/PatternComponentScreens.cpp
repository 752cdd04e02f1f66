// Screens of the pattern kit's components: timeline, content cards, rows and
// thumbnails, progress tracker, rating (the kit's gallery pages).
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxPatternKit/Gallery/PatternComponentGallery.h"

namespace Screens {

void registerPatternComponentScreens(ScreenRegistry& screens) {
    const auto page = [](QWidget* (*build)(QWidget*)) {
        return [build](ScreenFixture& fixture) { return fixture.panel(build); };
    };
    screens.add(QStringLiteral("pattern-timeline"), {900, 520}, page(&PeloxPatternKit::makePatternTimelineGallery));
    screens.add(QStringLiteral("pattern-content"), {1100, 760}, page(&PeloxPatternKit::makePatternContentGallery));
    screens.add(QStringLiteral("pattern-progress-rating"), {1000, 760},
                page(&PeloxPatternKit::makePatternProgressRatingGallery));
    screens.add(QStringLiteral("pattern-toast-message"), {640, 480}, page(&PeloxPatternKit::makePatternToastMessageGallery));
}

} // namespace Screens
