/*
 * Shows a bank account through a CardDataHost, either as a whole card or as a short summary inside
 * a CardChrome. The constructor wires the parts together: the loader waits on the given clock and
 * then fills m_account, and content() builds a widget from that field when the host asks for one.
 * The Refresh button goes through the store, which shares the card id with the host. The two
 * subclasses only choose the variant and set an object name.
 */
#include "CardGridKit/Cards/CardDataHostExample.h"

#include "CardGridKit/Cards/AccountCard.h"
#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/CatalogDefinitions.h"
#include "CardGridKit/Views/CardChrome.h"
#include "CardGridKit/Views/CardChromeMetrics.h"
#include "CardGridKit/Views/CardDataHost.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/Sleep.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>

namespace CardGridCards {

using CardGridKit::CardPlacement;

std::shared_ptr<CardGridKit::CardGridStore> makeExampleStore() {
    return std::make_shared<CardGridKit::CardGridStore>(
        "card-data-host-example", 4, 260, true, 0,
        CardGridKit::CardGridLayout{CardGridViews::CardChromeMetrics::gutter(),
                                    CardGridViews::CardChromeMetrics::gridPadding()},
        std::vector<CardGridKit::CardDefinition>{CardGridKit::AccountCardDefinition()},
        std::vector<CardPlacement>{{accountCardId, CardGridKit::CardSize::small, 0}},
        [](const std::string&) -> std::optional<std::vector<CardPlacement>> { return std::nullopt; },
        [](const std::string&, const std::vector<CardPlacement>&) {});
}

CardDataHostExample::CardDataHostExample(const Clock::TimeSource& clock, bool wholeCard, QWidget* parent)
    : Themed<QWidget>(parent), m_clock(clock), m_wholeCard(wholeCard), m_store(makeExampleStore()) {
    const auto& layout = currentCardTheme().layout();
    auto* stack = new QVBoxLayout(this);
    stack->setSpacing(static_cast<int>(layout.spacingMedium()));
    stack->setContentsMargins(12, 12, 12, 12);

    QPointer<CardDataHostExample> self(this);
    // The clock is captured by reference, so it has to outlive this widget and a load still
    // waiting on it.
    CardGridViews::CardDataHost::Loader load =
        [self, &clock = m_clock](Concurrency::CancellationToken token) -> QCoro::Task<CardGridViews::CardLoadResult> {
        using namespace std::chrono_literals;
        const bool slept = co_await Concurrency::sleep(clock, 1s, token);
        // An interrupted wait ends the load with an error and leaves m_account as it was, so an
        // account from an earlier load is kept.
        if (!slept || self.isNull()) {
            co_return tl::unexpected(CardGridViews::CardLoadError{QStringLiteral("cancelled")});
        }
        // Stored before the success result is returned, so a content() call that follows the load
        // finds the account.
        self->m_account = AccountCardData::sample();
        co_return CardGridViews::CardLoadResult{};
    };
    m_host = new CardGridViews::CardDataHost(QString::fromLatin1(accountCardId), m_store, std::move(load),
                                             [this] { return content(); });
    QWidget* first = m_host;
    if (!m_wholeCard) {
        first = new CardGridViews::CardChrome(QStringLiteral("Bank Account"), QStringLiteral("building.columns.fill"),
                                              std::nullopt, false, false, m_host);
    }
    // The fixed size goes on the outermost widget, so both variants take the same 320 by 220
    // space, with the chrome's own parts included in it.
    first->setFixedSize(320, 220);
    stack->addWidget(first, 0, Qt::AlignHCenter);
    auto* refreshButton = new QPushButton(QCoreApplication::translate("CardGridCards", "Refresh"));
    refreshButton->setObjectName(QStringLiteral("exampleRefresh"));
    connect(refreshButton, &QPushButton::clicked, this, &CardDataHostExample::refresh);
    stack->addWidget(refreshButton, 0, Qt::AlignHCenter);
    stack->addStretch(1);
}

void CardDataHostExample::refresh() {
    // Neither m_host nor m_account is touched here; the id must stay the one the host was built
    // with for the request to concern the same card.
    m_store->refresh(accountCardId);
}

// Builds a new widget without a parent on each call, so the caller has to adopt it. Before the
// first load the whole card falls back to sample data, while the summary variant returns an empty
// widget that still carries its object name.
QWidget* CardDataHostExample::content() {
    if (m_wholeCard) {
        return new AccountCard(CardGridKit::CardSize::small, m_account.value_or(AccountCardData::sample()));
    }
    auto* summary = new QWidget;
    summary->setObjectName(QStringLiteral("accountSummary"));
    if (!m_account) {
        return summary;
    }
    auto* lines = column(currentCardTheme().layout().spacingXS());
    lines->addWidget(new CardText(QString::fromStdString(m_account->institution), {FontRole::headline},
                                  CardTint(ColorRole::primaryText)));
    lines->addWidget(new CardText(QString::fromStdString(m_account->maskedNumber), {FontRole::subheadline},
                                  CardTint(ColorRole::secondaryText)));
    lines->addWidget(new CardText(QString::fromStdString(m_account->holderName), {FontRole::caption},
                                  CardTint(ColorRole::secondaryText)));
    lines->addStretch(1);
    summary->setLayout(lines);
    return summary;
}

// Passing false selects the variant in which this widget supplies the chrome and the host holds
// just the summary.
AccountCardDataHostExample::AccountCardDataHostExample(const Clock::TimeSource& clock, QWidget* parent)
    : CardDataHostExample(clock, false, parent) {
    setObjectName(QStringLiteral("accountCardDataHostExample"));
}

WholeCardDataHostExample::WholeCardDataHostExample(const Clock::TimeSource& clock, QWidget* parent)
    : CardDataHostExample(clock, true, parent) {
    setObjectName(QStringLiteral("wholeCardDataHostExample"));
}

} // namespace CardGridCards

#include "moc_CardDataHostExample.cpp"
