/*
 * Shows how much of a budget is spent as a half ring, with the amounts below it. BudgetGauge
 * supplies the arc geometry, the percentage, the tint and the badge wording, and this code turns
 * them into widgets and paint. The ring and the dot beside the spent amount both take their colour
 * from BudgetGauge::tint() through budgetTintRole(), so they agree. BudgetGaugeArea holds its own
 * copy of the data because it paints after the constructor has returned.
 */
#include "CardGridKit/Cards/BudgetGaugeCard.h"

#include "CardGridKit/Cards/CardFontRoles.h"
#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Views/QtNumberLocale.h"

#include "ChartKit/Marks/ArcMarks.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

namespace CardGridCards {

// The brand case leaves the switch to share its return with any value outside the enumerators.
PeloxComponents::ColorRole budgetTintRole(BudgetGauge::Tint tint) {
    switch (tint) {
    case BudgetGauge::Tint::warning:
        return ColorRole::warning;
    case BudgetGauge::Tint::error:
        return ColorRole::error;
    case BudgetGauge::Tint::brand:
        break;
    }
    return ColorRole::brandPrimary;
}

namespace {

// Paints the ring and the two centred texts within it. The geometry is worked out from the current
// width and height at each paint, so resizing needs no extra bookkeeping.
class BudgetGaugeArea final : public PeloxComponents::Themed<QWidget> {
public:
    explicit BudgetGaugeArea(BudgetGaugeData data) : m_data(std::move(data)) {
        setObjectName(QStringLiteral("budgetGauge"));
        setFixedHeight(68);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // The preferred width is twice the height, the proportions of a half circle (2 x 68 = 136).
    // The smaller minimum lets the gauge shrink in a narrow card.
    QSize sizeHint() const override { return {136, 68}; }
    QSize minimumSizeHint() const override { return {40, 68}; }
    QString percentText() const {
        // Only %1 is replaced; the percent sign after it is literal text, so a translation can
        // move it or put a space before it.
        return QCoreApplication::translate("CardGridCards", "%1%").arg(QLocale().toString(BudgetGauge::percentage(m_data)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Both arcs are computed from the same rectangle, one for the whole and one for the spent
        // fraction, so the coloured part lies exactly on the track and can share its centre.
        const auto full = BudgetGauge::arc(0, 0, width(), height(), 1);
        const auto part = BudgetGauge::arc(0, 0, width(), height(), m_data.fraction());
        const QPointF centre(full.centreX, full.centreY);
        ChartKit::strokeArc(painter, ChartKit::arcPath(centre, full.radius, full.startDegrees, full.endDegrees),
                            theme().color(ColorRole::tertiaryBackground), 10, true);
        // With nothing spent the part has no length, and skipping the stroke leaves the bare
        // track.
        if (part.endDegrees > part.startDegrees) {
            ChartKit::strokeArc(painter, ChartKit::arcPath(centre, part.radius, part.startDegrees, part.endDegrees),
                                theme().color(budgetTintRole(BudgetGauge::tint(m_data))), 10, true);
        }
        const QFont figure = theme().font(CardFont::gaugeFigure);
        const QFont caption = theme().font(CardFont::microLabel);
        const QFontMetricsF figureMetrics(figure);
        const QFontMetricsF captionMetrics(caption);
        // The texts are stacked up from the bottom edge by their font heights, so larger theme
        // fonts grow upwards without overlapping. With a caption 12 high and a figure 24 high, the
        // caption starts at 68 - 2 - 12 = 54 and the figure fills 30 to 54.
        const double captionTop = height() - 2 - captionMetrics.height();
        painter.setFont(figure);
        painter.setPen(theme().color(ColorRole::primaryText));
        painter.drawText(QRectF(0, captionTop - figureMetrics.height(), width(), figureMetrics.height()),
                         Qt::AlignHCenter | Qt::AlignBottom, percentText());
        painter.setFont(caption);
        painter.setPen(theme().color(ColorRole::tertiaryText));
        painter.drawText(QRectF(0, captionTop, width(), captionMetrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                         QCoreApplication::translate("CardGridCards", "of budget"));
    }

private:
    BudgetGaugeData m_data;
};

// Builds one legend entry, a dot and label over an amount. The name becomes the object name of the
// amount, which tells the two entries apart. The layout is returned without a parent, so the
// caller must add it to another layout.
QLayout* legendColumn(const QString& label, CardTint dot, const QString& amount, const QString& name) {
    const auto& layout = currentCardTheme().layout();
    auto* stack = column(1);
    auto* top = row(layout.spacingXS());
    top->addWidget(new CardDot(6, dot), 0, Qt::AlignVCenter);
    top->addWidget(new CardText(label, {CardFont::microLabel}, CardTint(ColorRole::tertiaryText)));
    stack->addLayout(top);
    auto* figure = new CardText(amount, {FontRole::subheadline}, CardTint(ColorRole::primaryText));
    figure->setObjectName(name);
    stack->addWidget(figure);
    return stack;
}

} // namespace

BudgetGaugeCard::BudgetGaugeCard(CardGridKit::CardSize size, BudgetGaugeData data, QWidget* parent)
    : CardBox(currentCardTheme().layout().spacingSmall(), true, parent), m_size(size), m_data(std::move(data)) {
    setObjectName(QStringLiteral("budgetGaugeCard"));
    const auto& theme = currentCardTheme();
    // One locale serves the badge and both amounts, so their number style matches.
    const auto locale = CardGridViews::numberLocale();

    auto* header = row(theme.layout().spacingSmall());
    header->addWidget(new CardText(QCoreApplication::translate("CardGridCards", "BUDGET"), {FontRole::caption2, {}, 1.2},
                                   CardTint(ColorRole::secondaryText)));
    header->addStretch(1);
    // The wording and the style of the badge come from the same month-over-month figure; keep the
    // two arguments together when changing either.
    header->addWidget(statusBadge(QString::fromStdString(BudgetGauge::monthOverMonthText(m_data.monthOverMonthPercent, locale)),
                                  BudgetGauge::badgeIsWarning(m_data.monthOverMonthPercent) ? BadgeStyle::warning
                                                                                             : BadgeStyle::success,
                                  BadgeFill::soft, theme));
    body()->addLayout(header);
    // Equal stretches above and below centre the fixed-height gauge in whatever height the header
    // and the legend leave.
    body()->addStretch(1);
    // The data is copied, not moved, because the legend below still reads m_data.
    body()->addWidget(new BudgetGaugeArea(m_data));
    body()->addStretch(1);
    auto* legend = row(theme.layout().spacingSmall());
    legend->addLayout(legendColumn(QStringLiteral("Spent"), CardTint(budgetTintRole(BudgetGauge::tint(m_data))),
                                   QString::fromStdString(m_data.valueFormat.format(m_data.spent, locale)),
                                   QStringLiteral("budgetSpent")));
    // The stretch pushes the remaining amount to the right edge, opposite the spent one.
    legend->addStretch(1);
    legend->addLayout(legendColumn(QStringLiteral("Remaining"), CardTint(ColorRole::secondaryText),
                                   QString::fromStdString(m_data.valueFormat.format(m_data.remaining(), locale)),
                                   QStringLiteral("budgetRemaining")));
    body()->addLayout(legend);
}

} // namespace CardGridCards

#include "moc_BudgetGaugeCard.cpp"
