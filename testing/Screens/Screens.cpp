// Every screen corvak-screens renders, one line each, in the order they are
// drawn. A new screen is one more line here (see docs/Screens.md): a name, a
// size and how the fixture builds it.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenRegistry.h"

#include "CardGridKit/Views/SampleDashboard.h"
#include "Corvak/Account/AccountDashboardView.h"
#include "Corvak/AccountHistory/AccountHistorySyncProjectionStore.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/Shell/SettingsWindow.h"
#include "Corvak/MainWindow.h"
#include "Corvak/WhatsNew/WhatsNewWindow.h"
#include "Corvak/Shell/FeatureSectionPicker.h"

#include "platform/Coding/Coding.h"
#include "trader-api/Components/Schemas/SchemaValue.h"

#include <QPushButton>

#include <cmath>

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

// Saved balances of the demo accounts for the four weeks before today, as
// daily visits of the Account section would have left them, with a position
// that was sold along the way.
void seedAccountHistory(ScreenFixture& fixture) {
    namespace Schemas = SchwabTraderAPI::Components::Schemas;
    auto& schwab = fixture.peers().schwab();
    std::vector<Schemas::AccountNumberHash> numbers;
    for (const auto& entry : schwab.accountNumbers) {
        numbers.push_back(*Coding::decodeJson<Schemas::AccountNumberHash>(entry));
    }
    const auto today = fixture.clock().now();
    for (int daysAgo = 28; daysAgo >= 1; --daysAgo) {
        const double drift = 1.0 - 0.0035 * daysAgo + 0.018 * std::sin(daysAgo / 3.0);
        std::vector<Schemas::Account> accounts;
        for (auto json : schwab.accounts) {
            auto& account = json["securitiesAccount"];
            auto& balances = account["currentBalances"];
            for (const char* field : {"equity", "totalCash", "availableFunds", "buyingPower"}) {
                if (balances.contains(field)) {
                    balances[field] = std::round(balances[field].get<double>() * drift * 100.0) / 100.0;
                }
            }
            if (daysAgo > 6 && account.value("type", "") == "MARGIN") {
                account["positions"].push_back(Coding::Json{
                    {"longQuantity", 3}, {"averagePrice", 4.1}, {"marketValue", 1395.0}, {"longOpenProfitLoss", 165.0},
                    {"instrument", {{"assetType", "OPTION"}, {"symbol", "IWM   250620C00210000"},
                                    {"description", "ISHARES RUSSELL 2000 ETF 06/20/2025 $210 Call"}}}});
            }
            accounts.push_back(*Coding::decodeJson<Schemas::Account>(json, SchwabTraderAPI::decoderOptions()));
        }
        Corvak::AccountHistorySyncProjectionStore::shared().recordAccountSnapshot(
            accounts, numbers, true, today - std::chrono::hours(24 * daysAgo), QTimeZone("America/New_York"));
    }
}

// The main window at the Account section with one of its tabs open.
Build accountTab(const QString& title, bool seedHistory = false) {
    return [title, seedHistory](ScreenFixture& fixture) {
        auto window = fixture.mainWindow(AppSection::account);
        // After the sign-in, so the history is the demo user's.
        if (seedHistory) {
            seedAccountHistory(fixture);
        }
        if (auto* picker = window->findChild<Corvak::FeatureSectionPicker*>(QStringLiteral("accountTabPicker"))) {
            for (auto* button : picker->findChildren<QPushButton*>()) {
                if (button->text() == title) {
                    button->click();
                }
            }
        }
        fixture.settle(std::chrono::milliseconds(1500));
        return window;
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
    screens.add(QStringLiteral("main-account-orders"), main, accountTab(QStringLiteral("Orders")));
    screens.add(QStringLiteral("main-account-transactions"), main, accountTab(QStringLiteral("Transactions")));
    screens.add(QStringLiteral("main-account-history"), main, accountTab(QStringLiteral("History"), true));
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
