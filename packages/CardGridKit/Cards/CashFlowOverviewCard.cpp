/*
 * Builds the cash flow card: a header, the amount earned today over the projected one, and a
 * painted bar chart of the week. The constructor formats the texts once, with one number locale
 * for both amounts. The chart keeps its own copy of the days and works out its geometry from its
 * current size and theme on each paint, while the card's spacings are read at construction.
 */
#include "CardGridKit/Cards/FinanceCards.h"

#include "CardGridKit/Cards/CardFontRoles.h"
#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Views/QtNumberLocale.h"

#include "ChartKit/Marks/ArcMarks.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Symbols::Literals;

namespace CardGridCards {

namespace {

// The week's bars over their labels, 56 points high.
class CashFlowWeek final : public PeloxComponents::Themed<QWidget> {
public:
    CashFlowWeek(std::vector<CashFlowOverviewData::DayFlow> week) : m_week(std::move(week)) {
        setObjectName(QStringLiteral("cashFlowWeek"));
        // The same 56 stands in both size hints below; change the three together.
        setFixedHeight(56);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {200, 56}; }
    QSize minimumSizeHint() const override { return {40, 56}; }

protected:
    void paintEvent(QPaintEvent*) override {
        // Leaves before the number of days is used as a divisor below.
        if (m_week.empty()) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double spacing = theme().layout().spacingSmall();
        const QFont label = theme().font(CardFont::microLabel);
        const double labelHeight = QFontMetricsF(label).height();
        // What the label line and the gap leave for the bars: with a label 12 high and a gap of 4,
        // 56 - 12 - 4 = 40. A label font too tall for the widget gives 0, not a negative height.
        const double plot = std::max(0.0, height() - labelHeight - theme().layout().spacingXS());
        const double n = static_cast<double>(m_week.size());
        // Seven days at width 200 with a spacing of 8 give (200 - 48) / 7, about 21.7 each. At
        // width 40 the gaps alone need 48, so the column is held at 0.
        const double column = std::max(0.0, (width() - spacing * (n - 1)) / n);
        // One scale for the whole week, so that the bars can be compared with each other.
        const double scale = CashFlow::barScale(m_week);
        painter.setFont(label);
        for (std::size_t i = 0; i < m_week.size(); ++i) {
            const double x = static_cast<double>(i) * (column + spacing);
            const auto bar = CashFlow::bar(m_week[i].net, scale, plot);
            ChartKit::paintPartsBar(painter, QRectF(x, bar.top, column, bar.height), theme().corners().small(),
                                    theme().color(bar.negative ? ColorRole::error : ColorRole::success), {});
            // Set again for each label, since the bar before it was painted with the same painter.
            painter.setPen(theme().color(ColorRole::tertiaryText));
            painter.drawText(QRectF(x, height() - labelHeight, column, labelHeight), Qt::AlignCenter,
                             QString::fromStdString(m_week[i].label));
        }
    }

private:
    std::vector<CashFlowOverviewData::DayFlow> m_week;
};

} // namespace

// The size is unnamed and unused: the card is laid out alike at each size.
CashFlowOverviewCard::CashFlowOverviewCard(CardGridKit::CardSize, CashFlowOverviewData data, QWidget* parent)
    : CardBox(currentCardTheme().layout().spacingMedium(), true, parent) {
    setObjectName(QStringLiteral("cashFlowOverviewCard"));
    const auto& layout = currentCardTheme().layout();
    const auto locale = CardGridViews::numberLocale();
    auto* header = row(layout.spacingSmall());
    header->addWidget(new CardText(QCoreApplication::translate("CardGridCards", "CASH FLOW"), {FontRole::caption2, {}, 1.2},
                                   CardTint(ColorRole::secondaryText)),
                      1);
    header->addWidget(new CardSymbol(QString::fromLatin1("arrow.left.arrow.right.circle.fill"_symbol),
                                     {FontRole::subheadline}, CardTint(ColorRole::brandPrimary)));
    body()->addLayout(header);
    auto* amounts = column(layout.spacingXS());
    auto* earned = new CardText(QString::fromStdString(data.valueFormat.format(data.earnedToday, locale)),
                                {CardFont::largeAmount}, CardTint(ColorRole::primaryText));
    earned->setObjectName(QStringLiteral("cashFlowEarned"));
    amounts->addWidget(earned);
    // The amount goes in after translation, so a translation can place %1 where its grammar needs
    // it.
    auto* projected = new CardText(QCoreApplication::translate("CardGridCards", "Earned today \u00B7 %1 projected")
                                       .arg(QString::fromStdString(data.valueFormat.format(data.projected, locale))),
                                   {FontRole::caption}, CardTint(ColorRole::secondaryText));
    projected->setObjectName(QStringLiteral("cashFlowProjected"));
    amounts->addWidget(projected);
    body()->addLayout(amounts);
    body()->addWidget(new CashFlowWeek(data.week));
    // Takes up the spare height, so the chart stays right under the amounts.
    body()->addStretch(1);
}

} // namespace CardGridCards

#include "moc_FinanceCards.cpp"
