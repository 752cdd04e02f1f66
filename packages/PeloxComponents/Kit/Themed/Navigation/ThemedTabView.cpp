/*
 * Keeps a strip of tab items and a stack of pages in step with one integer selection held by the
 * view model. The constructor builds items and pages in a single pass, so the same index names a
 * tab and its page in both lists. A click on an item writes its index to the view model, whose
 * changed signal runs sync, and sync alone marks the items and switches the stack. The view model
 * may be owned elsewhere, so it is held weakly and checked before use.
 */
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabView.h"

#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabSection.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

// Each preset is a function-local static, built on the first call and alive until the program
// ends, so the returned reference can be kept. For example, pageIndicatorNever pairs the standard
// appearance with the never indicator.
#define PELOX_TAB_VIEW_PRESET(name, appearance, indicator)                                                              \
    const ThemedTabViewTheme& ThemedTabViewTheme::name() {                                                             \
        static const ThemedTabViewTheme value{Appearance::appearance, PageIndicatorStyle::indicator};                   \
        return value;                                                                                                   \
    }
PELOX_TAB_VIEW_PRESET(standard, standard, automatic)
PELOX_TAB_VIEW_PRESET(translucent, translucent, automatic)
PELOX_TAB_VIEW_PRESET(opaque, opaque, automatic)
PELOX_TAB_VIEW_PRESET(pageIndicatorAlways, standard, always)
PELOX_TAB_VIEW_PRESET(pageIndicatorNever, standard, never)
#undef PELOX_TAB_VIEW_PRESET

ThemedTabViewViewModel* ThemedTabViewViewModel::standard(QObject* parent) {
    return new ThemedTabViewViewModel({ThemedTabViewModel::TabStyle::automatic, true, true}, parent);
}
ThemedTabViewViewModel* ThemedTabViewViewModel::paged(QObject* parent) {
    return new ThemedTabViewViewModel({ThemedTabViewModel::TabStyle::page, true, true}, parent);
}
ThemedTabViewViewModel* ThemedTabViewViewModel::hiddenTabBar(QObject* parent) {
    // The second value is showsTabBar and the third allowsTabBarInteraction, so this differs from
    // standard() in showsTabBar alone and selectTab still works.
    return new ThemedTabViewViewModel({ThemedTabViewModel::TabStyle::automatic, false, true}, parent);
}

void ThemedTabViewViewModel::selectTab(int index) {
    if (m_model.allowsTabBarInteraction && index != m_selectedIndex) {
        setSelectedIndex(index);
    }
}

ThemedTabView::ThemedTabView(ThemedTabViewViewModel* viewModel, ThemedTabViewTheme tabTheme,
                             const ThemedTabContent& content, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_tabTheme(tabTheme), m_pages(new QStackedWidget(this)),
      m_none(new QWidget) {
    setObjectName(QStringLiteral("themed.tabView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_pages->setObjectName(QStringLiteral("themed.tabView.pages"));
    // The blank page goes in first, so page 0 sits at stack index 1. That is why sync switches by
    // widget pointer and not by index.
    m_pages->addWidget(m_none);
    column->addWidget(m_pages, 1);
    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(6);
    // Calling an empty std::function would throw, so unset content counts as no pages.
    const QList<ThemedTabPage> pages = content ? content() : QList<ThemedTabPage>();
    for (qsizetype index = 0; index < pages.size(); ++index) {
        const ThemedTabPage& entry = pages[index];
        // A missing page becomes a blank widget, which keeps m_items and m_pageWidgets the same
        // length.
        QWidget* page = entry.page ? entry.page : new QWidget;
        m_pages->addWidget(page);
        m_pageWidgets.append(page);
        const int tabIndex = static_cast<int>(index);
        auto* itemModel = new ThemedTabSectionViewModel(
            entry.title, entry.icon, std::nullopt,
            [this, tabIndex] {
                // Choosing a tab writes the selection whatever the model's
                // interaction flag says; the flag gates selectTab only.
                if (m_viewModel) {
                    m_viewModel->setSelectedIndex(tabIndex);
                }
            },
            this);
        auto* item = new ThemedTabSection(itemModel, ThemedTabSectionTheme::standard(), this);
        item->setObjectName(QStringLiteral("themed.tabView.tab%1").arg(tabIndex));
        strip->addWidget(item);
        m_items.append(item);
    }
    column->addLayout(strip);
    connect(viewModel, &ThemedViewModel::changed, this, &ThemedTabView::sync);
    // The signal reports later changes only; this first call shows a selection the view model
    // already holds.
    sync();
}

ThemedTabView::ThemedTabView(ThemedTabViewTheme tabTheme, const ThemedTabContent& content, QWidget* parent)
    : ThemedTabView(ThemedTabViewViewModel::standard(), tabTheme, content, parent) {
    // The model was created without a parent, and adopting it here ties its lifetime to the
    // view's.
    m_viewModel->setParent(this);
}

QWidget* ThemedTabView::currentPage() const {
    QWidget* shown = m_pages->currentWidget();
    return shown == m_none ? nullptr : shown;
}

ThemedTabSection* ThemedTabView::tabItem(int index) const {
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

void ThemedTabView::sync() {
    if (!m_viewModel) {
        return;
    }
    const int selected = m_viewModel->selectedIndex();
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        // Items are all rewritten on each run, which also clears the one selected before.
        m_items[index]->viewModel()->setSelected(index == selected);
    }
    // With three pages, 9 or -1 fails this test: no item is marked and the blank page shows.
    const bool inRange = selected >= 0 && selected < m_pageWidgets.size();
    m_pages->setCurrentWidget(inRange ? m_pageWidgets[selected] : m_none);
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedTabView.cpp"
