// What the chart block draws, worked out from its inputs without a widget:
// which state shows (no data, data that fail their check, or the chart), the
// categories and series in order of first appearance, the labelled
// categories, each series' colour from the design theme's chart palette, each
// sample's opacity under the selection, the kind's mark geometry and legend,
// the fixed height, the average caption and rule annotation, and the
// selection summary. ChartsPattern hands this to the chart layer; tests read
// it directly.
//
// Rules it keeps:
// - colours come from the palette entry of the kind (bar, neutral,
//   horizontalBar, stacked, comparison, trend, scatter); an empty list is the
//   accent alone, and series i takes colour i modulo the list's length;
// - with a selection, samples of that category draw at full opacity and all
//   others at 0.45; a category no sample has dims every mark;
// - at accessibility text sizes the category axis labels every k-th category,
//   k = max(1, ceil(n / 3)), except on horizontal bars, which label them all.
//
// Shown numbers follow the user's current locale (QLocale's default).
#pragma once

#include "PeloxPatternKit/Data/ChartData.h"

#include "PeloxDesignSystem/DesignTheme.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace PeloxPatternKit {

// The opacity of a mark outside the selected category.
inline constexpr double dimmedMarkOpacity = 0.45;

struct ChartsPatternInputs {
    std::span<const ChartSample> samples;
    ChartKind kind = ChartKind::verticalBar;
    std::optional<std::string> selection;
    QString valueTitle;
    bool accessibilityTextSize = false;
    bool increasedContrast = false;
};

// The geometry of the kind's marks, in points (pixels on screen).
struct ChartMarkGeometry {
    // Part of a category band a bar (or a category's bars) fills; 0 for
    // kinds without bars.
    double bandFill = 0;
    double cornerRadius = 0;
    // Lines only.
    double lineWidth = 0;
    // Scatter points only: the symbol's width.
    double symbolSize = 0;
};

struct ChartsPatternDrawModel {
    enum class State { empty, invalid, chart };
    State state = State::empty;

    // The empty and invalid states: title, system symbol and description.
    QString messageTitle;
    QString messageSymbol;
    QString messageText;

    std::vector<std::string> categories;
    // One per category; empty where the category gets no label.
    QStringList categoryLabels;
    std::vector<std::string> seriesNames;
    QList<QColor> seriesColors;
    // Per sample, in sample order.
    std::vector<double> opacities;

    ChartMarkGeometry marks;
    bool legendVisible = false;
    double legendSpacing = 16;
    int height = 250;
    // Axis labels and the legend.
    QColor axisLabelColor;
    // Ticks the value axis (and a scatter plot's position axis) aims for.
    int desiredTickCount = 5;

    // The average-bar kind with a mean: the rule's value, its colour and
    // annotation ("Average sales"), and the caption ("Average: 12.5").
    std::optional<double> average;
    QColor averageColor;
    QString averageAnnotation;
    QString averageCaption;

    // "Calls: 4 · Puts: 6" for the selected category's samples; empty when
    // nothing is selected or no sample has the selected category.
    QString selectionSummary;
    QString selectionAccessibleName;
};

ChartsPatternDrawModel chartsPatternDrawModel(const ChartsPatternInputs& inputs,
                                              const PeloxDesignSystem::DesignTheme& theme);

namespace ChartsPatternRules {

std::vector<std::string> categories(std::span<const ChartSample> samples);
std::vector<std::string> seriesNames(std::span<const ChartSample> samples);
// The indices of the categories that get an axis label.
std::vector<std::size_t> labelledCategories(std::size_t count, bool accessibilityTextSize);
QList<QColor> seriesColors(ChartKind kind, const PeloxDesignSystem::DesignTheme& theme, std::size_t seriesCount);
ChartMarkGeometry markGeometry(ChartKind kind);
bool showsLegend(ChartKind kind);
int chartHeight(bool accessibilityTextSize, PeloxDesignSystem::DesignDensity density);
// The category whose sample lies nearest `position` (an absent position
// counts as 0); the earlier sample wins a tie; none without samples.
std::optional<std::string> nearestCategory(std::span<const ChartSample> samples, double position);
// The category at a key of a category axis (categories sit at 0, 1, 2, ...);
// none outside the bands.
std::optional<std::string> categoryAtKey(const std::vector<std::string>& categories, double key);
// A value in the locale's default number format (up to three fraction digits).
QString defaultNumberText(double value);

} // namespace ChartsPatternRules

} // namespace PeloxPatternKit
