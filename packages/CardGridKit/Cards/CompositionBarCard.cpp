/*
 * Builds a card whose bar and legend are two views of the same segment list, tied together only by
 * segment index. The constructor lays out header, total, bar and legend once, while the bar and
 * the swatches are small widgets that paint themselves. Both look up their colour in
 * compositionColor with the theme of the moment of painting, so a segment and its swatch agree as
 * long as they are given the same index. The bar also measures its segments again on each paint,
 * from its current width.
 */
#include "CardGridKit/Cards/FinanceCards.h"

#include "CardGridKit/Cards/CardFontRoles.h"
#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Cards/Models/CardText.h"
#include "CardGridKit/Views/QtNumberLocale.h"

#include "ChartKit/Marks/ArcMarks.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace CardGridCards {

// Wraps the position round the palette by remainder: with five colours, position 7 gives index 2.
// Two segments a whole palette length apart therefore share a colour.
QColor compositionColor(std::size_t position, const PeloxComponents::ResolvedTheme& theme) {
    const auto& palette = theme.chartPalette();
    // Has to come before the remainder below, which would divide by zero on an empty palette.
    if (palette.isEmpty()) {
        return theme.color(ColorRole::brandPrimary);
    }
    return palette[static_cast<qsizetype>(position % static_cast<std::size_t>(palette.size()))];
}

namespace {

class CompositionSegments final : public PeloxComponents::Themed<QWidget> {
public:
    explicit CompositionSegments(CompositionBarData data) : m_data(std::move(data)) {
        setObjectName(QStringLiteral("compositionBar"));
        setFixedHeight(12);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {200, 12}; }
    QSize minimumSizeHint() const override { return {20, 12}; }

protected:
    // Turns segment widths into the fractions that paintPartsBar takes, in two passes. The first
    // divides by the widget's width and adds up the row; the second rescales to the row, which may
    // be narrower. For widths 100 and 60 with a gap of 4 in a widget 200 wide, the row is 164 and
    // the fractions 0.5, 0.02 and 0.3 become about 0.61, 0.02 and 0.37, which fill the frame.
    void paintEvent(QPaintEvent*) override {
        if (m_data.segments.empty()) {
            return;
        }
        QPainter painter(this);
        const auto widths = Composition::segmentWidths(m_data, width());
        std::vector<ChartKit::BarPart> parts;
        double row = 0;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            // A transparent part goes before each segment but the first, so the gaps shift
            // positions in parts. The colour is taken from i and not from the part's position,
            // which keeps it in step with the legend.
            if (i > 0) {
                parts.push_back({Composition::segmentGap / width(), Qt::transparent});
                row += Composition::segmentGap;
            }
            parts.push_back({widths[i] / width(), compositionColor(i, theme())});
            row += widths[i];
        }
        // The capsule is the segment row's own frame.
        const QRectF frame(0, 0, row, height());
        for (auto& part : parts) {
            // The lower bound of 1 keeps the division defined when the row adds up to nothing.
            part.fraction = part.fraction * width() / std::max(row, 1.0);
        }
        ChartKit::paintPartsBar(painter, frame, height() / 2.0, Qt::transparent, parts);
    }

private:
    CompositionBarData m_data;
};

// A legend swatch in its segment's colour under the card's theme.
class CompositionSwatch final : public PeloxComponents::Themed<QWidget> {
public:
    // Keeps the position instead of a finished colour, so the palette is consulted at each paint.
    explicit CompositionSwatch(std::size_t position) : m_position(position) {
        setObjectName(QStringLiteral("compositionSwatch"));
        setFixedSize(8, 8);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = theme().corners().small() / 2;
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), radius, radius);
        painter.fillPath(shape, compositionColor(m_position, theme()));
    }

private:
    std::size_t m_position;
};

} // namespace

// The size is left unnamed because the layout does not depend on it. The stretch between bar and
// legend takes the spare height, which holds the total and bar at the top and the legend at the
// bottom.
CompositionBarCard::CompositionBarCard(CardGridKit::CardSize, CompositionBarData data, QWidget* parent)
    : CardBox(currentCardTheme().layout().spacingSmall(), true, parent) {
    setObjectName(QStringLiteral("compositionBarCard"));
    const auto& theme = currentCardTheme();
    const auto& layout = theme.layout();
    const auto locale = CardGridViews::numberLocale();
    auto* header = row(layout.spacingSmall());
    header->addWidget(new CardText(QString::fromStdString(upperCased(data.title)), {FontRole::caption2, {}, 1.2},
                                   CardTint(ColorRole::secondaryText)),
                      1);
    // A rise gets the warning style and anything else the success style, so growth in the total is
    // presented as the unwelcome direction.
    header->addWidget(statusBadge(QString::fromStdString(Composition::changeText(data.changePercent, locale)),
                                  data.isIncrease() ? BadgeStyle::warning : BadgeStyle::success, BadgeFill::soft, theme));
    body()->addLayout(header);
    auto* total = new CardText(QString::fromStdString(data.valueFormat.format(data.total(), locale)),
                               {CardFont::largeAmount}, CardTint(ColorRole::primaryText));
    total->setObjectName(QStringLiteral("compositionTotal"));
    body()->addWidget(total);
    // Passes a copy, not a move, since the legend below still reads data.segments.
    body()->addWidget(new CompositionSegments(data));
    body()->addStretch(1);
    auto* legend = column(layout.spacingXS());
    // The index i must be the segment's place in the full list, because the swatch picks its
    // colour by it.
    for (std::size_t i = 0; i < data.segments.size(); ++i) {
        auto* line = row(layout.spacingSmall());
        line->addWidget(new CompositionSwatch(i), 0, Qt::AlignVCenter);
        line->addWidget(new CardText(QString::fromStdString(data.segments[i].label), {FontRole::caption},
                                     CardTint(ColorRole::secondaryText)),
                        1);
        line->addWidget(new CardText(QString::fromStdString(data.valueFormat.format(data.segments[i].value, locale)),
                                     {FontRole::caption}, CardTint(ColorRole::primaryText)));
        legend->addLayout(line);
    }
    body()->addLayout(legend);
}

} // namespace CardGridCards
