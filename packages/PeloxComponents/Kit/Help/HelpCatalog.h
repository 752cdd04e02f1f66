// The help kit's texts: a help definition explains one metric, field,
// control, section or table column in four short texts (what it means, how
// it is calculated, where its data comes from, what the operator should do),
// and the catalogue finds a definition by its id or by the title a screen
// shows, making up a generic one for an unknown title when asked to.
//
// The kit holds no definitions of its own: screens hand theirs in, written in
// code or read from JSON ("id", "title", "meaning" required; "calculation",
// "source", "operatorAction" optional strings or null). Plain values, usable
// from any thread.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <tl/expected.hpp>

#include <optional>

class QJsonObject;

namespace PeloxComponents::Kit {

struct PeloxHelpDefinition {
    QString id;
    QString title;
    QString meaning;
    std::optional<QString> calculation;
    std::optional<QString> source;
    std::optional<QString> operatorAction;

    // The JSON object; an absent optional text writes no key (never null).
    QJsonObject toJson() const;
    QByteArray toJsonText() const;
    // Reads one JSON object. A missing required key or a key of the wrong
    // type is an error naming the key; unknown keys are ignored.
    static tl::expected<PeloxHelpDefinition, QString> fromJson(const QJsonObject& object);
    static tl::expected<PeloxHelpDefinition, QString> fromJsonText(const QByteArray& text);
    // A JSON array of objects; the first bad element fails the whole array.
    static tl::expected<QList<PeloxHelpDefinition>, QString> listFromJsonText(const QByteArray& text);

    bool operator==(const PeloxHelpDefinition&) const = default;
};

size_t qHash(const PeloxHelpDefinition& definition, size_t seed = 0);

// One line for the tooltip and the accessibility hint: meaning, calculation,
// source and operator action joined with single spaces, absent and empty
// texts skipped (a text of spaces counts).
QString helpSummary(const PeloxHelpDefinition& definition);

class PeloxHelpCatalog {
public:
    PeloxHelpCatalog() = default;
    // Of two definitions with one id the first wins (the later one is dropped
    // entirely); of two whose titles normalise alike, the first is found by
    // title and each by its own id.
    explicit PeloxHelpCatalog(const QList<PeloxHelpDefinition>& definitions, bool usesGenericFallback = false);

    const QHash<QString, PeloxHelpDefinition>& definitionsByID() const { return m_byID; }
    const QHash<QString, PeloxHelpDefinition>& definitionsByNormalizedTitle() const { return m_byTitle; }
    bool usesGenericFallback() const { return m_usesGenericFallback; }
    // The ids that were handed in more than once (the later copies dropped).
    const QList<QString>& duplicateIDs() const { return m_duplicateIDs; }

    // Exactly this id (no trimming, no case folding); never falls back.
    std::optional<PeloxHelpDefinition> definitionForID(const std::optional<QString>& id) const;
    // By normalised title; else the generic definition when the fallback is on.
    std::optional<PeloxHelpDefinition> definitionForTitle(const QString& title) const;
    // By id first, then as definitionForTitle.
    std::optional<PeloxHelpDefinition> definition(const std::optional<QString>& id, const QString& title) const;

    // Trimmed of white space and newlines at both ends, lower-cased without
    // the locale, every backtick removed.
    static QString normalizedTitle(const QString& title);
    // The made-up definition for a title; none for a blank title.
    static std::optional<PeloxHelpDefinition> genericDefinition(const QString& title);

private:
    QHash<QString, PeloxHelpDefinition> m_byID;
    QHash<QString, PeloxHelpDefinition> m_byTitle;
    QList<QString> m_duplicateIDs;
    bool m_usesGenericFallback = false;
};

} // namespace PeloxComponents::Kit
