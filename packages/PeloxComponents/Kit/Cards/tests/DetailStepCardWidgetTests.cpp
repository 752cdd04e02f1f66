// The detail and step cards wired up: a tappable detail card runs its
// action on every click, Space or Enter and is pressed while the button is
// down; without an action it takes no taps. Tags, badge and pictures from
// a loopback server land where they should; a step card's picture keeps
// its 160-point height through loading and failure.
#include "PeloxComponents/Kit/tests/KitTestSupport.h"

#include "PeloxComponents/Kit/Base/KitPress.h"
#include "PeloxComponents/Kit/Cards/CardImageView.h"
#include "PeloxComponents/Kit/Cards/DetailCard.h"
#include "PeloxComponents/Kit/Cards/StepCard.h"
#include "PeloxComponents/Kit/Chips/TagChip.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/WaitUntil.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;
using Testing::HttpResponse;

// Builds a PNG in memory for the loopback server, so the tests need no image file. The picture is
// one flat colour, since the tests look at size and load state, not at pixels. The buffer writes
// straight into the returned byte array.
QByteArray detailStepPng(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Keeps the first action pending at a gate while more taps arrive. Unlike the interactive card, a
// detail card does not block taps while an action runs, so the count rises with each one.
TEST(DetailCardWidgets, ATappableCardRunsItsActionOnEveryTapAndShowsThePress) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto gate = std::make_shared<Gate>();
    auto runs = std::make_shared<int>(0);
    auto* viewModel = new DetailCardViewModel(DetailCardModel::titled(QStringLiteral("Open the journal")),
                                              gatedAction(gate, runs), &window);
    auto* card = new DetailCard(viewModel, std::nullopt, &window);
    layout->addWidget(card);
    window.resize(360, 160);
    window.show();
    ASSERT_EQ(window.findChild<DetailCard*>(QStringLiteral("detailCard")), card);
    EXPECT_EQ(card->focusPolicy(), Qt::StrongFocus);
    // Press and release are sent separately so the pressed state can be read in between; a full
    // click would be over before the check.
    QTest::mousePress(card, Qt::LeftButton);
    EXPECT_TRUE(card->pressTracker()->isPressed());
    QTest::mouseRelease(card, Qt::LeftButton);
    EXPECT_FALSE(card->pressTracker()->isPressed());
    EXPECT_EQ(*runs, 1);
    // The gate is still closed, so the first action has not ended, yet the count goes from 1 to 2.
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_EQ(*runs, 2) << "a second tap while the first still runs runs again";
    card->setFocus();
    // Space and Enter each count as a tap, taking the count from 2 to 4.
    QTest::keyClick(card, Qt::Key_Space);
    QTest::keyClick(card, Qt::Key_Return);
    EXPECT_EQ(*runs, 4);
    // Lets the waiting runs end before the action is taken away below.
    gate->open();

    // Clearing the action on a live card must undo all that made it a button: clicks no longer
    // count, nothing stays pressed or scaled, and the card leaves the keyboard focus order.
    viewModel->setOnTap({});
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_EQ(*runs, 4);
    EXPECT_FALSE(card->pressTracker()->isPressed());
    EXPECT_EQ(card->shownScale(), 1.0);
    EXPECT_EQ(card->focusPolicy(), Qt::NoFocus);
}

// Puts a full card next to one whose address is refused, then waits for the first to load and the
// second to fail. Layout is checked before the waits, so it does not depend on the picture having
// arrived.
TEST(DetailCardWidgets, TagsBadgeAndPictureLandWhereTheyShould) {
    Testing::LoopbackHttpServer server;
    server.route("GET", "/chart.png").respond(HttpResponse{}.withBody(detailStepPng({32, 24}), "image/png"));
    // Declared before the window, so it is destroyed after the cards that were given a pointer to
    // it.
    QNetworkAccessManager network;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    DetailCardModel model{QStringLiteral("watchlist"), QStringLiteral("SPY"), QStringLiteral("S&P 500 ETF"),
                          server.url("/chart.png"), {QStringLiteral("index"), QStringLiteral("liquid")},
                          QStringLiteral("Live")};
    auto* card = new DetailCard(new DetailCardViewModel(model, {}, &window), std::nullopt, &window, &network);
    // This card has a title and a plain http address outside the loopback server. Its image slot
    // must end up as failed, and with no badge or tags it builds no widgets for them.
    auto* refused = new DetailCard(
        new DetailCardViewModel({std::nullopt, QStringLiteral("Plain http elsewhere"), std::nullopt,
                                 QUrl(QStringLiteral("http://example.com/a.png")), {}, std::nullopt},
                                {}, &window),
        std::nullopt, &window, &network);
    layout->addWidget(card);
    layout->addWidget(refused);
    window.resize(420, 320);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList shown;
    // The chips must come in the model's order and have no tap action of their own.
    for (TagChip* chip : card->tagChips()) {
        shown.append(chip->viewModel()->model().text);
        EXPECT_FALSE(chip->viewModel()->hasTapAction());
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("index"), QStringLiteral("liquid")}));
    ASSERT_NE(card->badge(), nullptr);
    // The badge is placed against the card's visible surface, 8 points in from the top and the
    // right. The tolerance of 1 allows for rounding to whole pixels.
    const QRectF frame = card->surfaceFrame();
    EXPECT_NEAR(card->badge()->geometry().top(), frame.top() + 8, 1);
    // QRect::right() is one less than the true edge, left + width - 1, hence the + 1 before
    // comparing with the QRectF.
    EXPECT_NEAR(card->badge()->geometry().right() + 1, frame.right() - 8, 1);
    EXPECT_EQ(refused->badge(), nullptr);
    EXPECT_TRUE(refused->tagChips().isEmpty());
    ASSERT_NE(card->imageView(), nullptr);
    EXPECT_EQ(card->imageView()->size(), QSize(64, 64));
    // Loading finishes through the event loop, so the state has to be waited for; the assert stops
    // the test if it never arrives.
    ASSERT_TRUE(Testing::waitUntil([&] { return card->imageView()->state() == CardImageSlotState::loaded; }));
    ASSERT_TRUE(Testing::waitUntil([&] { return refused->imageView()->state() == CardImageSlotState::failed; }));
    EXPECT_EQ(server.requestCount(), 1) << "nothing is sent to a refused address";
    // A model without an address gets no image view at all, so code that uses imageView() must
    // allow for null.
    auto* bare = new DetailCard(DetailCardViewModel::withTitle(QStringLiteral("No picture"), &window), std::nullopt, &window);
    EXPECT_EQ(bare->imageView(), nullptr);
}

// Follows one picture that loads slowly and one that cannot be decoded, to show that the slot's
// height is fixed by the card and not by what arrives.
TEST(StepCardWidgets, ThePictureKeepsItsHeightWhileLoadingAndWhenItFails) {
    Testing::LoopbackHttpServer server;
    // The 300 ms delay leaves time to examine the loading state. The picture is four times as wide
    // as it is high, so in a 420-point window it would be at most 105 high at full width; a height
    // of 160 cannot come from the picture.
    server.route("GET", "/slow.png")
        .respond(HttpResponse{}.withBody(detailStepPng({400, 100}), "image/png").delayedBy(std::chrono::milliseconds(300)));
    // The body is text, so this slot fails on what it receives and not on its address.
    server.route("GET", "/broken.png").respond(HttpResponse::text("not a picture"));
    QNetworkAccessManager network;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* slow = new StepCard(new StepCardViewModel(StepCardModel::withImage(1, QStringLiteral("Chart"),
                                                                            QStringLiteral("Mark the range."),
                                                                            server.url("/slow.png")),
                                                    &window),
                              std::nullopt, &window, &network);
    // Uses the compact theme, so the height check at the end also shows that the smaller preset
    // keeps 160.
    auto* broken = new StepCard(new StepCardViewModel(StepCardModel::withImage(2, QStringLiteral("Chart"),
                                                                              QStringLiteral("Mark the range."),
                                                                              server.url("/broken.png")),
                                                      &window),
                                StepCardTheme::compact(), &window, &network);
    layout->addWidget(slow);
    layout->addWidget(broken);
    window.resize(420, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.findChild<StepCard*>(QStringLiteral("StepCard-1")), slow);
    EXPECT_EQ(slow->accessibleName(), QStringLiteral("Step 1: Chart"));
    CardImageView* picture = slow->pictureView();
    ASSERT_NE(picture, nullptr);
    // Holds because the delayed reply cannot have arrived yet; the size checks that follow
    // describe the loading state.
    EXPECT_EQ(picture->state(), CardImageSlotState::loading);
    EXPECT_EQ(picture->height(), 160);
    // The inner width is the card's contents less the margins of its column, which is the space
    // the picture has to fill.
    const QRect inner = slow->contentsRect().marginsRemoved(slow->column()->contentsMargins());
    EXPECT_EQ(picture->width(), inner.width()) << "the picture spans the card's inner width";
    // Kept from the loading state, to be compared with the card's height once the picture is
    // there.
    const int loadingHeight = slow->height();
    ASSERT_TRUE(Testing::waitUntil([&] { return picture->state() == CardImageSlotState::loaded; }));
    EXPECT_EQ(picture->height(), 160);
    EXPECT_EQ(slow->height(), loadingHeight) << "the card does not jump when the load ends";
    ASSERT_TRUE(Testing::waitUntil([&] { return broken->pictureView()->state() == CardImageSlotState::failed; }));
    EXPECT_EQ(broken->pictureView()->height(), 160);
}

// Builds one card with just the required texts and one with a subtitle and two detail rows, both
// through create(), and compares which child widgets exist.
TEST(StepCardWidgets, DetailRowsAndTheBareCardShowOnlyWhatTheModelHas) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    StepCard* bare = StepCard::create(3, QStringLiteral("Mix"), QStringLiteral("Stir."), std::nullopt, std::nullopt, {},
                                      &window);
    StepCard* detailed = StepCard::create(
        4, QStringLiteral("Size"), QStringLiteral("Risk one percent."), QStringLiteral("Before the open"), std::nullopt,
        {{QStringLiteral("Max loss"), QStringLiteral("$120")}, {QStringLiteral("Contracts"), QStringLiteral("2")}},
        &window);
    layout->addWidget(bare);
    layout->addWidget(detailed);
    window.resize(420, 400);
    window.show();
    // The parts are missing, not hidden: findChild would also return a hidden widget, so null
    // means none was built.
    EXPECT_EQ(bare->pictureView(), nullptr);
    EXPECT_EQ(bare->findChild<QWidget*>(QStringLiteral("stepDetails")), nullptr);
    EXPECT_EQ(bare->findChild<QWidget*>(QStringLiteral("stepSubtitle")), nullptr);
    ASSERT_NE(detailed->findChild<QWidget*>(QStringLiteral("stepSubtitle")), nullptr);
    const QList<QLabel*> values = detailed->findChildren<QLabel*>(QStringLiteral("stepDetailValue"));
    // The assert guards the indexing below, which needs both values.
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0]->text(), QStringLiteral("$120"));
    const QWidget* details = detailed->findChild<QWidget*>(QStringLiteral("stepDetails"));
    // Asks just that the value starts past the middle of the row area, because its exact position
    // depends on the width of the text in the font at hand.
    EXPECT_GT(values[0]->geometry().left(), details->width() / 2) << "values sit at the trailing edge";
    const QWidget* badge = detailed->findChild<QWidget*>(QStringLiteral("stepBadge"));
    ASSERT_NE(badge, nullptr);
    // create() was given no theme here, and the badge comes out at the standard circle size of 32,
    // not compact's 28.
    EXPECT_EQ(badge->size(), QSize(32, 32));
}

} // namespace
