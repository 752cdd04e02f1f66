// Rules: straight lines across the whole plot, at values (a horizontal line
// at a level or an average) or at keys (a vertical line at the time of a
// trade mark), dashed by default, each optionally labelled. Rules at values
// count towards the automatic value range, so a level is never off the plot.
// Positions that are not finite are skipped.
#pragma once

#include "ChartKit/ChartColor.h"
#include "ChartKit/Series/Series.h"

#include <QStringList>
#include <QVector>

#include <optional>
#include <span>

namespace ChartKit {

class RulePlottable;

enum class RuleAxis { key, value };

struct RuleStyle {
    // What the positions are: keys (a rule across the values) or values.
    RuleAxis axis = RuleAxis::value;
    ChartColor color = ChartColor::role(PeloxComponents::ColorRole::chartAxisLabel);
    // Pixels; the theme's reference line width when none.
    std::optional<double> width;
    // Dash and gap lengths in pixels; solid when empty.
    QVector<qreal> dashPattern = {4, 4};
};

class RuleSeries final : public Series {
public:
    // `labels` is empty or holds one text per position (plain text).
    void setData(std::span<const double> positions, const QStringList& labels = {});

private:
    friend class Chart;
    RuleSeries(Chart& chart, QString name, const RuleStyle& style);

    QList<QCPAbstractPlottable*> plottables() const override;
    void applyTheme(const PeloxComponents::ResolvedTheme& theme) override;
    std::optional<ValueRange> keyExtent() const override;
    std::optional<ValueRange> valueExtent() const override;
    void appendReadOut(double, QList<ReadOutEntry>&) const override {}

    RuleStyle m_style;
    RulePlottable* m_plottable = nullptr;
};

} // namespace ChartKit
