/*
 * Loads JSON settings layers and answers key lookups from them. Each file passes through
 * readLayer(), which turns a failure into an empty layer plus a line in the shared problem list,
 * so loading cannot fail as a whole. Lookups go through value(), and string() adds a check of the
 * kind on top of it. The shared list is built once and logs its problems then.
 */
#include "platform/AppInfo/PropertyList.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStandardPaths>

namespace AppInfo {

namespace {

QJsonObject readLayer(const QString& path, QStringList& problems) {
    // A missing file returns before open() is tried, because a failed open is recorded as a
    // problem and a missing one must stay silent.
    if (path.isEmpty() || !QFile::exists(path)) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problems << QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return {};
    }
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        problems << QStringLiteral("%1 is not valid JSON (%2 at offset %3); its values are ignored")
                        .arg(path, error.errorString())
                        .arg(error.offset);
        return {};
    }
    if (!document.isObject()) {
        problems << QStringLiteral("%1 must hold a JSON object; its values are ignored").arg(path);
        return {};
    }
    return document.object();
}

} // namespace

PropertyList::PropertyList(QJsonObject defaults, QJsonObject overlay, QProcessEnvironment environment)
    : m_defaults(std::move(defaults)), m_overlay(std::move(overlay)), m_environment(std::move(environment)) {}

PropertyList PropertyList::load(const QString& defaultsPath, const QString& overlayPath,
                                const QProcessEnvironment& environment) {
    PropertyList list;
    list.m_defaults = readLayer(defaultsPath, list.m_problems);
    list.m_overlay = readLayer(overlayPath, list.m_problems);
    list.m_environment = environment;
    return list;
}

const PropertyList& PropertyList::main() {
    // The result is kept for the life of the process, so later edits to the overlay file or the
    // environment are not seen.
    static const PropertyList list = [] {
        auto loaded = load(QStringLiteral(":/Info.json"), userOverlayPath());
        for (const auto& problem : loaded.loadProblems()) {
            qWarning("[Config] %s", qPrintable(problem));
        }
        return loaded;
    }();
    return list;
}

QString PropertyList::userOverlayPath() {
    const auto base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // An empty path is passed on as it is, and readLayer() takes it for an empty layer.
    return base.isEmpty() ? QString() : base + QStringLiteral("/Corvak/Info.json");
}

std::optional<QJsonValue> PropertyList::value(const QString& key) const {
    if (key.isEmpty()) {
        return std::nullopt;
    }
    // The test is for presence, so a variable set to an empty text still hides both files.
    if (m_environment.contains(key)) {
        return QJsonValue(m_environment.value(key));
    }
    if (const auto it = m_overlay.constFind(key); it != m_overlay.constEnd()) {
        // A JSON null in the overlay is returned as a found value and hides the default.
        return *it;
    }
    if (const auto it = m_defaults.constFind(key); it != m_defaults.constEnd()) {
        return *it;
    }
    return std::nullopt;
}

std::optional<QString> PropertyList::string(const QString& key) const {
    const auto found = value(key);
    if (!found || !found->isString()) {
        return std::nullopt;
    }
    return found->toString();
}

QStringList PropertyList::fileKeys() const {
    QStringList keys = m_defaults.keys();
    // Defaults A, B with overlay B, C give A, B, C: a key in both layers is listed once.
    for (const auto& key : m_overlay.keys()) {
        if (!m_defaults.contains(key)) {
            keys << key;
        }
    }
    return keys;
}

} // namespace AppInfo
