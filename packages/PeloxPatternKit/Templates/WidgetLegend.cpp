/*
 * Lays out label and value pairs side by side in one horizontal row. Both constructors first
 * install the row layout and then feed their entries through the same helper, which adds a
 * coloured dot when it is given a colour. Segments pass one and stats do not, so this is the one
 * visible difference between the two forms.
 */
#include "PeloxPatternKit/Templates/WidgetLegend.h"

#include "PeloxPatternKit/Templates/TemplateLayout.h"

#include "PeloxDesignSystem/WidgetGauges.h"

#include <QPainter>

namespace PeloxPatternKit {

namespace {

// The segment's colour as a small disc beside its label.
class LegendDot : public QWidget {
public:
    explicit LegendDot(QColor color) : m_color(std::move(color)) { setFixedSize(8, 8); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawEllipse(QRectF(rect()));
    }

private:
    QColor m_color;
};

} // namespace

WidgetLegend::WidgetLegend(const std::vector<WidgetSegment>& segments, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("widgetLegend"));
    TemplateLayout::row(12, this);
    for (const auto& segment : segments) {
        addItem(segment.label, segment.displayValue(), segment.color);
    }
}

WidgetLegend::WidgetLegend(const std::vector<WidgetStatItem>& stats, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("widgetStats"));
    TemplateLayout::row(12, this);
    for (const auto& stat : stats) {
        addItem(QString::fromStdString(stat.label), QString::fromStdString(stat.value), std::nullopt);
    }
}

// Needs the row layout to be installed already, because the cast at the end is unchecked and
// expects a QHBoxLayout.
void WidgetLegend::addItem(const QString& label, const QString& value, std::optional<QColor> dot) {
    auto* item = TemplateLayout::row(4);
    if (dot) {
        // Beside the caption line, which tops the item.
        item->addWidget(new LegendDot(*dot), 0, Qt::AlignTop);
    }
    auto* stat = new PeloxDesignSystem::WidgetStatRow(label, value);
    // Label and value are joined into one accessible name, so "Done" with "3" gives "Done 3".
    stat->setAccessibleName(label + QLatin1Char(' ') + value);
    item->addWidget(stat, 1);
    // Equal stretch factors share the spare width evenly between items.
    static_cast<QHBoxLayout*>(layout())->addLayout(item, 1);
}

} // namespace PeloxPatternKit

#include "moc_WidgetLegend.cpp"
