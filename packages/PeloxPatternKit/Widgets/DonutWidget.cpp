/*
 * Lays out the whole card in the constructor and paints the ring by hand. The slice values go
 * through donutSectors for the angles and through planDonutLegend for the number of legend rows,
 * and both results are matched to the slices by index, so their order must stay the same
 * throughout. Construction ends early in two cases: without a value only the nothing-yet view is
 * placed, and without a legend capacity the ring has the card to itself. Otherwise ring and legend
 * share a row.
 */
#include "PeloxPatternKit/Widgets/DonutWidget.h"

#include "PeloxPatternKit/Data/DonutLayout.h"
#include "PeloxPatternKit/Widgets/WidgetAvatar.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "PeloxPatternKit/Widgets/WidgetNothingYet.h"
#include "PeloxPatternKit/Widgets/WidgetTextBridge.h"
#include "PeloxPatternKit/Widgets/WrappingLabel.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <vector>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

namespace {

// The hole is 68 % of the ring's diameter; neighbouring sectors are kept
// apart by a small gap.
constexpr double holeRatio = 0.68;
// Measured in painter units along the arc; each sector gives up half of it, 0.75, at either end.
constexpr double sectorGap = 1.5;

// Pairs a sector's angles with its slice colour, so the ring can paint without access to the
// slices.
struct RingSector {
    DonutSector angles;
    QColor color;
};

// The ring with the figure in its hole, drawn at the largest square that fits.
class DonutRing : public PeloxComponents::Themed<QWidget> {
public:
    // An empty sector list is valid and makes the ring paint a plain outline instead of slices.
    DonutRing(std::vector<RingSector> sectors, QString value, QString unit, DesignTypographyRole valueRole,
              QWidget* parent)
        : Themed<QWidget>(parent), m_sectors(std::move(sectors)), m_value(std::move(value)), m_unit(std::move(unit)),
          m_valueRole(valueRole) {
        setObjectName("donutRing");
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    QSize sizeHint() const override { return {108, 108}; }
    QSize minimumSizeHint() const override { return {48, 48}; }

    bool isPlaceholder() const { return m_sectors.empty(); }

protected:
    void paintEvent(QPaintEvent*) override {
        const DesignTheme theme = PeloxDesignSystem::designTheme(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double side = std::min(width(), height());
        // Centres the square in the widget: at 200 by 120 the side is 120 and the square starts at
        // x 40, y 0.
        const QRectF square((width() - side) / 2, (height() - side) / 2, side, side);
        if (m_sectors.empty()) {
            const double line = theme.widgetMetrics().ringLineWidth;
            painter.setPen(QPen(theme.fill, line));
            // A pen strokes half its width to either side of the path, so the ellipse is inset by
            // half the line to keep the stroke inside the square.
            painter.drawEllipse(square.adjusted(line / 2, line / 2, -line / 2, -line / 2));
        } else {
            for (const RingSector& sector : m_sectors) {
                painter.fillPath(sectorPath(square, sector.angles), sector.color);
            }
        }
        paintCentre(painter, theme, square);
    }

private:
    // An annular sector clockwise from twelve o'clock, trimmed at both ends by
    // half the gap, measured along each edge so the gap is even.
    static QPainterPath sectorPath(const QRectF& square, const DonutSector& angles) {
        QPainterPath path;
        // A slice without a share yields an empty path, which fills nothing.
        if (angles.sweepDegrees <= 0) {
            return path;
        }
        const double outer = square.width() / 2;
        const double inner = outer * holeRatio;
        const QPointF centre = square.center();
        // A lone slice has no neighbour, so it is drawn as a closed ring without a gap. The path's
        // default odd-even fill leaves the inner ellipse open as the hole.
        if (angles.sweepDegrees >= 360) {
            path.addEllipse(centre, outer, outer);
            path.addEllipse(centre, inner, inner);
            return path;
        }
        // Turns half the gap into degrees at the given radius. In a 108-unit square the outer
        // radius is 54 and the trim about 0.80 degrees; the inner radius is 36.72 and the trim
        // about 1.17. The cap at half the sweep lets a very thin sector shrink to nothing instead
        // of running backwards.
        const auto trim = [&](double radius) {
            return std::min(angles.sweepDegrees / 2, sectorGap / 2 / radius * 180 / std::numbers::pi);
        };
        // Qt counts degrees counter-clockwise from three o'clock.
        const double outerStart = 90 - angles.startDegrees - trim(outer);
        // Negative sweeps run clockwise. For a sector starting at 90 degrees and sweeping 90 in
        // that 108-unit square, the outer arc starts at about -0.8 and sweeps -88.4; the inner one
        // starts at about -88.8 and sweeps back by +87.7, ending near the start.
        const double outerSweep = -(angles.sweepDegrees - 2 * trim(outer));
        const double innerStart = 90 - angles.startDegrees - angles.sweepDegrees + trim(inner);
        const double innerSweep = angles.sweepDegrees - 2 * trim(inner);
        const QRectF outerRect(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
        const QRectF innerRect(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
        path.arcMoveTo(outerRect, outerStart);
        path.arcTo(outerRect, outerStart, outerSweep);
        // arcTo joins the two arcs with a straight line, which forms the sector's far edge;
        // closing the subpath draws the near one.
        path.arcTo(innerRect, innerStart, innerSweep);
        path.closeSubpath();
        return path;
    }

    // The figure over its unit, centred in the hole, each shrinking to fit
    // (the figure down to 60 %, the unit to 80 %) before it is cut.
    void paintCentre(QPainter& painter, const DesignTheme& theme, const QRectF& square) const {
        const double width = std::max(square.width() - 24, 1.0);
        const auto fitted = [&](DesignTypographyRole role, const QString& text, double minimumScale) {
            QFont font = theme.font(role);
            const double natural = QFontMetricsF(font).horizontalAdvance(text);
            if (natural > width) {
                // With 84 units of room and a text 120 wide the ratio is 0.7: the figure is scaled
                // to 0.7, while the unit stops at 0.8 and the rest is left to the elision below.
                font.setPointSizeF(font.pointSizeF() * std::max(minimumScale, width / natural));
            }
            return font;
        };
        const QFont valueFont = fitted(m_valueRole, m_value, 0.6);
        const QFont unitFont = fitted(DesignTypographyRole::caption, m_unit, 0.8);
        const QFontMetricsF valueMetrics(valueFont);
        const QFontMetricsF unitMetrics(unitFont);
        // Uses the heights of the fonts after shrinking, so the two lines stay centred as a block
        // whatever size they end up with.
        const double height = valueMetrics.height() + unitMetrics.height();
        double y = square.center().y() - height / 2;
        const double left = square.left() + 12;
        painter.setFont(valueFont);
        painter.setPen(theme.text);
        painter.drawText(QRectF(left, y, width, valueMetrics.height()), Qt::AlignCenter,
                         valueMetrics.elidedText(m_value, Qt::ElideRight, width));
        y += valueMetrics.height();
        painter.setFont(unitFont);
        painter.setPen(theme.secondaryText);
        painter.drawText(QRectF(left, y, width, unitMetrics.height()), Qt::AlignCenter,
                         unitMetrics.elidedText(m_unit, Qt::ElideRight, width));
    }

    std::vector<RingSector> m_sectors;
    QString m_value;
    QString m_unit;
    DesignTypographyRole m_valueRole;
};

// The 8-point mark of a legend row: a dot in the slice colour, or the
// remainder row's outline in the theme's tertiary text colour.
class LegendMark : public PeloxComponents::Themed<QWidget> {
public:
    // No colour means the remainder row's outline; a colour means a filled dot.
    LegendMark(std::optional<QColor> dot, QWidget* parent) : Themed<QWidget>(parent), m_dot(std::move(dot)) {
        setFixedSize(8, 8);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_dot) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(*m_dot);
            painter.drawEllipse(QRectF(rect()));
        } else {
            painter.setPen(QPen(PeloxDesignSystem::designTheme(this).tertiaryText, 1.5));
            // The inset is half the 1.5 pen width, which keeps the outline within the 8-point
            // square.
            painter.drawEllipse(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
        }
    }

private:
    std::optional<QColor> m_dot;
};

// A person's avatar with a 2-point ring in the slice colour inside its edge.
class RingedAvatar : public WidgetAvatar {
public:
    RingedAvatar(const WidgetAvatarItem& person, double side, QColor color, QWidget* parent)
        : WidgetAvatar(person.image, person.initials, side, parent), m_color(std::move(color)) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        // The avatar is painted first so that the ring lies on top of it.
        WidgetAvatar::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_color, 2));
        const double d = side();
        const QRectF square((width() - d) / 2, (height() - d) / 2, d, d);
        // Inset by half the 2-point pen, so the outer edge of the ring meets the edge of the
        // avatar's square.
        painter.drawEllipse(square.adjusted(1, 1, -1, -1));
    }

private:
    QColor m_color;
};

// Builds one row of mark, label and value, for slices and for the remainder alike. The mark may
// arrive with another parent: adding it to the row's layout moves it under the row, which then
// owns it.
QWidget* legendRow(QWidget* mark, const QString& title, const QString& trailing, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName("donutLegendRow");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(mark, 0, Qt::AlignVCenter);
    auto* label = new WidgetLabel(title, DesignTypographyRole::body, &DesignTheme::text, row);
    label->setObjectName("donutLegendLabel");
    // The layout's 8 points between label and value are the least gap; the
    // label takes what is left over and is cut, never the value.
    layout->addWidget(label, 1);
    auto* value = new WidgetLabel(trailing, DesignTypographyRole::body, &DesignTheme::secondaryText, row);
    value->setObjectName("donutLegendValue");
    // The value keeps its full width; the label is cut instead.
    value->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(value, 0);
    return row;
}

} // namespace

// The base takes onOpen before `fields` is moved into m_fields, since bases are initialised ahead
// of members.
DonutWidget::DonutWidget(Fields fields, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, fields.onOpen, parent),
      m_fields(std::move(fields)) {
    setObjectName("donutWidget");
    const Fields& f = m_fields;
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);

    std::vector<DonutSpokenSlice> spoken;
    std::vector<double> values;
    // Every slice is spoken, including those the legend later folds away, and the label is set
    // before any early return so that each form of the card has one.
    for (const WidgetDonutSlice& slice : f.slices) {
        spoken.push_back({slice.label.toStdString(), slice.valueText.toStdString()});
        values.push_back(slice.value);
    }
    setSpokenLabel(fromUtf8(donutSpokenLabel(toUtf8(f.value), f.unit.toStdString(), spoken, toUtf8(f.context),
                                             f.emptyMessage.toStdString())));

    // Returning here also guards the later dereference of f.value when the ring is made.
    if (!f.value) {
        layout->addWidget(new WidgetNothingYet(f.unit, f.emptyMessage));
        return;
    }
    std::vector<RingSector> sectors;
    const std::vector<DonutSector> angles = donutSectors(values);
    // Sector i belongs to slice i, which is how each sector gets its colour. If there are no
    // angles, the ring receives an empty list and shows its outline.
    for (std::size_t i = 0; i < angles.size(); ++i) {
        sectors.push_back({angles[i], f.slices[static_cast<qsizetype>(i)].color});
    }
    const bool sixth = f.brick == WidgetBrick::sixth;
    // Made without a parent; it gets one when its layout becomes part of the card's.
    auto* ring = new DonutRing(std::move(sectors), *f.value, f.unit,
                               sixth ? DesignTypographyRole::title : DesignTypographyRole::headline, nullptr);
    const std::optional<std::size_t> capacity = donutLegendCapacity(f.brick);
    // No capacity means the brick has no legend, so the ring takes all the space.
    if (!capacity) {
        layout->addWidget(ring, 1);
        return;
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(f.brick == WidgetBrick::regular ? 14 : 24);
    ring->setMaximumWidth(f.brick == WidgetBrick::regular ? 108 : 150);
    row->addWidget(ring, 1);

    auto* legend = new QWidget;
    legend->setObjectName("donutLegend");
    auto* legendLayout = new QVBoxLayout(legend);
    legendLayout->setContentsMargins(0, 0, 0, 0);
    legendLayout->setSpacing(0);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(6);
    legendLayout->addLayout(rows);
    // The first plan.rows slices get rows of their own, in the caller's order; what does not fit
    // is reported as a count and a sum in plan.remainder.
    const DonutLegendPlan plan = planDonutLegend(values, *capacity);
    for (std::size_t i = 0; i < plan.rows; ++i) {
        const WidgetDonutSlice& slice = f.slices[static_cast<qsizetype>(i)];
        QWidget* mark = nullptr;
        if (slice.avatar) {
            // The avatar's size is read from the theme once, at construction, whereas the marks'
            // outline colour is looked up at each paint.
            mark = new RingedAvatar(*slice.avatar, PeloxDesignSystem::designTheme(this).widgetMetrics().inlineAvatar,
                                    slice.color, legend);
            mark->setObjectName("donutLegendAvatar");
        } else {
            mark = new LegendMark(slice.color, legend);
            mark->setObjectName("donutLegendDot");
        }
        rows->addWidget(legendRow(mark, slice.label, slice.valueText, legend));
    }
    if (plan.remainder) {
        // remainderText may be unset, and calling an empty std::function throws, so the row then
        // shows its title with an empty value.
        const QString sum = f.remainderText ? f.remainderText(plan.remainder->sum) : QString();
        auto* remainder = legendRow(new LegendMark(std::nullopt, legend),
                                    fromUtf8(donutRemainderTitle(plan.remainder->count)), sum, legend);
        // Replaces the name given by legendRow, so a search for "donutLegendRow" finds slice rows
        // only.
        remainder->setObjectName("donutLegendRemainder");
        rows->addWidget(remainder);
    }
    // The remark sits at the legend's foot, at least 6 points below the rows.
    legendLayout->addSpacing(f.context ? 6 : 0);
    // Takes the spare height, which holds the rows at the top and pushes the remark, if there is
    // one, to the bottom.
    legendLayout->addStretch(1);
    if (f.context) {
        auto* context = wrappingLabel(*f.context, DesignTypographyRole::caption,
                                      f.contextIsAlert ? &DesignTheme::danger : &DesignTheme::secondaryText, 2, legend);
        context->setObjectName("donutContext");
        legendLayout->addWidget(context);
    }
    // Against the ring's stretch of 1 this asks for two thirds of the width; once the ring reaches
    // its maximum width, the legend gets the rest.
    row->addWidget(legend, 2);
    // Only now do the ring and the legend get the card's body as their parent, because the row
    // layout had no widget until it was added here.
    layout->addLayout(row, 1);
}

} // namespace PeloxPatternKit

#include "moc_DonutWidget.cpp"
