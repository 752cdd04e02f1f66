// The "Themes" settings page: every theme the theme library knows, sorted by
// name, searchable by name or id (case and accents ignored); a click makes a
// theme active (in the theme manager and the settings document); a design-token
// file can be imported as a theme that stays across launches, and imported
// themes can be deleted.
//
// Rules it keeps:
// - An imported file is validated and saved before anything is registered;
//   when its id is already registered, the imported entry replaces the old
//   one, so the theme that becomes active is the one just imported. An id that
//   is not a plain file name is refused and nothing is written.
// - Deleting the active theme activates the library's first other theme, or
//   the baseline token theme when none is left.
// - Failures are shown in an "Import Failed" alert and change nothing.
//
// Main thread.
#pragma once

#include "SettingsKit/Parts/SearchFolding.h"

#include "SettingsKit/Document/Settings.h"

#include "PeloxComponents/Theme/ThemeLibrary.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace PeloxComponents {
class ThemeManager;
class ThemePersistenceManager;
} // namespace PeloxComponents

namespace SettingsKit {

class SettingsForm;
class SettingsSection;
class SettingsText;

using ThemeEntries = QList<PeloxComponents::ThemeLibrary::ThemeEntry>;

// The entries whose name or id contains the search text (untrimmed); all of
// them for an empty search.
ThemeEntries filterThemeEntries(const ThemeEntries& entries, const QString& search);
// By name, case-insensitively in the user's language; equal names keep their order.
ThemeEntries sortedThemeEntries(ThemeEntries entries);

class ThemeManagementPage : public QWidget {
    Q_OBJECT

public:
    // Shows a message: title and text.
    using Alert = std::function<void(QWidget* parent, const QString& title, const QString& message)>;
    using FileChooser = std::function<std::optional<QString>(QWidget* parent)>;

    explicit ThemeManagementPage(QWidget* parent = nullptr);
    ThemeManagementPage(Settings& store, PeloxComponents::ThemeLibrary& library,
                        PeloxComponents::ThemeManager& manager,
                        const PeloxComponents::ThemePersistenceManager& persistence,
                        std::function<void()> registerAllThemes, QWidget* parent = nullptr);

    void setAlert(Alert alert) { m_alert = std::move(alert); }
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    const ThemeEntries& entries() const { return m_entries; }
    ThemeEntries filteredEntries() const { return filterThemeEntries(m_entries, m_searchText); }
    void setSearchText(const QString& text);
    bool isImported(const QString& id) const;
    bool isActive(const QString& id) const;

    void reloadEntries();
    void activateTheme(const QString& id);
    void importThemeFile(const QString& path);
    void deleteImportedTheme(const QString& id);
    void chooseImportFile();

    std::optional<QString> importErrorMessage;
    std::optional<QString> importedThemeName;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillEntries();
    void rebuild();
    void select(const QString& id);
    void fail(const QString& message);

    SettingsField<std::string> m_selectedThemeId;
    PeloxComponents::ThemeLibrary& m_library;
    PeloxComponents::ThemeManager& m_manager;
    const PeloxComponents::ThemePersistenceManager& m_persistence;
    std::function<void()> m_registerAllThemes;
    Alert m_alert;
    FileChooser m_chooseFile;
    ThemeEntries m_entries;
    QString m_searchText;
    QStringList m_shownSignature;

    SettingsForm* m_form = nullptr;
    QLabel* m_activeName = nullptr;
    QLabel* m_total = nullptr;
    QLineEdit* m_search = nullptr;
    SettingsText* m_listTitle = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
};

} // namespace SettingsKit
