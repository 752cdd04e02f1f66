// The node tree of settings content: what every piece of settings content
// reports about itself for navigation and search. A node is plain data (a
// group with its children, or an item); the widget behind a group or item is
// kept apart in SettingsNodeViewRegistry under the node's id.
//
// Nodes compare and hash by id alone: two nodes with the same id are equal
// whatever else they carry. Ids come from SettingsContentIdentity: stable for
// the life of the process, different in the next run, never stored.
#pragma once

#include "platform/Coding/Hasher.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace SettingsKit {

struct SettingsGroupConfiguration;

// How a group shows: as a page of its own reached by navigation, or in place
// as a section of whatever holds it. The case index feeds content ids.
enum class SettingsGroupPresentation { navigation = 0, inline_ = 1 };

class SettingsNode {
public:
    enum class Kind { group, item };

    static SettingsNode group(QUuid id, QString title, std::optional<QString> icon, std::optional<QColor> baseColor,
                              QStringList tags, SettingsGroupPresentation presentation,
                              std::vector<SettingsNode> children);
    static SettingsNode item(QUuid id, QString title, std::optional<QString> icon, QStringList tags, bool searchable);

    Kind kind() const { return m_kind; }
    bool isGroup() const { return m_kind == Kind::group; }
    const QUuid& id() const { return m_id; }
    const QString& title() const { return m_title; }
    const std::optional<QString>& icon() const { return m_icon; }
    const QStringList& tags() const { return m_tags; }
    // Absent for items.
    std::optional<QColor> baseColor() const;
    std::optional<SettingsGroupPresentation> presentation() const;
    // Empty for items.
    const std::vector<SettingsNode>& children() const { return m_children; }
    // Navigation groups, and items marked searchable.
    bool isSearchable() const;
    // An item's own flag; groups answer from their presentation (isSearchable).
    bool searchableFlag() const { return m_searchable; }

    // The group configuration a style lays out for this group node: the node's
    // fields, no footer, and as content the widget registered under the id, or
    // "Content not available" when none was registered in this process.
    // Calling it on an item is a programming error: it logs and returns the
    // configuration of an empty inline group.
    SettingsGroupConfiguration asGroupConfiguration() const;

    bool operator==(const SettingsNode& other) const { return m_id == other.m_id; }

private:
    SettingsNode() = default;

    Kind m_kind = Kind::item;
    QUuid m_id;
    QString m_title;
    std::optional<QString> m_icon;
    std::optional<QColor> m_baseColor;
    QStringList m_tags;
    SettingsGroupPresentation m_presentation = SettingsGroupPresentation::navigation;
    std::vector<SettingsNode> m_children;
    bool m_searchable = false;
};

size_t qHash(const SettingsNode& node, size_t seed = 0);

// The ids of groups, items and entries: a 64-bit hash of the content's
// identifying fields, keyed with a random key chosen once per process, as the
// first eight bytes of the id (most significant first); the last eight are
// zero. Each content type feeds its own fields in its own fixed order.
class SettingsContentIdentity {
public:
    SettingsContentIdentity();

    SettingsContentIdentity& text(const QString& value);
    // A marker byte (0 absent, 1 present), then the text when present.
    SettingsContentIdentity& optionalText(const std::optional<QString>& value);
    // An enumeration's case index as an unsigned machine word.
    SettingsContentIdentity& caseIndex(std::uint64_t index);

    QUuid id() const;

    // The id for a given 64-bit hash: its bytes, most significant first, then eight zero bytes.
    static QUuid idFromHash(std::uint64_t hash);

private:
    Coding::Hasher m_hasher;
};

} // namespace SettingsKit
