#include "SettingsKit/Pages/LanguageServerEntries.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>
#include <QSettings>

#include <algorithm>

namespace SettingsKit {

namespace {

Q_LOGGING_CATEGORY(languageServers, "corvak.settings.languageservers")

} // namespace

QByteArray encodeLanguageServers(const std::vector<LanguageServerEntry>& entries) {
    QJsonArray list;
    for (const auto& entry : entries) {
        QJsonObject object;
        object.insert(QStringLiteral("id"), entry.id.toString(QUuid::WithoutBraces).toUpper());
        object.insert(QStringLiteral("language"), entry.language);
        object.insert(QStringLiteral("path"), entry.path);
        list.append(object);
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

std::optional<std::vector<LanguageServerEntry>> decodeLanguageServers(const QByteArray& data) {
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        return std::nullopt;
    }
    std::vector<LanguageServerEntry> entries;
    for (const auto& value : document.array()) {
        if (!value.isObject()) {
            return std::nullopt;
        }
        const auto object = value.toObject();
        const auto id = object.value(QStringLiteral("id"));
        const auto language = object.value(QStringLiteral("language"));
        const auto path = object.value(QStringLiteral("path"));
        if (!id.isString() || !language.isString() || !path.isString()) {
            return std::nullopt;
        }
        const QString idText = id.toString();
        const QUuid uuid = QUuid::fromString(idText);
        // The hyphenated 36-character form only.
        if (uuid.isNull() || idText.size() != 36) {
            return std::nullopt;
        }
        entries.push_back({uuid, language.toString(), path.toString()});
    }
    return entries;
}

LanguageServerStore::LanguageServerStore(QSettings* settings) : m_settings(settings) {}

std::optional<std::vector<LanguageServerEntry>> LanguageServerStore::load() const {
    QSettings local;
    QSettings& settings = m_settings ? *m_settings : local;
    const QVariant stored = settings.value(key());
    if (!stored.isValid()) {
        return std::nullopt;
    }
    const QByteArray data = stored.toByteArray();
    if (auto entries = decodeLanguageServers(data)) {
        return entries;
    }
    const QString aside = key() + QStringLiteral(".bad-") +
                          QLocale::c().toString(QDateTime::currentDateTimeUtc(), QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    if (!settings.contains(aside)) {
        settings.setValue(aside, data);
        settings.sync();
        qCWarning(languageServers) << "The stored language-server list does not decode; it was kept under" << aside;
    }
    return std::nullopt;
}

void LanguageServerStore::save(const std::vector<LanguageServerEntry>& entries) const {
    QSettings local;
    QSettings& settings = m_settings ? *m_settings : local;
    settings.setValue(key(), encodeLanguageServers(entries));
    settings.sync();
}

QStringList LanguageServerStore::setAsideKeys() const {
    QSettings local;
    QSettings& settings = m_settings ? *m_settings : local;
    QStringList keys;
    for (const auto& candidate : settings.allKeys()) {
        if (candidate.startsWith(key() + QStringLiteral(".bad-"))) {
            keys << candidate;
        }
    }
    return keys;
}

void LanguageServerListState::addServer(QUuid id) {
    entries.push_back({id, newLanguage, newServerPath});
    showingAddServer = false;
    newLanguage.clear();
    newServerPath.clear();
}

void LanguageServerListState::removeServer(const QUuid& id) {
    std::erase_if(entries, [&](const LanguageServerEntry& entry) { return entry.id == id; });
}

void LanguageServerListState::cancelAddServer() {
    showingAddServer = false;
    newLanguage.clear();
    newServerPath.clear();
}

} // namespace SettingsKit
