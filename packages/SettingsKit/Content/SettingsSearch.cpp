#include "SettingsKit/Content/SettingsSearch.h"

#include <QHash>

#include <algorithm>

namespace SettingsKit {

namespace {

bool isFolded(QChar c) {
    return c == u' ' || c == u'&' || c == u'-' || c == u'_';
}

// Lower case and composed; the search compares texts in this form.
QString lowerComposed(const QString& text) {
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    return ascii ? text.toLower() : text.toLower().normalized(QString::NormalizationForm_C);
}

// One node's texts as the match test needs them, computed once per node.
struct NodeText {
    explicit NodeText(const SettingsNode& node) : m_node(node) {}

    bool matches(const QString& normalizedQuery) {
        if (normalizedQuery.isEmpty()) {
            return false;
        }
        if (DefaultSettingsSearch::normalized(m_node.title()).contains(normalizedQuery)) {
            return true;
        }
        for (const QString& tag : m_node.tags()) {
            if (DefaultSettingsSearch::normalized(tag).contains(normalizedQuery)) {
                return true;
            }
        }
        return false;
    }

private:
    const SettingsNode& m_node;
};

struct Walk {
    QString normalizedQuery;
    int counter = 0;
    std::vector<SettingsSearchResult> results;

    static bool allItems(const std::vector<SettingsNode>& nodes) {
        return std::all_of(nodes.begin(), nodes.end(), [](const SettingsNode& n) { return !n.isGroup(); });
    }

    void walk(const std::vector<SettingsNode>& nodes) {
        for (const SettingsNode& node : nodes) {
            const int index = counter++;
            if (!node.isGroup()) {
                continue;
            }
            const bool navigation = node.presentation() == SettingsGroupPresentation::navigation;
            const bool selfMatch = NodeText(node).matches(normalizedQuery);
            const auto& children = node.children();
            if (!children.empty() && allItems(children)) {
                // A leaf group: its searchable items count as its own text; the
                // walk does not descend, so its items take no place.
                const bool itemsMatch = !selfMatch && std::any_of(children.begin(), children.end(),
                                                                  [this](const SettingsNode& child) {
                                                                      return child.searchableFlag() &&
                                                                             NodeText(child).matches(normalizedQuery);
                                                                  });
                if (navigation && (selfMatch || itemsMatch)) {
                    results.emplace_back(node, children, false, index);
                }
                continue;
            }
            if (selfMatch) {
                if (navigation) {
                    results.emplace_back(node, std::vector<SettingsNode>{}, true, index);
                }
                int position = 0;
                for (const SettingsNode& child : children) {
                    const int provisional = index + 1 + position++;
                    if (!child.isGroup() || child.presentation() != SettingsGroupPresentation::navigation) {
                        continue;
                    }
                    if (allItems(child.children())) {
                        results.emplace_back(child, child.children(), false, provisional);
                    } else {
                        results.emplace_back(child, std::vector<SettingsNode>{}, true, provisional);
                    }
                }
                counter = index + 1 + static_cast<int>(children.size());
            }
            walk(children);
        }
    }
};

} // namespace

SettingsSearchResult::SettingsSearchResult(SettingsNode group, std::vector<SettingsNode> matchedItems,
                                           bool isNavigation, int orderIndex)
    : id(QUuid::createUuid()),
      group(std::move(group)),
      matchedItems(std::move(matchedItems)),
      isNavigation(isNavigation),
      orderIndex(orderIndex) {}

QString DefaultSettingsSearch::normalized(const QString& text) {
    QString lowered = lowerComposed(text);
    lowered.removeIf(isFolded);
    return lowered;
}

int DefaultSettingsSearch::score(const QString& title, const QStringList& tags, const QString& query) {
    const QString rawQuery = lowerComposed(query);
    const QString normalizedQuery = normalized(query);
    const QString normalizedTitle = normalized(title);
    const QString lowerTitle = lowerComposed(title);
    if (normalizedQuery.isEmpty()) {
        return 0;
    }
    if (normalizedTitle == normalizedQuery) {
        return 1000;
    }
    if (normalizedTitle.startsWith(normalizedQuery)) {
        return 500;
    }
    if (!rawQuery.isEmpty() && lowerTitle.startsWith(rawQuery)) {
        return 400;
    }
    if (normalizedTitle.contains(normalizedQuery)) {
        return 300;
    }
    if (!rawQuery.isEmpty() && lowerTitle.contains(rawQuery)) {
        return 200;
    }
    for (const QString& tag : tags) {
        if (normalized(tag).contains(normalizedQuery)) {
            return 100;
        }
    }
    return 0;
}

std::vector<SettingsSearchResult> DefaultSettingsSearch::search(const std::vector<SettingsNode>& nodes,
                                                                const QString& query) const {
    Walk walk;
    walk.normalizedQuery = normalized(query);
    if (walk.normalizedQuery.isEmpty()) {
        return {};
    }
    walk.walk(nodes);

    // One hit per group: the first made, unless a later one scores higher.
    struct Scored {
        SettingsSearchResult result;
        int score;
    };
    std::vector<Scored> kept;
    QHash<QUuid, std::size_t> byGroup;
    for (auto& result : walk.results) {
        const int score = DefaultSettingsSearch::score(result.group.title(), result.group.tags(), query);
        const auto found = byGroup.constFind(result.group.id());
        if (found == byGroup.constEnd()) {
            byGroup.insert(result.group.id(), kept.size());
            kept.push_back({std::move(result), score});
        } else if (score > kept[*found].score) {
            kept[*found] = {std::move(result), score};
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Scored& a, const Scored& b) {
        if (a.score != b.score) {
            return a.score > b.score;
        }
        if (a.result.orderIndex != b.result.orderIndex) {
            return a.result.orderIndex < b.result.orderIndex;
        }
        return QString::compare(a.result.group.title(), b.result.group.title(), Qt::CaseSensitive) < 0;
    });
    std::vector<SettingsSearchResult> sorted;
    sorted.reserve(kept.size());
    for (auto& entry : kept) {
        sorted.push_back(std::move(entry.result));
    }
    return sorted;
}

AnySettingsSearch defaultSettingsSearch() {
    static const AnySettingsSearch search = std::make_shared<DefaultSettingsSearch>();
    return search;
}

} // namespace SettingsKit
