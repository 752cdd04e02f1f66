/*
 * Draws facilities as discs over an outline on a chart whose two axes are projected map
 * coordinates, and marks the one nearest the pointer. The constructor projects every data point
 * once into m_positions, which stays index for index with m_data.dataPoints, so a selected index
 * serves both. Pointer signals go to selectAt(), which passes a changed selection on to
 * showSelection() to update the mark and the label. placeLabel() converts the map position to
 * pixels and so runs again after each resize.
 */
#include "ChartComponents/Views/Facilities/ThematicMap.h"

#include "ChartComponents/Views/Facilities/FacilityDataset.h"
#include "ChartKit/Chart.h"

#include <QLabel>
#include <QTimer>

namespace ChartComponents {

using ChartKit::ChartColor;
using PeloxComponents::ColorRole;

const ThematicMapData& ThematicMapData::preview() {
    static const ThematicMapData data{facilityDataset(), BreakdownCategory::technology};
    return data;
}

QString mapSelectionLabel(const ChartDataPoint& point) {
    return QStringLiteral("%1 (%2) %3 MW")
        .arg(QString::fromStdString(point.name), QString::fromStdString(point.state), facilityNumber(point.capacityDC));
}

ThematicMap::ThematicMap(ThematicMapData data, ChartStyle style, QWidget* parent)
    : FacilityPanel(tr("Facilities by %1").arg(QString::fromUtf8(breakdownDescription(data.breakdownField).data())),
                    parent),
      m_data(std::move(data)), m_style(style) {
    setObjectName(QStringLiteral("thematicMap"));
    m_chart = new ChartKit::Chart(this);
    m_chart->setObjectName(QStringLiteral("thematicMapChart"));
    m_chart->setMinimumHeight(300);
    // Keys and values are map coordinates here, not quantities a reader could use, so both axes go
    // without labels and grid lines.
    m_chart->setNumericKeys({.gridLines = false, .visible = false});
    m_chart->setValueAxis({.gridLines = false, .visible = false});
    // The outline's extent, with room for the largest discs.
    m_chart->setKeyRange(ChartKit::ValueRange{-0.345, 0.335});
    m_chart->setValueRange(ChartKit::ValueRange{-0.585, -0.195});
    m_chart->setPointerTracking(true);

    // The vertices are plotted unconverted, so they must be in the same coordinates that
    // mapProjection() gives the facilities.
    std::vector<QPointF> border;
    border.reserve(mapOutline().size());
    for (const auto& vertex : mapOutline()) border.emplace_back(vertex.position.x, vertex.position.y);
    auto& outline = m_chart->addPath({}, {.color = ChartColor::role(ColorRole::secondaryText), .width = 1});
    outline.setShownInLegend(false);
    outline.setPoints(std::move(border));

    QList<ChartColor> palette;
    for (std::size_t i = 0; i < breakdownDomain(m_data.breakdownField).size() + 7; ++i) {
        palette.append(ChartColor::series(static_cast<int>(i), 0.8));
    }
    auto& facilities = m_chart->addBubbles(tr("Facilities"), {.colors = palette});
    std::vector<ChartKit::Bubble> bubbles;
    bubbles.reserve(m_data.dataPoints.size());
    m_positions.reserve(m_data.dataPoints.size());
    // Positions are pushed for every point, without skipping any, since selectAt() returns an
    // index into them that showSelection() also uses on dataPoints.
    for (const ChartDataPoint& point : m_data.dataPoints) {
        const MapPosition at = mapProjection(point);
        m_positions.push_back(at);
        const int index = breakdownDomainIndex(m_data.breakdownField, breakdownValue(point, m_data.breakdownField));
        // The last field picks the palette entry. With a domain of four values, a listed one uses
        // its index 0 to 3 and an unlisted one, whose index is negative, uses 4.
        bubbles.push_back({at.x, at.y, mapSymbolArea(point.capacityDC),
                           index >= 0 ? index : static_cast<int>(breakdownDomain(m_data.breakdownField).size())});
    }
    facilities.setBubbles(std::move(bubbles));
    // The mark has a series of its own, so a new selection replaces one bubble and leaves the
    // facility discs alone.
    m_selection = &m_chart->addBubbles({}, {.colors = {ChartColor::role(ColorRole::primaryText)}});
    m_selection->setShownInLegend(false);
    setContent(m_chart);

    // The selected facility's name above its dot: dark text on light in the
    // light scheme is reversed in the dark one (white dot, black text).
    m_label = new QLabel(m_chart);
    m_label->setObjectName(QStringLiteral("thematicMapLabel"));
    // The label is a child of the chart and sits close to the pointer; without this it would take
    // mouse events the chart needs for tracking.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setMargin(4);
    m_label->hide();
    connect(m_chart, &ChartKit::Chart::pointerAt, this, [this](double x, double y) { selectAt(x, y); });
    connect(m_chart, &ChartKit::Chart::pointerLeft, this, [this] { selectAt(std::nullopt, std::nullopt); });
    showSelection();
}

void ThematicMap::selectAt(std::optional<double> x, std::optional<double> y) {
    const auto nearest = nearestFacility(m_positions, x, y);
    // The pointer reports many positions near one facility; stopping here avoids setting the text
    // and the bubbles again for each.
    if (nearest == m_selected) return;
    m_selected = nearest;
    showSelection();
}

void ThematicMap::showSelection() {
    std::vector<ChartKit::Bubble> mark;
    if (m_selected) {
        const MapPosition at = m_positions[*m_selected];
        mark.push_back({at.x, at.y, 50, 0});
        m_label->setText(mapSelectionLabel(m_data.dataPoints[*m_selected]));
    }
    setNote(tr("Point at a facility to see its name and capacity."));
    m_label->setVisible(m_selected.has_value());
    // With nothing selected the list is empty, which removes the previous mark.
    m_selection->setBubbles(std::move(mark));
    placeLabel();
}

void ThematicMap::placeLabel() {
    if (!m_selected || m_label == nullptr) return;
    const MapPosition at = m_positions[*m_selected];
    const QPointF dot = m_chart->pixelAt(at.x, at.y);
    // The width and height used below must be those of the new text, so the label is resized
    // before it is placed.
    m_label->adjustSize();
    // Above the dot and centred on it, moved inside the chart when it would overflow.
    const int x = std::clamp(static_cast<int>(dot.x()) - m_label->width() / 2, 0,
                             std::max(0, m_chart->width() - m_label->width()));
    // With the dot at y = 20 and a label 24 high, 20 - 24 - 6 = -10 is raised to 0. The inner max
    // keeps the upper bound from going below 0 when the label is larger than the chart, as
    // std::clamp needs ordered bounds.
    const int y = std::clamp(static_cast<int>(dot.y()) - m_label->height() - 6, 0,
                             std::max(0, m_chart->height() - m_label->height()));
    m_label->move(x, y);
    m_label->raise();
}

void ThematicMap::resizeEvent(QResizeEvent* event) {
    FacilityPanel::resizeEvent(event);
    // The chart lays out after this panel; place the label once it has.
    QTimer::singleShot(0, this, &ThematicMap::placeLabel);
}

void ThematicMap::themeDidChange() {
    FacilityPanel::themeDidChange();
    if (m_label == nullptr) return;
    // The label reverses the scheme to stand out from the map: white on translucent black in the
    // light scheme, black on translucent white in the dark one.
    const bool dark = theme().colorScheme() == PeloxComponents::ColorScheme::dark;
    m_label->setStyleSheet(dark ? QStringLiteral("QLabel { color: black; background: rgba(255, 255, 255, 200); border-radius: 4px; }")
                                : QStringLiteral("QLabel { color: white; background: rgba(0, 0, 0, 170); border-radius: 4px; }"));
}

} // namespace ChartComponents

#include "moc_ThematicMap.cpp"
