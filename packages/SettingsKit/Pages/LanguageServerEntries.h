// The developer page's list of language servers: a language name and the path
// of the server's program, each entry with a random id, kept in the user's
// settings under "LanguageServerBinaries" as the compact JSON text of the list
// ([{"id":"<UUID>","language":"…","path":"…"}], in list order). Nothing here
// starts or checks a server; names and paths are kept exactly as entered and
// are never given to a shell.
//
// A stored value that does not decode as a list of entries (a member missing
// or of the wrong kind, an id that is no UUID) is not used: it is copied aside
// under "LanguageServerBinaries.bad-<UTC time>" and logged once, so the next
// add does not lose it. Members other than the three are ignored.
// Main thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

class QSettings;

namespace SettingsKit {

struct LanguageServerEntry {
    QUuid id;
    QString language;
    QString path;
    bool operator==(const LanguageServerEntry&) const = default;
};

QByteArray encodeLanguageServers(const std::vector<LanguageServerEntry>& entries);
std::optional<std::vector<LanguageServerEntry>> decodeLanguageServers(const QByteArray& data);

class LanguageServerStore {
public:
    static QString key() { return QStringLiteral("LanguageServerBinaries"); }

    // Over the given settings, or the application's user settings.
    explicit LanguageServerStore(QSettings* settings = nullptr);

    // The stored list; none when nothing is stored or it does not decode
    // (then it is set aside first).
    std::optional<std::vector<LanguageServerEntry>> load() const;
    void save(const std::vector<LanguageServerEntry>& entries) const;
    // The keys bad values were set aside under.
    QStringList setAsideKeys() const;

private:
    QSettings* m_settings;
};

// The list and the add sheet's fields as the page holds them.
struct LanguageServerListState {
    std::vector<LanguageServerEntry> entries;
    bool showingAddServer = false;
    QString newLanguage;
    QString newServerPath;

    // Both fields hold at least one character (spaces count).
    bool canAdd() const { return !newLanguage.isEmpty() && !newServerPath.isEmpty(); }
    // Appends an entry with the id, closes the sheet and clears the fields.
    void addServer(QUuid id);
    // Removes every entry with that id, keeping the others in order.
    void removeServer(const QUuid& id);
    void cancelAddServer();
};

} // namespace SettingsKit
