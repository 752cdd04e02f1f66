// The developer page (F12): the four switches of the developer section,
// the cache-size field (not stored) and "Clear All Caches" (empties the
// application's cache folders and says what happened), the language servers
// with their add sheet, the configuration file and logs folder with "Open",
// and the developer surfaces (galleries, consoles) that other code adds
// (DeveloperSurfaces.h), each opened in a window of its own. Main thread.
#pragma once

#include "SettingsKit/Pages/FileChoice.h"
#include "SettingsKit/Pages/LanguageServerEntries.h"

#include <QUrl>
#include <QWidget>

#include <functional>

class QDialog;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace SettingsKit {

class Settings;
class SettingsText;

// A path as the page shows it: inside the user's home folder it starts with
// "~" ("/home/ada/.local/share/Corvak/settings.json" reads
// "~/.local/share/Corvak/settings.json"); elsewhere it stays as it is.
QString homeAbbreviated(const QString& path, const QString& home);

struct DeveloperPageServices {
    FileChooser chooseFile = desktopFileChooser();
    std::function<bool(const QUrl&)> openURL;
    LanguageServerStore languageServers;
    QStringList cacheFolders;
    std::function<QUuid()> newID = [] { return QUuid::createUuid(); };
};

class DeveloperSettingsPage : public QWidget {
    Q_OBJECT

public:
    DeveloperSettingsPage(Settings& store, DeveloperPageServices services, QWidget* parent = nullptr);
    explicit DeveloperSettingsPage(QWidget* parent = nullptr);

    const LanguageServerListState& languageServers() const { return m_servers; }
    QDialog* addServerSheet() const { return m_sheet; }

    void loadLanguageServers();
    void showAddServer();
    void addServer();
    void cancelAddServer();
    void removeServer(const QUuid& id);
    void selectServerBinary();
    void clearCaches();
    void openConfigurationFile();
    // Opens a developer surface's window.
    QWidget* openSurface(const QString& id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshServers();
    void refreshSheet();

    Settings& m_store;
    DeveloperPageServices m_services;
    LanguageServerListState m_servers;
    QVBoxLayout* m_serverRows = nullptr;
    QDialog* m_sheet = nullptr;
    QLineEdit* m_language = nullptr;
    QLineEdit* m_path = nullptr;
    QPushButton* m_add = nullptr;
    SettingsText* m_cacheStatus = nullptr;
};

} // namespace SettingsKit
