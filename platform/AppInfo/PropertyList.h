// The application's property list: the product configuration that ships with
// the program (names, versions, back-end keys, feature switches whose keys begin
// with "Enable"). Values are looked up in three layers, the first that holds the
// key wins:
//   1. an environment variable of the same name (always a text),
//   2. the user's overlay file, $XDG_CONFIG_HOME/Corvak/Info.json (~/.config/Corvak/Info.json),
//   3. the compiled-in defaults, the resource ":/Info.json" of the application.
// Values keep their JSON kind, so a Boolean true and the text "true" stay
// different things (callers decide which kinds they accept). A layer that cannot
// be read is skipped and its problem kept in loadProblems(), so a broken overlay
// file never stops the program and is still reported.
//
// The list is immutable once built; main() is built on first use and shared by
// the whole process (thread-safe).
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace AppInfo {

class PropertyList {
public:
    PropertyList() = default;
    PropertyList(QJsonObject defaults, QJsonObject overlay, QProcessEnvironment environment = {});

    // Reads the defaults and the overlay from files; a missing file is an empty
    // layer, an unreadable or malformed one is an empty layer plus a problem.
    static PropertyList load(const QString& defaultsPath, const QString& overlayPath,
                             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    // The process's list: ":/Info.json", the user's overlay and the environment.
    static const PropertyList& main();
    // The overlay file's location for this user.
    static QString userOverlayPath();

    // The value under `key`, or nothing when no layer holds it.
    std::optional<QJsonValue> value(const QString& key) const;
    // The value when it is a text; nothing when missing or of another kind.
    std::optional<QString> string(const QString& key) const;
    bool contains(const QString& key) const { return value(key).has_value(); }
    // Keys of the two file layers (environment variables are looked up by name only).
    QStringList fileKeys() const;

    QStringList loadProblems() const { return m_problems; }

private:
    QJsonObject m_defaults;
    QJsonObject m_overlay;
    QProcessEnvironment m_environment;
    QStringList m_problems;
};

} // namespace AppInfo
