#include "Corvak/StraddleStrangle/StraddleLiveTab.h"

#include "Corvak/Persistence/NumberFormatting.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/StraddleStrangle/StraddleTexts.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Corvak {

namespace {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

QLabel* plainLabel(QWidget* parent, const QString& name = {}) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

StraddleLiveTab::StraddleLiveTab(StraddleViewModel* model, QWidget* parent) : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("straddleLiveTab"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_status = new PeloxComponents::ThemedText({}, FontRole::subheadline, ColorRole::secondaryText, this);
    m_status->setObjectName(QStringLiteral("straddleStreamStatus"));
    m_status->setAccessibleName(QStringLiteral("Stream status"));
    m_refresh = new QPushButton(QStringLiteral("Refresh Chain"), this);
    m_refresh->setObjectName(QStringLiteral("straddleRefreshChain"));
    top->addWidget(m_status);
    top->addStretch();
    top->addWidget(m_refresh);
    layout->addLayout(top);

    m_pages = new QStackedWidget(this);
    auto* message = new QWidget;
    message->setObjectName(QStringLiteral("straddleLiveMessage"));
    auto* messageLayout = new QVBoxLayout(message);
    messageLayout->addStretch();
    m_messageTitle = plainLabel(message, QStringLiteral("straddleLiveMessageTitle"));
    QFont bold;
    bold.setBold(true);
    m_messageTitle->setFont(bold);
    m_messageTitle->setAlignment(Qt::AlignCenter);
    m_message = plainLabel(message, QStringLiteral("straddleLiveMessageText"));
    m_message->setAlignment(Qt::AlignCenter);
    messageLayout->addWidget(m_messageTitle);
    messageLayout->addWidget(m_message);
    messageLayout->addStretch();
    m_pages->addWidget(message);

    auto* quote = new QWidget;
    quote->setObjectName(QStringLiteral("straddleLiveQuote"));
    auto* quoteLayout = new QVBoxLayout(quote);
    m_headline = plainLabel(quote, QStringLiteral("straddleLiveHeadline"));
    QFont large;
    large.setPointSizeF(large.pointSizeF() * 1.4);
    large.setBold(true);
    m_headline->setFont(large);
    m_figures = plainLabel(quote, QStringLiteral("straddleLiveFigures"));
    quoteLayout->addWidget(m_headline);
    quoteLayout->addWidget(m_figures);
    m_closedMarket = new PeloxComponents::ThemedText(
        QStringLiteral("The market may be closed. Bids can read zero until streaming updates arrive."), FontRole::callout,
        ColorRole::warning, quote);
    m_closedMarket->setObjectName(QStringLiteral("straddleClosedMarket"));
    quoteLayout->addWidget(m_closedMarket);
    m_callLeg = plainLabel(quote, QStringLiteral("straddleCallLeg"));
    m_putLeg = plainLabel(quote, QStringLiteral("straddlePutLeg"));
    quoteLayout->addWidget(m_callLeg);
    quoteLayout->addWidget(m_putLeg);
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(24);
    quoteLayout->addLayout(m_grid);
    quoteLayout->addStretch();
    m_pages->addWidget(quote);
    layout->addWidget(m_pages, 1);

    connect(m_refresh, &QPushButton::clicked, model, &StraddleViewModel::startLiveQuote);
    connect(model, &StraddleViewModel::liveQuoteChanged, this, &StraddleLiveTab::refresh);
    connect(model, &StraddleViewModel::configChanged, this, &StraddleLiveTab::refresh);
    if (auto* streaming = model->streamingService()) {
        connect(streaming, &SchwabStreamingService::stateChanged, this, &StraddleLiveTab::refresh);
    }
    refresh();
}

void StraddleLiveTab::refresh() {
    const auto* streaming = m_model->streamingService();
    const auto status = StraddleTexts::streamStatus(
        streaming ? std::optional(streaming->state().label()) : std::nullopt,
        streaming && streaming->state().kind == StreamerConnectionState::Kind::connected, m_model->liveQuote());
    m_status->setText(status.text);
    m_status->setColorRole(status.level == StraddleTexts::StreamStatusLevel::live      ? ColorRole::success
                           : status.level == StraddleTexts::StreamStatusLevel::waiting ? ColorRole::warning
                                                                                        : ColorRole::error);
    m_status->setAccessibleDescription(m_status->text());
    m_refresh->setEnabled(!m_model->isLoadingChain());

    const auto& quote = m_model->liveQuote();
    if (m_model->isLoadingChain() && !quote) {
        m_messageTitle->setText(QStringLiteral("Fetching option chain…"));
        m_message->clear();
        m_pages->setCurrentIndex(0);
        return;
    }
    if (m_model->chainError()) {
        m_messageTitle->setText(QStringLiteral("Option Chain Unavailable"));
        m_message->setText(*m_model->chainError());
        m_pages->setCurrentIndex(0);
        return;
    }
    if (!quote) {
        m_messageTitle->setText(QStringLiteral("No Live Chain"));
        m_message->setText(QStringLiteral("Refresh to fetch live option prices for %1.").arg(m_model->selectedSymbol()));
        m_pages->setCurrentIndex(0);
        return;
    }
    if (!quote->callContract && !quote->putContract) {
        m_messageTitle->setText(QStringLiteral("No Contracts Near the Money"));
        m_message->setText(QStringLiteral("Try another symbol, or retry during market hours."));
        m_pages->setCurrentIndex(0);
        return;
    }

    const auto& config = m_model->config();
    const auto figures = StraddleTexts::liveFigures(*quote, config.contractsPerLeg);
    m_headline->setText(QStringLiteral("%1 last price %2").arg(quote->symbol, StraddleTexts::priceText(quote->underlyingPrice)));
    // Each leg's streamed prices with the contract they belong to; a screen
    // reader hears the leg and its three prices as one sentence.
    const auto showLeg = [](QLabel* label, const QString& leg, const std::optional<SchwabKit::SchwabOptionContract>& contract,
                            const std::optional<double>& mark, const std::optional<double>& bid,
                            const std::optional<double>& ask) {
        const QString name = contract && contract->symbol ? QStringLiteral("%1 · %2").arg(leg, QString::fromStdString(*contract->symbol))
                                                           : QStringLiteral("No %1 contract found").arg(leg.toLower());
        const QString prices[] = {StraddleTexts::quotePriceText(mark), StraddleTexts::quotePriceText(bid),
                                  StraddleTexts::quotePriceText(ask)};
        label->setText(QStringLiteral("%1: mark %2, bid %3, ask %4").arg(name, prices[0], prices[1], prices[2]));
        label->setAccessibleName(
            QStringLiteral("%1 contract. Mark %2, bid %3, ask %4").arg(leg, prices[0], prices[1], prices[2]));
    };
    showLeg(m_callLeg, QStringLiteral("Call"), quote->callContract, quote->callMark, quote->callBid, quote->callAsk);
    showLeg(m_putLeg, QStringLiteral("Put"), quote->putContract, quote->putMark, quote->putBid, quote->putAsk);
    m_figures->setText(
        QStringLiteral("%1 · %2 per leg · Expires %3 (%4 days to expiry)\n"
                       "Debit at ask %5 · Credit at bid %6\n"
                       "Combined mark %7 · %8")
            .arg(StraddleTexts::modeTitle(config.mode))
            .arg(config.contractsPerLeg)
            .arg(StraddleTexts::expirationText(quote->expirationDate))
            .arg(quote->daysToExpiration)
            .arg(StraddleTexts::dollarsText(figures.debitAtAsk), StraddleTexts::dollarsText(figures.creditAtBid),
                 StraddleTexts::priceText(figures.combinedMark),
                 figures.breakEvenMove ? QStringLiteral("±%1 to break even").arg(formatPercentOneDecimal(*figures.breakEvenMove))
                                       : QStringLiteral("Waiting for both marks")));

    m_closedMarket->setVisible(!StraddleTexts::hasLiveBid(*quote));
    while (auto* item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QFont bold;
    bold.setBold(true);
    const QStringList headers{QStringLiteral("Contract"), QStringLiteral("Call"), QStringLiteral("Put")};
    for (int column = 0; column < headers.size(); ++column) {
        auto* header = plainLabel(this);
        header->setText(headers[column]);
        if (column > 0) {
            header->setFont(bold);
            header->setAlignment(Qt::AlignRight);
        }
        m_grid->addWidget(header, 0, column);
    }
    // Each row is one element for a screen reader: its label, then both legs.
    const auto rows = StraddleTexts::contractGrid(*quote);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const auto& values = rows[static_cast<std::size_t>(row)];
        const QString accessible = StraddleTexts::contractGridAccessibleValue(values);
        const QStringList cells{values.label, values.call.value_or(StraddleTexts::dash), values.put.value_or(StraddleTexts::dash)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* cell = plainLabel(this);
            cell->setText(cells[column]);
            cell->setWordWrap(false);
            cell->setAccessibleName(values.label);
            cell->setAccessibleDescription(accessible);
            if (column > 0) {
                cell->setAlignment(Qt::AlignRight);
            }
            m_grid->addWidget(cell, row + 1, column);
        }
    }
    m_pages->setCurrentIndex(1);
}

} // namespace Corvak
