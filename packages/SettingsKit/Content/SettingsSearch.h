// The settings search: the text typed into the search field becomes an
// ordered list of hits over the settings node tree.
//
// DefaultSettingsSearch matches a group by its title or tags, and a group
// whose children are all items also by its searchable items. Text is compared
// after normalisation (Unicode lower case, without spaces, "&", "-" and "_",
// in canonical composed form), so "dark-mode" finds "Dark Mode". Each hit is
// scored once, from 1000 (the title is the query) down to 0 (listed for an
// item or as the child of a matching group); one hit is kept per group, the
// first one made; hits sort by score, then by their place in the tree, then by
// title. A pure function of its arguments.
#pragma once

#include "SettingsKit/Content/SettingsContext.h"
#include "SettingsKit/Content/SettingsNode.h"

#include <QString>
#include <QUuid>

#include <vector>

namespace SettingsKit {

struct SettingsSearchResult {
    SettingsSearchResult(SettingsNode group, std::vector<SettingsNode> matchedItems, bool isNavigation,
                         int orderIndex);

    // A fresh random id; results are never compared by it.
    QUuid id;
    SettingsNode group;
    // All children of a group whose children are all items; else empty.
    std::vector<SettingsNode> matchedItems;
    // True: a link to the group's page with nothing listed under it.
    bool isNavigation;
    // The group's place in the walk of the tree; smaller first among equal scores.
    int orderIndex;
};

class SettingsSearch {
public:
    virtual ~SettingsSearch() = default;
    virtual std::vector<SettingsSearchResult> search(const std::vector<SettingsNode>& nodes,
                                                     const QString& query) const = 0;
};

class DefaultSettingsSearch final : public SettingsSearch {
public:
    std::vector<SettingsSearchResult> search(const std::vector<SettingsNode>& nodes,
                                             const QString& query) const override;

    // Lower case, without " ", "&", "-" and "_", composed.
    static QString normalized(const QString& text);
    // The relevance of a hit on a group with this title and these tags, for a query.
    static int score(const QString& title, const QStringList& tags, const QString& query);
};

// The default search of every settings view: one DefaultSettingsSearch, made once.
AnySettingsSearch defaultSettingsSearch();

} // namespace SettingsKit
