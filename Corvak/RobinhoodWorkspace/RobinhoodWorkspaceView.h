// What the Robinhood section shows while connected: a "Robinhood View" picker
// over the nine areas (the chosen one remembered under "robinhood.area"), the
// chosen area's view below it, and a toolbar with the symbol search, Refresh
// and Disconnect (behind a confirmation).
//
// The search waits for a 450 ms pause in typing on the injected clock; every
// change of the text cancels the waiting or running search, so only the last
// text reaches the service and a stale answer never lands. A search started
// outside History, Quotes and Research switches to Quotes. Refresh is off
// while an order-history export runs.
//
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"
#include "RobinhoodKit/RobinhoodArea.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QMessageBox;
class QPushButton;
class QVBoxLayout;

namespace Corvak {

class FeatureSectionPicker;
class RobinhoodAuthService;

class RobinhoodWorkspaceView final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    static constexpr const char* areaSettingKey = "robinhood.area";
    static constexpr std::chrono::milliseconds searchPause{450};

    RobinhoodWorkspaceView(RobinhoodAuthService& service, const Clock::TimeSource& clock, QWidget* parent = nullptr);

    RobinhoodKit::RobinhoodArea area() const { return m_area; }
    void setArea(RobinhoodKit::RobinhoodArea area);
    const RobinhoodKit::RobinhoodSymbolSearch& search() const { return m_search; }
    QWidget* areaView() const { return m_areaView; }

    // The toolbar: the search field's text, Refresh, and Disconnect (which asks first).
    void setSearchText(const QString& text);
    void refresh();
    void askToDisconnect();

    // Where a window keeps its chosen area: "windows/<id>/robinhood.area", or
    // "robinhood.area" for views outside any window.
    static QString areaKey(const QString& windowID);
    // The area remembered for the window, overview for a missing or unknown value.
    static RobinhoodKit::RobinhoodArea storedArea(const QString& windowID = {});

    void themeDidChange() override;

private:
    void setSearch(RobinhoodKit::RobinhoodSymbolSearch search);
    void showArea();
    void updateRefresh();

    QPointer<RobinhoodAuthService> m_service;
    const Clock::TimeSource& m_clock;
    // The window's key of the chosen area, found through the window's environment.
    QString m_areaKey;
    RobinhoodKit::RobinhoodArea m_area;
    RobinhoodKit::RobinhoodSymbolSearch m_search;
    QVBoxLayout* m_column = nullptr;
    FeatureSectionPicker* m_picker = nullptr;
    QLineEdit* m_searchField = nullptr;
    QPushButton* m_refresh = nullptr;
    QPointer<QWidget> m_areaView;
    QPointer<QMessageBox> m_confirmation;
    Concurrency::TaskOwner m_searchTask; // last: cancelled first
};

} // namespace Corvak
