// The sections of an app that has no Schwab app keys: "main-<section>-no-schwab"
// with the back end off, as a first plain start of the app shows them (the
// sections that need Schwab, and two that work without it), and
// "main-<section>-no-schwab-keys" with the back end on and its user signed
// in. Each section that needs Schwab shows the setup state once, saying which
// keys are missing and where they go.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include <QWidget>

namespace Screens {

void registerNoSchwabScreens(ScreenRegistry& screens) {
    using Corvak::AppSection;
    using BackendSwitch = ScreenFixture::BackendSwitch;
    const auto add = [&screens](AppSection section, BackendSwitch backend) {
        const auto name = QStringLiteral("main-%1-no-schwab%2")
                              .arg(Corvak::AppSections::rawValue(section),
                                   backend == BackendSwitch::on ? QStringLiteral("-keys") : QString());
        screens.add(name, ScreenRegistry::mainWindowSize, [section, backend](ScreenFixture& fixture) {
            return fixture.withoutSchwabWindow(section, backend);
        });
    };
    for (const auto section : {AppSection::optionsPicker, AppSection::liveSimulation, AppSection::priceAction,
                               AppSection::straddleStrangle, AppSection::meanReversion, AppSection::account,
                               AppSection::tradeForensics, AppSection::algorithmStudio}) {
        add(section, BackendSwitch::off);
    }
    add(AppSection::account, BackendSwitch::on);
    add(AppSection::straddleStrangle, BackendSwitch::on);
}

} // namespace Screens
