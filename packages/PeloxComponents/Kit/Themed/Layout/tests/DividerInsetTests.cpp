// The divider, the spacer, the geometry reader and the safe-area inset:
// thickness, colour and minimum-length tables, the usable-space guards, the
// alignment projection, and the shared view models (which every test
// resets).
#include "PeloxComponents/Kit/Themed/Layout/ThemedDividerSpacer.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedGeometryReader.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedSafeAreaInset.h"
#include "PeloxComponents/Kit/Themed/Layout/tests/ThemedAreaTestSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using namespace ThemedAreaTests;

// Compares resolved metrics and colours with fixed tables, then changes a shared view model or a
// theme and reads the effect back from the widgets. Tests that change shared view models run on
// this fixture, whose TearDown puts them back, so a model changed in one test does not reach the
// next; the plain TESTs build their own view models or call free functions. The area theme
// supplies the expected colours, and a second theme with other steps shows that a value really
// comes from the theme.
class ThemedSharedLayoutTest : public ::testing::Test {
protected:
    // gtest runs this even when an ASSERT has ended the test body early. The widgets under the
    // body's local root are destroyed by then, so the resets do not have to update them.
    void TearDown() override {
        ThemedDividerViewModel::resetShared();
        ThemedSpacerViewModel::resetShared();
        ThemedGeometryReaderViewModel::resetShared();
        ThemedSafeAreaInsetViewModel::resetShared();
    }
};

// The wrappers' tests tell a look's token by its colour: the area theme's
// roles stay apart once the resolution has lifted its text colours.
TEST(ThemedAreaTheme, ItsRolesStayApartOnceResolved) {
    const ResolvedTheme theme = resolvedAreaTheme();
    const ColorRole roles[] = {ColorRole::brandPrimary,  ColorRole::brandSecondary, ColorRole::brandAccent,
                               ColorRole::success,       ColorRole::warning,        ColorRole::error,
                               ColorRole::primaryText,   ColorRole::secondaryText,  ColorRole::tertiaryText,
                               ColorRole::separator,     ColorRole::primaryBackground, ColorRole::secondaryBackground,
                               ColorRole::tertiaryBackground};
    // Both loops walk the whole list, so 13 roles give 156 comparisons and a pair is met once in
    // either order. A role is not compared with itself, as that would fail by definition.
    for (const ColorRole a : roles) {
        for (const ColorRole b : roles) {
            if (a != b) {
                EXPECT_NE(theme.color(a), theme.color(b))
                    << colorRoleName(a).toStdString() << " and " << colorRoleName(b).toStdString();
            }
        }
    }
    // The two area themes must differ in this role as well, or a widget that kept its old theme
    // could not be told from one that followed the change.
    EXPECT_NE(ResolvedTheme(otherAreaTheme(), ColorScheme::light).color(ColorRole::brandPrimary),
              theme.color(ColorRole::brandPrimary));
}

TEST(ThemedDivider, ThicknessAndColourResolve) {
    const ResolvedTheme theme = resolvedAreaTheme();
    using T = ThemedDividerModel::Thickness;
    using C = ThemedDividerModel::ColorStyle;
    // Thickness is a double: the custom 0.5 must come through unrounded, and since 0.5 has an
    // exact binary form, EXPECT_EQ can compare it without a tolerance.
    const std::pair<T, double> thicknesses[] = {
        {T::of(T::Kind::thin), 1}, {T::of(T::Kind::medium), 2}, {T::of(T::Kind::thick), 4}, {T::custom(0.5), 0.5}};
    for (const auto& [thickness, points] : thicknesses) {
        ThemedDividerViewModel viewModel({ThemedDividerModel::Orientation::horizontal, thickness, C::of(C::Kind::separator)});
        EXPECT_EQ(viewModel.thicknessValue(), points);
    }
    // Accent resolves to the brandPrimary role, not to brandAccent. The custom colour is handed
    // through whatever the theme is.
    const std::pair<C, QColor> colours[] = {{C::of(C::Kind::separator), areaSeparator},
                                            {C::of(C::Kind::primary), areaPrimaryText},
                                            {C::of(C::Kind::secondary), areaColor(ColorRole::secondaryText)},
                                            {C::of(C::Kind::accent), areaColor(ColorRole::brandPrimary)},
                                            {C::custom(Qt::magenta), QColor(Qt::magenta)}};
    for (const auto& [style, colour] : colours) {
        ThemedDividerViewModel viewModel({ThemedDividerModel::Orientation::horizontal, T::of(T::Kind::thin), style});
        EXPECT_EQ(viewModel.color(theme), colour) << static_cast<int>(style.kind);
    }
    EXPECT_EQ(ThemedDividerTheme::verticalAccent().orientation, ThemedDividerModel::Orientation::vertical);
    EXPECT_EQ(ThemedDividerTheme::thickSeparator().thickness, T::of(T::Kind::thick));
    // Both styles have the kind custom, so equality has to look at the colour as well as the kind.
    EXPECT_NE(C::custom(Qt::red), C::custom(Qt::blue));
}

TEST_F(ThemedSharedLayoutTest, StaticDividersShareTheirViewModelUntilReset) {
    QWidget root;
    QHBoxLayout row(&root);
    ThemedDivider* first = ThemedDivider::thin(&root);
    ThemedDivider* second = ThemedDivider::thin(&root);
    ThemedDivider* vertical = ThemedDivider::vertical(&root);
    row.addWidget(vertical);
    // Two calls to thin() give two widgets over one view model; the pointers are compared, not the
    // contents.
    EXPECT_EQ(first->viewModel(), second->viewModel());
    // A vertical divider stretches along its length, and its thickness of 1 becomes the width of
    // its size hint.
    EXPECT_EQ(vertical->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(vertical->sizeHint().width(), 1);

    // The change goes in through the first divider and is read through the second. Its size hint
    // must follow too, since a layout asks the hint and not the model.
    first->viewModel()->setModel(ThemedDividerModel::thick());
    EXPECT_EQ(second->viewModel()->thicknessValue(), 4);
    EXPECT_EQ(second->sizeHint().height(), 4);
    // The second divider is still alive here, so the reset has to show through a view model that a
    // widget already holds: 4 falls back to 1.
    ThemedDividerViewModel::resetShared();
    EXPECT_EQ(second->viewModel()->thicknessValue(), 1);
    // A negative thickness draws nothing and does not fail.
    ThemedDivider negative(ThemedDividerModel{ThemedDividerModel::Orientation::horizontal,
                                              ThemedDividerModel::Thickness::custom(-3), {}});
    // The explicit size gives grab() an area to paint. Without it, a null pixmap could come from
    // an empty widget and would say nothing about the painting.
    negative.resize(40, 4);
    EXPECT_FALSE(negative.grab().isNull());
}

TEST_F(ThemedSharedLayoutTest, SpacerMinimumFollowsTheStepsAndTheTheme) {
    const ResolvedTheme first(areaTheme(), ColorScheme::light);
    const ResolvedTheme second(otherAreaTheme(), ColorScheme::light);
    using V = ThemedSpacerModel::SpacingValue;
    struct Case {
        std::optional<V> minLength;
        std::optional<double> first;
        std::optional<double> second;
    };
    // No value and flexible both resolve to no minimum, which is not the same as 0: an empty
    // optional equals only another empty one. The named steps differ between the themes, for
    // example 8 against 3 for compact, while the custom 5 ignores the theme.
    const Case cases[] = {{std::nullopt, std::nullopt, std::nullopt},
                          {V::of(V::Kind::flexible), std::nullopt, std::nullopt},
                          {V::of(V::Kind::compact), 8, 3},
                          {V::of(V::Kind::comfortable), 12, 6},
                          {V::of(V::Kind::spacious), 16, 30},
                          {V::custom(5), 5, 5}};
    for (const Case& sample : cases) {
        ThemedSpacerViewModel viewModel({sample.minLength});
        EXPECT_EQ(viewModel.resolvedMinLength(first), sample.first);
        EXPECT_EQ(viewModel.resolvedMinLength(second), sample.second);
    }
    QWidget root;
    setTheme(&root, areaTheme());
    auto* row = new QHBoxLayout(&root);
    ThemedSpacer* spacer = ThemedSpacer::spacious(&root);
    row->addWidget(spacer);
    // In a horizontal row the minimum acts on the width alone: spacious is 16 in this theme and
    // the height stays 0.
    EXPECT_EQ(spacer->minimumSizeHint(), QSize(16, 0));
    EXPECT_EQ(ThemedSpacer::spacious(&root)->viewModel(), spacer->viewModel());
    // A negative minimum counts as none.
    ThemedSpacer* negative = ThemedSpacer::withMinLength(-4, &root);
    row->addWidget(negative);
    EXPECT_EQ(negative->minimumSizeHint(), QSize(0, 0));
}

TEST(ThemedGeometry, UsableSpaceNeverGoesBelowZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        ThemedGeometry geometry;
        double usableWidth;
        double usableHeight;
    };
    // QMarginsF takes left, top, right, bottom, so the first case gives 100 - 10 - 20 = 70 and 80
    // - 5 - 15 = 60. In the second, both axes come to -10 and are raised to 0. Comparisons with
    // NaN are false, so a plain "below zero" check would let the third case through.
    const Case cases[] = {
        {{QSizeF(100, 80), QMarginsF(10, 5, 20, 15)}, 70, 60},
        {{QSizeF(30, 20), QMarginsF(20, 15, 20, 15)}, 0, 0},
        {{QSizeF(nan, nan), QMarginsF()}, 0, 0},
    };
    for (const Case& sample : cases) {
        EXPECT_EQ(sample.geometry.usableWidth(), sample.usableWidth);
        EXPECT_EQ(sample.geometry.usableHeight(), sample.usableHeight);
    }
    const ThemedGeometry geometry{QSizeF(100, 50), {}};
    // 100 - 150 is raised to 0, but a negative amount is not clamped itself: taking away -10 adds
    // 10 and gives 110.
    EXPECT_EQ(geometry.availableWidth(150), 0);
    EXPECT_EQ(geometry.availableWidth(-10), 110);
    EXPECT_EQ(geometry.availableHeight(20), 30);
    EXPECT_EQ(geometry.availableHeight(nan), 0);
}

TEST_F(ThemedSharedLayoutTest, ReadersOnTheSharedModelRebuildTogether) {
    QWidget root;
    setTheme(&root, areaTheme());
    double seenSpacing = 0;
    // Both readers use this one builder, so seenSpacing holds the spacing seen by whichever reader
    // built last.
    auto build = [&seenSpacing](const ThemedGeometry& geometry, const ResolvedTheme& theme) -> QWidget* {
        seenSpacing = theme.layout().spacingMedium();
        return new QLabel(QString::number(geometry.usableWidth()));
    };
    auto* first = new ThemedGeometryReader(&ThemedGeometryReaderViewModel::withoutThemeContext(), build, &root);
    auto* second = new ThemedGeometryReader(&ThemedGeometryReaderViewModel::withoutThemeContext(), build, &root);
    // The root has no layout, so the reader keeps exactly this size, and its measured geometry can
    // be compared with it.
    first->resize(120, 60);
    root.show();
    EXPECT_EQ(first->geometry().size, QSizeF(120, 60));
    ASSERT_NE(first->content(), nullptr);
    EXPECT_EQ(seenSpacing, 12);
    // Resizing and showing may already have built the content several times. The counts are taken
    // just before the change, so only the difference matters.
    const int firstBuilds = first->builds();
    const int secondBuilds = second->builds();
    // One setModel must rebuild each reader exactly once, and at once: no events are processed
    // before the counts are read.
    ThemedGeometryReaderViewModel::withoutThemeContext().setModel(ThemedGeometryReaderModel::withThemeContext());
    EXPECT_EQ(first->builds(), firstBuilds + 1);
    EXPECT_EQ(second->builds(), secondBuilds + 1);
    // Medium spacing is 12 in the first theme and 6 in the second, so the builder must have run
    // again with the new theme.
    setTheme(&root, otherAreaTheme());
    EXPECT_EQ(seenSpacing, 6);
    ThemedGeometryReaderViewModel::resetShared();
    EXPECT_FALSE(ThemedGeometryReaderViewModel::withoutThemeContext().model().providesThemeContext);
}

TEST(ThemedSafeAreaInset, AlignmentProjectsOntoTheEdgesAxis) {
    struct Case {
        Alignment alignment;
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
    };
    using H = HorizontalAlignment;
    using V = VerticalAlignment;
    // An alignment that names one edge is centred on the other axis: top gives center
    // horizontally, leading gives center vertically.
    const Case cases[] = {
        {Alignment::topLeading, H::leading, V::top},        {Alignment::top, H::center, V::top},
        {Alignment::topTrailing, H::trailing, V::top},      {Alignment::leading, H::leading, V::center},
        {Alignment::center, H::center, V::center},          {Alignment::trailing, H::trailing, V::center},
        {Alignment::bottomLeading, H::leading, V::bottom},  {Alignment::bottom, H::center, V::bottom},
        {Alignment::bottomTrailing, H::trailing, V::bottom},
    };
    for (const Case& sample : cases) {
        EXPECT_EQ(horizontalProjection(sample.alignment), sample.horizontal) << static_cast<int>(sample.alignment);
        EXPECT_EQ(verticalProjection(sample.alignment), sample.vertical) << static_cast<int>(sample.alignment);
    }
    const ResolvedTheme theme = resolvedAreaTheme();
    using B = ThemedSafeAreaInsetTheme::BackgroundStyle;
    // Only the alpha is compared, as the red, green and blue of a fully transparent colour do not
    // show.
    EXPECT_EQ(safeAreaBarColor(B::of(B::Kind::clear), theme).alpha(), 0);
    EXPECT_EQ(safeAreaBarColor(B::of(B::Kind::primary), theme), areaPrimaryBackground);
    EXPECT_EQ(safeAreaBarColor(B::of(B::Kind::secondary), theme), areaSecondaryBackground);
    EXPECT_EQ(safeAreaBarColor(B::of(B::Kind::tertiary), theme), areaTertiaryBackground);
    EXPECT_EQ(safeAreaBarColor(ThemedSafeAreaInsetTheme::bottomBar().backgroundColor, theme), areaSecondaryBackground);
}

TEST_F(ThemedSharedLayoutTest, TheBarSitsAtTheModelsEdgeNotTheThemes) {
    QWidget root;
    setTheme(&root, areaTheme());
    auto* view = new QLabel(QStringLiteral("content"));
    auto* bar = new QLabel(QStringLiteral("bar"));
    // The theme says top; the model's bottom edge places the bar.
    ThemedSafeAreaInsetModifier* modifier = themedSafeAreaInset(
        view, Edge::bottom, Alignment::bottomTrailing, StackSpacing::compact(), ThemedSafeAreaInsetTheme::topBar(), bar, &root);
    modifier->resize(300, 200);
    root.resize(320, 220);
    root.show();
    // Lets the pending layout work finish, since the positions below are read from laid-out
    // geometry.
    QCoreApplication::processEvents();
    auto* grid = static_cast<QGridLayout*>(modifier->layout());
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    // The bar sits inside a strip widget, and it is the strip that the grid holds. Asking for the
    // bar itself would find no item.
    grid->getItemPosition(grid->indexOf(bar->parentWidget()), &row, &column, &rowSpan, &columnSpan);
    // Row 1 is below the content. Had the theme's top edge decided, the strip would be above it.
    EXPECT_EQ(row, 1);
    EXPECT_EQ(grid->spacing(), 8);
    EXPECT_GT(bar->parentWidget()->geometry().top(), view->geometry().top());
    // Position within the strip: the modifier is 300 wide, so a short label starting past 100
    // cannot be at the leading end.
    EXPECT_GT(bar->geometry().left(), 100) << "a trailing bar sits at the trailing end";

    // A modifier over a shared edge view model follows its changes.
    auto* leading = new ThemedSafeAreaInsetModifier(&ThemedSafeAreaInsetViewModel::leading(),
                                                    ThemedSafeAreaInsetTheme::default_(), new QLabel(QStringLiteral("side")),
                                                    new QLabel(QStringLiteral("main")), &root);
    // The new model moves an existing modifier's bar from the leading to the trailing edge. Column
    // 1 and spacing 0 are read without processing events, so the grid has to be updated within
    // setModel.
    ThemedSafeAreaInsetViewModel::leading().setModel({Edge::trailing, Alignment::topLeading, StackSpacing::none()});
    auto* leadingGrid = static_cast<QGridLayout*>(leading->layout());
    leadingGrid->getItemPosition(leadingGrid->indexOf(leading->bar()->parentWidget()), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(leadingGrid->spacing(), 0);
}

} // namespace
