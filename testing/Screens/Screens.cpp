// Every screen corvak-screens renders, one line each, in the order they are
// drawn. A new screen is one more line here (see docs/Screens.md): a name, a
// size and how the fixture builds it.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenRegistry.h"

#include "CardGridKit/Views/SampleDashboard.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/Shell/SettingsWindow.h"
#include "Corvak/MainWindow.h"
#include "Corvak/WhatsNew/WhatsNewWindow.h"

namespace Screens {

namespace {

using Corvak::AppSection;
using State = Testing::DemoPeers::SchwabState;
using Build = std::function<std::unique_ptr<QWidget>(ScreenFixture&)>;

// The main window at one section of the sidebar.
Build section(AppSection section) {
    return [section](ScreenFixture& fixture) { return fixture.mainWindow(section); };
}

// A panel around one Schwab connection view over a sign-in service in `state`.
template <typename View>
Build schwabView(State state) {
    return [state](ScreenFixture& fixture) {
        auto holder = std::make_unique<QObject>();
        auto* service = fixture.schwabService(state, holder.get());
        auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
            const auto feature = QStringLiteral("Options Picker");
            if constexpr (std::is_same_v<View, Corvak::SchwabConnectionStatusView>) {
                return new View(service, &fixture.browser(), &fixture.clock(), parent);
            } else if constexpr (std::is_same_v<View, Corvak::SchwabConnectionBanner>) {
                return new View(service, feature, &fixture.browser(), &fixture.clock(), parent);
            } else {
                return new View(service, feature, &fixture.browser(), parent);
            }
        });
        // The service lives as long as the views that read it.
        holder.release()->setParent(panel.get());
        return panel;
    };
}

} // namespace

void registerScreens(ScreenRegistry& screens) {
    const auto main = ScreenRegistry::mainWindowSize;

    // The main window with each of its fourteen sections.
    screens.add(QStringLiteral("main-optionsPicker"), main, section(AppSection::optionsPicker));
    screens.add(QStringLiteral("main-liveSimulation"), main, section(AppSection::liveSimulation));
    screens.add(QStringLiteral("main-priceAction"), main, section(AppSection::priceAction));
    screens.add(QStringLiteral("main-straddleStrangle"), main, section(AppSection::straddleStrangle));
    screens.add(QStringLiteral("main-meanReversion"), main, section(AppSection::meanReversion));
    screens.add(QStringLiteral("main-account"), main, section(AppSection::account));
    screens.add(QStringLiteral("main-robinhood"), main, section(AppSection::robinhood));
    screens.add(QStringLiteral("main-tradeForensics"), main, section(AppSection::tradeForensics));
    screens.add(QStringLiteral("main-algorithmStudio"), main, section(AppSection::algorithmStudio));
    screens.add(QStringLiteral("main-experimentLog"), main, section(AppSection::experimentLog));
    screens.add(QStringLiteral("main-autoResearch"), main, section(AppSection::autoResearch));
    screens.add(QStringLiteral("main-algorithmLibrary"), main, section(AppSection::algorithmLibrary));
    screens.add(QStringLiteral("main-termLibrary"), main, section(AppSection::termLibrary));
    screens.add(QStringLiteral("main-features"), main, section(AppSection::features));

    // The other windows, and what stands in front of the main window's content.
    screens.add(QStringLiteral("settings"), {700, 500}, [](ScreenFixture& f) {
        return std::unique_ptr<QWidget>(new Corvak::SettingsWindow(&f.hostWindow()));
    });
    screens.add(QStringLiteral("whats-new"), {820, 700}, [](ScreenFixture&) {
        return std::unique_ptr<QWidget>(new Corvak::WhatsNewWindow);
    });
    screens.add(QStringLiteral("demo"), main, [](ScreenFixture& f) { return f.demoWindow(AppSection::optionsPicker); });
    screens.add(QStringLiteral("sign-in"), main, [](ScreenFixture& f) { return f.signedOutWindow(); });
    screens.add(QStringLiteral("store-recovery"), main, [](ScreenFixture& f) { return f.storeRecoveryWindow(); });

    // The Schwab connection views in their states.
    screens.add(QStringLiteral("schwab-connect"), {720, 260}, schwabView<Corvak::SchwabConnectView>(State::notConnected));
    screens.add(QStringLiteral("schwab-reconnect-required"), {720, 260},
                schwabView<Corvak::SchwabConnectView>(State::reconnectRequired));
    screens.add(QStringLiteral("schwab-banner-ending"), {900, 140},
                schwabView<Corvak::SchwabConnectionBanner>(State::endingSoon));
    screens.add(QStringLiteral("schwab-banner-unavailable"), {900, 140},
                schwabView<Corvak::SchwabConnectionBanner>(State::unavailable));
    screens.add(QStringLiteral("schwab-status-connected"), {720, 180},
                schwabView<Corvak::SchwabConnectionStatusView>(State::connected));
    screens.add(QStringLiteral("schwab-status-not-connected"), {720, 220},
                schwabView<Corvak::SchwabConnectionStatusView>(State::notConnected));
    screens.add(QStringLiteral("schwab-not-configured"), {720, 260},
                [](ScreenFixture& f) { return f.panel([](QWidget* parent) { return new Corvak::SchwabNotConfiguredView(parent); }); });

    // The card grid: a sample dashboard of catalog cards, as shown and while editing.
    screens.add(QStringLiteral("card-grid"), main, [](ScreenFixture& f) {
        return f.panel([](QWidget* parent) { return CardGridViews::makeSampleDashboard(parent, false); });
    });
    screens.add(QStringLiteral("card-grid-editing"), main, [](ScreenFixture& f) {
        return f.panel([](QWidget* parent) { return CardGridViews::makeSampleDashboard(parent, true); });
    });
}

} // namespace Screens
