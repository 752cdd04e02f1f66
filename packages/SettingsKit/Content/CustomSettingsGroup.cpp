/*
 * Holds one settings page behind a navigation entry and offers it in two forms. As a node it puts
 * the page's factory into the shared registry under its id and returns a childless group carrying
 * the same id; as a widget it hands the factory straight to the context's style, without the
 * registry.
 */
#include "SettingsKit/Content/CustomSettingsGroup.h"

#include "SettingsKit/Content/SettingsNodeViewRegistry.h"
#include "SettingsKit/Content/SettingsStyle.h"

namespace SettingsKit {

// m_id is declared first in the class and is therefore initialised first, so makeID reads title
// and icon before they are moved into their members.
CustomSettingsGroup::CustomSettingsGroup(QString title, std::optional<QString> icon,
                                         std::optional<QColor> baseColor, QStringList tags,
                                         SettingsWidgetFactory content)
    : m_id(makeID(title, icon)),
      m_title(std::move(title)),
      m_icon(std::move(icon)),
      m_baseColor(std::move(baseColor)),
      m_tags(std::move(tags)),
      m_content(std::move(content)) {}

CustomSettingsGroup::CustomSettingsGroup(QString title, std::optional<QString> icon,
                                         std::optional<QColor> baseColor, QStringList tags,
                                         SharedInterfaces::AnyView content)
    : CustomSettingsGroup(std::move(title), std::move(icon), std::move(baseColor), std::move(tags),
                          SettingsWidgetFactory([content = std::move(content)](const SettingsContext&,
                                                                               QWidget* parent) {
                              // The ready-made view needs no settings context, so the wrapper
                              // ignores it and passes on only the parent.
                              return content.make(parent);
                          })) {}

QUuid CustomSettingsGroup::makeID(const QString& title, const std::optional<QString>& icon) {
    return SettingsContentIdentity().text(title).optionalText(icon).text(QStringLiteral("custom")).id();
}

std::shared_ptr<CustomSettingsGroup> CustomSettingsGroup::withTags(QStringList tags) const {
    // The copy keeps its id, because tags play no part in it, and the original stays unchanged.
    auto copy = std::make_shared<CustomSettingsGroup>(*this);
    copy->m_tags = std::move(tags);
    return copy;
}

std::vector<SettingsNode> CustomSettingsGroup::makeNodes(const SettingsContext&) const {
    SettingsNodeViewRegistry::shared().registerView(m_content, m_id);
    std::vector<SettingsNode> nodes;
    nodes.push_back(SettingsNode::group(m_id, m_title, m_icon, m_baseColor, m_tags,
                                        SettingsGroupPresentation::navigation, {}));
    return nodes;
}

QWidget* CustomSettingsGroup::makeWidget(const SettingsContext& context, QWidget* parent) const {
    SettingsGroupConfiguration configuration;
    configuration.title = m_title;
    configuration.icon = m_icon;
    configuration.baseColor = m_baseColor;
    configuration.presentation = SettingsGroupPresentation::navigation;
    configuration.content = m_content;
    // The style is dereferenced unchecked, so the context must carry one.
    return context.style->makeGroup(configuration, context, parent);
}

} // namespace SettingsKit
