// The History area: an "Instrument" picker over the three historicals tools,
// the market header for the chosen one, and its tool card following the
// selected symbol. Whenever the instrument, the catalogue revision or the
// catalogue's tool names change it asks the service to load that tool's reads
// for the selected (or the facts' default) symbol. Bars stay in memory.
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

class RobinhoodHistoryView final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    struct Instrument {
        const char* title;
        const char* toolName;
    };
    static const std::vector<Instrument>& instruments();

    RobinhoodHistoryView(RobinhoodAuthService& service, const Clock::TimeSource& clock, QWidget* parent = nullptr);

    const std::string& instrument() const { return m_instrument; }
    void setInstrument(std::string toolName);
    std::string loadKey() const;
    RobinhoodMarketHeader* marketHeader() const { return m_header; }
    void setSearch(const RobinhoodKit::RobinhoodSymbolSearch& search);

    void themeDidChange() override;

signals:
    void searchCleared();

private:
    void rebuild();
    void reloadIfKeyChanged();

    QPointer<RobinhoodAuthService> m_service;
    const Clock::TimeSource& m_clock;
    std::string m_instrument = "get_equity_historicals";
    RobinhoodKit::RobinhoodSymbolSearch m_search;
    std::string m_loadedKey;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_content = nullptr;
    RobinhoodMarketHeader* m_header = nullptr;
    QPointer<RobinhoodToolCard> m_card;
    Concurrency::TaskOwner m_load; // last: cancelled first
};

} // namespace Corvak
