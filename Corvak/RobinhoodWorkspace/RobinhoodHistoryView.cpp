/*
 * Shows the price history of one instrument kind at a time and has the service load its data.
 * rebuild() recreates the widgets from what the service already holds, and reloadIfKeyChanged()
 * starts a load when the load key differs from the last one. A change of tools or instrument runs
 * both, a theme change only rebuilds, and a new selected symbol is passed to the existing card.
 * The search is kept here as well as in the header, so that a rebuilt header gets it back.
 */
#include "Corvak/RobinhoodWorkspace/RobinhoodHistoryView.h"

#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodMarketHeader.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodToolCard.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace Corvak {

namespace Parts = RobinhoodViewParts;
using PeloxComponents::FontRole;

// The picker lists these in this order. The tool names must match the names in the service's tool
// list exactly, because rebuild() finds the card's tool by comparing them.
const std::vector<RobinhoodHistoryView::Instrument>& RobinhoodHistoryView::instruments() {
    static const std::vector<Instrument> list{
        {"Equity", "get_equity_historicals"}, {"Option", "get_option_historicals"}, {"Index", "get_index_historicals"}};
    return list;
}

RobinhoodHistoryView::RobinhoodHistoryView(RobinhoodAuthService& service, const Clock::TimeSource& clock, QWidget* parent)
    : Themed<QWidget>(parent), m_service(&service), m_clock(clock) {
    setObjectName(QStringLiteral("robinhoodHistoryView"));
    m_column = Parts::scrollingColumn(this);
    connect(&service, &RobinhoodAuthService::toolsChanged, this, [this] {
        rebuild();
        reloadIfKeyChanged();
    });
    // The symbol isn't passed to the load key, so no load starts here; the market header starts
    // one itself when a symbol is picked. The card is null when the tool isn't offered.
    connect(&service, &RobinhoodAuthService::selectedSymbolChanged, this, [this] {
        if (m_card && m_service) {
            const auto& selected = m_service->selectedSymbol();
            m_card->setFocusSymbol(selected ? std::optional<std::string>(selected->toStdString()) : std::nullopt);
        }
    });
    rebuild();
    reloadIfKeyChanged();
}

// The picker reports a choice even when the same entry is chosen again, so an unchanged name
// returns before anything is rebuilt.
void RobinhoodHistoryView::setInstrument(std::string toolName) {
    if (toolName == m_instrument) return;
    m_instrument = std::move(toolName);
    rebuild();
    reloadIfKeyChanged();
}

std::string RobinhoodHistoryView::loadKey() const {
    return m_service ? RobinhoodKit::areaLoadKey(m_service->catalogRevision(), m_instrument, m_service->tools()) : std::string();
}

void RobinhoodHistoryView::setSearch(const RobinhoodKit::RobinhoodSymbolSearch& search) {
    m_search = search;
    if (m_header) m_header->setSearch(search);
}

// The key is stored before the load starts, so a repeated signal with the same key doesn't load
// twice. It also means a load that fails isn't started again from here until the key changes.
void RobinhoodHistoryView::reloadIfKeyChanged() {
    const auto key = loadKey();
    if (!m_service || key == m_loadedKey) return;
    m_loadedKey = key;
    m_load.start([service = m_service, names = std::vector<std::string>{m_instrument}](Concurrency::CancellationToken) -> QCoro::Task<> {
        if (service) co_await service->loadSymbolSection(names);
    });
}

void RobinhoodHistoryView::themeDidChange() {
    rebuild();
}

// The old header and card belong to the replaced content, so both pointers are cleared before the
// first possible return.
void RobinhoodHistoryView::rebuild() {
    m_content = Parts::replaceScrolledContent(m_content, m_column);
    auto* column = static_cast<QVBoxLayout*>(m_content->layout());
    m_header = nullptr;
    m_card = nullptr;
    if (!m_service) return;
    const auto& theme = this->theme();

    QBoxLayout* rows = nullptr;
    column->addWidget(Parts::group({}, QStringLiteral("Bars stay in memory. Backtests still use Schwab."), theme, m_content, &rows));
    auto* picker = new QComboBox(m_content);
    picker->setObjectName(QStringLiteral("robinhoodInstrument"));
    picker->setAccessibleName(QStringLiteral("Instrument"));
    for (const auto& instrument : instruments()) {
        picker->addItem(QString::fromLatin1(instrument.title), QString::fromLatin1(instrument.toolName));
        // The row just added is the last one, hence count() - 1. The comparison is by text, since
        // one side is a std::string.
        if (m_instrument == instrument.toolName) picker->setCurrentIndex(picker->count() - 1);
    }
    // Follows only choices by the user, so setting the index above doesn't trigger it. The tool
    // name is copied out of the picker before setInstrument() replaces the picker.
    connect(picker, &QComboBox::activated, this, [this, picker](int index) { setInstrument(picker->itemData(index).toString().toStdString()); });
    rows->addWidget(Parts::labelledRow(QStringLiteral("Instrument"), picker, theme, m_content));

    m_header = new RobinhoodMarketHeader(*m_service, {m_instrument}, m_content);
    m_header->setSearch(m_search);
    connect(m_header, &RobinhoodMarketHeader::searchCleared, this, &RobinhoodHistoryView::searchCleared);
    column->addWidget(m_header);

    QBoxLayout* cardRows = nullptr;
    column->addWidget(Parts::group({}, {}, theme, m_content, &cardRows));
    const auto& tools = m_service->tools();
    const auto found = std::find_if(tools.begin(), tools.end(), [&](const auto& tool) { return tool.name == m_instrument; });
    // Without the tool a note takes the card's place and m_card stays null. The picker above
    // remains, so another instrument can still be chosen.
    if (found == tools.end()) {
        auto* note = Parts::secondary(QStringLiteral("Robinhood didn't offer this history for this account."), theme, m_content, FontRole::body);
        note->setObjectName(QStringLiteral("robinhoodNoHistory"));
        cardRows->addWidget(note);
        return;
    }
    const auto& selected = m_service->selectedSymbol();
    m_card = new RobinhoodToolCard(*m_service, *found, selected ? std::optional<std::string>(selected->toStdString()) : std::nullopt, m_clock,
                                   m_content);
    cardRows->addWidget(m_card);
}

} // namespace Corvak

#include "moc_RobinhoodHistoryView.cpp"
