// The tappable cards wired to the mouse: the interactive card runs one
// action at a time and takes no tap while busy or disabled, the pricing card
// flips its selection before its action runs, the overlay card hides,
// shows and keeps its content usable while dimmed.
#include "PeloxComponents/Kit/tests/KitTestSupport.h"

#include "PeloxComponents/Kit/Cards/InteractiveCard.h"
#include "PeloxComponents/Kit/Cards/MediaCard.h"
#include "PeloxComponents/Kit/Cards/OverlayCard.h"
#include "PeloxComponents/Kit/Cards/PricingCard.h"
#include "PeloxComponents/Kit/Cards/WisdomCard.h"
#include "testing/WaitUntil.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;

// Holds the action open with a gate, so the busy state between its start and its end can be
// examined and clicked on. The count in runs tells accepted taps from ignored ones.
TEST(CardWidgets, AnInteractiveCardRunsOneActionAtATime) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto gate = std::make_shared<Gate>();
    auto runs = std::make_shared<int>(0);
    auto* viewModel = new InteractiveCardViewModel({QStringLiteral("Sync now"), QStringLiteral("arrow.clockwise")},
                                                   false, gatedAction(gate, runs), &window);
    auto* card = new InteractiveCard(viewModel, std::nullopt, &window);
    layout->addWidget(card);
    window.resize(320, 200);
    window.show();
    // Looking the card up by name checks that it sets its own object name; the assert ends the
    // test if it does not.
    ASSERT_EQ(window.findChild<InteractiveCard*>(QStringLiteral("interactiveCard")), card);
    // The action starts inside the click: the count is already 1 on the next line, without a wait.
    // It then stays pending at the gate, which keeps the view model loading.
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_EQ(*runs, 1);
    EXPECT_TRUE(viewModel->isLoading());
    EXPECT_FALSE(card->isEnabled());
    EXPECT_TRUE(card->spinnerRuns());
    // The card is disabled while busy, and Qt does not deliver mouse presses to a disabled widget,
    // so the count stays at 1.
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_EQ(*runs, 1);
    // Opening the gate ends the action within this call, so the checks below need no wait for
    // loading, enabled state and spinner to go back.
    gate->open();
    EXPECT_FALSE(viewModel->isLoading());
    EXPECT_TRUE(card->isEnabled());
    EXPECT_FALSE(card->spinnerRuns());
    QTest::mouseClick(card, Qt::LeftButton);
    // A count of 2 and not 3 shows that the click made while busy was dropped, not queued for
    // later.
    EXPECT_EQ(*runs, 2);
    viewModel->setDisabled(true);
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_EQ(*runs, 2);
}

// With an empty action a tap must not start loading, since there would be no action whose end
// could clear the busy state again.
TEST(CardWidgets, AnInteractiveCardWithoutActionStaysIdle) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* viewModel = new InteractiveCardViewModel({QStringLiteral("Nothing")}, false, {}, &window);
    auto* card = new InteractiveCard(viewModel, std::nullopt, &window);
    layout->addWidget(card);
    window.show();
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_FALSE(viewModel->isLoading());
    EXPECT_TRUE(card->isEnabled());
}

// Records the selection at the moment the action runs. Starting from false, the first tap flips to
// true and records true, the second flips back and records false. Running the action before the
// flip would record false, then true.
TEST(CardWidgets, APricingTapFlipsTheSelectionBeforeTheActionRuns) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QList<bool> seen;
    // Declared before it is assigned because the action captures it by reference. The lambda is
    // built while the pointer is still null and reads it on a tap, by which time it is set.
    PricingCardViewModel* viewModel = nullptr;
    viewModel = new PricingCardViewModel(
        {QStringLiteral("Pro"), QStringLiteral("$9"), QStringLiteral("per month"), false, QStringLiteral("Popular")},
        [&seen, &viewModel]() -> QCoro::Task<> {
            seen.append(viewModel->isSelected());
            co_return;
        },
        &window);
    auto* card = new PricingCard(viewModel, std::nullopt, &window);
    layout->addWidget(card);
    window.resize(320, 260);
    window.show();
    // The identifier made from the title also serves as the object name, so the card can be found
    // by it.
    auto* found = window.findChild<PricingCard*>(QStringLiteral("PricingCard-Pro"));
    ASSERT_EQ(found, card);
    QTest::mouseClick(card, Qt::LeftButton);
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_EQ(seen, (QList<bool>{true, false}));
    EXPECT_FALSE(viewModel->isSelected());
    EXPECT_EQ(card->accessibleName(), QStringLiteral("Pro, $9 per month"));
}

// Drives the card through its view model alone, to show that widget visibility and opacity follow
// the model, and that dimming does not shut off the content.
TEST(CardWidgets, AnOverlayCardHidesShowsAndKeepsItsContentUsable) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* viewModel = new OverlayCardViewModel(
        OverlayCardModel{QStringLiteral("Tip"), QStringLiteral("Drag to reorder")}, false, true, &window);
    // Created without a parent and handed to the card as its content. The later lookup through the
    // window works because the card takes it into its widget tree.
    auto* button = new QPushButton(QStringLiteral("Got it"));
    button->setObjectName(QStringLiteral("dismissTip"));
    int presses = 0;
    QObject::connect(button, &QPushButton::clicked, [&presses] { ++presses; });
    auto* card = new OverlayCard(viewModel, button, std::nullopt, &window);
    layout->addWidget(card);
    window.resize(360, 240);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(card->isVisible());
    viewModel->setDisabled(true);
    // Asks just for some dimming; the exact 0.6 is checked with the look tests.
    EXPECT_LT(card->shownOpacity(), 1.0);
    // The click goes to the button inside the disabled card and must still count. Disabling the
    // card widget itself would disable its children too, and the press would be lost.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("dismissTip")), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
    viewModel->hide();
    EXPECT_FALSE(card->isVisible());
    // The card is hidden at this point, so toggle() has to bring it back.
    viewModel->toggle();
    EXPECT_TRUE(card->isVisible());
}

// The reveal is started by the card itself: the test never calls show() on the view model, just on
// the window.
TEST(CardWidgets, AWisdomCardRevealsItselfAfterItShows) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* viewModel = new WisdomCardViewModel({QStringLiteral("Plan the trade."), QStringLiteral("A trader")}, &window);
    auto* card = new WisdomCard(viewModel, std::nullopt, &window);
    layout->addWidget(card);
    // Before the window shows, the card is laid out but fully transparent.
    EXPECT_EQ(card->shownOpacity(), 0.0);
    window.show();
    // The reveal comes some time after the window is shown, so the test waits for the view model
    // to report it before reading the opacity.
    ASSERT_TRUE(Testing::waitUntil([&] { return viewModel->isVisible(); }));
    EXPECT_EQ(card->shownOpacity(), 1.0);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("wisdomAuthor"))->text(), QStringLiteral("— A trader"));
}

// Takes one card from no action, to an action, to disabled, and checks after each step that the
// chevron and the tap agree.
TEST(CardWidgets, AMediaCardIsTappableOnlyWithAnActionAndWhileEnabled) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    int taps = 0;
    // Enabled but with an empty action, so the missing action alone keeps the card from being
    // tappable.
    auto* viewModel = new MediaCardViewModel({QStringLiteral("Session replay"), QStringLiteral("12 minutes")}, false, {},
                                             &window);
    auto* card = new MediaCard(viewModel, std::nullopt, &window);
    layout->addWidget(card);
    window.resize(400, 160);
    window.show();
    EXPECT_FALSE(card->showsChevron());
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_EQ(taps, 0);
    // The action is set after the card is on screen, so the card has to react to the change and
    // show its chevron without being rebuilt.
    viewModel->setOnTap([&taps]() -> QCoro::Task<> {
        ++taps;
        co_return;
    });
    EXPECT_TRUE(card->showsChevron());
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("mediaChevron"))->isVisible());
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    // The action is still set, yet the chevron goes away: it stands for being tappable, not for
    // having an action.
    viewModel->setDisabled(true);
    EXPECT_FALSE(card->showsChevron());
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    EXPECT_LT(card->shownOpacity(), 1.0);
}

} // namespace
