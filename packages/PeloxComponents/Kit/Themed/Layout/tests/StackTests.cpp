// The themed stacks: the spacing steps against two themes, absent against
// none, presets, the change-only view models, the shared corner view models
// of the depth stack, and a row that follows a theme switch.
#include "PeloxComponents/Kit/Themed/Layout/ThemedStacks.h"
#include "PeloxComponents/Kit/Themed/Layout/tests/ThemedAreaTestSupport.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using namespace ThemedAreaTests;

// The first theme has the spacings 8, 12 and 16, the second 3, 6 and 30, so compact, comfortable
// and spacious are seen to take the small, medium and large step. Custom values pass through both
// themes unchanged, even negative or very large ones, and an absent spacing stays absent instead
// of becoming 0.
TEST(ThemedStacks, SpacingStepsResolveAgainstTheThemeAndCustomKeepsItsValue) {
    const ResolvedTheme first(areaTheme(), ColorScheme::light);
    const ResolvedTheme second(otherAreaTheme(), ColorScheme::dark);
    struct Case {
        std::optional<StackSpacing> spacing;
        std::optional<double> first;
        std::optional<double> second;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {StackSpacing::none(), 0, 0},
        {StackSpacing::compact(), 8, 3},
        {StackSpacing::comfortable(), 12, 6},
        {StackSpacing::spacious(), 16, 30},
        {StackSpacing::custom(-5), -5, -5},
        {StackSpacing::custom(1e6), 1e6, 1e6},
    };
    for (const Case& sample : cases) {
        // Prints the kind of the failing case, with -1 for the absent spacing, which has none.
        SCOPED_TRACE(sample.spacing ? static_cast<int>(sample.spacing->kind) : -1);
        EXPECT_EQ(resolvedStackSpacing(sample.spacing, first), sample.first);
        EXPECT_EQ(resolvedStackSpacing(sample.spacing, second), sample.second);
    }
}

TEST(ThemedStacks, ModelsAndPresetsHoldTheirChoices) {
    EXPECT_EQ(ThemedHStackModel::default_(), (ThemedHStackModel{VerticalAlignment::center, StackSpacing::comfortable()}));
    // An absent spacing is a choice of its own and does not equal the default's comfortable step.
    EXPECT_NE(ThemedHStackModel::default_(), (ThemedHStackModel{VerticalAlignment::center, std::nullopt}));
    EXPECT_EQ(ThemedHStackModel::custom(3, VerticalAlignment::top), ThemedHStackModel::custom(3, VerticalAlignment::top));
    // For the custom kind the number does count, so 3 and 4 make different models.
    EXPECT_NE(ThemedHStackModel::custom(3), ThemedHStackModel::custom(4));
    // Equal kinds ignore the number unless the kind is custom.
    EXPECT_EQ((StackSpacing{StackSpacing::Kind::compact, 1}), (StackSpacing{StackSpacing::Kind::compact, 2}));
    EXPECT_EQ(ThemedHStackTheme::topAligned().alignment, VerticalAlignment::top);
    EXPECT_EQ(ThemedHStackTheme::noSpacing().spacingPreset, StackSpacing::none());
    EXPECT_EQ(ThemedVStackTheme::trailingAligned().alignment, HorizontalAlignment::trailing);
    // Comparing addresses shows that the preset is one lasting object, not a new value at each
    // call.
    EXPECT_EQ(&ThemedVStackTheme::compact(), &ThemedVStackTheme::compact());
    EXPECT_EQ(ThemedZStackModel::of(Alignment::bottomTrailing).alignment, Alignment::bottomTrailing);
    EXPECT_EQ(ThemedZStackModel::default_().alignment, Alignment::center);
}

TEST(ThemedStacks, EqualModelsAreStoredSilently) {
    ThemedHStackViewModel row(ThemedHStackModel::compact());
    QSignalSpy rowChanges(&row, &ThemedViewModel::changed);
    // This model is built anew, so the silence comes from comparing values and not from
    // recognising the same object.
    row.setModel(ThemedHStackModel::compact());
    EXPECT_EQ(rowChanges.count(), 0);
    row.setModel(ThemedHStackModel::spacious());
    EXPECT_EQ(rowChanges.count(), 1);
    ThemedVStackViewModel column;
    QSignalSpy columnChanges(&column, &ThemedViewModel::changed);
    // A column made without a model already holds the default, so setting the default changes
    // nothing.
    column.setModel(ThemedVStackModel::default_());
    EXPECT_EQ(columnChanges.count(), 0);
}

// The corner view models are shared by the whole process. Resetting them after each test keeps a
// changed alignment from reaching later tests, even when an assertion ended the test early.
class ThemedDepthStackTest : public ::testing::Test {
protected:
    void TearDown() override { ThemedZStackViewModel::resetShared(); }
};

TEST_F(ThemedDepthStackTest, CornerFactoriesShareOneViewModelAndResetRestoresIt) {
    QWidget root;
    ThemedZStack* first = ThemedZStack::topLeading([] { return QList<QWidget*>{new QLabel(QStringLiteral("a"))}; }, &root);
    ThemedZStack* second = ThemedZStack::topLeading([] { return QList<QWidget*>{new QLabel(QStringLiteral("b"))}; }, &root);
    // An empty builder is accepted and makes a stack without children.
    ThemedZStack* other = ThemedZStack::bottomTrailing({}, &root);
    EXPECT_EQ(first->viewModel(), second->viewModel());
    EXPECT_NE(first->viewModel(), other->viewModel());
    EXPECT_EQ(first->appliedAlignment(), Qt::AlignTop | Qt::AlignLeading);

    // The change is made through the shared accessor and not through either stack, yet both must
    // show it at once, with no event loop run in between.
    ThemedZStackViewModel::topLeading().setModel(ThemedZStackModel::of(Alignment::bottom));
    EXPECT_EQ(first->appliedAlignment(), Qt::AlignBottom | Qt::AlignHCenter);
    EXPECT_EQ(second->appliedAlignment(), Qt::AlignBottom | Qt::AlignHCenter);

    // The spy starts after the change above, so it counts only what the reset emits.
    QSignalSpy resets(&ThemedZStackViewModel::topLeading(), &ThemedViewModel::changed);
    ThemedZStackViewModel::resetShared();
    EXPECT_EQ(resets.count(), 1);
    // The first stack follows the reset without being given a new view model, so the reset
    // restores the model inside the existing object rather than replacing that object.
    EXPECT_EQ(first->appliedAlignment(), Qt::AlignTop | Qt::AlignLeading);
    // Two stacks made from a model have view models of their own.
    ThemedZStack made(ThemedZStackModel::of(Alignment::top), {});
    ThemedZStack madeToo(ThemedZStackModel::of(Alignment::top), {});
    EXPECT_NE(made.viewModel(), madeToo.viewModel());
}

TEST(ThemedStacks, ARowFollowsTheThemeAndItsModel) {
    QWidget root;
    // The theme is set on the parent before the row exists, so the row must pick it up from its
    // parent.
    setTheme(&root, areaTheme());
    auto* row = new ThemedHStack(ThemedHStackModel{VerticalAlignment::top, StackSpacing::comfortable()},
                                 [] { return QList<QWidget*>{new QLabel(QStringLiteral("one")), new QLabel(QStringLiteral("two"))}; },
                                 &root);
    // Comfortable is the medium step: 12 in this theme, and 6 after the switch below.
    EXPECT_EQ(row->appliedSpacing(), 12);
    EXPECT_EQ(row->boxLayout()->itemAt(0)->alignment(), Qt::AlignTop);
    setTheme(&root, otherAreaTheme());
    EXPECT_EQ(row->appliedSpacing(), 6);
    row->viewModel()->setModel(ThemedHStackModel::custom(7));
    // A custom gap comes from the model alone, so it is 7 whatever the theme's steps are.
    EXPECT_EQ(row->appliedSpacing(), 7);
    row->viewModel()->setModel(ThemedHStackModel{VerticalAlignment::bottom, std::nullopt});
    // Absent spacing leaves the style's default gap, not 0.
    EXPECT_GT(row->appliedSpacing(), 0);
    // None is set after the absent spacing to show that the two differ: here the gap must really
    // become 0.
    row->viewModel()->setModel(ThemedHStackModel{VerticalAlignment::bottom, StackSpacing::none()});
    EXPECT_EQ(row->appliedSpacing(), 0);
    // The alignment is held by each item of the layout, so the second label is checked as well as
    // the first one above.
    EXPECT_EQ(row->boxLayout()->itemAt(1)->alignment(), Qt::AlignBottom);
}

} // namespace
