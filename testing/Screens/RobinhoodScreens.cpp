// Screens of the Robinhood section, against a fake Robinhood on its own clock:
// the order-history export section before an export, while one waits out rate
// limiting, and after one whose reads partly stopped, problems open; and the
// connect screen, the workspace's overview, a quotes card with search
// results, the history bars and the tool catalog.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/Robinhood/RobinhoodHistoryExportModel.h"
#include "Corvak/RobinhoodExport/RobinhoodHistoryExportSection.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodConnectionViews.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodWorkspaceView.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "testing/FakeRobinhood/FakeRobinhood.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Screens {

namespace {

using namespace std::chrono_literals;
using Json = Coding::Json;
using Testing::FakeRobinhood;

// A connected Robinhood service and everything it needs; it belongs to the screen's panel.
class RobinhoodPeer : public QObject {
public:
    explicit RobinhoodPeer(const Clock::Instant& start, bool signsIn = true, bool workspaceTools = false) : clock(start), robinhood(clock) {
        robinhood.tools = {FakeRobinhood::tool(QStringLiteral("get_accounts")),
                           FakeRobinhood::tool(QStringLiteral("get_equity_orders"), {QStringLiteral("account_number")}),
                           FakeRobinhood::tool(QStringLiteral("place_equity_order"), {QStringLiteral("symbol")})};
        if (workspaceTools) addWorkspaceTools();
        robinhood.toolResults.insert(QStringLiteral("get_accounts"), [](const Json&) {
            return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"account_number", "5XY126789"}}})}});
        });
        robinhood.toolResults.insert(QStringLiteral("get_equity_orders"), [](const Json&) {
            return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"id", "o-1"}, {"symbol", "AAPL"}}})}});
        });
        Corvak::RobinhoodAuthService::Options options;
        options.endpoints = Corvak::RobinhoodEndpoints::onOrigin(robinhood.origin());
        options.clock = &clock;
        service = std::make_unique<Corvak::RobinhoodAuthService>(transport, credentials, options);
        const QUuid user(QStringLiteral("{6f1c1a52-8f6e-4d7b-9a43-2f0c0e7d1a11}"));
        Concurrency::waitFor(service->setUser(user), 5000ms);
        if (!signsIn) return;
        const auto authorize = Concurrency::waitFor(service->beginSignIn(QUrl(QStringLiteral("http://127.0.0.1:49152/callback"))), 5000ms);
        if (authorize && *authorize) Concurrency::waitFor(service->handleRedirect(robinhood.approve(**authorize)), 5000ms);
    }

    // The reads of the workspace's areas: positions, portfolio figures, quotes, bars and a search.
    void addWorkspaceTools() {
        const auto schema = [](Json properties, Json required) {
            return Json{{"type", "object"}, {"properties", std::move(properties)}, {"required", std::move(required)}};
        };
        const auto add = [&](const char* name, const char* description, Json inputSchema) {
            robinhood.tools.append(Json{{"name", name}, {"description", description}, {"inputSchema", std::move(inputSchema)}});
        };
        const Json symbol{{"type", "string"}};
        add("get_portfolio", "Account value, equity and buying power.", schema(Json{{"account_number", symbol}}, Json::array({"account_number"})));
        add("get_equity_positions", "Stocks and ETFs held in the account.", schema(Json{{"account_number", symbol}}, Json::array({"account_number"})));
        add("get_equity_quotes", "Latest quote for one or more stocks.",
            schema(Json{{"symbols", Json{{"type", "array"}, {"items", symbol}}}, {"extended_hours", Json{{"type", "boolean"}, {"default", true}}}},
                   Json::array({"symbols"})));
        add("get_option_chains", "Option chain for an underlying.",
            schema(Json{{"chain_symbol", symbol}, {"filters", Json{{"type", "object"}}}}, Json::array({"chain_symbol", "filters"})));
        add("get_equity_historicals", "Price bars for a stock.",
            schema(Json{{"symbol", symbol}, {"interval", Json{{"type", "string"}, {"default", "day"}}}, {"span", symbol}}, Json::array({"symbol"})));
        add("search", "Find a stock, fund or crypto pair.", schema(Json{{"query", symbol}}, Json::array({"query"})));
        add("get_equity_orders_summary", "A summary of recent orders.", schema(Json::object(), Json::array()));
        robinhood.toolResults.insert(QStringLiteral("get_portfolio"), [](const Json&) {
            return FakeRobinhood::structured(Json{{"guide", "Figures in USD."},
                                                  {"data", Json{{"equity", "48,210.55"}, {"cash", "5,120.00"}, {"buying_power", "10,240.00"},
                                                                {"market_value", "43,090.55"}}}});
        });
        robinhood.toolResults.insert(QStringLiteral("get_equity_positions"), [](const Json&) {
            const auto position = [](const char* symbol, const char* quantity, const char* price, const char* value) {
                return Json{{"symbol", symbol}, {"quantity", quantity}, {"average_buy_price", price}, {"market_value", value},
                            {"instrument", Json{{"type", "stock"}, {"tradeable", true}}}};
            };
            return FakeRobinhood::structured(Json{{"results", Json::array({position("AAPL", "40", "171.20", "7,500.00"), position("MSFT", "25", "402.10", "10,712.50"),
                                                                           position("SPY", "30", "512.80", "15,960.00"), position("TSLA", "0", "0", "0")})}});
        });
        robinhood.toolResults.insert(QStringLiteral("get_equity_quotes"), [](const Json& arguments) {
            Json quotes = Json::array();
            for (const auto& symbol : arguments.value("symbols", Json::array())) {
                quotes.push_back(Json{{"symbol", symbol}, {"last_trade_price", "187.52"}, {"bid_price", "187.50"}, {"ask_price", "187.55"},
                                      {"previous_close", "185.10"}, {"updated_at", "2025-06-13T16:00:00Z"}});
            }
            return FakeRobinhood::structured(Json{{"results", quotes}});
        });
        robinhood.toolResults.insert(QStringLiteral("get_equity_historicals"), [](const Json& arguments) {
            Json bars = Json::array();
            double close = 180;
            for (int day = 0; day < 45; ++day) {
                close += (day % 3 == 0 ? -1.4 : 1.1);
                bars.push_back(Json{{"begins_at", 1'745'000'000 + 86'400 * day}, {"open_price", std::to_string(close - 0.6)},
                                    {"high_price", std::to_string(close + 1.2)}, {"low_price", std::to_string(close - 1.5)},
                                    {"close_price", std::to_string(close)}, {"volume", 41'000'000 + 250'000 * day}});
            }
            return FakeRobinhood::structured(Json{{"symbol", arguments.value("symbol", "")}, {"historicals", bars}});
        });
        robinhood.toolResults.insert(QStringLiteral("search"), [](const Json&) {
            return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"symbol", "AAPL"}, {"simple_name", "Apple"}, {"type", "common_stock"}},
                                                                           Json{{"symbol", "APLE"}, {"name", "Apple Hospitality REIT"}, {"type", "reit"}},
                                                                           Json{{"symbol", "AAPB"}, {"type", "etf_share"}}})}});
        });
    }

    Corvak::RobinhoodHistoryExporter exporter() const {
        auto settings = Corvak::defaultRobinhoodHistoryExporter(std::filesystem::path(exports.path().toStdString()), QStringLiteral("1.0 (1)"));
        settings.clock = &clock;
        settings.pause = 0s;
        return settings;
    }

    Clock::ManualClock clock;
    FakeRobinhood robinhood;
    OAuth::MemorySecretStore secrets;
    Corvak::RobinhoodCredentialStore credentials{secrets};
    OpenAPIRuntime::QtNetworkTransport transport{3000ms};
    std::unique_ptr<Corvak::RobinhoodAuthService> service;
    Corvak::FeatureStateStore featureState;
    Testing::TemporaryFolder exports;
};

enum class Stage { idle, waiting, finished };

std::unique_ptr<QWidget> exportSection(ScreenFixture& fixture, Stage stage) {
    auto* peer = new RobinhoodPeer(ScreenFixture::fixedTime);
    Corvak::RobinhoodHistoryExportSection* section = nullptr;
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        section = new Corvak::RobinhoodHistoryExportSection(*peer->service, peer->featureState, [peer] { return peer->exporter(); }, parent);
        return section;
    });
    peer->setParent(panel.get());
    if (stage == Stage::waiting) {
        peer->robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), FakeRobinhood::rateLimited("60"));
        section->startExport();
        Testing::waitUntil([&] { return peer->robinhood.calledTools().size() == 1; });
    } else if (stage == Stage::finished) {
        section->startExport();
        Testing::waitUntil([&] { return peer->featureState.robinhoodExport() && !peer->featureState.robinhoodExport()->isRunning(); });
        fixture.settle();
        if (auto* problems = section->findChild<QToolButton*>(QStringLiteral("robinhoodExportProblems"))) problems->click();
    }
    fixture.settle();
    return panel;
}

enum class WorkspaceScreen { overview, toolCard, history, catalog };

// A section fills the whole window: the panel's closing stretch goes.
void fillPanel(QWidget& panel) {
    if (auto* layout = panel.layout(); layout && layout->count() > 1) delete layout->takeAt(layout->count() - 1);
}

std::unique_ptr<QWidget> connectScreen(ScreenFixture& fixture) {
    auto* peer = new RobinhoodPeer(ScreenFixture::fixedTime, false);
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        return new Corvak::RobinhoodConnectionScreen(*peer->service, [](Corvak::RobinhoodAuthService&) -> QCoro::Task<> { co_return; },
                                                     peer->clock, parent);
    });
    peer->setParent(panel.get());
    fillPanel(*panel);
    fixture.settle();
    return panel;
}

std::unique_ptr<QWidget> workspaceScreen(ScreenFixture& fixture, WorkspaceScreen screen) {
    auto* peer = new RobinhoodPeer(ScreenFixture::fixedTime, true, true);
    Corvak::RobinhoodWorkspaceView* workspace = nullptr;
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        auto* host = new QWidget(parent);
        auto environment = std::make_shared<Corvak::RobinhoodWorkspaceEnvironment>();
        environment->service = peer->service.get();
        environment->featureState = &peer->featureState;
        environment->makeExporter = [peer] { return peer->exporter(); };
        environment->clock = &peer->clock;
        Corvak::setRobinhoodWorkspaceEnvironment(host, environment);
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        workspace = new Corvak::RobinhoodWorkspaceView(*peer->service, peer->clock, host);
        layout->addWidget(workspace);
        return host;
    });
    peer->setParent(panel.get());
    fillPanel(*panel);
    using RobinhoodKit::RobinhoodArea;
    switch (screen) {
    case WorkspaceScreen::overview: workspace->setArea(RobinhoodArea::overview); break;
    case WorkspaceScreen::toolCard:
        workspace->setArea(RobinhoodArea::quotes);
        fixture.settle();
        workspace->setSearchText(QStringLiteral("apple"));
        peer->clock.advance(Corvak::RobinhoodWorkspaceView::searchPause);
        Testing::waitUntil([&] { return !workspace->search().isSearching && !workspace->search().matches.empty(); });
        break;
    case WorkspaceScreen::history: workspace->setArea(RobinhoodArea::history); break;
    case WorkspaceScreen::catalog: workspace->setArea(RobinhoodArea::tools); break;
    }
    Testing::waitUntil([&] {
        const auto& reads = peer->service->reads();
        return !reads.empty() && std::none_of(reads.begin(), reads.end(), [](const auto& read) { return read.isLoading; });
    });
    fixture.settle();
    return panel;
}

} // namespace

void registerRobinhoodScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("robinhood-export-idle"), {560, 260}, [](ScreenFixture& f) { return exportSection(f, Stage::idle); });
    screens.add(QStringLiteral("robinhood-export-running"), {560, 300},
                [](ScreenFixture& f) { return exportSection(f, Stage::waiting); });
    screens.add(QStringLiteral("robinhood-export-finished"), {560, 560},
                [](ScreenFixture& f) { return exportSection(f, Stage::finished); });
    const QSize window{1240, 780};
    screens.add(QStringLiteral("robinhood-connect"), window, [](ScreenFixture& f) { return connectScreen(f); });
    screens.add(QStringLiteral("robinhood-workspace"), window, [](ScreenFixture& f) { return workspaceScreen(f, WorkspaceScreen::overview); });
    screens.add(QStringLiteral("robinhood-tool-card"), window, [](ScreenFixture& f) { return workspaceScreen(f, WorkspaceScreen::toolCard); });
    screens.add(QStringLiteral("robinhood-history"), window, [](ScreenFixture& f) { return workspaceScreen(f, WorkspaceScreen::history); });
    screens.add(QStringLiteral("robinhood-catalog"), window, [](ScreenFixture& f) { return workspaceScreen(f, WorkspaceScreen::catalog); });
}

} // namespace Screens
