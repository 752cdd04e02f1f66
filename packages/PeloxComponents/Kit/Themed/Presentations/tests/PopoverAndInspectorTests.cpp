// The themed popover's placement and the themed inspector's column.
#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"
#include "PeloxComponents/Kit/Themed/Presentations/PresentationLayer.h"
#include "PeloxComponents/Kit/Themed/Presentations/ThemedPopover.h"
#include "PresentationTestSupport.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSplitter>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents::Kit;

// The edge names the side of the panel that faces the anchor, so top puts the panel below it.
// Leading and trailing swap sides in a right-to-left layout, which is why the last row equals the
// trailing one.
TEST(ThemedPopoverPlacement, EachEdgePutsThePanelOnTheOtherSideOfTheAnchor) {
    const QRect window(0, 0, 1000, 800);
    const QRectF anchor(400, 300, 200, 40);  // centre 500, 320
    const QSize panel(240, 120);
    struct Case {
        ThemedPopoverEdge edge;
        Qt::LayoutDirection direction;
        QRect expected;
    };
    // The panel is centred along the edge and overlaps the anchor by 12. For top, x is 500 - 240 /
    // 2 = 380 and y is 340 - 12 = 328; for leading, x is 600 - 12 = 588 and y is 320 - 120 / 2 =
    // 260.
    const Case cases[] = {
        {ThemedPopoverEdge::top, Qt::LeftToRight, QRect(380, 328, 240, 120)},       // below
        {ThemedPopoverEdge::bottom, Qt::LeftToRight, QRect(380, 192, 240, 120)},    // above
        {ThemedPopoverEdge::leading, Qt::LeftToRight, QRect(588, 260, 240, 120)},   // to the right
        {ThemedPopoverEdge::trailing, Qt::LeftToRight, QRect(172, 260, 240, 120)},  // to the left
        {ThemedPopoverEdge::leading, Qt::RightToLeft, QRect(172, 260, 240, 120)},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.edge));
        EXPECT_EQ(themedPopoverRect(anchor, panel, sample.edge, window, sample.direction), sample.expected);
    }
    // Kept inside the window.
    const QRect clamped = themedPopoverRect(QRectF(0, 0, 10, 10), panel, ThemedPopoverEdge::bottom, window);
    // Unclamped, the panel would start at x = 5 - 120 = -115 and y = 12 - 120 = -108, so both
    // coordinates have to be pushed back in.
    EXPECT_GE(clamped.left(), 0);
    EXPECT_GE(clamped.top(), 0);
}

TEST(ThemedPopoverModels, TheAnchorTakesNoPartInEquality) {
    ThemedPopoverModel a = ThemedPopoverModel::top();
    ThemedPopoverModel b = a;
    b.attachmentAnchor = ThemedPopoverAnchor::point({0.5, 1});
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == ThemedPopoverModel::withoutArrow());
    // A popover without an arrow still carries an edge, because placement is computed from the
    // edge.
    EXPECT_EQ(ThemedPopoverModel::withoutArrow().arrowEdge, ThemedPopoverEdge::top);
    // This pins the enum's numeric values: inserting or reordering entries before trailing breaks
    // it.
    EXPECT_EQ(static_cast<int>(ThemedPopoverEdge::trailing), 3);
    ThemedPopoverViewModel viewModel(a);
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    viewModel.setModel(b);
    // Because equality ignores the anchor, changing only the anchor announces nothing to
    // listeners.
    EXPECT_EQ(changes.count(), 0);
    // The point is given in fractions of the widget's size: 0.5 * 200 = 100 and 1 * 40 = 40, as a
    // rectangle of zero size.
    EXPECT_EQ(ThemedPopoverAnchor::point({0.5, 1}).resolved({200, 40}), QRectF(100, 40, 0, 0));
}

TEST(ThemedPopoverPresentation, OpensAtThePresentingWidgetAndAnOutsideClickCloses) {
    ThemedPresentationTests::PresentingWindow shown;
    ASSERT_TRUE(shown.show());
    ThemedPresentationBinding isPresented;
    auto* content = new QLabel(QStringLiteral("Popover content"));
    content->setMinimumSize(160, 60);
    ThemedPopover* popover =
        themedPopover(shown.presenting, &isPresented, ThemedPopoverEdge::top, ThemedPopoverTheme::menu(), content);
    isPresented.setPresented(true);
    ASSERT_TRUE(popover->isShown());
    QWidget* panel = shown.find<QWidget>(QStringLiteral("themedPopover"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(content->isVisible());
    // The button's lower edge is mapped to window coordinates to match the panel's geometry, which
    // is relative to its parent. The comparison relies on that parent starting at the window's
    // origin.
    const QPoint buttonBottom = shown.presenting->mapTo(shown.window.get(), QPoint(0, shown.presenting->height()));
    EXPECT_GE(panel->geometry().bottom(), buttonBottom.y());  // under the button
    auto* layer = shown.find<ThemedPresentationLayer>(QStringLiteral("themedPresentationLayer"));
    // The window is 900 by 640, so this point lies 20 from its right and bottom edges, well away
    // from a panel under the button.
    QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(880, 620));
    EXPECT_FALSE(isPresented.isPresented());
    EXPECT_FALSE(popover->isShown());
    // Closing hands the content to the presenting widget instead of destroying it with the panel,
    // so it remains available for another opening.
    EXPECT_EQ(content->parent(), shown.presenting);
}

TEST(ThemedInspectorLook, WidthRangeAndHeaderRules) {
    struct Case {
        ThemedInspectorModel model;
        double minimum, ideal, maximum;
        bool header, close;
    };
    // The bounds are 80% and 120% of the ideal width: 400 gives 320 and 480. A missing title
    // removes the header while an empty one keeps it. The close button needs the header too, so
    // the hidden bar row shows none although its last flag is true.
    const Case cases[] = {
        {ThemedInspectorModel::standard(QStringLiteral("Details")), 240, 300, 360, true, true},
        {ThemedInspectorModel::wide(QStringLiteral("Details")), 320, 400, 480, true, true},
        {ThemedInspectorModel::compact(QStringLiteral("Details")), 200, 250, 300, true, true},
        {ThemedInspectorModel::nonDismissible(QStringLiteral("Details")), 240, 300, 360, true, false},
        {ThemedInspectorModel::standard(std::nullopt), 240, 300, 360, false, false},
        {{300, QStringLiteral("Hidden bar"), false, true}, 240, 300, 360, false, false},
        {ThemedInspectorModel::standard(QString()), 240, 300, 360, true, true},
    };
    for (const Case& sample : cases) {
        const ThemedInspectorLook look = themedInspectorLook(sample.model);
        EXPECT_DOUBLE_EQ(look.minimumWidth, sample.minimum);
        EXPECT_DOUBLE_EQ(look.idealWidth, sample.ideal);
        EXPECT_DOUBLE_EQ(look.maximumWidth, sample.maximum);
        EXPECT_EQ(look.showsHeader, sample.header);
        EXPECT_EQ(look.showsCloseButton, sample.close);
    }
}

TEST(ThemedInspectorPresentation, ShowsBesideTheContentAndTheCloseButtonHidesIt) {
    ThemedPresentationTests::PresentingWindow shown;
    ThemedPresentationBinding isPresented;
    ThemedInspector* inspector = themedInspector(new QLabel(QStringLiteral("Items")), QStringLiteral("Properties"),
                                                 &isPresented, ThemedInspectorTheme::properties(),
                                                 new QLabel(QStringLiteral("Name: Alpha")));
    // The inspector is built without a window; adding it to the layout makes it a child of the
    // window, which the look-ups below need.
    shown.window->layout()->addWidget(inspector);
    ASSERT_TRUE(shown.show());
    QWidget* panel = shown.find<QWidget>(QStringLiteral("themedInspector"));
    ASSERT_NE(panel, nullptr);
    // Unlike the alert, the inspector's panel exists before it is presented and is merely hidden.
    EXPECT_FALSE(panel->isVisible());
    isPresented.setPresented(true);
    EXPECT_TRUE(panel->isVisible());
    // The model's default ideal width of 300 becomes hard limits on the widget, 240 and 360.
    EXPECT_EQ(panel->minimumWidth(), 240);
    EXPECT_EQ(panel->maximumWidth(), 360);
    EXPECT_EQ(shown.find<QLabel>(QStringLiteral("themedInspector.title"))->text(), QStringLiteral("Properties"));
    auto* close = shown.find<FormSymbolButton>(QStringLiteral("themedInspector.close"));
    ASSERT_TRUE(close && close->isVisible());
    close->click();
    EXPECT_FALSE(isPresented.isPresented());
    EXPECT_FALSE(panel->isVisible());
    // A model without a title has no header.
    inspector->viewModel()->setModel(ThemedInspectorModel::standard(std::nullopt));
    // The model was replaced while the panel was hidden. It has to be open again for the next
    // check, since isVisible() is false for any child of a hidden parent.
    isPresented.setPresented(true);
    EXPECT_FALSE(shown.find<QWidget>(QStringLiteral("themedInspector.header"))->isVisible());
}

} // namespace
