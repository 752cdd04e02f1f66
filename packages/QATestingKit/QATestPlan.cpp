/*
 * Walks the tree of a plan to count its items and to list them. Two different walks are used:
 * counting descends only through groups, while flattening descends through every item that has
 * nested ones. Section and plan results are built from the item results.
 */
#include "QATestingKit/QATestPlan.h"

namespace QATestingKit {

namespace {

void flatten(const QATestItem& item, std::vector<const QATestItem*>& out) {
    // The list points into the tree itself, so it is valid only while the root item lives and its
    // nested vectors stay unchanged.
    out.push_back(&item);
    if (item.items) {
        for (const auto& child : *item.items) {
            flatten(child, out);
        }
    }
}

} // namespace

int QATestItem::itemCount() const {
    // Nested items are ignored here: a checkbox with two children counts 1, and a group holding it
    // and a plain checkbox counts 2.
    if (type != QATestItemType::group) {
        return 1;
    }
    int count = 0;
    if (items) {
        for (const auto& child : *items) {
            count += child.itemCount();
        }
    }
    return count;
}

std::vector<const QATestItem*> QATestItem::flattenedItems() const {
    std::vector<const QATestItem*> out;
    flatten(*this, out);
    return out;
}

bool QATestItem::operator==(const QATestItem& other) const {
    return id == other.id && description == other.description && type == other.type && items == other.items;
}

int QATestSection::itemCount() const {
    int count = 0;
    for (const auto& item : items) {
        count += item.itemCount();
    }
    return count;
}

std::vector<std::string> QATestSection::allItemIds() const {
    std::vector<std::string> ids;
    for (const auto& item : items) {
        for (const auto* entry : item.flattenedItems()) {
            // Repeated ids are kept, because the parser's validation finds duplicates by comparing
            // lengths.
            ids.push_back(entry->id);
        }
    }
    return ids;
}

int QATestPlan::totalItemCount() const {
    int count = 0;
    for (const auto& section : sections) {
        count += section.itemCount();
    }
    return count;
}

std::vector<std::string> QATestPlan::allItemIds() const {
    std::vector<std::string> ids;
    for (const auto& section : sections) {
        auto part = section.allItemIds();
        ids.insert(ids.end(), part.begin(), part.end());
    }
    return ids;
}

} // namespace QATestingKit
