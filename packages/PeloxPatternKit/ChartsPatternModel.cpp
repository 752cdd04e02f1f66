/*
 * Turns a chart's inputs and the design theme into one draw model in a single pass. No samples, or
 * samples that fail their check, end the pass early with a title, symbol and message; otherwise
 * the model is filled step by step from small rule functions that hold no state. Categories and
 * series names come first, because labels and colours are sized from them. Results also depend on
 * the application's translations and the default locale, both read during each call.
 */
#include "PeloxPatternKit/ChartsPatternModel.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignDensity;
using PeloxDesignSystem::DesignTheme;

namespace {

using namespace Symbols::Literals;

QString text(const char* source) {
    return QCoreApplication::translate("ChartsPattern", source);
}

QString fromStd(const std::string& value) {
    return QString::fromStdString(value);
}

// Keeps the first appearance of each value in sample order, so A, B, A gives A, B. The set only
// answers whether a value was seen; its own order is unspecified, hence the separate vector.
// Colours and axis positions follow this order, so reordering the samples can change both.
template <typename Field>
std::vector<std::string> distinct(std::span<const ChartSample> samples, Field field) {
    std::vector<std::string> result;
    std::unordered_set<std::string> seen;
    for (const ChartSample& sample : samples) {
        if (seen.insert(sample.*field).second) {
            result.push_back(sample.*field);
        }
    }
    return result;
}

} // namespace

namespace ChartsPatternRules {

std::vector<std::string> categories(std::span<const ChartSample> samples) {
    return distinct(samples, &ChartSample::category);
}

std::vector<std::string> seriesNames(std::span<const ChartSample> samples) {
    return distinct(samples, &ChartSample::series);
}

// The stride is count / 3 rounded up, which leaves three labels at most: 7 categories give stride
// 3 and indices 0, 3 and 6; 4 give stride 2 and indices 0 and 2. The lower bound of 1 keeps the
// step from being zero.
std::vector<std::size_t> labelledCategories(std::size_t count, bool accessibilityTextSize) {
    const std::size_t stride = accessibilityTextSize ? std::max<std::size_t>(1, (count + 2) / 3) : 1;
    std::vector<std::size_t> result;
    for (std::size_t index = 0; index < count; index += stride) {
        result.push_back(index);
    }
    return result;
}

QList<QColor> seriesColors(ChartKind kind, const DesignTheme& theme, std::size_t seriesCount) {
    const auto& palette = theme.chartPalette;
    QList<QColor> list;
    // An invalid colour is left out, so the list stays empty and the accent fallback below
    // applies.
    const auto single = [&](const QColor& color) {
        if (color.isValid()) {
            list.append(color);
        }
    };
    switch (kind) {
    case ChartKind::verticalBar:
        single(palette.bar);
        break;
    case ChartKind::averageBar:
        single(palette.neutral);
        break;
    case ChartKind::horizontalBar:
        single(palette.horizontalBar);
        break;
    case ChartKind::stackedBar:
        list = palette.stacked;
        break;
    case ChartKind::comparisonBar:
        list = palette.comparison;
        break;
    case ChartKind::trend:
    case ChartKind::comparisonTrend:
        list = palette.trend;
        break;
    case ChartKind::scatter:
        single(palette.scatter);
        break;
    }
    // This must come before the loop: the modulo there divides by the list's length.
    if (list.isEmpty()) {
        list.append(theme.accent);
    }
    QList<QColor> result;
    for (std::size_t index = 0; index < seriesCount; ++index) {
        // Colours repeat when the series outnumber them: with three colours, series 3 takes colour
        // 0 again.
        result.append(list[static_cast<qsizetype>(index % static_cast<std::size_t>(list.size()))]);
    }
    return result;
}

ChartMarkGeometry markGeometry(ChartKind kind) {
    switch (kind) {
    case ChartKind::verticalBar:
    case ChartKind::averageBar:
        return {.bandFill = 0.55, .cornerRadius = 20};
    case ChartKind::stackedBar:
        return {.bandFill = 0.55, .cornerRadius = 8};
    case ChartKind::comparisonBar:
        return {.bandFill = 0.75, .cornerRadius = 20};
    case ChartKind::horizontalBar:
        return {.bandFill = 0.5, .cornerRadius = 20};
    case ChartKind::trend:
        return {.lineWidth = 6};
    case ChartKind::comparisonTrend:
        return {.lineWidth = 4};
    case ChartKind::scatter:
        // A symbol of 120 square points.
        return {.symbolSize = std::sqrt(120.0)};
    }
    // Reached only by a value outside the enumerators; all measures are then 0.
    return {};
}

bool showsLegend(ChartKind kind) {
    return kind == ChartKind::stackedBar || kind == ChartKind::comparisonBar || kind == ChartKind::comparisonTrend;
}

// Accessibility text size decides first, so compact density does not shrink the chart then.
int chartHeight(bool accessibilityTextSize, DesignDensity density) {
    if (accessibilityTextSize) {
        return 320;
    }
    return density == DesignDensity::compact ? 220 : 250;
}

// Linear search that replaces the best sample only on a strictly smaller distance. With samples at
// 1 and 3 and a press at 2, both are 1 away and the first stays. A NaN position makes each
// comparison false, which also leaves the first sample.
std::optional<std::string> nearestCategory(std::span<const ChartSample> samples, double position) {
    if (samples.empty()) {
        return std::nullopt;
    }
    const auto distance = [&](const ChartSample& sample) { return std::abs(sample.position.value_or(0) - position); };
    const ChartSample* best = &samples.front();
    for (const ChartSample& sample : samples.subspan(1)) {
        if (distance(sample) < distance(*best)) {
            best = &sample;
        }
    }
    return best->category;
}

// Rounding gives each category half a unit on either side: 1.4 picks index 1 and -0.4 picks index
// 0. With three categories, 2.5 rounds to 3 and finds none, as does -0.5, which rounds to -1. The
// finite check is needed because NaN would pass both range comparisons and reach the cast to an
// index.
std::optional<std::string> categoryAtKey(const std::vector<std::string>& categories, double key) {
    if (!std::isfinite(key)) {
        return std::nullopt;
    }
    const double index = std::round(key);
    if (index < 0 || index >= static_cast<double>(categories.size())) {
        return std::nullopt;
    }
    return categories[static_cast<std::size_t>(index)];
}

// Rounds to thousandths first, then prints the shortest text for the result: 12.34567 becomes
// 12.346. A small negative such as -0.0004 rounds to negative zero, which is swapped for plain 0
// so that no minus sign shows. Clearing the option on a local copy turns digit grouping on without
// touching the default locale.
QString defaultNumberText(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(rounded == 0 ? 0.0 : rounded, 'f', QLocale::FloatingPointShortest);
}

} // namespace ChartsPatternRules

ChartsPatternDrawModel chartsPatternDrawModel(const ChartsPatternInputs& inputs, const DesignTheme& theme) {
    using namespace ChartsPatternRules;
    ChartsPatternDrawModel model;
    const auto samples = inputs.samples;
    if (samples.empty()) {
        model.state = ChartsPatternDrawModel::State::empty;
        model.messageTitle = text("No chart data");
        model.messageSymbol = QString::fromLatin1("chart.bar"_symbol);
        model.messageText = text("Add observations to see this chart.");
        return model;
    }
    if (const auto problem = ChartData::validationMessage(samples, inputs.kind)) {
        model.state = ChartsPatternDrawModel::State::invalid;
        model.messageTitle = text("Check chart data");
        model.messageSymbol = QString::fromLatin1("exclamationmark.triangle"_symbol);
        model.messageText = fromStd(*problem);
        return model;
    }
    model.state = ChartsPatternDrawModel::State::chart;
    model.categories = categories(samples);
    model.seriesNames = seriesNames(samples);
    model.seriesColors = seriesColors(inputs.kind, theme, model.seriesNames.size());

    // Horizontal bars keep every category label: their category axis runs
    // down the side, where the labels have room.
    const bool thinned = inputs.accessibilityTextSize && inputs.kind != ChartKind::horizontalBar;
    // One empty entry per category first, so that the indexed writes below are in range and the
    // labels stay parallel to the categories.
    for (std::size_t index = 0; index < model.categories.size(); ++index) {
        model.categoryLabels.append(QString());
    }
    for (const std::size_t index : labelledCategories(model.categories.size(), thinned)) {
        model.categoryLabels[static_cast<qsizetype>(index)] = fromStd(model.categories[index]);
    }

    model.opacities.reserve(samples.size());
    // Opacities run parallel to the samples, not the categories. The test for a missing selection
    // comes first, so the optional is read only when it holds a value.
    for (const ChartSample& sample : samples) {
        model.opacities.push_back(!inputs.selection || sample.category == *inputs.selection ? 1.0 : dimmedMarkOpacity);
    }

    model.marks = markGeometry(inputs.kind);
    model.legendVisible = showsLegend(inputs.kind);
    model.height = chartHeight(inputs.accessibilityTextSize, theme.density);
    model.axisLabelColor = inputs.increasedContrast ? theme.text : theme.secondaryText;
    model.desiredTickCount = inputs.accessibilityTextSize ? 3 : 5;

    if (inputs.kind == ChartKind::averageBar) {
        // Without a mean, the rule, its colour and both texts stay unset.
        if (const auto mean = ChartData::average(samples)) {
            model.average = mean;
            model.averageColor = theme.chartPalette.average.isValid() ? theme.chartPalette.average : theme.accent;
            // The value title is lowercased to sit inside the phrase: "Sales" gives "Average
            // sales".
            model.averageAnnotation = text("Average ") + inputs.valueTitle.toLower();
            // One fixed decimal here, unlike the summary's up to three: a mean of 12.46 shows as
            // 12.5.
            model.averageCaption = text("Average: ") + QLocale().toString(*mean, 'f', 1);
        }
    }

    if (inputs.selection) {
        QStringList pieces;
        // Each matching sample adds its own piece, in sample order, even when two share a series.
        for (const ChartSample& sample : samples) {
            if (sample.category == *inputs.selection) {
                pieces << fromStd(sample.series) + QStringLiteral(": ") + defaultNumberText(sample.value);
            }
        }
        // A selection that no sample has leaves both texts empty, although the marks above are all
        // dimmed.
        if (!pieces.isEmpty()) {
            model.selectionSummary = pieces.join(QStringLiteral(" \u00B7 "));
            model.selectionAccessibleName = fromStd(*inputs.selection) + text(", selected values");
        }
    }
    return model;
}

} // namespace PeloxPatternKit
