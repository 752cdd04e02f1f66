/*
 * Turns titled groups and items into two parallel results: nodes for navigation and search, and
 * widgets for display. makeNodes() registers a widget builder under the content's id and then
 * returns the node, so a node can later be traced back to its widget through the shared registry.
 * makeWidget() applies the search filter and passes a filled configuration to the context's style,
 * which does the drawing. Both paths of a group start by asking its content for child nodes,
 * because emptiness and search matches are judged from those.
 */
#include "SettingsKit/Content/SettingsGroup.h"

#include "SettingsKit/Content/SettingsNodeViewRegistry.h"
#include "SettingsKit/Content/SettingsStyle.h"

#include <algorithm>

namespace SettingsKit {

// The id is computed first, while title and icon still hold their values; the later initialisers
// move them away. That order comes from the member declarations, so m_id has to stay declared
// ahead of the others. Null content is replaced by empty content, which lets the other methods use
// m_content without a check.
SettingsGroup::SettingsGroup(QString title, SettingsGroupPresentation presentation, std::optional<QString> icon,
                             std::optional<QColor> baseColor, std::optional<QString> footer,
                             const std::optional<QString>& identitySeed, bool hidesWhenEmpty,
                             SettingsContentPointer content)
    : m_id(makeID(title, icon, presentation, identitySeed)),
      m_title(std::move(title)),
      m_icon(std::move(icon)),
      m_baseColor(std::move(baseColor)),
      m_footer(std::move(footer)),
      m_presentation(presentation),
      m_hidesWhenEmpty(hidesWhenEmpty),
      m_content(content ? std::move(content) : SettingsContentBuilder::empty()) {}

std::shared_ptr<SettingsGroup> SettingsGroup::section(QString title, SettingsContentPointer content,
                                                      const std::optional<QString>& identitySeed) {
    return std::make_shared<SettingsGroup>(std::move(title), SettingsGroupPresentation::inline_, std::nullopt,
                                           std::nullopt, std::nullopt, identitySeed, true, std::move(content));
}

QUuid SettingsGroup::makeID(const QString& title, const std::optional<QString>& icon,
                            SettingsGroupPresentation presentation, const std::optional<QString>& identitySeed) {
    // The order of these calls is part of the id. Presentation counts too: the same title gives
    // one id as a page (case 0) and another as an inline section (case 1).
    return SettingsContentIdentity()
        .text(title)
        .optionalText(icon)
        .caseIndex(static_cast<std::uint64_t>(presentation))
        .optionalText(identitySeed)
        .id();
}

std::shared_ptr<SettingsGroup> SettingsGroup::withTags(QStringList tags) const {
    // Copying the whole object carries m_id over unchanged and shares the same content, so the
    // copy and the original use one registry entry.
    auto copy = std::make_shared<SettingsGroup>(*this);
    copy->m_tags = std::move(tags);
    return copy;
}

std::vector<SettingsNode> SettingsGroup::makeNodes(const SettingsContext& context) const {
    auto children = m_content->makeNodes(context);
    // Returning before the registration means a hidden empty group adds neither a node nor a
    // registry entry of its own.
    if (m_hidesWhenEmpty && children.empty()) {
        return {};
    }
    // The builder keeps its own pointer to the content, so it still works after this group object
    // is gone.
    SettingsNodeViewRegistry::shared().registerView(
        [content = m_content](const SettingsContext& context, QWidget* parent) {
            return content->makeWidget(context, parent);
        },
        m_id);
    std::vector<SettingsNode> nodes;
    nodes.push_back(
        SettingsNode::group(m_id, m_title, m_icon, m_baseColor, m_tags, m_presentation, std::move(children)));
    return nodes;
}

QWidget* SettingsGroup::makeWidget(const SettingsContext& context, QWidget* parent) const {
    auto children = m_content->makeNodes(context);
    if (m_hidesWhenEmpty && children.empty()) {
        return nullptr;
    }
    // Outside a search no ids are set and the group goes straight to the style. During one, a
    // group A holding group B holding item C needs A or B among the ids; C alone does not show A.
    if (context.searchResultIDs) {
        const auto& ids = *context.searchResultIDs;
        const bool shown = ids.contains(m_id) || std::any_of(children.begin(), children.end(),
                                                             [&ids](const SettingsNode& child) {
                                                                 return ids.contains(child.id());
                                                             });
        if (!shown) {
            return nullptr;
        }
    }
    SettingsGroupConfiguration configuration;
    configuration.title = m_title;
    configuration.icon = m_icon;
    configuration.baseColor = m_baseColor;
    configuration.footer = m_footer;
    configuration.presentation = m_presentation;
    // Content is handed over as a function, so its widget is built when that function is called,
    // with the context and parent given then.
    configuration.content = [content = m_content](const SettingsContext& context, QWidget* parent) {
        return content->makeWidget(context, parent);
    };
    configuration.children = std::move(children);
    return context.style->makeGroup(configuration, context, parent);
}

SettingsItem::SettingsItem(QString title, std::optional<QString> icon, QStringList tags, bool searchable,
                           SharedInterfaces::AnyView content)
    : m_id(makeID(title, icon)),
      m_title(std::move(title)),
      m_icon(std::move(icon)),
      m_tags(std::move(tags)),
      m_searchable(searchable),
      m_content(std::move(content)) {}

QUuid SettingsItem::makeID(const QString& title, const std::optional<QString>& icon) {
    // Two items with equal title and icon get the same id, and therefore share one registry entry
    // where the later registration wins.
    return SettingsContentIdentity().text(title).optionalText(icon).id();
}

std::shared_ptr<SettingsItem> SettingsItem::withTags(QStringList tags) const {
    // Going through the constructor recomputes the id, which comes out the same because title and
    // icon are unchanged.
    return std::make_shared<SettingsItem>(m_title, m_icon, std::move(tags), m_searchable, m_content);
}

std::vector<SettingsNode> SettingsItem::makeNodes(const SettingsContext&) const {
    SettingsNodeViewRegistry::shared().registerView(
        [content = m_content](const SettingsContext&, QWidget* parent) { return content.make(parent); }, m_id);
    std::vector<SettingsNode> nodes;
    nodes.push_back(SettingsNode::item(m_id, m_title, m_icon, m_tags, m_searchable));
    return nodes;
}

QWidget* SettingsItem::makeWidget(const SettingsContext& context, QWidget* parent) const {
    // A present but empty result set hides the item; an absent one shows it.
    if (context.searchResultIDs && !context.searchResultIDs->contains(m_id)) {
        return nullptr;
    }
    return makeStyledSettingsItem(m_title, m_icon, m_content, context, parent);
}

QWidget* makeStyledSettingsItem(const QString& title, const std::optional<QString>& icon,
                                const SharedInterfaces::AnyView& content, const SettingsContext& context,
                                QWidget* parent) {
    SettingsItemConfiguration configuration;
    configuration.title = title;
    configuration.icon = icon;
    // The view is captured by copy because the parameter is only a reference, while the
    // configuration may be kept by the style.
    configuration.content = [content](const SettingsContext&, QWidget* parent) { return content.make(parent); };
    return context.style->makeItem(configuration, context, parent);
}

} // namespace SettingsKit
