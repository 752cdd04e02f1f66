// The chart block: one of the eight chart kinds drawn from a set of
// observations through the chart layer, with the kind's title as the plot's
// accessible name. Observations that do not suit the kind are not drawn: the
// block shows "Check chart data" with the check's message in their place,
// and "No chart data" when there is nothing to draw. Bars with average add a
// rule at the mean and the caption "Average: 12.5" under the chart.
//
// The user picks a category by pressing or dragging on the plot (a scatter
// plot picks the category of the point nearest the pressed position); the
// pick stays when the button is released. Marks of other categories dim to
// 0.45 and the selected category's values are listed under the chart. The
// caller may set or clear the selection too; samples or a kind that no
// longer have the selected category clear it.
//
// Colours, fonts and the chart's height come from the design theme in force
// (its chart palette, density and text size), and follow its changes.
// What it draws is chartsPatternDrawModel() (ChartsPatternModel.h).
#pragma once

#include "PeloxPatternKit/ChartsPatternModel.h"
#include "PeloxPatternKit/Data/ChartData.h"

#include "PeloxDesignSystem/DesignThemed.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QVBoxLayout;

namespace ChartKit {
class BarSeries;
class Chart;
class LineSeries;
class PointSeries;
}

namespace PeloxDesignSystem {
class DesignLabel;
}

namespace PeloxPatternKit {

class EmptyStateView;

class ChartsPattern : public PeloxDesignSystem::DesignThemed<QWidget> {
    Q_OBJECT

public:
    ChartsPattern(std::vector<ChartSample> samples, ChartKind kind, std::optional<std::string> selection,
                  QString valueTitle, QWidget* parent = nullptr);
    // No samples yet, the value titled "Value".
    explicit ChartsPattern(ChartKind kind, QWidget* parent = nullptr);

    // Replacing the samples clears a selection they no longer have.
    void setSamples(std::vector<ChartSample> samples);
    const std::vector<ChartSample>& samples() const { return m_samples; }
    // A new kind forgets the scatter position and clears a selection the
    // samples do not have.
    void setKind(ChartKind kind);
    ChartKind kind() const { return m_kind; }
    void setValueTitle(QString valueTitle);
    const QString& valueTitle() const { return m_valueTitle; }

    const std::optional<std::string>& selection() const { return m_selection; }
    void setSelection(std::optional<std::string> selection);
    // The position last picked on a scatter plot.
    std::optional<double> scatterSelection() const { return m_scatterSelection; }

    // What the block draws now.
    ChartsPatternDrawModel drawModel() const;
    // The title of the state shown in place of the chart; empty while the chart shows.
    QString message() const;
    ChartKit::Chart* chart() const { return m_chart; }

    void designThemeDidChange() override;

signals:
    void selectionChanged();

private:
    void keySelected(double key);
    // Clears a selected category the samples do not have; true when it did.
    bool clearMissingSelection();
    void rebuild();
    void applySelection(const ChartsPatternDrawModel& model);
    void showTexts(const ChartsPatternDrawModel& model);

    std::vector<ChartSample> m_samples;
    ChartKind m_kind;
    QString m_valueTitle;
    std::optional<std::string> m_selection;
    std::optional<double> m_scatterSelection;

    QVBoxLayout* m_layout;
    EmptyStateView* m_message = nullptr;
    ChartKit::Chart* m_chart = nullptr;
    PeloxDesignSystem::DesignLabel* m_caption;
    PeloxDesignSystem::DesignLabel* m_summary;
    // The series of the chart built last, fed again when the selection
    // changes: bars (one per series), lines with the selected category's
    // points on top, or scatter points at full and at dimmed opacity.
    std::vector<ChartKit::BarSeries*> m_bars;
    std::vector<ChartKit::LineSeries*> m_lines;
    std::vector<ChartKit::PointSeries*> m_focus;
    std::vector<ChartKit::PointSeries*> m_dimmed;
};

} // namespace PeloxPatternKit
