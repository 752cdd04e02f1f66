// The structural settings content: a group gathers content under a title and
// shows as a page reached by navigation or in place as a section; an item is
// one titled entry inside a group. Neither draws itself: both hand their
// configuration to the style of their context. Both report a node and register
// their widget under its id; while the context carries search result ids,
// those whose id is not a result hide themselves (a group also shows when one
// of its direct children is a result).
//
// Group ids come from the title, the icon, the presentation and the identity
// seed (which only separates groups that would otherwise share an id); item
// ids from title and icon. Colours, footers, tags and contents never change an
// id, so withTags() keeps it.
#pragma once

#include "SettingsKit/Content/SettingsContent.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace SettingsKit {

class SettingsGroup final : public SettingsContent {
public:
    SettingsGroup(QString title, SettingsGroupPresentation presentation, std::optional<QString> icon,
                  std::optional<QColor> baseColor, std::optional<QString> footer,
                  const std::optional<QString>& identitySeed, bool hidesWhenEmpty, SettingsContentPointer content);

    // An inline group hidden when empty, with no icon, colour, footer or seed:
    // how the application's own groups are written.
    static std::shared_ptr<SettingsGroup> section(QString title, SettingsContentPointer content,
                                                  const std::optional<QString>& identitySeed = std::nullopt);

    const QUuid& id() const { return m_id; }
    const QString& title() const { return m_title; }
    const std::optional<QString>& icon() const { return m_icon; }
    const std::optional<QColor>& baseColor() const { return m_baseColor; }
    const std::optional<QString>& footer() const { return m_footer; }
    const QStringList& tags() const { return m_tags; }
    SettingsGroupPresentation presentation() const { return m_presentation; }
    bool hidesWhenEmpty() const { return m_hidesWhenEmpty; }
    const SettingsContentPointer& content() const { return m_content; }

    std::shared_ptr<SettingsGroup> withTags(QStringList tags) const;

    std::vector<SettingsNode> makeNodes(const SettingsContext& context) const override;
    QWidget* makeWidget(const SettingsContext& context, QWidget* parent) const override;

    static QUuid makeID(const QString& title, const std::optional<QString>& icon,
                        SettingsGroupPresentation presentation, const std::optional<QString>& identitySeed);

private:
    QUuid m_id;
    QString m_title;
    std::optional<QString> m_icon;
    std::optional<QColor> m_baseColor;
    std::optional<QString> m_footer;
    QStringList m_tags;
    SettingsGroupPresentation m_presentation;
    bool m_hidesWhenEmpty;
    SettingsContentPointer m_content;
};

class SettingsItem final : public SettingsContent {
public:
    SettingsItem(QString title, std::optional<QString> icon, QStringList tags, bool searchable,
                 SharedInterfaces::AnyView content);

    const QUuid& id() const { return m_id; }
    const QString& title() const { return m_title; }
    const QStringList& tags() const { return m_tags; }
    bool searchable() const { return m_searchable; }

    std::shared_ptr<SettingsItem> withTags(QStringList tags) const;

    std::vector<SettingsNode> makeNodes(const SettingsContext& context) const override;
    QWidget* makeWidget(const SettingsContext& context, QWidget* parent) const override;

    static QUuid makeID(const QString& title, const std::optional<QString>& icon);

private:
    QUuid m_id;
    QString m_title;
    std::optional<QString> m_icon;
    QStringList m_tags;
    bool m_searchable;
    SharedInterfaces::AnyView m_content;
};

// How an item reaches the style: its title, icon and control as an item configuration.
QWidget* makeStyledSettingsItem(const QString& title, const std::optional<QString>& icon,
                                const SharedInterfaces::AnyView& content, const SettingsContext& context,
                                QWidget* parent);

} // namespace SettingsKit
