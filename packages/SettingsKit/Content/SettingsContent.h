// Settings content: the tree a settings window is described with. A piece of
// content does two things: it reports its structure as nodes (makeNodes,
// for navigation and search) and it makes its widgets (makeWidget). Groups
// hold items, page entries and plain widgets; blocks of content are written
// with SettingsContentBuilder:
//
//     using B = SettingsContentBuilder;
//     auto body = B::block({
//         SettingsGroup::make("Preferences", SettingsGroupPresentation::inline_, {}, {}, {}, {}, true,
//                             B::block({SettingsPageEntry::make(SettingsPage::Name::general)})),
//         B::optional(showsExtras, [] { return extrasGroup(); }),
//         B::array(pages, [](const Page& page) { return pageGroup(page); }),
//         B::expression(AnyView(...)),   // shown in place, no node
//     });
//
// Content values are immutable and shared; rebuilding the same content gives
// the same ids. Deriving nodes registers, as a side effect, the widget of every
// group, item and entry in SettingsNodeViewRegistry. Main thread only.
#pragma once

#include "SettingsKit/Content/SettingsContext.h"
#include "SettingsKit/Content/SettingsNode.h"

#include "SharedInterfaces/AnyView.h"

#include <functional>
#include <memory>
#include <vector>

namespace SettingsKit {

class SettingsContent {
public:
    virtual ~SettingsContent() = default;

    // The nodes this content contributes, in display order. Content that
    // describes nothing navigable or searchable keeps this default.
    virtual std::vector<SettingsNode> makeNodes(const SettingsContext& context) const;
    // The content's widgets, owned by `parent`; null when it shows nothing.
    virtual QWidget* makeWidget(const SettingsContext& context, QWidget* parent) const = 0;
};

using SettingsContentPointer = std::shared_ptr<const SettingsContent>;

// A block: its items in statement order. Nodes are the concatenation of the
// items' nodes; the widget is a column of the items' widgets.
class SettingsContentGroup final : public SettingsContent {
public:
    explicit SettingsContentGroup(std::vector<SettingsContentPointer> items) : m_items(std::move(items)) {}

    const std::vector<SettingsContentPointer>& items() const { return m_items; }

    std::vector<SettingsNode> makeNodes(const SettingsContext& context) const override;
    QWidget* makeWidget(const SettingsContext& context, QWidget* parent) const override;

private:
    std::vector<SettingsContentPointer> m_items;
};

// A plain widget placed among settings content: shown in place, no node, so
// search never finds it.
class ViewWrapper final : public SettingsContent {
public:
    explicit ViewWrapper(SharedInterfaces::AnyView content) : m_content(std::move(content)) {}

    const SharedInterfaces::AnyView& content() const { return m_content; }
    QWidget* makeWidget(const SettingsContext& context, QWidget* parent) const override;

private:
    SharedInterfaces::AnyView m_content;
};

// Nothing: what an untaken branch yields. No widget, no node.
class EmptySettingsContent final : public SettingsContent {
public:
    QWidget* makeWidget(const SettingsContext& context, QWidget* parent) const override;
};

// The building operations of a block of settings content.
struct SettingsContentBuilder {
    // The statements of a block, in order; an empty block is a group with no items.
    static SettingsContentPointer block(std::vector<SettingsContentPointer> items = {});
    // A plain widget among the statements: shown, never a node.
    static SettingsContentPointer expression(SharedInterfaces::AnyView view);
    // `if` without `else`: the branch's content when taken, else nothing.
    static SettingsContentPointer optional(bool condition, const std::function<SettingsContentPointer()>& branch);
    // `if` / `else`: the taken branch's content unchanged.
    static SettingsContentPointer either(bool condition, const std::function<SettingsContentPointer()>& first,
                                         const std::function<SettingsContentPointer()>& second);
    // `for … in`: one block of the per-element results, in iteration order.
    template <typename Range, typename Make>
    static SettingsContentPointer array(const Range& range, Make&& make) {
        std::vector<SettingsContentPointer> items;
        for (const auto& element : range) {
            items.push_back(make(element));
        }
        return block(std::move(items));
    }
    static SettingsContentPointer empty();
};

} // namespace SettingsKit
