// A row of labelled figures in the widget stat-row style (caption label over a
// headline value): a distribution's legend, each label led by an 8-point dot in
// its segment's colour, or a score card's supporting figures.
#pragma once

#include "PeloxPatternKit/Data/WidgetStatItem.h"
#include "PeloxPatternKit/Widgets/WidgetSegment.h"

#include <QWidget>

#include <vector>

namespace PeloxPatternKit {

class WidgetLegend : public QWidget {
    Q_OBJECT

public:
    explicit WidgetLegend(const std::vector<WidgetSegment>& segments, QWidget* parent = nullptr);
    explicit WidgetLegend(const std::vector<WidgetStatItem>& stats, QWidget* parent = nullptr);

private:
    void addItem(const QString& label, const QString& value, std::optional<QColor> dot);
};

} // namespace PeloxPatternKit
