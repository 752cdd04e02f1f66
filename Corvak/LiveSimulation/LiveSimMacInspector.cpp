/*
 * Shows one studio pane at a time under a row of tabs, all reading the same view model. A tab
 * click or a call to setSelectedTab records the choice, and showPage then destroys the old page
 * and builds the new one, so at most one page exists and a page's own widget state does not
 * survive a switch. Tab positions, the entries of allInspectorTabs and the numeric enum values are
 * used interchangeably, so their order must agree. Separately, each resize or theme change redraws
 * the tabs as titles or as symbols, depending on the width.
 */
#include "Corvak/LiveSimulation/LiveSimMacInspector.h"

#include "Corvak/LiveSimulation/EventTapeView.h"
#include "Corvak/LiveSimulation/LiveSimConfigurationForm.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/LiveSimulation/StudioResultsPanels.h"

#include "platform/Symbols/Symbols.h"

#include <QFrame>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

namespace Corvak {

using LiveSimStudioKit::LiveSimInspectorTab;

namespace {

QString tabTitle(LiveSimInspectorTab tab) {
    // The length is passed along with the pointer, so the conversion does not depend on a
    // terminating zero.
    const auto text = LiveSimStudioKit::title(tab);
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// The catalogue symbol of each tab in the icons-only rendering.
QString tabSymbol(LiveSimInspectorTab tab) {
    switch (tab) {
    case LiveSimInspectorTab::config:
        return QStringLiteral("slider.horizontal.3");
    case LiveSimInspectorTab::metrics:
        return QStringLiteral("chart.bar.fill");
    case LiveSimInspectorTab::trades:
        return QStringLiteral("list.bullet.rectangle");
    case LiveSimInspectorTab::checklist:
        return QStringLiteral("checklist");
    case LiveSimInspectorTab::events:
        return QStringLiteral("text.line.first.and.arrowtriangle.forward");
    }
    // Reached only by a value outside the cases above.
    return {};
}

QScrollArea* scrolled(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the content here, which is why callers can create it
    // without a parent.
    scroll->setWidget(content);
    return scroll;
}

} // namespace

LiveSimMacInspector::LiveSimMacInspector(LiveSimulationStudioViewModel* studio, QWidget* parent)
    : Themed(parent), m_studio(studio), m_tabs(new QTabBar(this)), m_layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("studioInspector"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_tabs->setObjectName(QStringLiteral("inspectorTabs"));
    m_tabs->setAccessibleName(tr("Inspector Pane"));
    m_tabs->setExpanding(true);
    m_tabs->setDrawBase(false);
    // Adding in array order makes a tab's index its position in allInspectorTabs, which the
    // currentChanged handler relies on.
    for (const auto tab : LiveSimStudioKit::allInspectorTabs) {
        const int index = m_tabs->addTab(tabTitle(tab));
        m_tabs->setTabToolTip(index, tabTitle(tab));
    }
    auto* tabRow = new QVBoxLayout;
    tabRow->setContentsMargins(12, 8, 12, 8);
    tabRow->addWidget(m_tabs);
    m_layout->addLayout(tabRow);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    m_layout->addWidget(divider);
    // Connected after the tabs are added, because QTabBar emits currentChanged when its first tab
    // becomes current, and that would build a page too early.
    connect(m_tabs, &QTabBar::currentChanged, this,
            [this](int index) { setSelectedTab(LiveSimStudioKit::allInspectorTabs[index]); });
    showPage();
}

void LiveSimMacInspector::setSelectedTab(LiveSimInspectorTab tab) {
    // Selecting the current tab again keeps its page and emits nothing. On a real change
    // pageChanged goes out first, from showPage, and selectedTabChanged follows.
    if (tab == m_tab && m_page) {
        return;
    }
    m_tab = tab;
    showPage();
    emit selectedTabChanged(tab);
}

LiveSimConfigurationForm* LiveSimMacInspector::configurationForm() const {
    // The form sits inside a scroll area within the page, so the search has to be recursive, as
    // findChild is by default. The result is null on other tabs, and a pointer kept by a caller
    // dangles after the next tab switch.
    return m_page ? m_page->findChild<LiveSimConfigurationForm*>() : nullptr;
}

void LiveSimMacInspector::showPage() {
    {
        // Stops a selection made in code from re-entering setSelectedTab through currentChanged.
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(static_cast<int>(m_tab));
    }
    // Deleting the widget also takes it out of the layout, so the new page does not share the
    // space with the old one.
    delete m_page;
    switch (m_tab) {
    case LiveSimInspectorTab::config: {
        // The run controls keep their place between the settings and the
        // tools and scroll with the form: pinned under it, they left the
        // settings a sliver of the pane at the window's usual height.
        auto* form = new LiveSimConfigurationForm(m_studio);
        auto* page = new QWidget(this);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(scrolled(form, page), 1);
        m_page = page;
        break;
    }
    case LiveSimInspectorTab::metrics:
        m_page = scrolled(new MetricsPanelView(m_studio), this);
        break;
    case LiveSimInspectorTab::trades:
        m_page = scrolled(new TradeLogView(m_studio), this);
        break;
    case LiveSimInspectorTab::checklist:
        m_page = scrolled(new StrategyChecklistView(m_studio), this);
        break;
    case LiveSimInspectorTab::events: {
        auto* tape = new EventTapeView(this);
        tape->bind(m_studio);
        m_page = tape;
        break;
    }
    }
    m_page->setObjectName(QStringLiteral("inspectorPage-") +
                          QString::fromUtf8(LiveSimStudioKit::rawValue(m_tab).data()));
    m_layout->addWidget(m_page, 1);
    emit pageChanged();
}

void LiveSimMacInspector::updateTabRendering() {
    // Titles when all five fit side by side in the pane, else symbols only.
    const QFontMetrics metrics(m_tabs->font());
    int needed = 0;
    for (const auto tab : LiveSimStudioKit::allInspectorTabs) {
        // Each title is given 28 pixels beyond its text. Five titles totalling 260 pixels need 260
        // + 5 * 28 = 400.
        needed += metrics.horizontalAdvance(tabTitle(tab)) + 28;
    }
    // The 24 pixels are the tab row's left and right margins of 12 each, so a need of 400 shows
    // titles from a width of 424 upwards.
    const bool titles = needed <= width() - 24;
    m_showsTitles = titles;
    const QColor colour = theme().color(PeloxComponents::ColorRole::primaryText);
    for (const auto tab : LiveSimStudioKit::allInspectorTabs) {
        const int index = static_cast<int>(tab);
        // Without its symbol in the catalogue a tab keeps its title.
        const bool symbol = !titles && Symbols::isKnown(tabSymbol(tab));
        m_tabs->setTabText(index, symbol ? QString() : tabTitle(tab));
        m_tabs->setTabIcon(index, symbol ? Symbols::icon(tabSymbol(tab), colour) : QIcon());
        // The tooltip and accessible name carry the title in both renderings, so a tab showing
        // only its symbol can still be identified.
        m_tabs->setTabToolTip(index, tabTitle(tab));
        m_tabs->setAccessibleTabName(index, tabTitle(tab));
    }
}

void LiveSimMacInspector::resizeEvent(QResizeEvent* event) {
    Themed::resizeEvent(event);
    updateTabRendering();
}

void LiveSimMacInspector::themeDidChange() {
    // The icons are made with the theme's text colour, so they have to be created again when it
    // changes.
    updateTabRendering();
}

} // namespace Corvak

#include "moc_LiveSimMacInspector.cpp"
