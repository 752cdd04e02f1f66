/*
 * Turns help definitions into JSON and back, joins their texts into one line, and indexes a list
 * of them by id and by normalised title. Reading stops at the first error, which travels up as a
 * sentence, with the element's position in front when it comes from a list. A catalogue fills its
 * two hashes in its constructor; the lookups leave them alone and hand back copies, so a result
 * outlives the catalogue. Storing and looking up a title go through the same normalisation, or the
 * keys would not meet.
 */
#include "PeloxComponents/Kit/Help/HelpCatalog.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

namespace PeloxComponents::Kit {

namespace {

// value() returns Undefined for a missing key, which separates "has no" from the wrong type. A
// null lands in the second error, while an empty string passes: required means present and
// textual, not filled in.
tl::expected<QString, QString> helpRequiredText(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) {
        return tl::unexpected(QStringLiteral("The help definition has no \"%1\".").arg(key));
    }
    if (!value.isString()) {
        return tl::unexpected(QStringLiteral("The help definition's \"%1\" is not a string.").arg(key));
    }
    return value.toString();
}

// The outer expected carries the type error, the inner optional says whether a text was there.
// Missing and null both give an empty optional, so a "source" read as null is written back by
// toJson without the key.
tl::expected<std::optional<QString>, QString> helpOptionalText(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        return std::optional<QString>();
    }
    if (!value.isString()) {
        return tl::unexpected(QStringLiteral("The help definition's \"%1\" is not a string.").arg(key));
    }
    return std::optional<QString>(value.toString());
}

// Trims the Unicode white-space and newline characters at both ends.
QString helpTrimmed(const QString& text) { return text.trimmed(); }

} // namespace

QJsonObject PeloxHelpDefinition::toJson() const {
    QJsonObject object{{QStringLiteral("id"), id}, {QStringLiteral("title"), title}, {QStringLiteral("meaning"), meaning}};
    if (calculation) {
        object.insert(QStringLiteral("calculation"), *calculation);
    }
    if (source) {
        object.insert(QStringLiteral("source"), *source);
    }
    if (operatorAction) {
        object.insert(QStringLiteral("operatorAction"), *operatorAction);
    }
    return object;
}

QByteArray PeloxHelpDefinition::toJsonText() const { return QJsonDocument(toJson()).toJson(QJsonDocument::Compact); }

tl::expected<PeloxHelpDefinition, QString> PeloxHelpDefinition::fromJson(const QJsonObject& object) {
    PeloxHelpDefinition definition;
    const auto id = helpRequiredText(object, QStringLiteral("id"));
    if (!id) {
        return tl::unexpected(id.error());
    }
    const auto title = helpRequiredText(object, QStringLiteral("title"));
    if (!title) {
        return tl::unexpected(title.error());
    }
    const auto meaning = helpRequiredText(object, QStringLiteral("meaning"));
    if (!meaning) {
        return tl::unexpected(meaning.error());
    }
    // From here the `!` test asks whether reading failed, not whether the text is missing: a
    // missing text is a success holding an empty optional, which the single dereference in the
    // return passes on.
    const auto calculation = helpOptionalText(object, QStringLiteral("calculation"));
    if (!calculation) {
        return tl::unexpected(calculation.error());
    }
    const auto source = helpOptionalText(object, QStringLiteral("source"));
    if (!source) {
        return tl::unexpected(source.error());
    }
    const auto action = helpOptionalText(object, QStringLiteral("operatorAction"));
    if (!action) {
        return tl::unexpected(action.error());
    }
    return PeloxHelpDefinition{*id, *title, *meaning, *calculation, *source, *action};
}

tl::expected<PeloxHelpDefinition, QString> PeloxHelpDefinition::fromJsonText(const QByteArray& text) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return tl::unexpected(QStringLiteral("The help definition is not valid JSON: %1.").arg(parseError.errorString()));
    }
    if (!document.isObject()) {
        return tl::unexpected(QStringLiteral("The help definition is not a JSON object."));
    }
    return fromJson(document.object());
}

tl::expected<QList<PeloxHelpDefinition>, QString> PeloxHelpDefinition::listFromJsonText(const QByteArray& text) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return tl::unexpected(QStringLiteral("The help definitions are not valid JSON: %1.").arg(parseError.errorString()));
    }
    if (!document.isArray()) {
        return tl::unexpected(QStringLiteral("The help definitions are not a JSON array."));
    }
    QList<PeloxHelpDefinition> definitions;
    const QJsonArray array = document.array();
    for (qsizetype index = 0; index < array.size(); ++index) {
        if (!array.at(index).isObject()) {
            return tl::unexpected(QStringLiteral("Help definition %1 is not a JSON object.").arg(index + 1));
        }
        auto definition = fromJson(array.at(index).toObject());
        if (!definition) {
            // Positions count from one: when the second object lacks its title, the message reads:
            // Help definition 2: The help definition has no "title".
            return tl::unexpected(QStringLiteral("Help definition %1: %2").arg(index + 1).arg(definition.error()));
        }
        definitions.append(std::move(*definition));
    }
    return definitions;
}

// Mixes in the six fields that operator== compares, so equal definitions hash alike. An absent
// text counts as 0 and a present one as its hash plus 1, which keeps absent and empty apart even
// if the empty text hashes to 0.
size_t qHash(const PeloxHelpDefinition& d, size_t seed) {
    const auto part = [](const std::optional<QString>& text) { return text ? qHash(*text) + 1 : 0; };
    return qHashMulti(seed, d.id, d.title, d.meaning, part(d.calculation), part(d.source), part(d.operatorAction));
}

// Meaning "A", no calculation, an empty source and action "B" give "A B", with no doubled space
// where texts were skipped. The title is left out.
QString helpSummary(const PeloxHelpDefinition& definition) {
    QStringList parts;
    const auto take = [&parts](const std::optional<QString>& text) {
        if (text && !text->isEmpty()) {
            parts.append(*text);
        }
    };
    take(definition.meaning);
    take(definition.calculation);
    take(definition.source);
    take(definition.operatorAction);
    return parts.join(QLatin1Char(' '));
}

PeloxHelpCatalog::PeloxHelpCatalog(const QList<PeloxHelpDefinition>& definitions, bool usesGenericFallback)
    : m_usesGenericFallback(usesGenericFallback) {
    m_byID.reserve(definitions.size());
    m_byTitle.reserve(definitions.size());
    for (const PeloxHelpDefinition& definition : definitions) {
        // Checked before both inserts, so a dropped copy cannot be found by its title either, even
        // if that title is new. An id handed in three times is listed twice in m_duplicateIDs.
        if (m_byID.contains(definition.id)) {
            m_duplicateIDs.append(definition.id);
            continue;
        }
        m_byID.insert(definition.id, definition);
        const QString key = normalizedTitle(definition.title);
        // insert() would replace the stored value, so this test is what lets the first title win:
        // "Clicks" and " `clicks` " share the key "clicks".
        if (!m_byTitle.contains(key)) {
            m_byTitle.insert(key, definition);
        }
    }
}

std::optional<PeloxHelpDefinition> PeloxHelpCatalog::definitionForID(const std::optional<QString>& id) const {
    if (!id) {
        return std::nullopt;
    }
    const auto found = m_byID.constFind(*id);
    if (found == m_byID.cend()) {
        return std::nullopt;
    }
    return *found;
}

std::optional<PeloxHelpDefinition> PeloxHelpCatalog::definitionForTitle(const QString& title) const {
    const auto found = m_byTitle.constFind(normalizedTitle(title));
    if (found != m_byTitle.cend()) {
        return *found;
    }
    return m_usesGenericFallback ? genericDefinition(title) : std::nullopt;
}

// An absent or unknown id falls through to the title, so with the fallback on an unknown id can
// still bring up a generic definition that carries a different id.
std::optional<PeloxHelpDefinition> PeloxHelpCatalog::definition(const std::optional<QString>& id,
                                                                const QString& title) const {
    if (auto byID = definitionForID(id)) {
        return byID;
    }
    return definitionForTitle(title);
}

QString PeloxHelpCatalog::normalizedTitle(const QString& title) {
    QString key = helpTrimmed(title).toLower();
    key.remove(QLatin1Char('`'));
    return key;
}

// "  Spend Rate " gives the id "generic.spend rate" and the title "Spend Rate", its case kept. The
// result is built afresh on each call and not stored, so definitionForID does not learn of it.
std::optional<PeloxHelpDefinition> PeloxHelpCatalog::genericDefinition(const QString& title) {
    const QString trimmed = helpTrimmed(title);
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    return PeloxHelpDefinition{
        QStringLiteral("generic.") + normalizedTitle(trimmed),
        trimmed,
        QStringLiteral("Shows the ") + trimmed + QStringLiteral(" value, control, or section for the current workspace."),
        QStringLiteral("If this item is numeric, it is derived from the currently loaded rows and active screen filters."),
        QStringLiteral("Source: the data tables, API feeds, or routines used by this screen."),
        QStringLiteral("Open the related module or inspect the surrounding rows when the value looks unexpected.")};
}

} // namespace PeloxComponents::Kit
