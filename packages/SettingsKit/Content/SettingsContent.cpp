/*
 * Implements the basic building blocks of the settings tree and the defaults they are drawn with.
 * A block walks its items in order, once to collect nodes and separately to make widgets, handing
 * the same context down to both. Null from makeWidget means that nothing is shown, and blocks pass
 * that result upwards. The builder functions only choose and wrap content; they make no widgets.
 */
#include "SettingsKit/Content/SettingsContent.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "SettingsKit/Content/SettingsSearch.h"
#include "SettingsKit/Content/SettingsStyle.h"

#include "SharedInterfaces/PermissionEvaluating.h"

#include <QVBoxLayout>
#include <QWidget>

namespace SettingsKit {

SettingsContext SettingsContext::defaults() {
    // Fields not set here keep their initial values; the absent configuration, for one, makes
    // configurationInForce fall back to the shared one.
    SettingsContext context;
    context.style = defaultSettingsStyle();
    context.search = defaultSettingsSearch();
    context.permissionEvaluator = SharedInterfaces::PermissionEvaluatorKey::defaultValue();
    return context;
}

SettingsConfiguration& SettingsContext::configurationInForce() const {
    return configuration ? *configuration : SettingsConfiguration::shared();
}

std::vector<SettingsNode> SettingsContent::makeNodes(const SettingsContext&) const {
    return {};
}

std::vector<SettingsNode> SettingsContentGroup::makeNodes(const SettingsContext& context) const {
    std::vector<SettingsNode> nodes;
    // Items are used without a null check, so a builder branch must return empty() and not a null
    // pointer.
    for (const auto& item : m_items) {
        auto more = item->makeNodes(context);
        nodes.insert(nodes.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return nodes;
}

QWidget* SettingsContentGroup::makeWidget(const SettingsContext& context, QWidget* parent) const {
    // A block that shows nothing makes no widget, so a group around it can
    // tell "empty" from "a column with nothing in it".
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("settingsContentGroup"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& item : m_items) {
        // Children are created inside the column, so they go with it if it is deleted.
        if (QWidget* widget = item->makeWidget(context, column)) {
            layout->addWidget(widget);
        }
    }
    // This also works through nesting: a block holding only an empty block gets null from it, adds
    // nothing and returns null in turn.
    if (layout->isEmpty()) {
        delete column;
        return nullptr;
    }
    return column;
}

QWidget* ViewWrapper::makeWidget(const SettingsContext&, QWidget* parent) const {
    return m_content.make(parent);
}

QWidget* EmptySettingsContent::makeWidget(const SettingsContext&, QWidget*) const {
    return nullptr;
}

SettingsContentPointer SettingsContentBuilder::block(std::vector<SettingsContentPointer> items) {
    return std::make_shared<SettingsContentGroup>(std::move(items));
}

SettingsContentPointer SettingsContentBuilder::expression(SharedInterfaces::AnyView view) {
    return std::make_shared<ViewWrapper>(std::move(view));
}

SettingsContentPointer SettingsContentBuilder::optional(bool condition,
                                                        const std::function<SettingsContentPointer()>& branch) {
    // The branch is called only if the condition holds, and before this function returns, so it
    // may capture the caller's locals by reference.
    return condition ? branch() : empty();
}

SettingsContentPointer SettingsContentBuilder::either(bool condition,
                                                      const std::function<SettingsContentPointer()>& first,
                                                      const std::function<SettingsContentPointer()>& second) {
    return condition ? first() : second();
}

SettingsContentPointer SettingsContentBuilder::empty() {
    // One instance, created on first use, serves all callers; it has no state, so sharing it has
    // no effect on them.
    static const auto nothing = std::make_shared<EmptySettingsContent>();
    return nothing;
}

} // namespace SettingsKit
