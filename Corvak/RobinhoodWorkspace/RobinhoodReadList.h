// The area view of the seven read areas (overview, activity, quotes,
// research, watchlists, scanner, alerts): the connection status with a note on
// where account data is kept, the order-history export in Activity, the market
// header in Quotes and Research, and one tool card per offered tool of the
// section, in catalogue order.
//
// Whenever the section, the catalogue revision or the catalogue's tool names
// change, it asks the service to run the section's standard reads; a new key
// cancels the load of the old one. It never calls a tool itself.
//
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"
#include "RobinhoodKit/RobinhoodArea.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace Corvak {

class RobinhoodAuthService;
class RobinhoodMarketHeader;
class RobinhoodToolCard;
struct RobinhoodWorkspaceEnvironment;

class RobinhoodReadList final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    RobinhoodReadList(RobinhoodAuthService& service, RobinhoodKit::RobinhoodReadSection section, const Clock::TimeSource& clock,
                      QWidget* parent = nullptr);

    RobinhoodKit::RobinhoodReadSection section() const { return m_section; }
    std::string loadKey() const;
    RobinhoodMarketHeader* marketHeader() const { return m_header; }
    void setSearch(const RobinhoodKit::RobinhoodSymbolSearch& search);

    void themeDidChange() override;

signals:
    void searchCleared();

private:
    void rebuild();
    void rebuildStatus();
    void reloadIfKeyChanged();
    std::optional<std::string> focusSymbol() const;

    QPointer<RobinhoodAuthService> m_service;
    RobinhoodKit::RobinhoodReadSection m_section;
    const Clock::TimeSource& m_clock;
    RobinhoodKit::RobinhoodSymbolSearch m_search;
    std::string m_loadedKey;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_content = nullptr;
    QPointer<QWidget> m_status;
    RobinhoodMarketHeader* m_header = nullptr;
    std::vector<QPointer<RobinhoodToolCard>> m_cards;
    Concurrency::TaskOwner m_load; // last: cancelled first
};

// The "Status" group above a read area's cards.
QWidget* robinhoodStatusGroup(const RobinhoodAuthService& service, const Clock::TimeSource& clock, const PeloxComponents::ResolvedTheme& theme,
                              QWidget* parent);

} // namespace Corvak
