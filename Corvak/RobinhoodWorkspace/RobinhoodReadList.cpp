/*
 * Builds the scrolled column of one read area and asks the service to load that area's data. A
 * rebuild throws the whole content away and creates it again from the service's present tools,
 * while a change of connection state swaps just the status group and a change of symbol is passed
 * to the existing cards. Reads are started separately from drawing and are guarded by a key, so
 * redrawing for a theme change starts no load. The service is held weakly, and the methods that
 * use it check for its absence first.
 */
#include "Corvak/RobinhoodWorkspace/RobinhoodReadList.h"

#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/RobinhoodExport/RobinhoodHistoryExportSection.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodMarketHeader.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodToolCard.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Corvak {

namespace Parts = RobinhoodViewParts;
using PeloxComponents::FontRole;
using RobinhoodKit::RobinhoodReadSection;

// Returns a new group parented to `parent`; nothing in it updates itself, so callers build another
// one when the state changes.
QWidget* robinhoodStatusGroup(const RobinhoodAuthService& service, const Clock::TimeSource& clock, const PeloxComponents::ResolvedTheme& theme,
                              QWidget* parent) {
    const auto* archive = service.archive();
    // A problem with the archive takes the place of the usual footer, because that footer says the
    // data is being saved.
    const QString footer = archive && archive->problem()
                               ? *archive->problem()
                               : QStringLiteral("Your Robinhood account data is saved on this computer. Market data is loaded when you open it. "
                                                "Corvak does not place, cancel, or exercise orders.");
    QBoxLayout* rows = nullptr;
    auto* status = Parts::group({}, footer, theme, parent, &rows);
    status->setObjectName(QStringLiteral("robinhoodStatus"));
    rows->addWidget(Parts::labelledRow(QStringLiteral("Status"), QStringLiteral("Connected"), theme, status));
    // The expiry is optional even while connected, so the row is left out when there is no time to
    // phrase. The phrase is worked out against the injected clock once, at build time.
    if (const auto& expiry = service.state().accessExpiresAt; service.state().isConnected() && expiry) {
        auto* row = Parts::labelledRow(QStringLiteral("Access token"), QStringLiteral("Refreshes ") + relativeDatePhrase(*expiry, clock.now()),
                                       theme, status);
        row->setObjectName(QStringLiteral("robinhoodAccessToken"));
        rows->addWidget(row);
    }
    return status;
}

// `clock` is kept as a reference and must outlive this view. The content is built before the first
// load is requested, so the cards already exist when the reads begin.
RobinhoodReadList::RobinhoodReadList(RobinhoodAuthService& service, RobinhoodReadSection section, const Clock::TimeSource& clock, QWidget* parent)
    : Themed<QWidget>(parent), m_service(&service), m_section(section), m_clock(clock) {
    setObjectName(QStringLiteral("robinhoodReadList-") + QString::fromUtf8(RobinhoodKit::toString(section)));
    m_column = Parts::scrollingColumn(this);
    // The offered tools decide which cards exist, so the content is rebuilt on each signal, while
    // the reads start again only if the key differs.
    connect(&service, &RobinhoodAuthService::toolsChanged, this, [this] {
        rebuild();
        reloadIfKeyChanged();
    });
    connect(&service, &RobinhoodAuthService::stateChanged, this, &RobinhoodReadList::rebuildStatus);
    // Existing cards are told of the new symbol in place, which avoids a rebuild. The weak
    // pointers skip cards that have been destroyed since the list was filled.
    connect(&service, &RobinhoodAuthService::selectedSymbolChanged, this, [this] {
        for (const auto& card : m_cards) {
            if (card) card->setFocusSymbol(focusSymbol());
        }
    });
    rebuild();
    reloadIfKeyChanged();
}

// Identifies what a load was made for. It combines revision, section and tools, so a change in
// what the catalogue offers gives a different key; without a service it is empty.
std::string RobinhoodReadList::loadKey() const {
    return m_service ? RobinhoodKit::areaLoadKey(m_service->catalogRevision(), RobinhoodKit::toString(m_section), m_service->tools()) : std::string();
}

// The search is kept as well as forwarded, because a rebuild creates a new header that must be
// given it again.
void RobinhoodReadList::setSearch(const RobinhoodKit::RobinhoodSymbolSearch& search) {
    m_search = search;
    if (m_header) m_header->setSearch(search);
}

// Gives no symbol outside Quotes and Research, so cards in the other areas don't follow the
// selection.
std::optional<std::string> RobinhoodReadList::focusSymbol() const {
    if (!m_service || (m_section != RobinhoodReadSection::quotes && m_section != RobinhoodReadSection::research)) return std::nullopt;
    const auto& selected = m_service->selectedSymbol();
    return selected ? std::optional<std::string>(selected->toStdString()) : std::nullopt;
}

void RobinhoodReadList::reloadIfKeyChanged() {
    const auto key = loadKey();
    if (!m_service || key == m_loadedKey) return;
    // Stored before the load starts, so a tools signal that arrives during the load with the same
    // key returns above instead of starting over. A load that fails is not repeated from here
    // until the key changes.
    m_loadedKey = key;
    m_load.start([service = m_service, section = m_section](Concurrency::CancellationToken) -> QCoro::Task<> {
        // The task holds a weak pointer and tests it, since the service may be gone by the time
        // the task runs.
        if (service) co_await service->loadSection(section);
    });
}

// Swaps the status group without touching the cards below it, so what they show and their open
// state survive a change of connection state.
void RobinhoodReadList::rebuildStatus() {
    if (!m_service || !m_status || !m_content) return;
    auto* status = robinhoodStatusGroup(*m_service, m_clock, theme(), m_content);
    // replaceWidget hands back the old layout item, which the caller owns, but not the widget in
    // it. The item is deleted here and the widget is hidden at once, then deleted from the event
    // loop.
    delete m_content->layout()->replaceWidget(m_status, status);
    m_status->hide();
    m_status->deleteLater();
    m_status = status;
}

void RobinhoodReadList::themeDidChange() {
    rebuild();
}

// Widgets are added in display order: status, export, market header, cards.
void RobinhoodReadList::rebuild() {
    m_content = Parts::replaceScrolledContent(m_content, m_column);
    auto* column = static_cast<QVBoxLayout*>(m_content->layout());
    // The header and cards were children of the old content, so the pointers to them are dropped
    // before anything can return early.
    m_header = nullptr;
    m_cards.clear();
    if (!m_service) return;
    const auto& theme = this->theme();
    m_status = robinhoodStatusGroup(*m_service, m_clock, theme, m_content);
    column->addWidget(m_status);
    if (m_section == RobinhoodReadSection::activity) {
        // The export section needs both the feature state and an exporter factory from the
        // environment; without either, Activity simply starts with its cards.
        const auto* environment = robinhoodWorkspaceEnvironment(this);
        if (environment && environment->featureState && environment->makeExporter) {
            column->addWidget(new RobinhoodHistoryExportSection(*m_service, *environment->featureState, environment->makeExporter, m_content));
        }
    }
    if (m_section == RobinhoodReadSection::quotes || m_section == RobinhoodReadSection::research) {
        m_header = new RobinhoodMarketHeader(*m_service, RobinhoodKit::sectionTools(m_section), m_content);
        m_header->setSearch(m_search);
        connect(m_header, &RobinhoodMarketHeader::searchCleared, this, &RobinhoodReadList::searchCleared);
        column->addWidget(m_header);
    }
    const auto offered = RobinhoodKit::offeredTools(m_service->tools(), m_section);
    // The status group and the market header are already in the column, so they remain above this
    // note.
    if (offered.empty()) {
        auto* note = Parts::secondary(QStringLiteral("Robinhood didn't offer these reads for this account."), theme, m_content, FontRole::body);
        note->setObjectName(QStringLiteral("robinhoodNoReads"));
        column->addWidget(note);
        return;
    }
    for (const auto& tool : offered) {
        QBoxLayout* rows = nullptr;
        column->addWidget(Parts::group({}, {}, theme, m_content, &rows));
        auto* card = new RobinhoodToolCard(*m_service, tool, focusSymbol(), m_clock, m_content);
        rows->addWidget(card);
        m_cards.push_back(card);
    }
}

} // namespace Corvak

#include "moc_RobinhoodReadList.cpp"
