#pragma once

// The gallery's interactive donut (one active segment, named in the hole,
// chosen from a row of chips, with the total and its share in a summary
// row), the domain score cards and their grid, and the sales bar chart in a
// titled panel with its total and average.

#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "ChartComponents/Gallery/GaugeModels.h"
#include "ChartComponents/Views/ChartStyle.h"
#include "ChartComponents/Views/Facilities/FacilityPanel.h"
#include "PeloxComponents/Theme/Themed.h"

class QLabel;
class QPushButton;

namespace ChartKit {
class Chart;
}

namespace ChartComponents {

class DonutRing;

class InteractiveDonutChart : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit InteractiveDonutChart(InteractiveDonutChartData data, ChartStyle style = ChartStyle::defaultStyle(),
                                   bool animationsEnabled = false, QWidget* parent = nullptr);
    const InteractiveDonutChartData& data() const { return m_data; }
    const std::optional<std::string>& selectedSegment() const { return m_selected; }
    void selectSegment(const std::string& label);
    // The chip dot colour of segment `index`: the theme's chart palette round
    // its length, else the style's two colours in turn.
    QColor paletteColor(std::size_t index) const;
    QString centerValueText() const;
    QString selectedShareText() const;

    void themeDidChange() override;

private:
    void refresh();

    InteractiveDonutChartData m_data;
    ChartStyle m_style;
    std::optional<std::string> m_selected;
    DonutRing* m_ring = nullptr;
    std::vector<QPushButton*> m_chips;
    QLabel* m_total = nullptr;
    QLabel* m_share = nullptr;
    QWidget* m_shareColumn = nullptr;
};

class DomainScoreCardView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit DomainScoreCardView(DomainScoreCardData data, ChartStyle style = ChartStyle::defaultStyle(),
                                 bool animationsEnabled = false, QWidget* parent = nullptr);
    const DomainScoreCardData& data() const { return m_data; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // The badge colour of the data's level (grey for an unknown level).
    QColor badgeColor() const;

    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DomainScoreCardData m_data;
    bool m_expanded = false;
    QLabel* m_title = nullptr;
    QLabel* m_category = nullptr;
    QLabel* m_score = nullptr;
    QLabel* m_percent = nullptr;
    QLabel* m_badge = nullptr;
    QPushButton* m_toggle = nullptr;
    QWidget* m_details = nullptr;
    QList<QLabel*> m_sectionTitles;
    QList<QLabel*> m_sectionTexts;
};

class DomainScoreGridView : public QWidget {
    Q_OBJECT

public:
    DomainScoreGridView(std::vector<DomainScoreCardData> domains, std::int64_t columns,
                        ChartStyle style = ChartStyle::defaultStyle(), QWidget* parent = nullptr);
    int columnCount() const { return m_columns; }

private:
    int m_columns = 1;
};

class SalesBarChart : public FacilityPanel {
    Q_OBJECT

public:
    explicit SalesBarChart(SalesBarChartData data, ChartStyle style = ChartStyle::defaultStyle(),
                           bool animationsEnabled = false, QWidget* parent = nullptr);
    const SalesBarChartData& data() const { return m_data; }
    ChartKit::Chart& chart() const { return *m_chart; }
    // Thirty days up to today, 100 to 250 each, made anew on every call.
    static SalesBarChartData preview();

private:
    SalesBarChartData m_data;
    ChartKit::Chart* m_chart = nullptr;
};

} // namespace ChartComponents
