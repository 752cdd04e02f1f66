// A themed tab view: a strip of tab items over the page of the selected tab.
// The integer selection lives in the view model: choosing a tab writes it,
// and code that holds the view model selects through `selectTab`, which the
// model's `allowsTabBarInteraction` gates. The strip takes the theme's brand
// colour for the selected item. The tab style, tab-bar flags, appearance and
// page-indicator style are carried without changing what it draws.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QStackedWidget;

namespace PeloxComponents::Kit {

class ThemedTabSection;
class ThemedTabSectionViewModel;

struct ThemedTabViewModel {
    enum class TabStyle { automatic, page, tabBar };
    TabStyle style = TabStyle::automatic;
    bool showsTabBar = true;
    // Whether selectTab may change the selection.
    bool allowsTabBarInteraction = true;
    bool operator==(const ThemedTabViewModel&) const = default;
};

struct ThemedTabViewTheme {
    enum class Appearance { standard, translucent, opaque };
    enum class PageIndicatorStyle { automatic, always, never, onInteraction };
    Appearance appearance = Appearance::standard;
    PageIndicatorStyle pageIndicatorStyle = PageIndicatorStyle::automatic;

    static const ThemedTabViewTheme& standard();
    static const ThemedTabViewTheme& translucent();
    static const ThemedTabViewTheme& opaque();
    static const ThemedTabViewTheme& pageIndicatorAlways();
    static const ThemedTabViewTheme& pageIndicatorNever();
};

class ThemedTabViewViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedTabViewViewModel(ThemedTabViewModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(model) {}
    static ThemedTabViewViewModel* standard(QObject* parent = nullptr);
    static ThemedTabViewViewModel* paged(QObject* parent = nullptr);
    static ThemedTabViewViewModel* hiddenTabBar(QObject* parent = nullptr);

    const ThemedTabViewModel& model() const { return m_model; }
    void setModel(ThemedTabViewModel model) { assign(m_model, model); }
    int selectedIndex() const { return m_selectedIndex; }
    // What choosing a tab writes: any index, whatever the model allows.
    void setSelectedIndex(int index) { assign(m_selectedIndex, index); }
    // Selects `index` (no bounds check) when the model allows it and it is
    // not already selected.
    void selectTab(int index);

private:
    ThemedTabViewModel m_model;
    int m_selectedIndex = 0;
};

// One page of a tab view.
struct ThemedTabPage {
    QString title;
    QString icon;
    QWidget* page = nullptr;
};

// Builds the pages once, when the tab view is made.
using ThemedTabContent = std::function<QList<ThemedTabPage>()>;

class ThemedTabView final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedTabView(ThemedTabViewViewModel* viewModel, ThemedTabViewTheme tabTheme, const ThemedTabContent& content,
                  QWidget* parent = nullptr);
    ThemedTabView(ThemedTabViewTheme tabTheme, const ThemedTabContent& content, QWidget* parent = nullptr);

    ThemedTabViewViewModel* viewModel() const { return m_viewModel; }
    const ThemedTabViewTheme& tabTheme() const { return m_tabTheme; }
    int count() const { return static_cast<int>(m_items.size()); }
    // The page shown now; none while the selection is outside the pages.
    QWidget* currentPage() const;
    ThemedTabSection* tabItem(int index) const;

private:
    void sync();

    QPointer<ThemedTabViewViewModel> m_viewModel;
    ThemedTabViewTheme m_tabTheme;
    QStackedWidget* m_pages;
    QWidget* m_none;
    QList<ThemedTabSection*> m_items;
    QList<QWidget*> m_pageWidgets;
};

} // namespace PeloxComponents::Kit
