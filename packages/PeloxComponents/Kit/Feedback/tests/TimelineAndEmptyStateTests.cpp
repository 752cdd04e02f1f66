// The timeline row's highlight and readable timestamp, and the empty state's
// guarded action.
#include "FeedbackTestSupport.h"

#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Kit/Feedback/EmptyState.h"
#include "PeloxComponents/Kit/Feedback/TimelineRow.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace FeedbackTests;
using namespace PeloxComponents::Kit;

// The row's theme must derive a timestamp colour that is readable even when the theme's own
// tertiary colours are too pale for text.
TEST(TimelineRow, TheDerivedTimestampReadsOnTheWindowBackground) {
    // The flag only picks which colours go into the definition; the check reads the light variant
    // of the derived colour in both runs.
    for (const bool dark : {false, true}) {
        ThemeDefinition definition = PeloxComponentsTests::oneColorDefinition(QStringLiteral("t"), QColor(250, 250, 250));
        definition.colors.primaryBackground = dark ? QColor(28, 28, 30) : QColor(255, 255, 255);
        // A pale tertiary background, the colour the row once used as text.
        definition.colors.tertiaryBackground = dark ? QColor(44, 44, 46) : QColor(242, 242, 247);
        // By the WCAG formula, 170, 170, 175 on white gives a contrast of only about 2.3 to 1, and
        // the dark pair about 3.9 to 1, so this colour is a hard case for the derivation.
        definition.colors.tertiaryText = dark ? QColor(120, 120, 128) : QColor(170, 170, 175);
        const TimelineRowTheme theme = TimelineRowTheme::fromTheme(*BasicTheme::make(definition));
        const QColor background = dark ? QColor(28, 28, 30) : QColor(255, 255, 255);
        EXPECT_GE(contrastBetween(theme.timestampColor.light(), background), textContrastRatio) << dark;
        EXPECT_EQ(theme.iconContainerSize, 40);
        EXPECT_EQ(theme.spacing, 12);
    }
}

TEST(TimelineRow, AClickTogglesTheHighlightAndTheCircleScale) {
    QWidget window;
    setTheme(&window, feedbackTheme());
    auto* viewModel = TimelineRowViewModel::failed(QStringLiteral("Stop"), QStringLiteral("Broke support"),
                                                   QStringLiteral("14:05"), &window);
    auto* row = new TimelineRow(viewModel, std::nullopt, &window);
    row->resize(320, 60);
    window.show();
    EXPECT_EQ(viewModel->model().icon, QStringLiteral("xmark.circle.fill"));
    EXPECT_EQ(viewModel->model().color, SystemColors::red());
    EXPECT_TRUE(viewModel->model().showConnector);
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_TRUE(viewModel->isHighlighted());
    // The highlight flips within the click, but the scale gets there over time, so the test waits.
    // The comparison is exact: the animation has to end on 1.1 itself, not near it.
    EXPECT_TRUE(Testing::waitUntil([&] { return row->circleScale() == 1.1; }));
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_FALSE(viewModel->isHighlighted());
    EXPECT_TRUE(Testing::waitUntil([&] { return row->circleScale() == 1.0; }));
    // Created after the clicks, so it sees only the two setters below. Both pass the value already
    // held, and neither may emit changed.
    QSignalSpy changes(viewModel, &KitViewModel::changed);
    viewModel->setModel(viewModel->model());
    viewModel->setHighlighted(false);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(TimelineRowTheme::compact().iconContainerSize, 32);
    EXPECT_EQ(TimelineRowTheme::compact().timestampFont.pointSize, 10);
}

TEST(EmptyState, ModelsSayWhatIsMissing) {
    EXPECT_EQ(EmptyStateModel::noResults(QStringLiteral("SPY")).subtitle, QStringLiteral("No results for 'SPY'"));
    // An empty query keeps its quotes, so the subtitle ends in a bare pair of them.
    EXPECT_EQ(EmptyStateModel::noResults(QString()).subtitle, QStringLiteral("No results for ''"));
    EXPECT_EQ(EmptyStateModel::placeholder().title, QStringLiteral("Nothing Here Yet"));
    EXPECT_EQ(EmptyStateModel::error(QStringLiteral("Down")).icon, QStringLiteral("exclamationmark.triangle"));
    QWidget window;
    // The empty braces stand for no action handler. This state builds no button at all, and
    // actionButton() returns null.
    auto* bare = new EmptyState(new EmptyStateViewModel(EmptyStateModel::placeholder(), {}, &window), std::nullopt, &window);
    EXPECT_EQ(bare->actionButton(), nullptr);
}

TEST(EmptyState, TheActionRunsOnceWhileItIsBusy) {
    QWidget window;
    setTheme(&window, feedbackTheme());
    // The gate keeps the action unfinished until open() is called, which leaves time to look at
    // the busy state. The run counter is shared with the action, so it can be read after the
    // action has finished.
    auto gate = std::make_shared<KitTests::Gate>();
    auto runs = std::make_shared<int>(0);
    EmptyStateModel model = EmptyStateModel::empty(QStringLiteral("No watchlist"));
    model.actionTitle = QStringLiteral("Add Symbol");
    auto* viewModel = new EmptyStateViewModel(model, KitTests::gatedAction(gate, runs), &window);
    auto* state = new EmptyState(viewModel, std::nullopt, &window);
    window.show();
    QAbstractButton* action = state->actionButton();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->objectName(), QStringLiteral("emptyState.action"));
    action->click();
    // No events are processed between the click and these checks, so the busy flag, the disabled
    // button and the spinner must all be set within click() itself.
    EXPECT_TRUE(viewModel->isPerformingAction());
    EXPECT_FALSE(action->isEnabled());
    EXPECT_TRUE(emptyStateActionLook(state->effective(), *viewModel).showsSpinner);
    EXPECT_GE(action->width(), 120);
    // Qt's click() does nothing on a disabled button, so this second press is dropped and the
    // count read after the gate opens is still 1.
    action->click();
    gate->open();
    EXPECT_TRUE(Testing::waitUntil([&] { return !viewModel->isPerformingAction(); }));
    EXPECT_EQ(*runs, 1);
    EXPECT_TRUE(action->isEnabled());

    // The same model with its button title, but without an action. performAction() has to finish
    // without ever turning busy, or the spy would count a change.
    EmptyStateViewModel inert(model);
    QSignalSpy inertChanges(&inert, &KitViewModel::changed);
    startDetached(inert.performAction());
    EXPECT_EQ(inertChanges.count(), 0) << "no action: nothing runs and no spinner shows";
}

} // namespace
