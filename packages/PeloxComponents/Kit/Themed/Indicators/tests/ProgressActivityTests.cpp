// The progress view's percentage and its guards (a total of 0, values that
// are not numbers), its looks and in-place signalling; the activity
// indicator's looks and signalling.
#include "PeloxComponents/Kit/Themed/Indicators/ThemedActivityIndicator.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedProgressView.h"
#include "PeloxComponents/Kit/Themed/Layout/tests/ThemedAreaTestSupport.h"

#include <QSignalSpy>

#include <limits>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using namespace ThemedAreaTests;

// Runs the division through ordinary, out-of-range and undefined inputs. An absent result is
// expected wherever no whole number can be given, so a caller can tell "no percentage" from 0.
TEST(ThemedProgressView, PercentageTruncatesAndGuardsWhatIsNoNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::optional<double> value;
        double total;
        std::optional<qint64> percentage;
    };
    // 0.999 gives 99.9 and must truncate to 99, so 100% never appears early through rounding. 1.5
    // and -0.25 show that nothing is clamped. 3 / 0 is infinite, 0 / 0 is NaN, and 1e300 / 1e-300
    // overflows to infinity although both operands are finite.
    const Case cases[] = {
        {0.42, 1, 42},   {0.999, 1, 99},        {1.5, 1, 150},        {-0.25, 1, -25},      {0, 1, 0},
        {3, 0, std::nullopt}, {0, 0, std::nullopt}, {nan, 1, std::nullopt}, {1e300, 1e-300, std::nullopt},
        {std::nullopt, 1, std::nullopt},
    };
    for (const Case& sample : cases) {
        const auto model = ThemedProgressViewModel::make(sample.value, sample.total);
        // An absent value prints as -1 in the failure message; no case has -1 as its real value.
        EXPECT_EQ(model.percentage(), sample.percentage) << sample.value.value_or(-1) << "/" << sample.total;
    }
    // The fraction has its own finiteness check, separate from the percentage's, so it is tested
    // on its own.
    EXPECT_FALSE(ThemedProgressViewModel::make(3.0, 0).fractionCompleted());
    EXPECT_TRUE(ThemedProgressViewModel::make(std::nullopt).isIndeterminate);
    EXPECT_FALSE(ThemedProgressViewModel::make(0.5).isIndeterminate);
}

// The percentage is the fixed "%lld%" pattern: plain digits with no
// grouping, whatever the user's locale.
TEST(ThemedProgressView, ThePercentageReadsPlainDigits) {
    const ResolvedTheme theme = resolvedAreaTheme();
    struct Case {
        double value;
        double total;
        const char* shown;
    };
    // 12.345 becomes 1234.5 and loses its half. 25000 gives seven digits, long enough for a
    // grouping separator to show up if the number were formatted for a locale.
    const Case cases[] = {
        {0.42, 1, "42%"}, {1.5, 1, "150%"}, {-0.25, 1, "-25%"}, {12.345, 1, "1234%"}, {25000, 1, "2500000%"},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.shown);
        const auto look = themedProgressViewLook(theme, ThemedProgressViewTheme::withPercentage(),
                                                 ThemedProgressViewModel::determinate(sample.value, sample.total,
                                                                                      QStringLiteral("Upload")));
        // The look holds an optional, so a missing percentage also fails this comparison.
        EXPECT_EQ(look.percentage, QString::fromLatin1(sample.shown));
    }
}

// Checks the look as plain data, without building a widget: first which parts appear, then the
// tint for each variant, then the fonts of a large theme.
TEST(ThemedProgressView, CaptionRowFormAndTintFollowTheModelAndTheme) {
    const ResolvedTheme theme = resolvedAreaTheme();
    using Form = ThemedProgressViewLook::Form;
    // No label: no caption row, so no percentage either.
    auto look = themedProgressViewLook(theme, ThemedProgressViewTheme::withPercentage(), ThemedProgressViewModel::progress(0.5));
    EXPECT_FALSE(look.caption);
    EXPECT_FALSE(look.percentage);
    EXPECT_EQ(look.form, Form::determinate);
    // 0.5 is exact in binary, so an exact comparison is sound.
    EXPECT_EQ(look.fraction, 0.5);
    // A total of 0 shows no percentage and an empty bar, and does not fail.
    look = themedProgressViewLook(theme, ThemedProgressViewTheme::withPercentage(),
                                  ThemedProgressViewModel::determinate(3, 0, QStringLiteral("Upload")));
    EXPECT_FALSE(look.percentage);
    EXPECT_EQ(look.fraction, 0);
    // Not indeterminate and no value: only the caption row.
    ThemedProgressViewModel bare = ThemedProgressViewModel::determinate(0, 1, QStringLiteral("Bare"));
    // The factories don't produce this state themselves: the flag stays false while the value is
    // taken away by hand.
    bare.value.reset();
    EXPECT_EQ(themedProgressViewLook(theme, ThemedProgressViewTheme::default_(), bare).form, Form::none);

    struct Tint {
        ThemedProgressViewTheme::Variant variant;
        QColor colour;
    };
    using V = ThemedProgressViewTheme::Variant;
    // The expected colours come from the test support's own lookup rather than the look function,
    // so two swapped cases in the switch would be caught.
    for (const Tint& sample : {Tint{V::primary, areaColor(ColorRole::brandPrimary)}, Tint{V::secondary, areaColor(ColorRole::brandSecondary)}, Tint{V::accent, areaColor(ColorRole::brandAccent)},
                               Tint{V::success, areaColor(ColorRole::success)}, Tint{V::warning, areaColor(ColorRole::warning)}, Tint{V::error, areaColor(ColorRole::error)}}) {
        ThemedProgressViewTheme choice;
        choice.variant = sample.variant;
        EXPECT_EQ(themedProgressViewLook(theme, choice, ThemedProgressViewModel::progress(0.1)).tint, sample.colour);
    }
    const auto large = themedProgressViewLook(theme, ThemedProgressViewTheme::largeCircular(),
                                              ThemedProgressViewModel::indeterminate(QStringLiteral("Wait")));
    EXPECT_TRUE(large.circular);
    EXPECT_EQ(large.captionFont, theme.font(FontRole::headline));
    // The percentage font is filled in although this preset shows no percentage; the fonts depend
    // on size alone.
    EXPECT_EQ(large.percentageFont, theme.font(FontRole::body));
}

// Covers both ways of changing a model: setModel compares first and stays silent on an equal
// model, while the in-place calls signal each time. The flag set at construction must outlast them
// all.
TEST(ThemedProgressView, InPlaceOperationsSignalOnceAndKeepTheForm) {
    ThemedProgressViewViewModel viewModel(ThemedProgressViewModel::indeterminate(QStringLiteral("Sync")));
    QSignalSpy changes(&viewModel, &ThemedViewModel::changed);
    viewModel.setModel(ThemedProgressViewModel::indeterminate(QStringLiteral("Sync")));
    EXPECT_EQ(changes.count(), 0);
    viewModel.updateValue(0.4);
    EXPECT_EQ(changes.count(), 1);
    // Still drawn indeterminate, but the caption row shows the percentage.
    const auto look = themedProgressViewLook(resolvedAreaTheme(), ThemedProgressViewTheme::withPercentage(), viewModel.model());
    EXPECT_EQ(look.form, ThemedProgressViewLook::Form::indeterminate);
    EXPECT_EQ(look.percentage, QStringLiteral("40%"));
    viewModel.reset();
    // An assertion rather than an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(viewModel.model().value);
    EXPECT_EQ(*viewModel.model().value, 0);
    viewModel.reset();  // nothing changes, it still signals
    viewModel.updateTotal(4);
    // The total was just raised to 4, so completing must store 4, not 1, and 4 / 4 reads 100.
    viewModel.complete();
    EXPECT_EQ(viewModel.model().value, 4.0);
    EXPECT_EQ(viewModel.model().percentage(), 100);
    // One signal each for updateValue, two resets, updateTotal and complete; the silent setModel
    // adds none.
    EXPECT_EQ(changes.count(), 5);
    EXPECT_TRUE(viewModel.model().isIndeterminate);
}

// Checks the activity indicator's look as data: how the label position becomes an axis and an
// order, then tint, scale, font and gap.
TEST(ThemedActivityIndicator, LooksFollowVariantSizeAndPosition) {
    const ResolvedTheme theme = resolvedAreaTheme();
    using Position = ThemedActivityIndicatorModel::LabelPosition;
    struct Arrangement {
        Position position;
        bool horizontal;
        bool indicatorFirst;
    };
    // Leading and top put the indicator first, trailing and bottom put it last; only the first and
    // third lie side by side and stacked respectively with it in front.
    for (const Arrangement& sample : {Arrangement{Position::leading, true, true}, Arrangement{Position::trailing, true, false},
                                      Arrangement{Position::top, false, true}, Arrangement{Position::bottom, false, false}}) {
        const auto look = themedActivityIndicatorLook(theme, ThemedActivityIndicatorTheme::default_(),
                                                      {QStringLiteral("Busy"), true, sample.position});
        EXPECT_EQ(look.horizontal, sample.horizontal) << static_cast<int>(sample.position);
        EXPECT_EQ(look.indicatorFirst, sample.indicatorFirst) << static_cast<int>(sample.position);
    }
    const auto accent = themedActivityIndicatorLook(theme, ThemedActivityIndicatorTheme::accent(),
                                                    ThemedActivityIndicatorModel::default_());
    // rgb() ignores opacity, so the colour and the 80% alpha need separate checks. The alpha gets
    // a tolerance because QColor stores channels as integers.
    EXPECT_EQ(accent.tint.rgb(), areaColor(ColorRole::brandPrimary).rgb());
    EXPECT_NEAR(accent.tint.alphaF(), 0.8, 0.01);
    EXPECT_EQ(themedActivityIndicatorLook(theme, ThemedActivityIndicatorTheme::subtle(), {}).tint, areaColor(ColorRole::secondaryText));
    const auto large = themedActivityIndicatorLook(theme, ThemedActivityIndicatorTheme::large(), {});
    EXPECT_EQ(large.scale, 1.5);
    EXPECT_EQ(large.labelFont, theme.font(FontRole::headline));
    EXPECT_EQ(themedActivityIndicatorLook(theme, ThemedActivityIndicatorTheme::default_(), {}).gap, 12);
    EXPECT_EQ(themedActivityIndicatorLook(theme, ThemedActivityIndicatorTheme::spacious(), {}).gap, 16);
    ThemedActivityIndicatorTheme tight = ThemedActivityIndicatorTheme::default_();
    tight.labelSpacing = 0;
    // A spacing of 0 must be taken as given and not replaced by the usual 12.
    EXPECT_EQ(themedActivityIndicatorLook(theme, tight, {}).gap, 0);
    // The second field is the animating flag; with it off the look is invisible even though a
    // label is present.
    EXPECT_FALSE(themedActivityIndicatorLook(theme, tight, {QStringLiteral("x"), false, Position::leading}).visible);
}

// Uses a real widget, since the point is that its size hint follows the view model. The theme is
// set on the parent before the indicator is created as its child.
TEST(ThemedActivityIndicator, StoppingHidesItAndInPlaceChangesSignalOnce) {
    QWidget root;
    setTheme(&root, areaTheme());
    auto* indicator = new ThemedActivityIndicator(ThemedActivityIndicatorModel::loading(),
                                                  ThemedActivityIndicatorTheme::default_(), &root);
    ThemedActivityIndicatorViewModel* viewModel = indicator->viewModel();
    QSignalSpy changes(viewModel, &ThemedViewModel::changed);
    const QSize shown = indicator->sizeHint();
    EXPECT_GT(shown.width(), 20);
    viewModel->stopAnimating();
    // A stopped indicator asks for no space at all, label included, and starting it again must
    // restore exactly the earlier size.
    EXPECT_EQ(indicator->sizeHint(), QSize(0, 0));
    viewModel->startAnimating();
    EXPECT_EQ(indicator->sizeHint(), shown);
    viewModel->updatePosition(ThemedActivityIndicatorModel::LabelPosition::trailing);  // unchanged
    viewModel->updateLabel(QString());
    // Stop, start, position and label make four signals, the unchanged position counted too.
    EXPECT_EQ(changes.count(), 4);
    // An empty label is still laid out: the gap stays.
    EXPECT_GE(indicator->sizeHint().width(), 20 + 12);
    // Handing the model back to its own view model is an equal assignment and must not signal.
    viewModel->setModel(viewModel->model());
    EXPECT_EQ(changes.count(), 4);
}

} // namespace
