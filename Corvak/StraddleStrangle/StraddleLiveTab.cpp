/*
 * Shows the state holder's live quote on one of three stacked pages: loading, message or quote.
 * The tab keeps no quote of its own; signals from the holder and the stream lead to refresh(),
 * which reads the holder again, picks the page and rebuilds the board and the contract grid.
 * refreshStatus() updates just the status line, and a timer also calls it alone. Symbol names and
 * colour roles are remembered in members, and paintSymbols() turns them into pixmaps, so it has to
 * run after new labels are made as well as on a theme change.
 */
#include "Corvak/StraddleStrangle/StraddleLiveTab.h"

#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/StreamRefusalLine.h"
#include "Corvak/StraddleStrangle/StraddleBoard.h"
#include "Corvak/StraddleStrangle/StraddleTexts.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxPatternKit/Widgets/WidgetBoard.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;

namespace {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

constexpr int symbolSize = 16;
// Marks the labels drawn in the theme's secondary text colour.
constexpr const char* secondaryProperty = "straddleSecondary";
constexpr int messageSymbolSize = 36;

// Makes a wrapping label that shows its text literally, so markup characters in an error or a
// symbol aren't read as rich text. The parent may be null when a layout that already belongs to a
// widget takes the label in next.
QLabel* plainLabel(QWidget* parent, const QString& name = {}) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// Offline leaves the switch and shares the final return with any value outside the enumeration.
// With no default case, a compiler can warn when a new level isn't handled here.
QString statusSymbol(StraddleTexts::StreamStatusLevel level) {
    switch (level) {
    case StraddleTexts::StreamStatusLevel::live:
        return QString::fromLatin1("dot.radiowaves.left.and.right"_symbol);
    case StraddleTexts::StreamStatusLevel::waiting:
        return QString::fromLatin1("hourglass"_symbol);
    case StraddleTexts::StreamStatusLevel::closed:
        return QString::fromLatin1("moon.zzz"_symbol);
    case StraddleTexts::StreamStatusLevel::offline:
        break;
    }
    return QString::fromLatin1("bolt.horizontal.circle"_symbol);
}

// Waiting and closed share the warning colour, so the symbol and the text are what tell them
// apart.
ColorRole statusRole(StraddleTexts::StreamStatusLevel level) {
    switch (level) {
    case StraddleTexts::StreamStatusLevel::live:
        return ColorRole::success;
    case StraddleTexts::StreamStatusLevel::waiting:
    case StraddleTexts::StreamStatusLevel::closed:
        return ColorRole::warning;
    case StraddleTexts::StreamStatusLevel::offline:
        break;
    }
    return ColorRole::error;
}

} // namespace

// Builds all three pages once; later changes only fill, show or hide parts of them. The
// connections and the first refresh() come last, because refresh() uses nearly every member set
// here without checking it.
StraddleLiveTab::StraddleLiveTab(StraddleViewModel* model, QWidget* parent) : Themed(parent), m_model(model) {
    setObjectName(QStringLiteral("straddleLiveTab"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 12, 0, 12);
    m_statusSymbol = new QLabel(this);
    m_statusSymbol->setObjectName(QStringLiteral("straddleStreamSymbol"));
    m_statusSymbol->setFixedSize(symbolSize, symbolSize);
    m_status = new PeloxComponents::ThemedText({}, FontRole::callout, ColorRole::secondaryText, this);
    m_status->setObjectName(QStringLiteral("straddleStreamStatus"));
    m_status->setAccessibleName(QStringLiteral("Stream status"));
    m_refresh = new QPushButton(QStringLiteral("Refresh Chain"), this);
    m_refresh->setObjectName(QStringLiteral("straddleRefreshChain"));
    top->addWidget(m_statusSymbol);
    top->addSpacing(6);
    top->addWidget(m_status);
    top->addStretch();
    top->addSpacing(8);
    top->addWidget(m_refresh);
    layout->addLayout(top);
    // The straddle's contracts the broker refused to stream, and why.
    layout->addWidget(new StreamRefusalLine(model->streamingService(), model, this));

    // The order of the addWidget() calls on this stack fixes the page numbers that refresh() and
    // showMessage() pass to setCurrentIndex(), so a new page belongs at the end.
    m_pages = new QStackedWidget(this);
    // Page 0: loading.
    auto* loading = new QWidget;
    loading->setObjectName(QStringLiteral("straddleLiveLoading"));
    auto* loadingLayout = new QVBoxLayout(loading);
    loadingLayout->addStretch();
    auto* busy = new QProgressBar(loading);
    // An empty range makes Qt draw a busy indicator without a percentage, as the length of the
    // load isn't known.
    busy->setRange(0, 0);
    busy->setMaximumWidth(240);
    loadingLayout->addWidget(busy, 0, Qt::AlignCenter);
    auto* fetching = plainLabel(loading);
    fetching->setText(QStringLiteral("Fetching option chain…"));
    fetching->setProperty(secondaryProperty, true);
    fetching->setAlignment(Qt::AlignCenter);
    loadingLayout->addWidget(fetching);
    loadingLayout->addStretch();
    m_pages->addWidget(loading);

    // Page 1: a message with its symbol and action (error, no chain).
    auto* message = new QWidget;
    message->setObjectName(QStringLiteral("straddleLiveMessage"));
    auto* messageLayout = new QVBoxLayout(message);
    messageLayout->addStretch();
    m_messageSymbol = new QLabel(message);
    m_messageSymbol->setObjectName(QStringLiteral("straddleLiveMessageSymbol"));
    m_messageSymbol->setFixedSize(messageSymbolSize, messageSymbolSize);
    messageLayout->addWidget(m_messageSymbol, 0, Qt::AlignCenter);
    m_messageTitle = plainLabel(message, QStringLiteral("straddleLiveMessageTitle"));
    QFont bold;
    bold.setBold(true);
    // The title is a fifth larger than the default font: 10 points become 12. The same font serves
    // the title of the no-contracts note below.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_messageTitle->setFont(bold);
    m_messageTitle->setAlignment(Qt::AlignCenter);
    m_message = plainLabel(message, QStringLiteral("straddleLiveMessageText"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setProperty(secondaryProperty, true);
    m_messageAction = new QPushButton(message);
    m_messageAction->setObjectName(QStringLiteral("straddleLiveMessageAction"));
    m_messageAction->setDefault(true);
    messageLayout->addWidget(m_messageTitle);
    messageLayout->addWidget(m_message);
    messageLayout->addWidget(m_messageAction, 0, Qt::AlignCenter);
    messageLayout->addStretch();
    m_pages->addWidget(message);

    // Page 2: the quote.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("straddleLiveQuote"));
    // Lets the content follow the width of the scroll area, so that the wrapping labels wrap
    // instead of forcing a sideways scroll.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* quote = new QWidget(scroll);
    auto* quoteLayout = new QVBoxLayout(quote);
    quoteLayout->setContentsMargins(0, 0, 0, 12);
    quoteLayout->setSpacing(16);
    // A failed reload keeps the held legs; this says so, with the error.
    m_chainNotice = plainLabel(quote, QStringLiteral("straddleChainNotice"));
    m_chainNotice->setProperty(secondaryProperty, true);
    m_chainNotice->setVisible(false);
    quoteLayout->addWidget(m_chainNotice);
    // An empty slot: refresh() clears it and puts in a newly made board each time it shows a
    // quote.
    m_board = new QVBoxLayout;
    m_board->setContentsMargins(0, 0, 0, 0);
    quoteLayout->addLayout(m_board);

    m_noContracts = new QWidget(quote);
    m_noContracts->setObjectName(QStringLiteral("straddleNoContracts"));
    auto* noContracts = new QVBoxLayout(m_noContracts);
    auto* noContractsTitle = plainLabel(m_noContracts);
    noContractsTitle->setText(QStringLiteral("No Contracts Near the Money"));
    noContractsTitle->setFont(bold);
    noContractsTitle->setAlignment(Qt::AlignCenter);
    auto* noContractsText = plainLabel(m_noContracts);
    noContractsText->setText(QStringLiteral("Try another symbol, or retry during market hours."));
    noContractsText->setAlignment(Qt::AlignCenter);
    noContractsText->setProperty(secondaryProperty, true);
    noContracts->addWidget(noContractsTitle);
    noContracts->addWidget(noContractsText);
    quoteLayout->addWidget(m_noContracts);

    m_closedMarket = new QWidget(quote);
    m_closedMarket->setObjectName(QStringLiteral("straddleClosedMarket"));
    auto* closedRow = new QHBoxLayout(m_closedMarket);
    closedRow->setContentsMargins(0, 0, 0, 0);
    m_closedMarketSymbol = new QLabel(m_closedMarket);
    m_closedMarketSymbol->setFixedSize(symbolSize, symbolSize);
    const QString closedText =
        QStringLiteral("The market may be closed. Bids can read zero until streaming updates arrive.");
    auto* closedLabel = plainLabel(m_closedMarket);
    closedLabel->setText(closedText);
    closedLabel->setProperty(secondaryProperty, true);
    m_closedMarket->setAccessibleName(closedText);
    closedRow->addWidget(m_closedMarketSymbol, 0, Qt::AlignTop);
    closedRow->addWidget(closedLabel, 1);
    quoteLayout->addWidget(m_closedMarket);

    auto* contracts = new QGroupBox(quote);
    contracts->setObjectName(QStringLiteral("straddleContractGrid"));
    // The group box is kept beside its grid so that refresh() can hide the frame together with the
    // cells.
    m_contracts = contracts;
    m_grid = new QGridLayout(contracts);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(8);
    quoteLayout->addWidget(contracts);
    quoteLayout->addStretch();
    scroll->setWidget(quote);
    m_pages->addWidget(scroll);
    layout->addWidget(m_pages, 1);

    // Both buttons start the same load, whatever text the message button carries at the time.
    connect(m_refresh, &QPushButton::clicked, model, &StraddleViewModel::startLiveQuote);
    connect(m_messageAction, &QPushButton::clicked, model, &StraddleViewModel::startLiveQuote);
    connect(model, &StraddleViewModel::liveQuoteChanged, this, &StraddleLiveTab::refresh);
    // The board is computed from the quote and the settings together, so a change of settings
    // alone has to redraw it.
    connect(model, &StraddleViewModel::configChanged, this, &StraddleLiveTab::refresh);
    // There may be no streaming service. The tab then works without these signals, and
    // refreshStatus() passes on that there is no stream state.
    if (auto* streaming = model->streamingService()) {
        connect(streaming, &SchwabStreamingService::stateChanged, this, &StraddleLiveTab::refresh);
        // A leg that starts or stops streaming changes the status at once.
        connect(streaming, &SchwabStreamingService::keysChanged, this, &StraddleLiveTab::refresh);
    }
    // The market opens and closes without a change of the quote: the status
    // looks at the clock twice a minute.
    auto* clockTicker = new QTimer(this);
    clockTicker->setInterval(std::chrono::seconds(30));
    // The timer runs the status step alone, so the board and the grid aren't rebuilt every 30
    // seconds.
    connect(clockTicker, &QTimer::timeout, this, &StraddleLiveTab::refreshStatus);
    clockTicker->start();
    // The holder may already have a quote, an error or a load under way when the tab is built, and
    // no signal would announce it again.
    refresh();
}

void StraddleLiveTab::themeDidChange() {
    paintSymbols();
}

// Redraws every symbol from the remembered names and roles, since a pixmap doesn't follow a theme
// change by itself. The device pixel ratio keeps the label symbols sharp on high-density screens.
void StraddleLiveTab::paintSymbols() {
    const auto& colours = theme();
    const qreal ratio = devicePixelRatioF();
    m_statusSymbol->setPixmap(Symbols::pixmap(m_statusSymbolName, symbolSize, colours.color(m_statusRole), ratio));
    m_refresh->setIcon(Symbols::icon(QString::fromLatin1("arrow.clockwise"_symbol), colours.color(ColorRole::primaryText)));
    m_closedMarketSymbol->setPixmap(Symbols::pixmap(QString::fromLatin1("moon.zzz"_symbol), symbolSize,
                                                    colours.color(ColorRole::warning), ratio));
    m_messageSymbol->setPixmap(Symbols::pixmap(m_messageSymbolName, messageSymbolSize,
                                               colours.color(ColorRole::secondaryText), ratio));
    // The search goes through all descendants, so it also finds the grid labels that refresh() has
    // just made. Marking a new label with the property is enough to have it coloured here.
    for (auto* label : findChildren<QLabel*>()) {
        if (label->property(secondaryProperty).toBool()) {
            // Starts from the label's own palette, so that only the text colour changes.
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, colours.color(ColorRole::secondaryText));
            label->setPalette(palette);
        }
    }
}

// Stores only the symbol's name; the pixmap is drawn by the paintSymbols() call at the end of
// refresh(), the only caller.
void StraddleLiveTab::showMessage(const QString& symbol, const QString& title, const QString& text,
                                  const QString& action) {
    m_messageSymbolName = symbol;
    m_messageTitle->setText(title);
    m_message->setText(text);
    m_messageAction->setText(action);
    m_pages->setCurrentIndex(1);
}

void StraddleLiveTab::refreshStatus() {
    // The stream outlives the holder and may still report as the holder goes.
    if (!m_model) {
        return;
    }
    const auto* streaming = m_model->streamingService();
    std::vector<QuoteTime> legs;
    // Collects from none to two times: a leg without a quote time is left out, so the list's
    // positions don't tell call from put.
    for (const auto& leg : {m_model->subscribedCallSymbol(), m_model->subscribedPutSymbol()}) {
        if (const auto time = m_model->legQuoteTime(leg)) {
            legs.push_back(*time);
        }
    }
    // One state, with the legs' age when they no longer stream.
    const auto status = StraddleTexts::streamStatus(
        streaming ? std::optional(streaming->state().label()) : std::nullopt,
        streaming && streaming->state().kind == StreamerConnectionState::Kind::connected, m_model->liveQuote(), legs,
        m_model->clock().now());
    const QString symbol = statusSymbol(status.level);
    const ColorRole role = statusRole(status.level);
    // Nothing visible would change, so the repaint is skipped. This is the usual end of a timer
    // tick while the state stays the same.
    if (status.text == m_status->text() && symbol == m_statusSymbolName && role == m_statusRole) {
        return;
    }
    m_status->setText(status.text);
    m_status->setAccessibleDescription(status.text);
    m_statusSymbolName = symbol;
    m_statusRole = role;
    // Painted here and not left to refresh(), because the timer calls this method on its own.
    paintSymbols();
}

// Tests the states in a fixed order: a load first, then an error without a quote, then no quote,
// and last the quote. An error while a quote is held therefore reaches the last branch and appears
// as a notice above the board, not as a full page.
void StraddleLiveTab::refresh() {
    if (!m_model) {
        return;
    }
    refreshStatus();
    const bool loading = m_model->isLoadingChain();
    // Both ways of starting a load are off while one runs, and come on again with the refresh that
    // finds it finished.
    m_refresh->setEnabled(!loading);
    m_messageAction->setEnabled(!loading);

    const auto& quote = m_model->liveQuote();
    if (loading) {
        // A load hides even a quote that is still held. The quote page keeps its old widgets
        // behind this one until a later refresh replaces them.
        m_pages->setCurrentIndex(0);
    } else if (m_model->chainError() && !quote) {
        showMessage(QString::fromLatin1("exclamationmark.triangle"_symbol), QStringLiteral("Option Chain Unavailable"),
                    *m_model->chainError(), QStringLiteral("Retry"));
    } else if (!quote) {
        showMessage(QString::fromLatin1("chart.line.uptrend.xyaxis"_symbol), QStringLiteral("No Live Chain"),
                    QStringLiteral("Refresh to fetch live option prices for %1.").arg(m_model->selectedSymbol()),
                    QStringLiteral("Refresh Chain"));
    } else {
        // takeAt() hands the layout item to the caller, and deleting the item doesn't delete its
        // widget, so both are deleted. An empty layout returns null, which ends the loop.
        while (auto* item = m_board->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        m_chainNotice->setVisible(m_model->chainError().has_value());
        m_chainNotice->setText(m_model->chainError() ? StraddleTexts::chainNoticeText(*m_model->chainError()) : QString());
        auto* board = makeStraddleBoard(StraddleTexts::quoteBoard(*quote, m_model->config()));
        board->setObjectName(QStringLiteral("straddleQuoteBoard"));
        m_board->addWidget(board);

        // One leg is enough to show the grid. The two notes exclude each other: the first needs no
        // contract at all, the second needs a contract but no live bid.
        const bool hasContract = quote->callContract || quote->putContract;
        m_noContracts->setVisible(!hasContract);
        m_closedMarket->setVisible(hasContract && !StraddleTexts::hasLiveBid(*quote));
        m_contracts->setVisible(hasContract);
        // Emptied even when no contract follows, so that cells of an earlier quote don't stay
        // behind in the hidden box.
        while (auto* item = m_grid->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        if (hasContract) {
            QFont headline;
            headline.setBold(true);
            const QStringList headers{QStringLiteral("Contract"), QStringLiteral("Call"), QStringLiteral("Put")};
            for (int column = 0; column < headers.size(); ++column) {
                auto* header = plainLabel(nullptr);
                header->setText(headers[column]);
                if (column == 0) {
                    header->setProperty(secondaryProperty, true);
                } else {
                    header->setFont(headline);
                    header->setAlignment(Qt::AlignRight);
                }
                m_grid->addWidget(header, 0, column);
            }
            auto* divider = new QFrame;
            divider->setFrameShape(QFrame::HLine);
            divider->setFrameShadow(QFrame::Sunken);
            // The divider spans all three columns in row 1, below the headers in row 0. That is
            // why the value rows start at row + 2: the first lands in grid row 2.
            m_grid->addWidget(divider, 1, 0, 1, 3);
            // Each row is one element for a screen reader: its label, then both legs.
            // Each leg's quote says whether it is live, or its time.
            const auto symbolOf = [](const std::optional<SchwabKit::SchwabOptionContract>& contract) {
                // A missing leg and a contract without a symbol both give no symbol to look up.
                return contract && contract->symbol ? std::optional(QString::fromStdString(*contract->symbol))
                                                    : std::nullopt;
            };
            const auto rows = StraddleTexts::contractGrid(*quote, m_model->legQuoteTime(symbolOf(quote->callContract)),
                                                          m_model->legQuoteTime(symbolOf(quote->putContract)));
            for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
                const auto& values = rows[static_cast<std::size_t>(row)];
                const QString accessible = StraddleTexts::contractGridAccessibleValue(values);
                auto* label = plainLabel(nullptr);
                label->setText(values.label);
                label->setProperty(secondaryProperty, true);
                label->setAccessibleName(values.label);
                label->setAccessibleDescription(accessible);
                m_grid->addWidget(label, row + 2, 0);
                // A value that one leg lacks becomes a dash, so the row keeps both cells and the
                // columns stay aligned.
                const QString cells[] = {values.call.value_or(StraddleTexts::dash), values.put.value_or(StraddleTexts::dash)};
                for (int column = 0; column < 2; ++column) {
                    auto* cell = plainLabel(nullptr);
                    cell->setText(cells[column]);
                    // Undoes the wrapping set by plainLabel(), so that a value stays on one line
                    // in a narrow column.
                    cell->setWordWrap(false);
                    cell->setAlignment(Qt::AlignRight);
                    cell->setAccessibleName(values.label);
                    cell->setAccessibleDescription(accessible);
                    // Column 0 holds the row's label, so the call, cell 0, goes to grid column 1
                    // and the put, cell 1, to grid column 2.
                    m_grid->addWidget(cell, row + 2, column + 1);
                }
            }
            // The label column takes the spare width, which keeps the call and put columns
            // together on the right.
            m_grid->setColumnStretch(0, 1);
        }
        // The page is switched after its content is ready, so it doesn't appear with the previous
        // quote.
        m_pages->setCurrentIndex(2);
    }
    // Needed even if refreshStatus() has painted already: the message symbol may have been set and
    // the grid labels made since then.
    paintSymbols();
}

} // namespace Corvak

#include "moc_StraddleLiveTab.cpp"
