// Screens of the kit's containers and feedback views: containers, hero
// headers and popovers; messages, badges, rating bars and star ratings;
// timeline rows and empty states; and the weather showcase.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/Kit/Feedback/Gallery/KitFeedbackGallery.h"
#include "PeloxComponents/Kit/Weather/WeatherEffectShowcase.h"

namespace Screens {

namespace {

using PeloxComponents::Kit::KitFeedbackSection;

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> kitFeedbackSection(KitFeedbackSection section) {
    return [section](ScreenFixture& fixture) {
        return fixture.panel(
            [section](QWidget* parent) { return PeloxComponents::Kit::makeKitFeedbackSection(section, parent); });
    };
}

} // namespace

void registerKitFeedbackScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("kit-containers"), size, kitFeedbackSection(KitFeedbackSection::containers));
    screens.add(QStringLiteral("kit-feedback"), size, kitFeedbackSection(KitFeedbackSection::feedback));
    screens.add(QStringLiteral("kit-timeline"), size, kitFeedbackSection(KitFeedbackSection::timeline));
    screens.add(QStringLiteral("kit-weather"), size, kitFeedbackSection(KitFeedbackSection::weather));
    // The showcase opened on each of the other looks.
    using PeloxComponents::Kit::WeatherEffect;
    for (const WeatherEffect effect : {WeatherEffect::storm, WeatherEffect::snow, WeatherEffect::fog, WeatherEffect::sunny}) {
        screens.add(QStringLiteral("kit-weather-") + PeloxComponents::Kit::rawValue(effect), size,
                    [effect](ScreenFixture& fixture) {
                        return fixture.panel([effect](QWidget* parent) {
                            return new PeloxComponents::Kit::WeatherEffectShowcaseView(effect, parent);
                        });
                    });
    }
}

} // namespace Screens
