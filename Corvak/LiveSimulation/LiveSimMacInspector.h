// The trailing pane of the studio: a tab switch (Config, Metrics, Trades,
// Checklist, Events) over the page of the current tab. The current tab lives
// in the workspace, so hiding and showing the pane keeps it; a page is built
// afresh each time its tab becomes current.
//
// The switch shows the titles when all five fit the pane's width, else only
// their symbols, with the titles as tooltips in both renderings.
#pragma once

#include "LiveSimStudioKit/LiveSimInspectorTab.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

class QTabBar;
class QVBoxLayout;

namespace Corvak {

class LiveSimConfigurationForm;
class LiveSimulationStudioViewModel;

class LiveSimMacInspector final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit LiveSimMacInspector(LiveSimulationStudioViewModel* studio, QWidget* parent = nullptr);

    LiveSimStudioKit::LiveSimInspectorTab selectedTab() const { return m_tab; }
    void setSelectedTab(LiveSimStudioKit::LiveSimInspectorTab tab);
    QWidget* page() const { return m_page; }
    // The configuration form while the Config tab shows, else null.
    LiveSimConfigurationForm* configurationForm() const;
    bool showsTabTitles() const { return m_showsTitles; }

    void themeDidChange() override;

signals:
    void selectedTabChanged(LiveSimStudioKit::LiveSimInspectorTab tab);
    // The page was rebuilt (its tab changed).
    void pageChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage();
    void updateTabRendering();

    LiveSimulationStudioViewModel* m_studio;
    LiveSimStudioKit::LiveSimInspectorTab m_tab = LiveSimStudioKit::LiveSimInspectorTab::config;
    QTabBar* m_tabs;
    QVBoxLayout* m_layout;
    QWidget* m_page = nullptr;
    bool m_showsTitles = true;
};

} // namespace Corvak
