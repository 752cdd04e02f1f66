#include "Corvak/LiveSimulation/ClosedTradeRow.h"

#include "CardGridKit/Views/QtNumberLocale.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/TickerLogos/TickerSymbolLabel.h"
#include "LiveSimStudioKit/StudioFormatters.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QAction>
#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Corvak {

namespace {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace Shown = PeloxDesignSystem::DisplayFormat;

PeloxComponents::ThemedText* secondaryLabel(const QString& text, FontRole font, QWidget* parent) {
    return new PeloxComponents::ThemedText(text, font, ColorRole::secondaryText, parent);
}

} // namespace

ClosedTradeRow::ClosedTradeRow(LiveSimKit::VirtualPosition position, QWidget* parent)
    : ClosedTradeRow(std::move(position), QString(), parent) {}

ClosedTradeRow::ClosedTradeRow(LiveSimKit::VirtualPosition position, const QString& runLabel, QWidget* parent)
    : Themed<QWidget>(parent), m_position(std::move(position)) {
    setObjectName(QStringLiteral("closedTradeRow"));
    const auto summary = LiveSimStudioKit::ClosedTradeSummary::of(m_position);
    const auto& theme = this->theme();
    const auto locale = CardGridViews::numberLocale();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(4);

    auto* line = new QHBoxLayout;
    line->setSpacing(10);
    m_toggle = new QToolButton(this);
    m_toggle->setObjectName(QStringLiteral("closedTradeToggle"));
    m_toggle->setCheckable(true);
    m_toggle->setAutoRaise(true);
    m_toggle->setAccessibleName(tr("Details"));
    line->addWidget(m_toggle);

    line->addWidget(secondaryLabel(QString::fromStdString(LiveSimStudioKit::contractKindText(m_position)),
                                   FontRole::caption2, this));
    line->addWidget(new TickerSymbolLabel(QString::fromStdString(summary.rowSymbol),
                                          {16, theme.font(FontRole::subheadline), QFont::DemiBold, false, 6, true},
                                          this));
    if (m_position.strike) {
        line->addWidget(secondaryLabel(QString::fromStdString(locale.currency(*m_position.strike, "USD", 0)),
                                       FontRole::caption, this));
    }
    line->addStretch(1);
    if (!runLabel.isEmpty()) {
        auto* run = secondaryLabel(runLabel, FontRole::caption, this);
        run->setObjectName(QStringLiteral("closedTradeRun"));
        line->addWidget(run);
    }
    line->addSpacing(8);
    auto* pnl = new MarketToneLabel(QString::fromStdString(LiveSimStudioKit::formatSignedCurrency(m_position.realizedPnL, locale)),
                                    LiveSimStudioKit::toneOfAmount(m_position.realizedPnL), this);
    pnl->setObjectName(QStringLiteral("closedTradePnL"));
    QFont pnlFont = theme.font(FontRole::subheadline);
    pnlFont.setWeight(QFont::DemiBold);
    pnl->setFont(pnlFont);
    line->addWidget(pnl);
    const QString closedTime =
        m_position.closedAt ? Shown::marketTime(*m_position.closedAt) : QString();
    if (m_position.closedAt) {
        line->addWidget(secondaryLabel(closedTime, FontRole::caption, this));
    }
    column->addLayout(line);
    // The summary line reads as one sentence: "CALL SPY $575, +$120.00, up, 10:30 AM ET".
    QStringList spoken = {QString::fromStdString(LiveSimStudioKit::contractKindText(m_position)),
                          QString::fromStdString(summary.rowSymbol)};
    if (m_position.strike) {
        spoken << QString::fromStdString(locale.currency(*m_position.strike, "USD", 0));
    }
    QString sentence = spoken.join(QLatin1Char(' ')) + QStringLiteral(", ") + pnl->accessibleName();
    if (m_position.closedAt) {
        sentence += QStringLiteral(", ") + closedTime;
    }
    if (!runLabel.isEmpty()) {
        sentence += QStringLiteral(", ") + runLabel;
    }
    setAccessibleName(sentence);

    m_details = new QWidget(this);
    m_details->setObjectName(QStringLiteral("closedTradeDetails"));
    auto* form = new QFormLayout(m_details);
    form->setContentsMargins(28, 0, 0, 0);
    form->setLabelAlignment(Qt::AlignLeft);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const auto& row : LiveSimStudioKit::closedTradeDetailRows(m_position, textContext())) {
        const QString value = QString::fromStdString(row.value);
        QWidget* field = nullptr;
        if (row.tone) {
            field = new MarketToneLabel(value, *row.tone, m_details);
        } else {
            auto* label = new QLabel(value, m_details);
            label->setTextFormat(Qt::PlainText);
            field = label;
        }
        form->addRow(secondaryLabel(QString::fromStdString(row.label), FontRole::body, m_details), field);
    }
    m_copyButton = new QPushButton(m_details);
    m_copyButton->setObjectName(QStringLiteral("copyTradeDetails"));
    m_copyButton->setFlat(true);
    form->addRow(QString(), m_copyButton);
    m_details->setVisible(false);
    column->addWidget(m_details);

    m_copiedTimer = new QTimer(this);
    m_copiedTimer->setSingleShot(true);
    m_copiedTimer->setInterval(copiedMilliseconds);
    connect(m_copiedTimer, &QTimer::timeout, this, [this] {
        m_didCopy = false;
        updateCopyButton();
    });
    connect(m_copyButton, &QPushButton::clicked, this, &ClosedTradeRow::copyTradeDetails);
    connect(m_toggle, &QToolButton::toggled, this, &ClosedTradeRow::setExpanded);

    auto* copyAction = new QAction(tr("Copy Trade Details"), this);
    copyAction->setObjectName(QStringLiteral("copyTradeDetailsAction"));
    connect(copyAction, &QAction::triggered, this, &ClosedTradeRow::copyTradeDetails);
    addAction(copyAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    themeDidChange();
}

bool ClosedTradeRow::isExpanded() const { return m_toggle->isChecked(); }

void ClosedTradeRow::setExpanded(bool expanded) {
    m_toggle->setChecked(expanded);
    m_details->setVisible(expanded);
    themeDidChange();
}

void ClosedTradeRow::copyTradeDetails() {
    auto* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(tradeDetailsText(m_position));
    // The label returns 1.5 seconds after the first copy; a copy meanwhile does not restart the wait.
    if (!m_didCopy) {
        m_didCopy = true;
        m_copiedTimer->start();
    }
    updateCopyButton();
}

QString ClosedTradeRow::tradeDetailsText(const LiveSimKit::VirtualPosition& position) {
    // The copied text leaves the app: it reads the same on every computer.
    return QString::fromStdString(
        LiveSimStudioKit::tradeDetailsText(position, textContext(QLocale(QLocale::English, QLocale::UnitedStates))));
}

LiveSimStudioKit::TradeTextContext ClosedTradeRow::textContext(const QLocale& locale) {
    // Every time the studio shows is the market's, in one form with "ET".
    LiveSimStudioKit::TradeTextContext context;
    context.locale = CardGridViews::numberLocale(locale);
    context.dateTimeText = [locale](Clock::Instant instant) {
        return Shown::marketDateTime(instant, locale).toStdString();
    };
    context.expirationText = [locale](Clock::Instant instant) {
        return Shown::dayMonth(instant, Shown::marketZone(), locale).toStdString();
    };
    return context;
}

void ClosedTradeRow::updateCopyButton() {
    const auto& theme = this->theme();
    m_copyButton->setText(m_didCopy ? tr("Copied") : tr("Copy Trade Details"));
    m_copyButton->setIcon(Symbols::icon(m_didCopy ? "checkmark"_symbol : "doc.on.doc"_symbol,
                                        theme.color(ColorRole::primaryText)));
}

void ClosedTradeRow::themeDidChange() {
    if (!m_copyButton) {
        // Still being built.
        Themed<QWidget>::themeDidChange();
        return;
    }
    const auto& theme = this->theme();
    m_toggle->setIcon(Symbols::icon(isExpanded() ? "chevron.down"_symbol : "chevron.right"_symbol,
                                    theme.color(ColorRole::secondaryText)));
    updateCopyButton();
    Themed<QWidget>::themeDidChange();
}

} // namespace Corvak

#include "moc_ClosedTradeRow.cpp"
