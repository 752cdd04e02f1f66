#include "Corvak/PriceAction/PriceActionSignalRow.h"

#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/Persistence/NumberFormatting.h"
#include "Corvak/PriceAction/PriceActionTexts.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Corvak {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

using namespace Symbols::Literals;

// Between the state's symbol and its text.
constexpr int symbolSpacing = 4;

QLabel* plain(const QString& text, QWidget* parent, const QString& name = {}) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty()) {
        label->setObjectName(name);
    }
    return label;
}

QFont withWeight(QFont font, QFont::Weight weight) {
    font.setWeight(weight);
    return font;
}

void setTextColor(QWidget* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

SignalRowContent signalRowContent(const SignalKit::TradeSignal& signal) {
    SignalRowContent content;
    content.side = sideText(signal.side);
    content.sideTone = signal.side == SignalKit::TradeSide::long_ ? LiveSimStudioKit::MarketTone::bullish
                                                                   : LiveSimStudioKit::MarketTone::bearish;
    content.strategy = strategyText(signal.strategyType);
    content.time = marketTimeText(signal.timestamp);
    content.confidence = confidenceText(signal.confidence);
    content.confidenceAccessibleName = QObject::tr("Confidence %1").arg(content.confidence);
    content.lines = {{QObject::tr("Trigger"), triggerText(signal.triggerLevel)},
                     {QObject::tr("Entry"), entryModelText(signal.entryModel)},
                     {QObject::tr("Stop"), signalStopText(signal)}};
    for (const auto& target : signal.targets) {
        content.lines.emplace_back(QString::fromStdString(target.label), formatNumberTwoDecimals(target.price));
    }
    for (const auto& reason : signal.reasons) {
        content.reasons << QString::fromStdString(reason);
    }
    return content;
}

QString signalStateSymbol(SignalKit::SignalState state) {
    switch (state) {
    case SignalKit::SignalState::candidate:
        return QString::fromLatin1("clock"_symbol);
    case SignalKit::SignalState::confirmed:
        return QString::fromLatin1("checkmark.seal.fill"_symbol);
    case SignalKit::SignalState::invalidated:
        return QString::fromLatin1("xmark.octagon"_symbol);
    }
    return QStringLiteral("clock");
}

SignalStateLabel::SignalStateLabel(SignalKit::SignalState state, QWidget* parent)
    : Themed<QWidget>(parent), m_state(state) {
    setObjectName(QStringLiteral("signalStateLabel"));
    setAccessibleName(tr("Signal %1").arg(text()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString SignalStateLabel::text() const {
    return signalStateText(m_state);
}

QColor SignalStateLabel::stateColor() const {
    switch (m_state) {
    case SignalKit::SignalState::candidate:
        return theme().color(ColorRole::warning);
    case SignalKit::SignalState::confirmed:
        return theme().color(ColorRole::success);
    case SignalKit::SignalState::invalidated:
        return theme().color(ColorRole::error);
    }
    return theme().color(ColorRole::warning);
}

QFont SignalStateLabel::textFont() const {
    return withWeight(theme().font(FontRole::caption), QFont::DemiBold);
}

QSize SignalStateLabel::sizeHint() const {
    const QFontMetrics metrics(textFont());
    return {metrics.ascent() + symbolSpacing + metrics.horizontalAdvance(text()) + 2, metrics.height() + 2};
}

void SignalStateLabel::themeDidChange() {
    updateGeometry();
    update();
}

void SignalStateLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour = stateColor();
    const QFont font = textFont();
    const QFontMetrics metrics(font);
    const int side = metrics.ascent();
    const QRect symbol(0, (height() - side) / 2, side, side);
    painter.drawPixmap(symbol, Symbols::pixmap(signalStateSymbol(m_state), side, colour, devicePixelRatioF()));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect().adjusted(side + symbolSpacing, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
}

PriceActionSignalRow::PriceActionSignalRow(const SignalKit::TradeSignal& signal, QWidget* parent)
    : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("priceActionSignalRow"));
    const SignalRowContent content = signalRowContent(signal);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    m_toggle = new QToolButton(this);
    m_toggle->setObjectName(QStringLiteral("signalRowToggle"));
    m_toggle->setAutoRaise(true);
    m_toggle->setArrowType(Qt::RightArrow);
    m_toggle->setCheckable(true);
    m_toggle->setAccessibleName(tr("%1 %2 signal, %3").arg(content.side, content.strategy, content.time));
    m_toggle->setAccessibleDescription(tr("Shows the trigger, entry, stop, targets and reasons"));
    header->addWidget(m_toggle, 0, Qt::AlignTop);
    m_side = new MarketToneLabel(content.side, content.sideTone, this);
    m_side->setObjectName(QStringLiteral("signalRowSide"));
    header->addWidget(m_side, 0, Qt::AlignTop);
    auto* engine = new QVBoxLayout;
    engine->setSpacing(2);
    m_strategy = plain(content.strategy, this, QStringLiteral("signalRowStrategy"));
    m_time = plain(content.time, this, QStringLiteral("signalRowTime"));
    engine->addWidget(m_strategy);
    engine->addWidget(m_time);
    header->addLayout(engine);
    header->addStretch();
    header->addSpacing(8);
    auto* state = new QVBoxLayout;
    state->setSpacing(2);
    auto* stateLabel = new SignalStateLabel(signal.state, this);
    state->addWidget(stateLabel, 0, Qt::AlignRight);
    m_confidence = plain(content.confidence, this, QStringLiteral("signalRowConfidence"));
    m_confidence->setAccessibleName(content.confidenceAccessibleName);
    m_confidence->setAlignment(Qt::AlignRight);
    state->addWidget(m_confidence, 0, Qt::AlignRight);
    header->addLayout(state);
    column->addLayout(header);

    m_detail = new QWidget(this);
    m_detail->setObjectName(QStringLiteral("signalRowDetail"));
    auto* grid = new QGridLayout(m_detail);
    // Under the engine's name, past the chevron and the side.
    grid->setContentsMargins(m_toggle->sizeHint().width() + 12, 4, 0, 4);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const auto& [title, value] : content.lines) {
        auto* titleLabel = plain(title, m_detail);
        auto* valueLabel = plain(value, m_detail);
        valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        titleLabel->setBuddy(valueLabel);
        valueLabel->setAccessibleName(title);
        grid->addWidget(titleLabel, row, 0);
        grid->addWidget(valueLabel, row, 1);
        m_lineTitles.push_back(titleLabel);
        m_lineValues.push_back(valueLabel);
        ++row;
    }
    if (!content.reasons.isEmpty()) {
        m_reasonsHeading = plain(tr("Reasons"), m_detail, QStringLiteral("signalRowReasons"));
        m_reasonsHeading->setContentsMargins(0, 4, 0, 0);
        grid->addWidget(m_reasonsHeading, row++, 0, 1, 2);
        for (const QString& reason : content.reasons) {
            auto* line = new QHBoxLayout;
            line->setSpacing(6);
            auto* icon = new QLabel(m_detail);
            auto* text = plain(reason, m_detail);
            text->setWordWrap(true);
            line->addWidget(icon, 0, Qt::AlignTop);
            line->addWidget(text, 1);
            grid->addLayout(line, row++, 0, 1, 2);
            m_reasonIcons.push_back(icon);
            m_reasonTexts.push_back(text);
        }
    }
    m_detail->setVisible(false);
    column->addWidget(m_detail);

    connect(m_toggle, &QToolButton::toggled, this, &PriceActionSignalRow::setExpanded);
    restyle();
}

void PriceActionSignalRow::setExpanded(bool expanded) {
    if (expanded == m_expanded) {
        return;
    }
    m_expanded = expanded;
    m_toggle->setChecked(expanded);
    m_toggle->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    m_detail->setVisible(expanded);
    emit expandedChanged(expanded);
}

void PriceActionSignalRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !(m_expanded && m_detail->geometry().contains(event->position().toPoint()))) {
        m_toggle->toggle();
        return;
    }
    Themed<QWidget>::mouseReleaseEvent(event);
}

void PriceActionSignalRow::themeDidChange() {
    restyle();
    Themed<QWidget>::themeDidChange();
}

void PriceActionSignalRow::restyle() {
    const auto& current = theme();
    const QColor secondary = current.color(ColorRole::secondaryText);
    const QFont sideFont = withWeight(current.font(FontRole::subheadline), QFont::DemiBold);
    m_side->setFont(sideFont);
    // As wide as the wider side, so the engines of all rows line up.
    const QFontMetrics sideMetrics(sideFont);
    m_side->setMinimumWidth(sideMetrics.ascent() + 8 +
                            std::max(sideMetrics.horizontalAdvance(sideText(SignalKit::TradeSide::long_)),
                                     sideMetrics.horizontalAdvance(sideText(SignalKit::TradeSide::short_))));
    m_strategy->setFont(current.font(FontRole::headline));
    m_time->setFont(current.font(FontRole::caption));
    setTextColor(m_time, secondary);
    m_confidence->setFont(current.font(FontRole::caption));
    setTextColor(m_confidence, secondary);
    const QFont callout = current.font(FontRole::callout);
    for (auto* label : m_lineTitles) {
        label->setFont(callout);
    }
    for (auto* label : m_lineValues) {
        label->setFont(callout);
    }
    if (m_reasonsHeading != nullptr) {
        m_reasonsHeading->setFont(withWeight(current.font(FontRole::caption), QFont::DemiBold));
        setTextColor(m_reasonsHeading, secondary);
    }
    const int iconSize = QFontMetrics(callout).ascent();
    for (auto* icon : m_reasonIcons) {
        icon->setPixmap(Symbols::pixmap(QString::fromLatin1("smallcircle.filled.circle"_symbol), iconSize, secondary,
                                        devicePixelRatioF()));
    }
    for (auto* label : m_reasonTexts) {
        label->setFont(callout);
        setTextColor(label, secondary);
    }
}

PriceActionSignalList::PriceActionSignalList(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("priceActionSignalList"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(this);
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(0);
    m_column->addStretch();
    setWidget(content);
}

void PriceActionSignalList::setSignals(const std::vector<SignalKit::TradeSignal>& tradeSignals) {
    // Rows keep their expanded state while the signals stay the same.
    if (tradeSignals == m_shown) {
        return;
    }
    m_shown = tradeSignals;
    for (auto* row : m_rows) {
        delete row;
    }
    m_rows.clear();
    for (auto it = tradeSignals.rbegin(); it != tradeSignals.rend(); ++it) {
        auto* row = new PriceActionSignalRow(*it, widget());
        m_column->insertWidget(m_column->count() - 1, row);
        m_rows.push_back(row);
    }
}

} // namespace Corvak

#include "moc_PriceActionSignalRow.cpp"
