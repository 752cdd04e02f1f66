// The root of every settings screen. A settings container supplies its
// content (settingsBody); the view derives the node tree from it, lists the
// navigation groups as pages, runs the search of its context while the search
// text is not empty, and hands title, content, the search text, the
// navigation path and the pages to the style of its context, which makes the
// screen (SettingsContainerWidget). The view keeps that widget and gives it a
// new configuration after every keystroke, and once after any burst of
// changes of the shared settings configuration or the theme (on the next turn
// of the event loop), so the screen's own state survives.
//
// While a search runs, the content is one result section per hit (the group
// row and, unless the hit is a link, its items, each tagged with the group's
// configuration so choosing one opens that page), or the no-results view.
#pragma once

#include "SettingsKit/Content/SettingsContent.h"
#include "SettingsKit/Content/SettingsSearch.h"
#include "SettingsKit/Content/SettingsStyle.h"

#include <QWidget>

#include <memory>

namespace SettingsKit {

class SettingsContainer {
public:
    virtual ~SettingsContainer() = default;
    // The container's content, built anew on every call.
    virtual SettingsContentPointer settingsBody() const = 0;
};

// The pages of a node tree: navigation groups in order, found inside inline
// groups at any depth, never inside a navigation group; items are no pages.
QList<SettingsGroupConfiguration> settingsPages(const std::vector<SettingsNode>& nodes);
// The hits for the text: none without text (spaces count as text).
std::vector<SettingsSearchResult> settingsSearchResults(const std::vector<SettingsNode>& nodes, const QString& text,
                                                        const SettingsSearch& search);
// The title of the no-results view: No Results for "text".
QString noResultsTitle(const QString& text);
QString noResultsMessage();

// One hit as rows: nothing for an item node; else the group's row and, unless
// the hit is a link, one row per matched node, 22 points in.
QWidget* makeSearchResultSection(const SettingsSearchResult& result, const SettingsContext& context,
                                 QWidget* parent);

class SettingsView : public QWidget {
    Q_OBJECT
public:
    SettingsView(std::shared_ptr<const SettingsContainer> container, SettingsContext context,
                 QWidget* parent = nullptr);

    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    const SettingsNavigationPath& navigationPath() const { return m_navigationPath; }
    SettingsContainerWidget* containerWidget() const { return m_containerWidget; }
    const SettingsContext& context() const { return m_context; }

    // The configuration the style gets now.
    SettingsContainerConfiguration containerConfiguration();

public slots:
    // Builds the content again and hands it to the screen, now.
    void refresh();
    // Does so once control returns to the event loop, however often it is asked before.
    void scheduleRefresh();

signals:
    void searchTextChanged(const QString& text);

private:
    std::shared_ptr<const SettingsContainer> m_container;
    SettingsContext m_context;
    QString m_searchText;
    SettingsNavigationPath m_navigationPath;
    SettingsContainerWidget* m_containerWidget = nullptr;
    bool m_refreshPending = false;
};

} // namespace SettingsKit
