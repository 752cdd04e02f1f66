#pragma once

// The card every facility panel is laid out in: the title in the theme's
// headline font, an optional picker of segments beside it, an optional note
// line under the content, and the content across the full width, padded by
// the theme's medium spacing on a rounded card of its secondary background.
// Also the colours of breakdown categories: a category takes the chart
// palette entry of its position in the breakdown's domain, so it keeps its
// colour in every chart; values outside the domain follow after it.

#include <QLabel>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>
#include <QWidget>

#include "ChartComponents/Facilities/FacilityRecord.h"
#include "ChartComponents/Views/ChartStyle.h"
#include "ChartKit/ChartColor.h"
#include "PeloxComponents/Theme/Themed.h"

class QVBoxLayout;

namespace ChartKit {
class Chart;
}
namespace PeloxDesignSystem {
class SegmentedTabBar;
}

namespace ChartComponents {

class FacilityPanel : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    FacilityPanel(const QString& title, QWidget* parent = nullptr);

    // Puts `content` under the title; the panel owns it.
    void setContent(QWidget* content);
    // Segments beside the title; segmentChosen() reports the chosen index.
    PeloxDesignSystem::SegmentedTabBar* addSegments(const QStringList& segments, const QString& objectName);
    // A line under the content in the secondary text colour; hidden when empty.
    void setNote(const QString& note);
    QString note() const;
    // The title's colour; the theme's primary text colour when none.
    void setTitleColor(std::optional<ChartKit::ChartColor> color);

    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QLabel* m_note = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_header = nullptr;
    std::optional<ChartKit::ChartColor> m_titleColor;
};

// The ground a panel's chart stands on: a rounded rectangle of the style's
// background colour and corner radius, filling the frame, with the chart
// laid over it edge to edge.
class FacilityChartFrame : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    FacilityChartFrame(QWidget* chart, ChartKit::ChartColor background, double cornerRadius, QWidget* parent = nullptr);
    const ChartKit::ChartColor& background() const { return m_background; }
    double cornerRadius() const { return m_cornerRadius; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartKit::ChartColor m_background;
    double m_cornerRadius = 0;
};

// A line of text under or over a chart in the theme's footnote font and
// secondary text colour: axis titles, legends of colour scales.
class FacilityCaption : public PeloxComponents::Themed<QLabel> {
    Q_OBJECT

public:
    explicit FacilityCaption(const QString& text, QWidget* parent = nullptr);
    void themeDidChange() override;
};

// The legend of a breakdown: a square of each value's colour before its
// name, wrapping onto more lines where the row is narrow (nothing is cut).
class BreakdownLegend : public PeloxComponents::Themed<QLabel> {
    Q_OBJECT

public:
    BreakdownLegend(BreakdownCategory category, std::vector<std::string> values, QWidget* parent = nullptr);
    const std::vector<std::string>& values() const { return m_values; }
    void themeDidChange() override;

private:
    BreakdownCategory m_category;
    std::vector<std::string> m_values;
};

// Axis labels and titles in the style's text colour (the theme's caption
// font), grid lines in its secondary colour at 0.3 and ticks in it.
void applyChartStyleLook(ChartKit::Chart& chart, const ChartStyle& style, const PeloxComponents::ResolvedTheme& theme);

// The colour of a breakdown value: its place in the domain's palette, or a
// place after the domain for values it does not list.
ChartKit::ChartColor breakdownColor(BreakdownCategory category, const std::string& value);

// The value's text for the user: one fraction digit at most ("180", "2.5").
QString facilityNumber(double value, int maximumFractionDigits = 1);

} // namespace ChartComponents
