/*
 * Shows samples as a bar, line or scatter chart above an average caption and a selection summary,
 * or puts a message in the chart's place. The setters store their input, and drawModel turns it,
 * together with theme, text size and contrast, into a model that the drawing follows. New samples,
 * kind, value title or theme go through rebuild, which makes a new chart; a new selection goes
 * through applySelection and showTexts on the chart that is there. A press on the chart returns
 * through keySelected to setSelection. The stored series pointers belong to the current chart and
 * end with it.
 */
#include "PeloxPatternKit/ChartsPattern.h"

#include "PeloxPatternKit/AccessibilityTextSize.h"
#include "PeloxPatternKit/Data/ChartSeries.h"
#include "PeloxPatternKit/EmptyStateView.h"

#include "ChartKit/Chart.h"
#include "ChartKit/Series/BarSeries.h"
#include "ChartKit/Series/LineSeries.h"
#include "ChartKit/Series/PointSeries.h"
#include "ChartKit/Series/RuleSeries.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxDesignSystem/DesignLabel.h"

#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace PeloxPatternKit {

using ChartKit::ChartColor;
using PeloxDesignSystem::DesignLabel;
using PeloxDesignSystem::DesignTypographyRole;

namespace {

// A string_view need not end in a null character, so its size is passed along.
QString kindTitle(ChartKind kind) {
    const std::string_view name = title(kind);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later. The last return covers values outside the enum.
bool isBarKind(ChartKind kind) {
    switch (kind) {
    case ChartKind::verticalBar:
    case ChartKind::averageBar:
    case ChartKind::horizontalBar:
    case ChartKind::stackedBar:
    case ChartKind::comparisonBar:
        return true;
    case ChartKind::trend:
    case ChartKind::comparisonTrend:
    case ChartKind::scatter:
        return false;
    }
    return false;
}

} // namespace

// rebuild comes last because it inserts into the layout and writes to both labels. A selection
// given here is kept as it is, without a look at whether the samples contain it.
ChartsPattern::ChartsPattern(std::vector<ChartSample> samples, ChartKind kind, std::optional<std::string> selection,
                             QString valueTitle, QWidget* parent)
    : DesignThemed(parent), m_samples(std::move(samples)), m_kind(kind), m_valueTitle(std::move(valueTitle)),
      m_selection(std::move(selection)), m_layout(new QVBoxLayout(this)),
      m_caption(new DesignLabel({}, DesignTypographyRole::caption, DesignLabel::Tone::secondary, this)),
      m_summary(new DesignLabel({}, DesignTypographyRole::body, DesignLabel::Tone::text, this)) {
    setObjectName(QStringLiteral("chartsPattern"));
    setAccessibleName(kindTitle(kind));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_caption->setObjectName(QStringLiteral("chart-average"));
    m_summary->setObjectName(QStringLiteral("chart-selection"));
    m_layout->addWidget(m_caption);
    m_layout->addWidget(m_summary);
    // Takes up spare height below the texts, so that they stay close to the chart.
    m_layout->addStretch();
    rebuild();
}

ChartsPattern::ChartsPattern(ChartKind kind, QWidget* parent)
    : ChartsPattern({}, kind, std::nullopt, tr("Value"), parent) {}

// The signal is sent after the rebuild, so a listener that reads the pattern finds the new chart
// and the cleared selection together. It is sent only when the new samples have lost the selected
// category.
void ChartsPattern::setSamples(std::vector<ChartSample> samples) {
    m_samples = std::move(samples);
    const bool cleared = clearMissingSelection();
    rebuild();
    if (cleared) {
        emit selectionChanged();
    }
}

void ChartsPattern::setKind(ChartKind kind) {
    if (kind == m_kind) {
        return;
    }
    m_kind = kind;
    // A scatter key is a position on a numeric axis. It has no meaning for the other kinds, whose
    // keys are category indices.
    m_scatterSelection.reset();
    setAccessibleName(kindTitle(kind));
    const bool cleared = clearMissingSelection();
    rebuild();
    if (cleared) {
        emit selectionChanged();
    }
}

// The title is part of the model and of the average rule's name, so the chart is made again.
void ChartsPattern::setValueTitle(QString valueTitle) {
    if (valueTitle == m_valueTitle) {
        return;
    }
    m_valueTitle = std::move(valueTitle);
    rebuild();
}

// Keeps the chart and refills its series, which also makes this fit to run while the chart is
// still handling a press. The early return stops a repeated choice from sending another signal.
// When a message stands in for the chart, just the texts are updated.
void ChartsPattern::setSelection(std::optional<std::string> selection) {
    if (selection == m_selection) {
        return;
    }
    m_selection = std::move(selection);
    const ChartsPatternDrawModel model = drawModel();
    if (model.state == ChartsPatternDrawModel::State::chart && m_chart != nullptr) {
        applySelection(model);
    }
    showTexts(model);
    emit selectionChanged();
}

// Drops a selection whose category is no longer among the samples and tells whether it did. It
// sends no signal itself; the callers do that once they have rebuilt.
bool ChartsPattern::clearMissingSelection() {
    if (!m_selection) {
        return false;
    }
    const auto known = ChartsPatternRules::categories(m_samples);
    if (std::find(known.begin(), known.end(), *m_selection) != known.end()) {
        return false;
    }
    m_selection.reset();
    return true;
}

// Builds the model afresh on each call from the members and from the theme, text size and contrast
// in force at that moment, so there is no stored copy to keep up to date.
ChartsPatternDrawModel ChartsPattern::drawModel() const {
    ChartsPatternInputs inputs;
    inputs.samples = m_samples;
    inputs.kind = m_kind;
    inputs.selection = m_selection;
    inputs.valueTitle = m_valueTitle;
    inputs.accessibilityTextSize = usesAccessibilityTextSize(this);
    inputs.increasedContrast = PeloxComponents::themeManager(this).increaseContrast();
    return chartsPatternDrawModel(inputs, currentDesignTheme());
}

QString ChartsPattern::message() const {
    return m_message != nullptr ? m_message->title() : QString();
}

// Colours, font and height are given to the chart when it is made, so a theme change needs a new
// one. A larger text size arrives this way too, as it is part of the theme.
void ChartsPattern::designThemeDidChange() {
    rebuild();
    DesignThemed::designThemeDidChange();
}

// For scatter the key is a position along the numeric axis and the nearest category is taken. For
// the other kinds category i sits at key i, so a press at key 2 means the third category.
void ChartsPattern::keySelected(double key) {
    if (m_kind == ChartKind::scatter) {
        m_scatterSelection = key;
        setSelection(ChartsPatternRules::nearestCategory(m_samples, key));
        return;
    }
    // Outside every category band nothing is picked and the selection stays.
    if (auto category = ChartsPatternRules::categoryAtKey(ChartsPatternRules::categories(m_samples), key)) {
        setSelection(std::move(category));
    }
}

// Replaces whatever is shown with a new chart or message. The order matters: the old chart and its
// series pointers go first, then the series are created, and applySelection fills them at the end.
void ChartsPattern::rebuild() {
    const ChartsPatternDrawModel model = drawModel();
    // A chart's series live as long as the chart, so new data get a new
    // chart. The old one may be the sender of the press being handled.
    if (m_chart != nullptr) {
        // deleteLater leaves the old chart alive until the event loop runs, so it is taken out of
        // the layout and hidden now; otherwise it would show beside the new one.
        m_layout->removeWidget(m_chart);
        m_chart->hide();
        m_chart->deleteLater();
        m_chart = nullptr;
    }
    // These point into the old chart and must be gone before applySelection loops over them again.
    m_bars.clear();
    m_lines.clear();
    m_focus.clear();
    m_dimmed.clear();
    if (m_message != nullptr) {
        // No signal of the message is connected here, so it can be deleted at once. Deleting it
        // also removes it from the layout.
        delete m_message;
        m_message = nullptr;
    }

    if (model.state != ChartsPatternDrawModel::State::chart) {
        m_message = new EmptyStateView(model.messageTitle, model.messageSymbol, model.messageText, nullptr, this);
        m_message->setObjectName(QStringLiteral("chartMessage"));
        // Index 0 puts the message above the texts, where the chart would be, and the stretch of 1
        // lets it take spare height.
        m_layout->insertWidget(0, m_message, 1);
        showTexts(model);
        return;
    }

    const PeloxDesignSystem::DesignTheme theme = currentDesignTheme();
    auto* chart = new ChartKit::Chart(this);
    m_chart = chart;
    chart->setObjectName(QStringLiteral("chart-plot"));
    chart->setAccessibleName(kindTitle(m_kind));
    chart->setFixedHeight(model.height);
    chart->setTextLook(ChartKit::ChartTextLook{.font = theme.font(DesignTypographyRole::caption),
                                               .color = ChartColor::exact(model.axisLabelColor),
                                               .ruleLabelColor = ChartColor::exact(theme.text),
                                               .legendSpacing = model.legendSpacing});
    const ChartKit::NumericAxisOptions numbers{
        .desiredTickCount = model.desiredTickCount, .gridLines = false, .marks = false,
        .side = ChartKit::AxisSide::trailing};
    // Scatter has numbers on both axes. The other kinds have one key for each category label, in
    // the order of the model's categories.
    if (m_kind == ChartKind::scatter) {
        chart->setNumericKeys({.desiredTickCount = model.desiredTickCount, .gridLines = false, .marks = false});
        chart->setValueAxis(numbers);
    } else {
        chart->setCategoryKeys({.labels = model.categoryLabels, .gridLines = false, .marks = false});
        if (m_kind == ChartKind::horizontalBar) {
            // The bars lie on their side, so the value axis moves from the trailing to the leading
            // side.
            chart->setOrientation(ChartKit::ChartOrientation::horizontal);
            chart->setValueAxis({.desiredTickCount = model.desiredTickCount, .gridLines = false, .marks = false,
                                 .side = ChartKit::AxisSide::leading});
        } else {
            chart->setValueAxis(numbers);
        }
    }
    if (isBarKind(m_kind)) {
        // A bar's length stands for its value, so the range has to start from zero. Lines and
        // points may use a narrower range.
        chart->setValueRangeIncludesZero(true);
        chart->setBarFill(model.marks.bandFill);
        chart->setBarMode(m_kind == ChartKind::stackedBar ? ChartKit::BarMode::stacked : ChartKit::BarMode::grouped);
    }
    chart->setLegend(model.legendVisible ? ChartKit::LegendPlacement::belowLeading : ChartKit::LegendPlacement::hidden);

    // Each pass adds the marks of one series, so the vectors stay in step with seriesNames: entry
    // i of m_bars, m_lines, m_dimmed or m_focus belongs to series i. applySelection depends on
    // this.
    for (std::size_t index = 0; index < model.seriesNames.size(); ++index) {
        const QString name = QString::fromStdString(model.seriesNames[index]);
        const QColor color = model.seriesColors[static_cast<qsizetype>(index)];
        switch (m_kind) {
        case ChartKind::trend:
        case ChartKind::comparisonTrend: {
            m_lines.push_back(&chart->addLine(name, {.color = ChartColor::exact(color),
                                                     .width = model.marks.lineWidth,
                                                     .interpolation = ChartKit::Interpolation::monotone,
                                                     .marker = ChartKit::MarkerShape::circle}));
            // Starts empty and receives points once something is selected. It has no name and
            // stays out of the legend, where the line already stands for the series.
            auto& focus = chart->addPoints({}, {.color = ChartColor::exact(color)});
            focus.setShownInLegend(false);
            m_focus.push_back(&focus);
            break;
        }
        case ChartKind::scatter: {
            // Each series gets two sets of points, one faded and one full, and applySelection puts
            // each sample in one of them. The faded set is left out of the legend so that the name
            // does not appear twice.
            auto& dimmed = chart->addPoints(name, {.color = ChartColor::exact(color, dimmedMarkOpacity),
                                                   .size = model.marks.symbolSize});
            auto& focus = chart->addPoints(name, {.color = ChartColor::exact(color), .size = model.marks.symbolSize});
            dimmed.setShownInLegend(false);
            m_dimmed.push_back(&dimmed);
            m_focus.push_back(&focus);
            break;
        }
        default:
            // Colour 0 is full and colour 1 is dimmed; applySelection picks between them for each
            // bar by index.
            m_bars.push_back(&chart->addBars(
                name, {.colors = {ChartColor::exact(color), ChartColor::exact(color, dimmedMarkOpacity)},
                       .cornerRadius = model.marks.cornerRadius}));
            break;
        }
    }
    // The average is a rule at a single value with its own label, so it needs no entry in the
    // legend.
    if (model.average) {
        const double at[] = {*model.average};
        auto& rule = chart->addRules(tr("Average %1").arg(m_valueTitle),
                                     {.color = ChartColor::exact(model.averageColor), .width = 3, .dashPattern = {}});
        rule.setShownInLegend(false);
        rule.setData(at, {model.averageAnnotation});
    }
    if (m_kind == ChartKind::scatter) {
        // 12 points stay free at both ends of each axis, so the end points
        // keep their whole symbol.
        chart->setValueMargin(0);
        chart->setPlotPadding(12);
    }
    chart->setKeySelection(true);
    // Each new chart needs its own connection; the old one ends with the chart that sent it.
    connect(chart, &ChartKit::Chart::keySelected, this, &ChartsPattern::keySelected);
    m_layout->insertWidget(0, chart);
    // The series have no data up to this point, so this call is needed even when nothing is
    // selected.
    applySelection(model);
    showTexts(model);
}

// Fills the current chart's series and sets what is dimmed. The model must come from the present
// samples and kind, because the series vectors, names, categories and opacities are matched by
// index.
void ChartsPattern::applySelection(const ChartsPatternDrawModel& model) {
    const ChartSeriesSet set = buildChartSeries(m_samples, m_kind);
    std::unordered_map<std::string, std::size_t> categoryIndex;
    for (std::size_t index = 0; index < model.categories.size(); ++index) {
        categoryIndex.emplace(model.categories[index], index);
    }
    std::unordered_map<std::string, std::size_t> seriesIndex;
    for (std::size_t index = 0; index < model.seriesNames.size(); ++index) {
        seriesIndex.emplace(model.seriesNames[index], index);
    }
    // The keys are 0, 1, 2 and so on, one for each category, and match the labels given to the
    // category axis.
    std::vector<double> keys(model.categories.size());
    for (std::size_t index = 0; index < keys.size(); ++index) {
        keys[index] = static_cast<double>(index);
    }
    // Each series' opacity per category, from the samples' own opacities.
    std::vector<std::vector<double>> opacity(model.seriesNames.size(), std::vector<double>(keys.size(), 1.0));
    // The table starts at 1.0, so a series with no sample in a category counts as full there. If
    // two samples share a series and a category, the later one decides. at() throws if a sample's
    // series or category is not in the model.
    for (std::size_t sample = 0; sample < m_samples.size(); ++sample) {
        opacity[seriesIndex.at(m_samples[sample].series)][categoryIndex.at(m_samples[sample].category)] =
            model.opacities[sample];
    }
    // NaN marks a place without a value, so a series can keep the same keys and leave points out.
    const double missing = std::numeric_limits<double>::quiet_NaN();

    for (std::size_t series = 0; series < m_bars.size(); ++series) {
        // With three categories and the second selected, opacities of below 1, 1 and below 1 give
        // the colour indices 1, 0, 1.
        std::vector<int> colours(keys.size(), 0);
        for (std::size_t category = 0; category < keys.size(); ++category) {
            colours[category] = opacity[series][category] < 1 ? 1 : 0;
        }
        m_bars[series]->setData(keys, set.series[series].values, colours);
    }
    for (std::size_t series = 0; series < m_lines.size(); ++series) {
        const QColor color = model.seriesColors[static_cast<qsizetype>(series)];
        // A line runs through every category, so with a selection the whole
        // line dims and the selected category's points stand out on top.
        m_lines[series]->setStyle({.color = ChartColor::exact(color, m_selection ? dimmedMarkOpacity : 1.0),
                                   .width = model.marks.lineWidth,
                                   .interpolation = ChartKit::Interpolation::monotone,
                                   .marker = ChartKit::MarkerShape::circle});
        m_lines[series]->setData(keys, set.series[series].values);
        std::vector<double> focus(keys.size(), missing);
        for (std::size_t category = 0; category < keys.size(); ++category) {
            // The selection is tested as well as the opacity: with nothing selected the opacities
            // can be 1 throughout, and points would then be put over the whole line.
            if (m_selection && opacity[series][category] >= 1) {
                focus[category] = set.series[series].values[category];
            }
        }
        m_focus[series]->setData(keys, focus);
    }
    if (m_kind == ChartKind::scatter) {
        // Scatter works by sample and not by category, since each sample has its own position. A
        // full sample of 5 followed by a dimmed one of 8 gives the full set 5, NaN and the dimmed
        // set NaN, 8, both on the same keys.
        std::vector<std::vector<double>> keysOf(m_focus.size()), fullOf(m_focus.size()), dimOf(m_focus.size());
        for (std::size_t sample = 0; sample < m_samples.size(); ++sample) {
            const ChartSample& s = m_samples[sample];
            const std::size_t series = seriesIndex.at(s.series);
            // A sample without a position is placed at 0.
            keysOf[series].push_back(s.position.value_or(0));
            const bool full = model.opacities[sample] >= 1;
            fullOf[series].push_back(full ? s.value : missing);
            dimOf[series].push_back(full ? missing : s.value);
        }
        for (std::size_t series = 0; series < m_focus.size(); ++series) {
            m_dimmed[series]->setData(keysOf[series], dimOf[series]);
            m_focus[series]->setData(keysOf[series], fullOf[series]);
        }
    }
}

// An empty text hides its label, so it takes no room in the layout. The summary has a separate
// accessible name, so its visible text is passed on as the description.
void ChartsPattern::showTexts(const ChartsPatternDrawModel& model) {
    m_caption->setText(model.averageCaption);
    m_caption->setAccessibleName(model.averageCaption);
    m_caption->setVisible(!model.averageCaption.isEmpty());
    m_summary->setText(model.selectionSummary);
    m_summary->setAccessibleName(model.selectionAccessibleName);
    m_summary->setAccessibleDescription(model.selectionSummary);
    m_summary->setVisible(!model.selectionSummary.isEmpty());
}

} // namespace PeloxPatternKit

#include "moc_ChartsPattern.cpp"
