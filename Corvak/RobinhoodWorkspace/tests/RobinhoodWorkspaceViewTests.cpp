// The Robinhood section's wiring against the fake Robinhood on loopback: the
// screen each connection state picks, the symbol search's pause on the manual
// clock, the area remembered for the window, and reads run from the cards of
// the read list, the history view and the catalog.
#include "Corvak/Robinhood/tests/RobinhoodTestSupport.h"

#include "Corvak/RobinhoodWorkspace/RobinhoodBarViews.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodConnectionViews.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodHistoryView.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodMarketHeader.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodReadList.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodResultBody.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodRootView.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodToolCard.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodWorkspaceView.h"

#include "RobinhoodKit/RobinhoodRecords.h"
#include "platform/Concurrency/AsyncChannel.h"
#include "testing/TemporarySettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTest>

#include <algorithm>

namespace {

using namespace RobinhoodTesting;
using Corvak::RobinhoodConnectionScreen;
using Corvak::RobinhoodWorkspaceView;
using RobinhoodKit::RobinhoodArea;
using Showing = RobinhoodConnectionScreen::Showing;

class RobinhoodWorkspaceTest : public RobinhoodTest {
protected:
    RobinhoodWorkspaceTest() {
        robinhood.tools.append(Json{{"name", "search"},
                                    {"description", "Find instruments"},
                                    {"inputSchema", Json{{"type", "object"},
                                                         {"properties", Json{{"query", Json{{"type", "string"}}}}},
                                                         {"required", Json::array({"query"})}}}});
        robinhood.tools.append(FakeRobinhood::tool(QStringLiteral("get_equity_quotes"), {QStringLiteral("symbol")}, {QStringLiteral("symbol")}));
        robinhood.tools.append(FakeRobinhood::tool(QStringLiteral("get_equity_historicals"), {QStringLiteral("symbol")}, {QStringLiteral("symbol")}));
        robinhood.toolResults.insert(QStringLiteral("search"), [](const Json& arguments) {
            const auto query = QString::fromStdString(arguments.value("query", "")).toUpper().toStdString();
            return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"symbol", query}, {"name", "Found " + query}, {"type", "stock"}}})}});
        });
        robinhood.toolResults.insert(QStringLiteral("get_equity_quotes"), [](const Json& arguments) {
            return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"symbol", arguments.value("symbol", "")}, {"last_trade_price", "187.5"}}})}});
        });
        robinhood.toolResults.insert(QStringLiteral("get_equity_historicals"), [](const Json&) {
            return FakeRobinhood::structured(Json{{"bars", Json::array({Json{{"begins_at", "2024-06-13T13:30:00Z"}, {"close_price", "100"}},
                                                                        Json{{"begins_at", "2024-06-14T13:30:00Z"}, {"close_price", "101.5"}}})}});
        });
        QSettings().remove(QString::fromLatin1(RobinhoodWorkspaceView::areaSettingKey));
    }

    template<typename T>
    static T* find(const QWidget& root, const QString& name) {
        return root.findChild<T*>(name);
    }

    static QStringList texts(const QWidget& root) {
        QStringList all;
        for (auto* label : root.findChildren<QLabel*>()) {
            if (label->isVisibleTo(&root)) all << label->text();
        }
        return all;
    }

    int calls(const QString& tool) const { return static_cast<int>(robinhood.calledTools().count(tool)); }

    Corvak::RobinhoodSignIn signInWith() {
        return [this](Corvak::RobinhoodAuthService& target) -> QCoro::Task<> {
            const auto authorize = co_await target.beginSignIn(loopbackRedirect());
            if (authorize) co_await target.handleRedirect(robinhood.approve(*authorize));
        };
    }

    // The workspace keeps its area in the settings: each test has settings of its own.
    Testing::TemporarySettings settings;
};

TEST_F(RobinhoodWorkspaceTest, PicksTheScreenByConnectionState) {
    auto service = makeService();
    RobinhoodConnectionScreen screen(*service, signInWith(), clock);
    EXPECT_EQ(screen.showing(), Showing::checking);
    EXPECT_TRUE(find<QWidget>(screen, QStringLiteral("robinhoodChecking")));

    run(service->setUser(ada));
    ASSERT_EQ(screen.showing(), Showing::connect);
    EXPECT_TRUE(texts(screen).contains(QStringLiteral("Connect Robinhood")));
    auto* signIn = find<QPushButton>(screen, QStringLiteral("robinhoodSignIn"));
    ASSERT_TRUE(signIn && signIn->isEnabled());
    EXPECT_EQ(signIn->text(), QStringLiteral("Sign In to Robinhood"));

    signIn->click();
    Testing::waitUntil([&] { return screen.showing() == Showing::workspace; });
    ASSERT_EQ(screen.showing(), Showing::workspace);
    EXPECT_TRUE(qobject_cast<RobinhoodWorkspaceView*>(screen.content()));

    // The workspace disconnects only after the confirmation.
    auto* workspace = qobject_cast<RobinhoodWorkspaceView*>(screen.content());
    find<QPushButton>(*workspace, QStringLiteral("robinhoodDisconnect"))->click();
    EXPECT_TRUE(service->state().isConnected());
    auto* confirmation = find<QMessageBox>(*workspace, QStringLiteral("robinhoodDisconnectConfirmation"));
    ASSERT_TRUE(confirmation);
    find<QPushButton>(*confirmation, QStringLiteral("robinhoodConfirmDisconnect"))->click();
    Testing::waitUntil([&] { return screen.showing() == Showing::connect; });
    EXPECT_EQ(screen.showing(), Showing::connect);
    EXPECT_EQ(service->state().kind, Corvak::RobinhoodConnectionState::Kind::notConnected);
}

TEST_F(RobinhoodWorkspaceTest, StatusRowFollowsTheStateAndAsksBeforeDisconnecting) {
    auto service = makeService();
    Corvak::RobinhoodConnectionStatusView row(*service, signInWith());
    EXPECT_EQ(row.statusLine(), QStringLiteral("Checking…"));
    EXPECT_TRUE(find<QPushButton>(row, QStringLiteral("robinhoodStatusRetry")));
    signIn(*service, ada);
    EXPECT_EQ(row.statusLine(), QStringLiteral("Connected"));
    find<QPushButton>(row, QStringLiteral("robinhoodStatusDisconnect"))->click();
    auto* confirmation = find<QMessageBox>(row, QStringLiteral("robinhoodStatusDisconnectConfirmation"));
    ASSERT_TRUE(confirmation);
    confirmation->button(QMessageBox::Cancel)->click();
    EXPECT_TRUE(service->state().isConnected());
    find<QPushButton>(row, QStringLiteral("robinhoodStatusDisconnect"))->click();
    confirmation = find<QMessageBox>(row, QStringLiteral("robinhoodStatusDisconnectConfirmation"));
    ASSERT_TRUE(confirmation);
    find<QPushButton>(*confirmation, QStringLiteral("robinhoodConfirmDisconnect"))->click();
    Testing::waitUntil([&] { return !service->state().isConnected(); });
    EXPECT_EQ(row.statusLine(), QStringLiteral("Not connected"));
    EXPECT_TRUE(find<Corvak::RobinhoodConnectButton>(row, QStringLiteral("robinhoodConnectButton")));
}

TEST_F(RobinhoodWorkspaceTest, RootWithoutAServiceSaysSo) {
    QWidget window;
    auto* root = new Corvak::RobinhoodRootView(&window);
    EXPECT_TRUE(find<QWidget>(*root, QStringLiteral("robinhoodUnavailableHere")));
    EXPECT_TRUE(texts(*root).contains(QStringLiteral("This window has no Robinhood connection.")));
    EXPECT_TRUE(root->findChildren<QPushButton*>().isEmpty());

    auto service = makeService();
    QWidget connected;
    Corvak::setRobinhoodWorkspaceEnvironment(&connected, std::make_shared<Corvak::RobinhoodWorkspaceEnvironment>(
                                                             Corvak::RobinhoodWorkspaceEnvironment{service.get(), nullptr, {}, {}, &clock}));
    auto* withService = new Corvak::RobinhoodRootView(&connected);
    EXPECT_TRUE(find<RobinhoodConnectionScreen>(*withService, QStringLiteral("robinhoodConnectionScreen")));
}

TEST_F(RobinhoodWorkspaceTest, SearchWaitsForAPauseInTypingOnTheClock) {
    auto service = makeService();
    signIn(*service, ada);
    RobinhoodWorkspaceView workspace(*service, clock);
    ASSERT_EQ(workspace.area(), RobinhoodArea::overview);

    for (const auto* text : {"a", "aa", "aap", "aapl", " aapl "}) workspace.setSearchText(QString::fromLatin1(text));
    clock.advance(RobinhoodWorkspaceView::searchPause - 1ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls(QStringLiteral("search")), 0);
    EXPECT_EQ(workspace.area(), RobinhoodArea::overview);

    clock.advance(1ms);
    EXPECT_EQ(workspace.area(), RobinhoodArea::quotes);
    EXPECT_TRUE(workspace.search().isSearching);
    Testing::waitUntil([&] { return !workspace.search().isSearching; });
    EXPECT_EQ(calls(QStringLiteral("search")), 1);
    ASSERT_EQ(robinhood.callArguments(QStringLiteral("search")).size(), 1);
    EXPECT_EQ(robinhood.callArguments(QStringLiteral("search")).front().value("query", ""), "aapl");
    ASSERT_EQ(workspace.search().matches.size(), 1u);
    EXPECT_EQ(workspace.search().matches.front().symbol, "AAPL");

    // The market header shows the match; picking it selects the symbol and clears the results.
    auto* header = workspace.areaView()->findChild<Corvak::RobinhoodMarketHeader*>();
    ASSERT_TRUE(header);
    auto* match = find<QPushButton>(*header, QStringLiteral("robinhoodMatch-AAPL"));
    ASSERT_TRUE(match);
    match->click();
    EXPECT_EQ(service->selectedSymbol(), QStringLiteral("AAPL"));
    EXPECT_EQ(workspace.search(), RobinhoodKit::RobinhoodSymbolSearch{});
    Testing::waitUntil([&] { return calls(QStringLiteral("get_equity_quotes")) > 0; });
    EXPECT_EQ(robinhood.callArguments(QStringLiteral("get_equity_quotes")).back().value("symbol", ""), "AAPL");
}

TEST_F(RobinhoodWorkspaceTest, ClearingTheFieldDropsASearchInFlightAndSpacesNeverSearch) {
    auto service = makeService();
    signIn(*service, ada);
    RobinhoodWorkspaceView workspace(*service, clock);
    workspace.setArea(RobinhoodArea::research);
    robinhood.replyDelay = 100ms;
    workspace.setSearchText(QStringLiteral("msft"));
    clock.advance(RobinhoodWorkspaceView::searchPause);
    ASSERT_TRUE(workspace.search().isSearching);
    workspace.setSearchText(QStringLiteral("   "));
    EXPECT_EQ(workspace.search(), RobinhoodKit::RobinhoodSymbolSearch{});
    Testing::waitUntil([&] { return service->readRecords("search").size() == 1 && !service->readRecords("search").front().isLoading; });
    QCoreApplication::processEvents();
    EXPECT_EQ(workspace.search(), RobinhoodKit::RobinhoodSymbolSearch{});
    EXPECT_EQ(workspace.area(), RobinhoodArea::research);
    clock.advance(RobinhoodWorkspaceView::searchPause * 2);
    EXPECT_EQ(calls(QStringLiteral("search")), 1);
}

TEST_F(RobinhoodWorkspaceTest, RemembersTheAreaAndFallsBackToOverview) {
    auto service = makeService();
    signIn(*service, ada);
    {
        RobinhoodWorkspaceView workspace(*service, clock);
        workspace.setArea(RobinhoodArea::scanner);
    }
    EXPECT_EQ(RobinhoodWorkspaceView::storedArea(), RobinhoodArea::scanner);
    RobinhoodWorkspaceView restored(*service, clock);
    EXPECT_EQ(restored.area(), RobinhoodArea::scanner);
    QSettings().setValue(QString::fromLatin1(RobinhoodWorkspaceView::areaSettingKey), QStringLiteral("Scanner"));
    EXPECT_EQ(RobinhoodWorkspaceView::storedArea(), RobinhoodArea::overview);
}

// Each window keeps its own area: two windows show different areas and each
// restores its own.
TEST_F(RobinhoodWorkspaceTest, EachWindowKeepsItsOwnArea) {
    auto service = makeService();
    signIn(*service, ada);
    const auto windowHost = [&](const QString& windowID) {
        auto host = std::make_unique<QWidget>();
        auto environment = std::make_shared<Corvak::RobinhoodWorkspaceEnvironment>();
        environment->service = service.get();
        environment->windowID = windowID;
        Corvak::setRobinhoodWorkspaceEnvironment(host.get(), environment);
        return host;
    };
    for (const auto* id : {"main", "second", "third"}) QSettings().remove(RobinhoodWorkspaceView::areaKey(QString::fromLatin1(id)));
    {
        auto main = windowHost(QStringLiteral("main"));
        auto second = windowHost(QStringLiteral("second"));
        auto* first = new RobinhoodWorkspaceView(*service, clock, main.get());
        auto* other = new RobinhoodWorkspaceView(*service, clock, second.get());
        first->setArea(RobinhoodArea::scanner);
        other->setArea(RobinhoodArea::alerts);
        EXPECT_EQ(first->area(), RobinhoodArea::scanner);
    }
    auto main = windowHost(QStringLiteral("main"));
    auto second = windowHost(QStringLiteral("second"));
    EXPECT_EQ((new RobinhoodWorkspaceView(*service, clock, main.get()))->area(), RobinhoodArea::scanner);
    EXPECT_EQ((new RobinhoodWorkspaceView(*service, clock, second.get()))->area(), RobinhoodArea::alerts);
    EXPECT_EQ(QSettings().value(QStringLiteral("windows/main/robinhood.area")).toString(), QStringLiteral("scanner"));
    // A window that never chose starts at the overview; the plain key is left alone.
    auto third = windowHost(QStringLiteral("third"));
    EXPECT_EQ((new RobinhoodWorkspaceView(*service, clock, third.get()))->area(), RobinhoodArea::overview);
    EXPECT_EQ(RobinhoodWorkspaceView::storedArea(), RobinhoodArea::overview);
}

// Cancel beside the spinner ends a sign-in that waits for the browser.
TEST_F(RobinhoodWorkspaceTest, CancelBesideTheSpinnerEndsTheSignIn) {
    auto service = makeService();
    run(service->setUser(ada));
    auto closes = std::make_shared<Concurrency::AsyncChannel<int>>();
    Corvak::RobinhoodSignIn waitForBrowser = [closes](Corvak::RobinhoodAuthService& target) -> QCoro::Task<> {
        Corvak::RobinhoodAuthService::SignInBrowser browser;
        browser.authenticate = [closes](QUrl) -> QCoro::Task<tl::expected<QUrl, QString>> {
            co_await closes->next();
            co_return QUrl();
        };
        browser.close = [closes] { closes->push(1); };
        co_await target.signIn(browser);
    };
    Corvak::RobinhoodConnectButton button(*service, QStringLiteral("Sign In to Robinhood"), waitForBrowser);
    auto* cancel = find<QPushButton>(button, QStringLiteral("robinhoodCancelSignIn"));
    ASSERT_TRUE(cancel);
    EXPECT_FALSE(cancel->isVisibleTo(&button));
    find<QPushButton>(button, QStringLiteral("robinhoodSignIn"))->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return service->isSigningIn(); }));
    EXPECT_TRUE(cancel->isVisibleTo(&button));
    EXPECT_TRUE(find<QWidget>(button, QStringLiteral("robinhoodSigningIn"))->isVisibleTo(&button));
    cancel->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !service->isSigningIn(); }));
    EXPECT_FALSE(cancel->isVisibleTo(&button));
    EXPECT_TRUE(find<QPushButton>(button, QStringLiteral("robinhoodSignIn"))->isVisibleTo(&button));
    EXPECT_FALSE(service->signInError().has_value());
}

TEST_F(RobinhoodWorkspaceTest, RefreshIsOffWhileAnExportRuns) {
    auto service = makeService();
    signIn(*service, ada);
    RobinhoodWorkspaceView workspace(*service, clock);
    auto* refresh = find<QPushButton>(workspace, QStringLiteral("robinhoodRefresh"));
    ASSERT_TRUE(refresh && refresh->isEnabled());
    service->beginExport();
    EXPECT_FALSE(refresh->isEnabled());
    EXPECT_EQ(refresh->toolTip(), QStringLiteral("Refresh is off while the order history export runs"));
    service->endExport();
    EXPECT_TRUE(refresh->isEnabled());
}

TEST_F(RobinhoodWorkspaceTest, ReadListLoadsItsSectionAndCardsRunTypedReads) {
    auto service = makeService();
    signIn(*service, ada);
    Corvak::RobinhoodReadList overview(*service, RobinhoodKit::RobinhoodReadSection::overview, clock);
    // The app renews the access token itself before it ends.
    auto* token = find<QWidget>(overview, QStringLiteral("robinhoodAccessToken"));
    ASSERT_TRUE(token);
    QStringList tokenTexts;
    for (const auto* label : token->findChildren<QLabel*>()) {
        tokenTexts << label->text();
    }
    EXPECT_TRUE(tokenTexts.contains(QStringLiteral("Access token"))) << tokenTexts.join(" | ").toStdString();
    EXPECT_TRUE(std::any_of(tokenTexts.begin(), tokenTexts.end(),
                            [](const QString& text) { return text.startsWith(QStringLiteral("Refreshes in ")); }))
        << tokenTexts.join(" | ").toStdString();
    EXPECT_EQ(overview.loadKey(), std::to_string(service->catalogRevision()) +
                                      ":overview:get_accounts,get_equity_positions,place_equity_order,cancel_equity_order,search,get_equity_quotes,"
                                      "get_equity_historicals");
    Testing::waitUntil([&] { return calls(QStringLiteral("get_accounts")) > 0 && calls(QStringLiteral("get_equity_positions")) > 0; });
    auto* accounts = find<Corvak::RobinhoodToolCard>(overview, QStringLiteral("robinhoodToolCard-get_accounts"));
    ASSERT_TRUE(accounts);
    Testing::waitUntil([&] { return accounts->hasValue(); });
    EXPECT_FALSE(find<Corvak::RobinhoodToolCard>(overview, QStringLiteral("robinhoodToolCard-get_equity_quotes")));

    // The positions card was pre-filled with the account the accounts read found.
    auto* positions = find<Corvak::RobinhoodToolCard>(overview, QStringLiteral("robinhoodToolCard-get_equity_positions"));
    ASSERT_TRUE(positions);
    Testing::waitUntil([&] { return positions->texts().count("account_number") > 0; });
    EXPECT_EQ(positions->texts().at("account_number"), "5XY12345");
    // The form shows the number masked, as every screen does; the read still sends it whole.
    QLineEdit* field = nullptr;
    EXPECT_TRUE(Testing::waitUntil([&] {
        field = find<QLineEdit>(*positions, QStringLiteral("robinhoodField-account_number"));
        return field && field->text() == QStringLiteral("\u2022\u2022\u20222345");
    })) << (field ? field->text().toStdString() : "no field");
    ASSERT_TRUE(field);
    field->clear();
    QTest::keyClicks(field, QStringLiteral("  "));
    auto* run = find<QPushButton>(*positions, QStringLiteral("robinhoodToolRun"));
    ASSERT_TRUE(run);
    EXPECT_FALSE(run->isEnabled());
    QTest::keyClicks(field, QStringLiteral("5XY99"));
    ASSERT_TRUE(run->isEnabled());
    const auto before = calls(QStringLiteral("get_equity_positions"));
    run->click();
    Testing::waitUntil([&] { return calls(QStringLiteral("get_equity_positions")) > before; });
    EXPECT_EQ(robinhood.callArguments(QStringLiteral("get_equity_positions")).back().value("account_number", ""), "5XY99");
    EXPECT_FALSE(robinhood.calledTools().contains(QStringLiteral("place_equity_order")));
}

TEST_F(RobinhoodWorkspaceTest, HistoryAreaLoadsBarsForTheSelectedSymbolOrSaysItIsNotOffered) {
    auto service = makeService();
    signIn(*service, ada);
    service->selectSymbol(QStringLiteral("aapl"));
    Corvak::RobinhoodHistoryView history(*service, clock);
    Testing::waitUntil([&] { return calls(QStringLiteral("get_equity_historicals")) > 0; });
    EXPECT_EQ(robinhood.callArguments(QStringLiteral("get_equity_historicals")).front().value("symbol", ""), "AAPL");
    Testing::waitUntil([&] { return history.findChild<QWidget*>(QStringLiteral("robinhoodBarChart")) != nullptr; });
    EXPECT_TRUE(history.findChild<QWidget*>(QStringLiteral("robinhoodLastClose")));

    history.setInstrument("get_index_historicals");
    EXPECT_TRUE(find<QWidget>(history, QStringLiteral("robinhoodNoHistory")));
    EXPECT_EQ(history.loadKey().substr(history.loadKey().find(':')), ":get_index_historicals:" + [&] {
        std::string names;
        for (const auto& tool : service->tools()) names += (names.empty() ? "" : ",") + tool.name;
        return names;
    }());
}

} // namespace

namespace {

class RobinhoodToolCardTest : public RobinhoodWorkspaceTest {};

TEST_F(RobinhoodToolCardTest, LoadMoreJoinsEveryPageInOneRecord) {
    robinhood.tools.append(FakeRobinhood::tool(QStringLiteral("get_alert_log"), {QStringLiteral("cursor"), QStringLiteral("kind")}));
    robinhood.toolResults.insert(QStringLiteral("get_alert_log"), [](const Json& arguments) {
        const auto cursor = arguments.value("cursor", std::string());
        const int page = cursor.empty() ? 1 : std::stoi(cursor.substr(1));
        Json result{{"results", Json::array({Json{{"id", "alert-" + std::to_string(page)}}})}};
        if (page < 3) result["next_cursor"] = "p" + std::to_string(page + 1);
        return FakeRobinhood::structured(result);
    });
    auto service = makeService();
    signIn(*service, ada);
    const auto& tools = service->tools();
    const auto tool = std::find_if(tools.begin(), tools.end(), [](const auto& t) { return t.name == "get_alert_log"; });
    ASSERT_NE(tool, tools.end());
    Corvak::RobinhoodToolCard card(*service, *tool, std::nullopt, clock);
    auto* kind = find<QLineEdit>(card, QStringLiteral("robinhoodField-kind"));
    ASSERT_TRUE(kind);
    QTest::keyClicks(kind, QStringLiteral("price"));
    find<QPushButton>(card, QStringLiteral("robinhoodToolRun"))->click();
    for (int pages = 1; pages < 3; ++pages) {
        Testing::waitUntil([&] { return card.findChild<QPushButton*>(QStringLiteral("robinhoodReadMore")) != nullptr; });
        auto* more = card.findChild<QPushButton*>(QStringLiteral("robinhoodReadMore"));
        ASSERT_TRUE(more) << "no next page after page " << pages;
        more->click();
        Testing::waitUntil([&] { return calls(QStringLiteral("get_alert_log")) == pages + 1 && !card.records().front().isLoading; });
    }
    const auto records = card.records();
    ASSERT_EQ(records.size(), 1u);
    ASSERT_TRUE(records.front().value.has_value());
    EXPECT_EQ(RobinhoodKit::records(*records.front().value)->size(), 3u);
    EXPECT_FALSE(records.front().nextCursor.has_value());
    EXPECT_FALSE(card.findChild<QPushButton*>(QStringLiteral("robinhoodReadMore")));
    EXPECT_EQ(robinhood.callArguments(QStringLiteral("get_alert_log")).back().value("kind", ""), "price");
}

TEST_F(RobinhoodToolCardTest, RefusesToolsWhoseRequiredArgumentsAreNotSimpleFields) {
    robinhood.tools.append(Json{{"name", "run_scan"},
                                {"description", "Runs a scan."},
                                {"inputSchema", Json{{"type", "object"},
                                                     {"properties", Json{{"filters", Json{{"type", "object"}}}}},
                                                     {"required", Json::array({"filters"})}}}});
    auto service = makeService();
    signIn(*service, ada);
    const auto& tools = service->tools();
    const auto tool = std::find_if(tools.begin(), tools.end(), [](const auto& t) { return t.name == "run_scan"; });
    ASSERT_NE(tool, tools.end());
    Corvak::RobinhoodToolCard card(*service, *tool, std::nullopt, clock);
    auto* refusal = find<QLabel>(card, QStringLiteral("robinhoodToolRefusal"));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text(), QStringLiteral("Robinhood requires filters. Those aren't simple fields, so Corvak doesn't send this read."));
    EXPECT_FALSE(find<QPushButton>(card, QStringLiteral("robinhoodToolRun")));
    card.load();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls(QStringLiteral("run_scan")), 0);
}

} // namespace

namespace {

using RobinhoodKit::RobinhoodValue;

RobinhoodValue parsed(const std::string& text) {
    return *RobinhoodValue::parse(text);
}

TEST(RobinhoodResultViews, ShowAllAndClosedPositionButtonsLiftTheirLimits) {
    std::string bars = "[";
    for (int i = 0; i < 41; ++i) bars += (i ? "," : "") + std::string("{\"t\":") + std::to_string(1700000000 + 60 * i) + ",\"c\":1}";
    Corvak::RobinhoodResultBody barBody("get_equity_historicals", parsed(bars + "]"));
    EXPECT_EQ(barBody.findChildren<QWidget*>(QStringLiteral("robinhoodBarRow")).size(), Corvak::RobinhoodBarTable::rowLimit);
    auto* showAllBars = barBody.findChild<QPushButton*>(QStringLiteral("robinhoodBarsShowAll"));
    ASSERT_TRUE(showAllBars);
    EXPECT_EQ(showAllBars->text(), QStringLiteral("Show all 41 bars"));
    showAllBars->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(barBody.findChildren<QWidget*>(QStringLiteral("robinhoodBarRow")).size(), 41);
    EXPECT_FALSE(barBody.findChild<QPushButton*>(QStringLiteral("robinhoodBarsShowAll")));

    Corvak::RobinhoodResultBody positions(
        "get_equity_positions", parsed(R"({"cash":"12.5","results":[{"symbol":"AAPL","quantity":"5"},{"symbol":"TSLA","quantity":0}]})"));
    EXPECT_TRUE(positions.findChild<QWidget*>(QStringLiteral("robinhoodResultFacts"))->isVisibleTo(&positions));
    EXPECT_EQ(positions.findChildren<QWidget*>(QStringLiteral("robinhoodRecordRow")).size(), 1);
    auto* closed = positions.findChild<QPushButton*>(QStringLiteral("robinhoodRecordsClosed"));
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->text(), QStringLiteral("Show 1 closed positions"));
    closed->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(positions.findChildren<QWidget*>(QStringLiteral("robinhoodRecordRow")).size(), 2);
    EXPECT_EQ(positions.findChild<QPushButton*>(QStringLiteral("robinhoodRecordsClosed"))->text(), QStringLiteral("Hide 1 closed positions"));

    Corvak::RobinhoodResultBody scalar("get_equity_fundamentals", RobinhoodValue("  "));
    EXPECT_TRUE(scalar.findChild<Corvak::RobinhoodValueTree*>());
    EXPECT_FALSE(scalar.findChild<QWidget*>(QStringLiteral("robinhoodResultFacts"))->isVisibleTo(&scalar));
}

TEST(RobinhoodResultViews, DayBarsShowTheirDayAndIntradayBarsTheirMarketTime) {
    using Bar = RobinhoodKit::RobinhoodBars::Bar;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const auto at = [](std::int64_t seconds) { return Bar{Clock::fromEpochMilliseconds(seconds * 1000)}; };
    // Friday, April 18, 2025 and Monday, April 21, 2025 at midnight UTC
    // (8 PM the evening before in New York).
    const std::vector<Bar> days{at(1'744'934'400), at(1'745'193'600)};
    // 9:30 and 9:35 AM in New York on April 18, 2025.
    const std::vector<Bar> minutes{at(1'744'983'000), at(1'744'983'300)};
    struct Case {
        const std::vector<Bar>* bars;
        std::size_t index;
        const char* expected;
    };
    for (const auto& test : {Case{&days, 0, "Apr 18, 2025"}, Case{&days, 1, "Apr 21, 2025"},
                             Case{&minutes, 0, "Apr 18, 2025, 9:30 AM ET"}, Case{&minutes, 1, "Apr 18, 2025, 9:35 AM ET"}}) {
        // The locale data decides between a plain and a narrow space before AM.
        const QString actual =
            Corvak::RobinhoodBarTable::timeText(*test.bars, test.index, english).replace(QChar(0x202F), QLatin1Char(' '));
        EXPECT_EQ(actual, QString::fromUtf8(test.expected)) << test.expected;
    }
    // One bar alone counts as a day bar when it is stamped at midnight UTC.
    EXPECT_EQ(Corvak::RobinhoodBarTable::timeText({days[0]}, 0, english), QStringLiteral("Apr 18, 2025"));
}

} // namespace
