/*
 * Offers the known symbols in a picker and, when there is a search, its results below. rebuild()
 * recreates both from the service's facts, the selected symbol and the stored search. The picker
 * and the result rows both end in pick(), which selects the symbol on the service and loads the
 * named tools for it. The service's signals then lead back to rebuild(). A chosen result also
 * drops the search and tells the owner through searchCleared.
 */
#include "Corvak/RobinhoodWorkspace/RobinhoodMarketHeader.h"

#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"

#include "RobinhoodKit/RobinhoodToolCardRules.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace Corvak {

namespace Parts = RobinhoodViewParts;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

RobinhoodMarketHeader::RobinhoodMarketHeader(RobinhoodAuthService& service, std::vector<std::string> names, QWidget* parent)
    : Themed<QWidget>(parent), m_service(&service), m_names(std::move(names)) {
    setObjectName(QStringLiteral("robinhoodMarketHeader"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    connect(&service, &RobinhoodAuthService::readFactsChanged, this, &RobinhoodMarketHeader::rebuild);
    connect(&service, &RobinhoodAuthService::selectedSymbolChanged, this, &RobinhoodMarketHeader::rebuild);
    rebuild();
}

// An equal search returns early, so the picker and results aren't replaced without need.
void RobinhoodMarketHeader::setSearch(const RobinhoodKit::RobinhoodSymbolSearch& search) {
    if (search == m_search) return;
    m_search = search;
    rebuild();
}

// The names matter only to the next pick(). Nothing on screen depends on them, so there is no
// rebuild and no load.
void RobinhoodMarketHeader::setNames(std::vector<std::string> names) {
    m_names = std::move(names);
}

// The explicit choice comes first, then the default symbol from the facts, and an empty string if
// there is neither.
QString RobinhoodMarketHeader::selection() const {
    if (!m_service) return {};
    if (const auto& selected = m_service->selectedSymbol()) return *selected;
    return qt(m_service->readFacts().defaultSymbol().value_or(std::string()));
}

// The symbol must be selected before the load, because loadSymbolSection() is given only the tool
// names.
void RobinhoodMarketHeader::pick(const QString& symbol) {
    if (!m_service) return;
    m_service->selectSymbol(symbol);
    // Not tied to the header: the reads run to their end and show in the cards.
    auto running = m_service->loadSymbolSection(m_names);
}

void RobinhoodMarketHeader::themeDidChange() {
    rebuild();
}

void RobinhoodMarketHeader::rebuild() {
    m_content = Parts::replaceContent(m_content, m_column, this, 16);
    auto* column = static_cast<QVBoxLayout*>(m_content->layout());
    if (!m_service) return;
    const auto& theme = this->theme();
    const auto& facts = m_service->readFacts();
    const auto selected = m_service->selectedSymbol() ? std::optional<std::string>(m_service->selectedSymbol()->toStdString()) : std::nullopt;

    QBoxLayout* rows = nullptr;
    column->addWidget(Parts::group({}, QStringLiteral("Holdings, your watchlists and symbols you've traded. Search the toolbar for any other symbol."),
                                   theme, m_content, &rows));
    // With no default symbol and no selection the picker has nothing to point at, so a note takes
    // its place.
    if (!facts.defaultSymbol() && !selected) {
        auto* note = Parts::secondary(QStringLiteral("No holdings, watchlist or traded symbols yet. Search for a symbol to load its data."),
                                      theme, m_content, FontRole::body);
        note->setObjectName(QStringLiteral("robinhoodNoSymbols"));
        rows->addWidget(note);
    } else {
        auto* picker = new QComboBox(m_content);
        picker->setObjectName(QStringLiteral("robinhoodSymbolPicker"));
        picker->setAccessibleName(QStringLiteral("Symbol"));
        auto* model = new QStandardItemModel(picker);
        const auto current = selection();
        // Stays -1 if the current symbol is in no group, which leaves the picker blank.
        int currentRow = -1;
        for (const auto& group : RobinhoodKit::symbolGroups(facts, selected)) {
            auto* header = new QStandardItem(qt(group.header()));
            // Without flags a group heading can be neither selected nor chosen in the list.
            header->setFlags(Qt::NoItemFlags);
            QFont font;
            font.setBold(true);
            header->setFont(font);
            model->appendRow(header);
            for (const auto& symbol : group.symbols) {
                auto* item = new QStandardItem(qt(symbol));
                // Only symbol rows carry this data. A heading yields an empty string, which the
                // handler below ignores.
                item->setData(qt(symbol), Qt::UserRole);
                model->appendRow(item);
                // The first match wins when a symbol appears in several groups. Headings count as
                // rows: with one group of AAPL and MSFT the heading is row 0, so MSFT gives row 2.
                if (currentRow < 0 && qt(symbol) == current) currentRow = model->rowCount() - 1;
            }
        }
        // The model has to be set before the index, which refers to its rows.
        picker->setModel(model);
        picker->setCurrentIndex(currentRow);
        connect(picker, &QComboBox::activated, this, [this, picker](int index) {
            const auto symbol = picker->itemData(index, Qt::UserRole).toString();
            if (!symbol.isEmpty()) pick(symbol);
        });
        rows->addWidget(Parts::labelledRow(QStringLiteral("Symbol"), picker, theme, m_content));
    }

    // The results group is left out only when no search runs and the query is empty. A finished
    // search without matches still gets its group, with a sentence saying so.
    if (!m_search.isSearching && m_search.query.empty()) return;
    QBoxLayout* results = nullptr;
    auto* resultGroup = Parts::group(QStringLiteral("Results for “") + qt(m_search.query) + QStringLiteral("”"), {}, theme, m_content, &results);
    resultGroup->setObjectName(QStringLiteral("robinhoodSearchResults"));
    column->addWidget(resultGroup);
    // A running search takes precedence, so matches still held from before aren't shown beside the
    // spinner.
    if (m_search.isSearching) {
        auto* progress = new QProgressBar(m_content);
        progress->setObjectName(QStringLiteral("robinhoodSearching"));
        progress->setRange(0, 0);
        progress->setAccessibleName(QStringLiteral("Searching"));
        progress->setMaximumWidth(200);
        results->addWidget(progress);
    } else if (!m_search.matches.empty()) {
        for (const auto& match : m_search.matches) {
            auto* row = new QPushButton(m_content);
            row->setObjectName(QStringLiteral("robinhoodMatch-") + qt(match.symbol));
            row->setFlat(true);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(8, 2, 8, 2);
            auto* symbol = Parts::text(qt(match.symbol), theme, row);
            symbol->setWordWrap(false);
            symbol->setFont(Parts::monospaced(theme, FontRole::body));
            line->addWidget(symbol);
            if (!match.name.empty()) {
                auto* name = Parts::text(qt(match.name), theme, row);
                name->setWordWrap(false);
                line->addWidget(name);
            }
            // Pushes the kind to the right edge, away from the symbol and the optional name.
            line->addStretch(1);
            auto* kind = Parts::secondary(qt(RobinhoodKit::RobinhoodToolCardRules::titleCased(match.kind)), theme, row, FontRole::body);
            kind->setWordWrap(false);
            line->addWidget(kind);
            row->setMinimumHeight(row->sizeHint().height() + 4);
            // The symbol is captured by value, since clearing m_search destroys the matches it
            // came from. The search is cleared before the signal, so an owner that answers with an
            // empty setSearch() finds nothing changed. The last rebuild() is needed because one
            // set off by pick() would still have seen the old search.
            connect(row, &QPushButton::clicked, this, [this, symbol = qt(match.symbol)] {
                pick(symbol);
                m_search = {};
                emit searchCleared();
                rebuild();
            });
            results->addWidget(row);
        }
    } else {
        results->addWidget(Parts::secondary(QStringLiteral("Robinhood found no symbol for that search."), theme, m_content, FontRole::body));
    }
}

} // namespace Corvak

#include "moc_RobinhoodMarketHeader.cpp"
