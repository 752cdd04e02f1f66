// Why a configuration operation failed, with the sentence shown to the user.
// The store raises the last four kinds itself; the first two are offered to
// callers that check a module's settings.
#pragma once

#include <QString>

namespace SharedInterfaces {

class ConfigurationError {
public:
    enum class Kind {
        missingRequiredField, // field: the field's name
        invalidValue,         // field and the explanation
        invalidFormat,        // an imported document whose top level is not an object
        unreadableDocument,   // an imported document that is not JSON; detail: the reader's message
        unwritableDocument,   // the JSON writer refused a value; detail: its message
        keychainFailure,      // a secret setting could not be kept; field: the key, detail: the reason
    };

    static ConfigurationError missingRequiredField(QString field) { return {Kind::missingRequiredField, field, {}}; }
    static ConfigurationError invalidValue(QString field, QString explanation) {
        return {Kind::invalidValue, field, explanation};
    }
    static ConfigurationError invalidFormat() { return {Kind::invalidFormat, {}, {}}; }
    static ConfigurationError unreadableDocument(QString readerMessage) {
        return {Kind::unreadableDocument, {}, readerMessage};
    }
    static ConfigurationError unwritableDocument(QString writerMessage) {
        return {Kind::unwritableDocument, {}, writerMessage};
    }
    static ConfigurationError keychainFailure(QString key, QString reason) {
        return {Kind::keychainFailure, key, reason};
    }

    Kind kind() const { return m_kind; }
    const QString& field() const { return m_field; }
    const QString& detail() const { return m_detail; }

    QString errorDescription() const;

    bool operator==(const ConfigurationError&) const = default;

private:
    ConfigurationError(Kind kind, QString field, QString detail)
        : m_kind(kind), m_field(std::move(field)), m_detail(std::move(detail)) {}

    Kind m_kind;
    QString m_field;
    QString m_detail;
};

} // namespace SharedInterfaces
