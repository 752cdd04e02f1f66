/*
 * Builds a finance trend card from top to bottom: title and timeframe pills, the formatted value
 * with its change, then a chart at the lower edge. A single rise-or-fall decision picks the colour
 * role that the arrow, the percentage and the chart share. The constructor fills the widgets once
 * from the data; the chart keeps its own copy of the values and turns them into points on each
 * paint.
 */
#include "CardGridKit/Cards/FinanceCards.h"

#include "CardGridKit/Cards/CardFontRoles.h"
#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Cards/Models/CardText.h"
#include "CardGridKit/Views/QtNumberLocale.h"

#include "ChartKit/Marks/LineMarks.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QCoreApplication>
#include <cmath>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Symbols::Literals;

namespace CardGridCards {

namespace {

// Holds the accent as a role and looks the colour up while painting, so after a theme change a
// repaint is enough.
class TrendArea final : public PeloxComponents::Themed<QWidget> {
public:
    TrendArea(std::vector<double> values, ColorRole accent) : m_values(std::move(values)), m_accent(accent) {
        setObjectName(QStringLiteral("trendChart"));
        setFixedHeight(52);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {200, 52}; }
    QSize minimumSizeHint() const override { return {20, 52}; }

protected:
    void paintEvent(QPaintEvent*) override {
        std::vector<QPointF> points;
        // The points are fitted to the present width and height, so a resize leaves no cached
        // shape to clear.
        for (const ChartPoint& p : sparklinePoints(m_values, width(), height())) {
            points.emplace_back(p.x, p.y);
        }
        // A line needs two points; with none or one the area stays blank.
        if (points.size() < 2) {
            return;
        }
        QPainter painter(this);
        // Both ends of the fill share one hue and differ only in alpha, 0.28 falling to 0. The
        // fill goes first so that the line lies on top of it.
        QColor top = theme().color(m_accent);
        top.setAlphaF(0.28f);
        QColor bottom = theme().color(m_accent);
        bottom.setAlphaF(0);
        ChartKit::fillUnderPolyline(painter, points, height(), top, bottom);
        ChartKit::strokePolyline(painter, points, theme().color(m_accent), 2);
    }

private:
    std::vector<double> m_values;
    ColorRole m_accent;
};

} // namespace

TrendLineCard::TrendLineCard(CardGridKit::CardSize, TrendLineData data, QWidget* parent)
    : CardBox(currentCardTheme().layout().spacingMedium(), true, parent) {
    setObjectName(QStringLiteral("trendLineCard"));
    const auto& layout = currentCardTheme().layout();
    const auto locale = CardGridViews::numberLocale();
    const ColorRole accent = data.isRise() ? ColorRole::success : ColorRole::error;

    auto* header = row(layout.spacingSmall());
    auto* title = new CardText(QString::fromStdString(upperCased(data.title)), {FontRole::caption2, {}, 1.2},
                               CardTint(ColorRole::secondaryText), 0);
    // The stretch gives the title the spare width and pushes the pills to the right edge.
    header->addWidget(title, 1);
    auto* pills = row(layout.spacingXS());
    for (std::size_t i = 0; i < data.timeframes.size(); ++i) {
        const bool selected = TrendLine::isSelected(data, i);
        CardPillStyle look;
        look.fill = CardTint(selected ? ColorRole::brandPrimary : ColorRole::tertiaryBackground);
        look.text = CardTint(selected ? ColorRole::onBrandPrimary : ColorRole::secondaryText);
        look.paddingX = layout.spacingSmall();
        look.paddingY = 3;
        auto* pill = new CardPill(QString::fromStdString(data.timeframes[i]), {CardFont::microLabel}, look);
        pill->setObjectName(selected ? QStringLiteral("timeframeSelected") : QStringLiteral("timeframe"));
        pills->addWidget(pill);
    }
    header->addLayout(pills);
    body()->addLayout(header);

    auto* value = row(layout.spacingSmall());
    auto* current = new CardText(QString::fromStdString(data.valueFormat.format(data.currentValue, locale)),
                                 {CardFont::largeAmount}, CardTint(ColorRole::primaryText));
    current->setObjectName(QStringLiteral("trendValue"));
    value->addWidget(current, 0, Qt::AlignBottom);
    auto* change = row(2);
    change->addWidget(new CardSymbol(QString::fromLatin1(data.isRise() ? "arrow.up.right"_symbol : "arrow.down.right"_symbol),
                                     {CardFont::microLabel}, CardTint(accent)),
                      0, Qt::AlignVCenter);
    // The sign is dropped because the arrow carries the direction: -3.24 reads as "3.2%" in a
    // locale with a decimal point. In the pattern only %1 is replaced; the last % is printed.
    auto* percent = new CardText(QCoreApplication::translate("CardGridCards", "%1%")
                                     .arg(QString::fromStdString(locale.number(std::abs(data.changePercent), 1))),
                                 {FontRole::caption}, CardTint(accent));
    percent->setObjectName(QStringLiteral("trendChange"));
    change->addWidget(percent);
    value->addLayout(change);
    value->addStretch(1);
    body()->addLayout(value);
    // Takes up the spare height, which keeps the fixed-height chart at the bottom.
    body()->addStretch(1);
    body()->addWidget(new TrendArea(data.points, accent));
}

} // namespace CardGridCards
