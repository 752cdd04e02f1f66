// The further sample pages of the activity indicator, gauge, loading spinner
// and progress view: their variants, sizes, styles, label positions, labels,
// colour bands and percentages, each page over fixed sample values.
#include "PeloxComponents/Kit/Themed/Gauges/ThemedGauge.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedActivityIndicator.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedLoadingSpinner.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedProgressView.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviewSupport.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"

#include <QObject>

#include <utility>

namespace PeloxComponents::Kit {

using namespace LayoutPreviewKit;

namespace {

using IndicatorPosition = ThemedActivityIndicatorModel::LabelPosition;
using IndicatorVariant = ThemedActivityIndicatorTheme::Variant;
using IndicatorSize = ThemedActivityIndicatorTheme::Size;
using GaugeVariant = ThemedGaugeTheme::Variant;
using GaugeSize = ThemedGaugeTheme::Size;
using GaugeStyle = ThemedGaugeTheme::Style;
using SpinnerVariant = ThemedLoadingSpinnerTheme::Variant;
using SpinnerSize = ThemedLoadingSpinnerTheme::Size;
using SpinnerStyle = ThemedLoadingSpinnerTheme::Style;
using ProgressVariant = ThemedProgressViewTheme::Variant;
using ProgressSize = ThemedProgressViewTheme::Size;
using ProgressStyle = ThemedProgressViewTheme::Style;

// The linear progress samples are given room to show their bar.
constexpr int indicatorPreviewBarWidth = 320;

// Builds the sample pages for four kinds of indicator widget. One helper per kind fixes the model
// values that all samples share and leaves the varying ones as parameters, with defaults for the
// common case. The pages walk a table of names and enum values, or list their samples directly,
// then wrap them in captions and rows and hand the lot to previewPage. Tables at file scope hold
// untranslated names that caseName translates while a page is being built; tables inside a
// function are translated on the spot. A label of nullopt means the sample has none.
ThemedActivityIndicator* indicatorSample(std::optional<QString> label, IndicatorPosition position,
                                         IndicatorVariant variant, IndicatorSize size = IndicatorSize::medium) {
    return new ThemedActivityIndicator(ThemedActivityIndicatorModel{std::move(label), true, position},
                                       ThemedActivityIndicatorTheme{variant, size, std::nullopt});
}

// The scale is fixed at 0 to 100, so a value of 75 is three quarters of the gauge. progressSample
// differs: its values run from 0 to 1. The style, colour bands and min/max flag come last because
// most pages leave them at their defaults.
ThemedGauge* gaugeSample(std::optional<QString> label, double value, GaugeVariant variant, GaugeSize size = GaugeSize::medium,
                         GaugeStyle style = GaugeStyle::circular, std::vector<ThemedGaugeModel::GaugeRange> ranges = {},
                         bool showMinMax = false) {
    return new ThemedGauge(value, 0, 100, std::move(label), std::move(ranges), {variant, size, style, showMinMax});
}

// The model's values apart from the label are the same for every sample, so spinners on a page
// differ only in label, variant, size and style.
ThemedLoadingSpinner* spinnerSample(std::optional<QString> label, SpinnerVariant variant,
                                    SpinnerSize size = SpinnerSize::medium, SpinnerStyle style = SpinnerStyle::dots) {
    return new ThemedLoadingSpinner(ThemedLoadingSpinnerModel{true, std::move(label), 1.0, 8},
                                    ThemedLoadingSpinnerTheme{variant, size, style});
}

// The presence of a value picks the kind of progress: a number is measured against a total of 1.0,
// so 0.65 is 65 percent, and nullopt gives the indeterminate form. A value of 0 still counts as
// determinate, since the test is on the optional and not on the number.
ThemedProgressView* progressSample(std::optional<QString> label, std::optional<double> value, ProgressVariant variant,
                                   ProgressSize size = ProgressSize::medium, ProgressStyle style = ProgressStyle::linear,
                                   bool showPercentage = false) {
    // The label is moved in both branches, but only the chosen one is evaluated, so it is moved
    // once.
    const ThemedProgressViewModel model = value ? ThemedProgressViewModel::determinate(*value, 1.0, std::move(label))
                                                : ThemedProgressViewModel::indeterminate(std::move(label));
    auto* view = new ThemedProgressView(model, ThemedProgressViewTheme{variant, size, style, showPercentage});
    // Only the linear style gets the minimum width, including its indeterminate form. A circular
    // sample keeps the size it chooses itself.
    if (style == ProgressStyle::linear) {
        view->setMinimumWidth(indicatorPreviewBarWidth);
    }
    return view;
}

// The names are only marked for translation here, because this table is initialised before a page
// can be requested and so possibly before a translator is installed. The marked context "QObject"
// has to stay equal to the class whose tr() caseName calls, or the lookup misses and the source
// text is shown. The order of entries is the order on the page.
const std::pair<const char*, IndicatorVariant> indicatorVariantCases[] = {
    {QT_TRANSLATE_NOOP("QObject", "Primary"), IndicatorVariant::primary},
    {QT_TRANSLATE_NOOP("QObject", "Secondary"), IndicatorVariant::secondary},
    {QT_TRANSLATE_NOOP("QObject", "Accent"), IndicatorVariant::accent},
    {QT_TRANSLATE_NOOP("QObject", "Subtle"), IndicatorVariant::subtle},
};

// The gauge page uses each name twice, as the caption above the sample and as the gauge's own
// label.
const std::pair<const char*, GaugeVariant> gaugeVariantCases[] = {
    {QT_TRANSLATE_NOOP("QObject", "Primary"), GaugeVariant::primary},
    {QT_TRANSLATE_NOOP("QObject", "Secondary"), GaugeVariant::secondary},
    {QT_TRANSLATE_NOOP("QObject", "Accent"), GaugeVariant::accent},
    {QT_TRANSLATE_NOOP("QObject", "Success"), GaugeVariant::success},
    {QT_TRANSLATE_NOOP("QObject", "Warning"), GaugeVariant::warning},
    {QT_TRANSLATE_NOOP("QObject", "Error"), GaugeVariant::error},
};

// Repeats the gauge's names, but with the progress view's own enum. The two enums are separate
// types, so a variant added to one table does not appear in the other.
const std::pair<const char*, ProgressVariant> progressVariantCases[] = {
    {QT_TRANSLATE_NOOP("QObject", "Primary"), ProgressVariant::primary},
    {QT_TRANSLATE_NOOP("QObject", "Secondary"), ProgressVariant::secondary},
    {QT_TRANSLATE_NOOP("QObject", "Accent"), ProgressVariant::accent},
    {QT_TRANSLATE_NOOP("QObject", "Success"), ProgressVariant::success},
    {QT_TRANSLATE_NOOP("QObject", "Warning"), ProgressVariant::warning},
    {QT_TRANSLATE_NOOP("QObject", "Error"), ProgressVariant::error},
};

// A new variant needs an entry here to show up on the variants page, which loops over this table.
const std::pair<const char*, SpinnerVariant> spinnerVariantCases[] = {
    {QT_TRANSLATE_NOOP("QObject", "Primary"), SpinnerVariant::primary},
    {QT_TRANSLATE_NOOP("QObject", "Secondary"), SpinnerVariant::secondary},
    {QT_TRANSLATE_NOOP("QObject", "Accent"), SpinnerVariant::accent},
    {QT_TRANSLATE_NOOP("QObject", "Gradient"), SpinnerVariant::gradient},
    {QT_TRANSLATE_NOOP("QObject", "Rainbow"), SpinnerVariant::rainbow},
};

// Looks the name up when called, so the text follows the translator installed at that moment. The
// translation tools cannot collect a string from a variable, so each name passed in must be marked
// with QT_TRANSLATE_NOOP where it is written.
QString caseName(const char* name) { return QObject::tr(name); }

} // namespace

QWidget* makeThemedActivityIndicatorVariantsPreview() {
    QList<QWidget*> rows;
    for (const auto& [name, variant] : indicatorVariantCases) {
        QWidget* title = previewText(caseName(name), FontRole::body, ColorRole::secondaryText);
        // One width for all the names makes the indicators start at the same distance from the
        // row's beginning, however long the name is.
        title->setFixedWidth(100);
        rows.append(previewRow(6, {title, indicatorSample(std::nullopt, IndicatorPosition::trailing, variant)}));
    }
    return previewPage(QStringLiteral("themed-activity-indicator.variants-preview"), 24,
                       QObject::tr("Activity Indicator Variants"), rows);
}

QWidget* makeThemedActivityIndicatorSizesPreview() {
    // Translated directly, unlike the tables at file scope, because this array is built anew on
    // each call. A page already built keeps the language it was made in.
    const std::pair<QString, IndicatorSize> sizes[] = {
        {QObject::tr("Small"), IndicatorSize::small},
        {QObject::tr("Medium"), IndicatorSize::medium},
        {QObject::tr("Large"), IndicatorSize::large},
    };
    QList<QWidget*> blocks;
    for (const auto& [caption, size] : sizes) {
        blocks.append(captionedSample(caption,
                                      indicatorSample(std::nullopt, IndicatorPosition::trailing, IndicatorVariant::primary, size),
                                      12));
    }
    // The page has no title and a single child, the row, so its own spacing is 0 and the gap of 40
    // between the sizes belongs to the row.
    return previewPage(QStringLiteral("themed-activity-indicator.sizes-preview"), 0, {}, {previewRow(40, blocks)});
}

QWidget* makeThemedActivityIndicatorLabelPositionsPreview() {
    const std::pair<QString, IndicatorPosition> positions[] = {
        {QObject::tr("Leading"), IndicatorPosition::leading},
        {QObject::tr("Trailing"), IndicatorPosition::trailing},
        {QObject::tr("Top"), IndicatorPosition::top},
        {QObject::tr("Bottom"), IndicatorPosition::bottom},
    };
    QList<QWidget*> blocks;
    for (const auto& [caption, position] : positions) {
        // The caption names the position, while "Loading" is the indicator's own label. The label
        // is the same in all four samples, so only its place changes.
        blocks.append(captionedSample(caption, indicatorSample(QObject::tr("Loading"), position, IndicatorVariant::primary), 8));
    }
    return previewPage(QStringLiteral("themed-activity-indicator.label-positions-preview"), 24, QObject::tr("Label Positions"),
                       blocks);
}

// The samples need no captions, since each carries its own label. The first two differ in text
// alone; the last two also switch to the accent and subtle variants.
QWidget* makeThemedActivityIndicatorLabelsPreview() {
    return previewPage(
        QStringLiteral("themed-activity-indicator.labels-preview"), 24, QObject::tr("With Labels"),
        {indicatorSample(QObject::tr("Loading data..."), IndicatorPosition::trailing, IndicatorVariant::primary),
         indicatorSample(QObject::tr("Processing request..."), IndicatorPosition::trailing, IndicatorVariant::primary),
         indicatorSample(QObject::tr("Loading..."), IndicatorPosition::trailing, IndicatorVariant::accent),
         indicatorSample(QObject::tr("Processing..."), IndicatorPosition::trailing, IndicatorVariant::subtle)});
}

QWidget* makeThemedGaugeVariantsPreview() {
    QList<QWidget*> blocks;
    for (const auto& [name, variant] : gaugeVariantCases) {
        // All six gauges show 75 on the 0 to 100 scale, so the variant is the only visible
        // difference besides the text.
        blocks.append(captionedSample(caseName(name), gaugeSample(caseName(name), 75, variant), 4, Qt::AlignLeft));
    }
    return previewPage(QStringLiteral("themed-gauge.variants-preview"), 16, QObject::tr("Gauge Variants"), blocks);
}

QWidget* makeThemedGaugeSizesPreview() {
    const std::pair<QString, GaugeSize> sizes[] = {
        {QObject::tr("Small"), GaugeSize::small},
        {QObject::tr("Medium"), GaugeSize::medium},
        {QObject::tr("Large"), GaugeSize::large},
    };
    QList<QWidget*> blocks;
    for (const auto& [caption, size] : sizes) {
        // The gauges have no label of their own, so the size is named just once, in the caption.
        blocks.append(captionedSample(caption, gaugeSample(std::nullopt, 60, GaugeVariant::primary, size), 6));
    }
    return previewPage(QStringLiteral("themed-gauge.sizes-preview"), 0, {}, {previewRow(30, blocks)});
}

QWidget* makeThemedGaugeStylesPreview() {
    // Built ahead of the page so that its minimum width can be set before it is handed over. The
    // other two gauges need no such step and are created in place.
    QWidget* upright = gaugeSample(QObject::tr("Linear Vertical"), 70, GaugeVariant::primary, GaugeSize::medium,
                                   GaugeStyle::linearVertical);
    // At least 100 wide; wider where its title and value need the room.
    upright->setMinimumWidth(100);
    return previewPage(QStringLiteral("themed-gauge.styles-preview"), 30, QObject::tr("Gauge Styles"),
                       {gaugeSample(QObject::tr("Circular"), 70, GaugeVariant::primary),
                        gaugeSample(QObject::tr("Linear Horizontal"), 70, GaugeVariant::primary, GaugeSize::medium,
                                    GaugeStyle::linearHorizontal),
                        previewRow(6, {upright})});
}

QWidget* makeThemedGaugeColorRangesPreview() {
    QList<QWidget*> gauges;
    // The values are spread over the scale so that the bands can be compared at a low, a middle
    // and a high reading.
    for (const double value : {25.0, 50.0, 85.0}) {
        // Only the bands are taken from the ready-made model; value, limits and theme still come
        // from gaugeSample. The bands therefore have to be on the helper's 0 to 100 scale. This is
        // also the page that turns the min/max flag on.
        gauges.append(gaugeSample(std::nullopt, value, GaugeVariant::primary, GaugeSize::medium, GaugeStyle::circular,
                                  ThemedGaugeModel::withColorRanges(value).ranges, true));
    }
    return previewPage(QStringLiteral("themed-gauge.color-ranges-preview"), 20, QObject::tr("With Color Ranges"), gauges);
}

QWidget* makeThemedLoadingSpinnerVariantsPreview() {
    QList<QWidget*> blocks;
    for (const auto& [name, variant] : spinnerVariantCases) {
        // Size and style stay at the helper's defaults, so every variant is shown as medium dots.
        blocks.append(captionedSample(caseName(name), spinnerSample(std::nullopt, variant), 8));
    }
    return previewPage(QStringLiteral("themed-loading-spinner.variants-preview"), 30, QObject::tr("Loading Spinner Variants"),
                       blocks);
}

QWidget* makeThemedLoadingSpinnerSizesPreview() {
    const std::pair<QString, SpinnerSize> sizes[] = {
        {QObject::tr("Small"), SpinnerSize::small},
        {QObject::tr("Medium"), SpinnerSize::medium},
        {QObject::tr("Large"), SpinnerSize::large},
        {QObject::tr("Extra Large"), SpinnerSize::extraLarge},
    };
    QList<QWidget*> blocks;
    for (const auto& [caption, size] : sizes) {
        // The style is left at dots for all four sizes; the styles have a page of their own.
        blocks.append(captionedSample(caption, spinnerSample(std::nullopt, SpinnerVariant::primary, size), 12));
    }
    return previewPage(QStringLiteral("themed-loading-spinner.sizes-preview"), 0, {}, {previewRow(40, blocks)});
}

QWidget* makeThemedLoadingSpinnerStylesPreview() {
    const std::pair<QString, SpinnerStyle> styles[] = {
        {QObject::tr("Dots"), SpinnerStyle::dots},
        {QObject::tr("Circle"), SpinnerStyle::circle},
        {QObject::tr("Bars"), SpinnerStyle::bars},
    };
    QList<QWidget*> blocks;
    for (const auto& [caption, style] : styles) {
        // The size is spelled out although it equals the default, because the style comes after it
        // in the parameter list.
        blocks.append(
            captionedSample(caption, spinnerSample(std::nullopt, SpinnerVariant::primary, SpinnerSize::medium, style), 8));
    }
    return previewPage(QStringLiteral("themed-loading-spinner.styles-preview"), 40, QObject::tr("Loading Spinner Styles"),
                       blocks);
}

// Combines settings that the other spinner pages vary one at a time: the rainbow variant with the
// default dots, the gradient variant with the circle style, and the large size with bars.
QWidget* makeThemedLoadingSpinnerSpecialEffectsPreview() {
    return previewPage(
        QStringLiteral("themed-loading-spinner.special-effects-preview"), 40, QObject::tr("Special Effects"),
        {captionedSample(QObject::tr("Rainbow Dots"), spinnerSample(std::nullopt, SpinnerVariant::rainbow), 8),
         captionedSample(QObject::tr("Gradient Circle"),
                         spinnerSample(std::nullopt, SpinnerVariant::gradient, SpinnerSize::medium, SpinnerStyle::circle), 8),
         captionedSample(QObject::tr("Large Bars"),
                         spinnerSample(std::nullopt, SpinnerVariant::primary, SpinnerSize::large, SpinnerStyle::bars), 8)});
}

// Each spinner carries its own label, so no captions are added. The variants differ as well, which
// shows a label beside the primary, gradient and rainbow forms.
QWidget* makeThemedLoadingSpinnerLabelsPreview() {
    return previewPage(QStringLiteral("themed-loading-spinner.labels-preview"), 40, QObject::tr("With Labels"),
                       {spinnerSample(QObject::tr("Loading data..."), SpinnerVariant::primary),
                        spinnerSample(QObject::tr("Processing request..."), SpinnerVariant::gradient),
                        spinnerSample(QObject::tr("Syncing files..."), SpinnerVariant::rainbow)});
}

QWidget* makeThemedProgressViewVariantsPreview() {
    QList<QWidget*> blocks;
    for (const auto& [name, variant] : progressVariantCases) {
        // 0.65 is measured against a total of 1.0, so each bar is 65 percent full. The bars are
        // linear by default and so get the minimum width of 320. The name appears only in the
        // caption here, not as a label too as on the gauge page.
        blocks.append(captionedSample(caseName(name), progressSample(std::nullopt, 0.65, variant), 4, Qt::AlignLeft));
    }
    return previewPage(QStringLiteral("themed-progress-view.variants-preview"), 16, QObject::tr("Progress View Variants"),
                       blocks);
}

// The size is named by each view's own label. The value rises with the size, from 0.3 to 0.6 to
// 0.9, so the bars differ in fill as well as in size.
QWidget* makeThemedProgressViewSizesPreview() {
    return previewPage(QStringLiteral("themed-progress-view.sizes-preview"), 20, QObject::tr("Progress View Sizes"),
                       {progressSample(QObject::tr("Small"), 0.3, ProgressVariant::primary, ProgressSize::small),
                        progressSample(QObject::tr("Medium"), 0.6, ProgressVariant::primary, ProgressSize::medium),
                        progressSample(QObject::tr("Large"), 0.9, ProgressVariant::primary, ProgressSize::large)});
}

// The third sample passes nullopt as its value, which selects the indeterminate model. It keeps
// the default linear style and so gets the bar's minimum width; the circular sample does not. The
// first two share the value 0.7, so they differ in style alone.
QWidget* makeThemedProgressViewStylesPreview() {
    return previewPage(
        QStringLiteral("themed-progress-view.styles-preview"), 20, QObject::tr("Progress View Styles"),
        {progressSample(QObject::tr("Linear"), 0.7, ProgressVariant::primary),
         progressSample(QObject::tr("Circular"), 0.7, ProgressVariant::primary, ProgressSize::medium, ProgressStyle::circular),
         progressSample(QObject::tr("Indeterminate"), std::nullopt, ProgressVariant::primary)});
}

// The percentage flag is the helper's last parameter, so size and style are written out at their
// default values to reach it. With a total of 1.0 the two samples stand at 25 and 75 percent, the
// second in the success variant.
QWidget* makeThemedProgressViewPercentagesPreview() {
    return previewPage(QStringLiteral("themed-progress-view.percentages-preview"), 20, QObject::tr("With Percentage"),
                       {progressSample(QObject::tr("Uploading"), 0.25, ProgressVariant::primary, ProgressSize::medium,
                                       ProgressStyle::linear, true),
                        progressSample(QObject::tr("Processing"), 0.75, ProgressVariant::success, ProgressSize::medium,
                                       ProgressStyle::linear, true)});
}

} // namespace PeloxComponents::Kit
