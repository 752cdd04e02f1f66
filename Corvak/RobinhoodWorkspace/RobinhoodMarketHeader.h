// The block at the top of the Quotes, Research and History areas: a "Symbol"
// picker over the account's own symbols (searched, held, watched, traded) and
// the results of the toolbar search. Picking a symbol selects it in the
// service, whose cards then follow it, and loads the area's reads for it; a
// pick from the results also clears them (the toolbar keeps its text).
//
// Main thread; it keeps nothing beyond what the service and the search hold.
#pragma once

#include "PeloxComponents/Theme/Themed.h"
#include "RobinhoodKit/RobinhoodArea.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace Corvak {

class RobinhoodAuthService;

class RobinhoodMarketHeader final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // `clearSearch` resets the workspace's search after a pick from the results.
    RobinhoodMarketHeader(RobinhoodAuthService& service, std::vector<std::string> names, QWidget* parent = nullptr);

    void setSearch(const RobinhoodKit::RobinhoodSymbolSearch& search);
    const RobinhoodKit::RobinhoodSymbolSearch& search() const { return m_search; }
    void setNames(std::vector<std::string> names);

    // The selected symbol, else the facts' default symbol, else empty.
    QString selection() const;
    // Selects the symbol and loads the reads of the header's names for it.
    void pick(const QString& symbol);

    void themeDidChange() override;

signals:
    // A match was picked: the workspace clears its search.
    void searchCleared();

private:
    void rebuild();

    QPointer<RobinhoodAuthService> m_service;
    std::vector<std::string> m_names;
    RobinhoodKit::RobinhoodSymbolSearch m_search;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_content = nullptr;
};

} // namespace Corvak
