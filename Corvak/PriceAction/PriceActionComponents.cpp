#include "Corvak/PriceAction/PriceActionComponents.h"

#include "Corvak/Persistence/NumberFormatting.h"
#include "Corvak/PriceAction/PriceActionSignals.h"
#include "Corvak/PriceAction/PriceActionTexts.h"
#include "Corvak/Schwab/QuoteTime.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/TickerLogos/TickerSymbolLabel.h"
#include "PeloxPatternKit/Templates/MetricWidget.h"
#include "PeloxPatternKit/Templates/ScoreRingWidget.h"
#include "PeloxPatternKit/Widgets/SummaryWidget.h"
#include "PeloxPatternKit/Widgets/WidgetBoard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Corvak {

using PeloxPatternKit::WidgetBrick;
using PeloxPatternKit::WidgetStatItem;

namespace {

WidgetStatItem stat(const QString& label, const QString& value) {
    return WidgetStatItem{label.toStdString(), value.toStdString()};
}

} // namespace

PriceActionPriceBar::PriceActionPriceBar(SchwabStreamingService* streaming, QWidget* parent)
    : QWidget(parent), m_streaming(streaming) {
    setObjectName(QStringLiteral("priceActionPriceBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    m_price = new QLabel(this);
    m_price->setObjectName(QStringLiteral("priceActionLastPrice"));
    m_price->setTextFormat(Qt::PlainText);
    QFont bold;
    bold.setBold(true);
    m_price->setFont(bold);
    m_age = new QLabel(this);
    m_age->setObjectName(QStringLiteral("priceActionLastPriceAge"));
    m_age->setTextFormat(Qt::PlainText);
    m_age->setForegroundRole(QPalette::PlaceholderText);
    m_age->setVisible(false);
    row->addStretch();
    row->addWidget(m_price);
    row->addWidget(m_age);
    if (m_streaming) {
        connect(m_streaming, &SchwabStreamingService::snapshotChanged, this, &PriceActionPriceBar::updatePrice);
        // A stream that stops changes no tick: the age shows at once.
        connect(m_streaming, &SchwabStreamingService::stateChanged, this, &PriceActionPriceBar::updatePrice);
        connect(m_streaming, &SchwabStreamingService::keysChanged, this, &PriceActionPriceBar::updatePrice);
    }
    updatePrice();
}

void PriceActionPriceBar::setSymbol(const QString& symbol) {
    if (symbol == m_symbol && m_ticker) {
        return;
    }
    m_symbol = symbol;
    delete m_ticker;
    TickerSymbolLabel::Style style;
    style.logoSize = 18;
    style.font.setBold(true);
    m_ticker = new TickerSymbolLabel(symbol, style, this);
    static_cast<QHBoxLayout*>(layout())->insertWidget(0, m_ticker);
    updatePrice();
}

QString PriceActionPriceBar::priceText() const {
    return m_price->text();
}

void PriceActionPriceBar::updatePrice() {
    // Only this section's symbol: the stream may also carry other screens'
    // underlyings, whose prices must not show here.
    const auto tick = m_streaming && !m_symbol.isEmpty() ? m_streaming->equityTick(m_symbol) : std::nullopt;
    const auto last = tick ? tick->last : std::nullopt;
    const QString text = last ? formatDollars(*last) : QStringLiteral("—");
    const QString age =
        priceBarAgeText(last, quoteTimeOf(m_streaming.data(), m_symbol.isEmpty() ? QString() : m_symbol, std::nullopt));
    if (text != m_price->text() || age != m_age->text()) {
        m_price->setText(text);
        m_price->setForegroundRole(last ? QPalette::WindowText : QPalette::PlaceholderText);
        m_price->setAccessibleName(last ? (age.isEmpty() ? tr("Last price %1").arg(text)
                                                         : tr("Last price %1, %2").arg(text, age))
                                        : tr("No last price yet"));
        m_age->setText(age);
        m_age->setVisible(!age.isEmpty());
    }
}

QVBoxLayout* scrollingColumn(QWidget* view) {
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(view);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    return new QVBoxLayout(content);
}

std::vector<QWidget*> snapshotTiles(const std::optional<SignalKit::MarketStateSnapshot>& snapshot,
                                    const std::optional<SessionRange>& lastSession, Clock::Instant now) {
    if (!snapshot) {
        auto* placeholder = new PeloxPatternKit::MetricWidget(std::nullopt, QStringLiteral("VWAP"), std::nullopt,
                                                              QStringLiteral("Refresh to load a market snapshot"),
                                                              std::nullopt, nullptr);
        return {PeloxPatternKit::widgetBrick(placeholder, WidgetBrick::sixth)};
    }
    const auto& s = *snapshot;
    auto* vwap = new PeloxPatternKit::MetricWidget(formatNumberTwoDecimals(s.vwap), QStringLiteral("VWAP"),
                                                   std::nullopt, snapshotContextText(s, now), std::nullopt, nullptr);
    std::optional<QString> rsi;
    if (s.rsi14) {
        rsi = QStringLiteral("RSI ") + QLocale().toString(*s.rsi14, 'f', 0);
    }
    // Each figure says which session it comes from: before the open the
    // bars are the last finished session's.
    if (isOfEarlierSession(s, now)) {
        rsi = sessionCaption(rsi.value_or(QString()), s, now);
    }
    auto* atr = new PeloxPatternKit::MetricWidget(formatNumberTwoDecimals(s.atr14), QStringLiteral("ATR (14)"),
                                                  std::nullopt, rsi, std::nullopt, nullptr);
    const auto levelsText = levelsTileText(s, lastSession, now);
    std::vector<WidgetStatItem> levelStats;
    for (const auto& [label, value] : levelsText.stats) {
        levelStats.push_back(stat(label, value));
    }
    auto* levels = new PeloxPatternKit::SummaryWidget(std::move(levelStats), std::nullopt, std::nullopt,
                                                      levelsText.caption, WidgetBrick::medium);
    auto* volume = new PeloxPatternKit::SummaryWidget(
        {stat(QStringLiteral("Volume now"), compactVolumeText(s.volumeNow)),
         stat(QStringLiteral("Average"), compactVolumeText(s.volumeAvg))},
        std::nullopt, std::nullopt, sessionCaption(volumeRatioText(s.volumeNow, s.volumeAvg), s, now),
        WidgetBrick::regular);
    return {PeloxPatternKit::widgetBrick(vwap, WidgetBrick::sixth), PeloxPatternKit::widgetBrick(atr, WidgetBrick::sixth),
            PeloxPatternKit::widgetBrick(levels, WidgetBrick::medium),
            PeloxPatternKit::widgetBrick(volume, WidgetBrick::regular)};
}

QWidget* signalTile(const std::optional<SignalKit::TradeSignal>& latest, Clock::Instant now, WidgetBrick brick) {
    QWidget* tile = nullptr;
    const auto signal = liveSignal(latest, now);
    if (!signal) {
        tile = new PeloxPatternKit::ScoreRingWidget(std::nullopt, {0, 100}, std::nullopt, QStringLiteral("Confidence"),
                                                    QStringLiteral("no signal"), noLiveSignalText(latest), {},
                                                    std::nullopt, true, brick, nullptr);
    } else {
        std::vector<WidgetStatItem> stats;
        for (const auto& [label, value] : signalStats(*signal)) {
            stats.push_back(stat(label, value));
        }
        // The ring shows the score as a number: a percent sign makes the
        // figure too wide for the ring of a tile.
        tile = new PeloxPatternKit::ScoreRingWidget(signal->confidence * 100, {0, 100}, std::nullopt,
                                                    QStringLiteral("Confidence"),
                                                    sideText(signal->side),
                                                    signalDetailText(*signal) + QLatin1Char('\n') +
                                                        signalTimeText(signal->timestamp, now) +
                                                        (signalStopLineText(*signal).isEmpty()
                                                             ? QString()
                                                             : QStringLiteral(" · ") + signalStopLineText(*signal)),
                                                    std::move(stats),
                                                    std::nullopt, true, brick, nullptr);
    }
    tile->setObjectName(QStringLiteral("priceActionSignalTile"));
    return PeloxPatternKit::widgetBrick(tile, brick);
}

} // namespace Corvak

#include "moc_PriceActionComponents.cpp"
