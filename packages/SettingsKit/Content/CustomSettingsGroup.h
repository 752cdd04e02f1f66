// One navigation entry with a title, an icon and a colour that opens a page:
// every built-in page entry and every registered page is listed as one, and a
// host may use it for pages of its own. Its id comes from title and icon (and
// the word "custom"), so two entries with the same title and icon share one
// id and one registry slot; colour, tags and page never change it.
#pragma once

#include "SettingsKit/Content/SettingsContent.h"

#include <QColor>
#include <QStringList>

#include <optional>

namespace SettingsKit {

class CustomSettingsGroup final : public SettingsContent {
public:
    CustomSettingsGroup(QString title, std::optional<QString> icon, std::optional<QColor> baseColor,
                        QStringList tags, SettingsWidgetFactory content);
    CustomSettingsGroup(QString title, std::optional<QString> icon, std::optional<QColor> baseColor,
                        QStringList tags, SharedInterfaces::AnyView content);

    const QUuid& id() const { return m_id; }
    const QString& title() const { return m_title; }
    const std::optional<QString>& icon() const { return m_icon; }
    const std::optional<QColor>& baseColor() const { return m_baseColor; }
    const QStringList& tags() const { return m_tags; }

    std::shared_ptr<CustomSettingsGroup> withTags(QStringList tags) const;

    // Registers the page under the id; one navigation group node without children.
    std::vector<SettingsNode> makeNodes(const SettingsContext& context) const override;
    // The style's group widget for a navigation group showing the page.
    QWidget* makeWidget(const SettingsContext& context, QWidget* parent) const override;

    static QUuid makeID(const QString& title, const std::optional<QString>& icon);

private:
    QUuid m_id;
    QString m_title;
    std::optional<QString> m_icon;
    std::optional<QColor> m_baseColor;
    QStringList m_tags;
    SettingsWidgetFactory m_content;
};

} // namespace SettingsKit
