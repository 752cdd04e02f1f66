// The data deletion page: what the deletion removes, a button that asks for
// confirmation, the deletion itself and a completion view that says what was
// removed. The deletion clears the application's preferences, resets the
// settings document (theme, layout, profile fields), empties the
// application's own cache folder and private temporary folder (links are
// removed, never followed; a folder that is not the user's is left and the
// completion view says why) and then awaits the host's clean-up handler when one is set.
// Main thread.
#pragma once

#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SettingsKit/SystemPages/PageParts.h"
#include "SettingsKit/SystemPages/SystemServices.h"

#include <QWidget>

#include <functional>
#include <vector>

class QPushButton;

namespace SettingsKit {

class Settings;
class SettingsText;

struct DataDeletionEntry {
    QString symbol;
    QString title;
    QString description;
};
const std::vector<DataDeletionEntry>& dataDeletionEntries();

struct DataDeletionResult {
    FolderSweep cache;
    FolderSweep temporary;
    bool handlerRan = false;
    int failedRemovals() const { return cache.failed + temporary.failed; }
};

// The local steps: preferences, the settings document, the cache and
// temporary folders.
DataDeletionResult deleteLocalData(const SystemServices& services, Settings& store);

QString dataDeletionConfirmationMessage(bool hasHandler);
QString dataDeletionCompletionText(const DataDeletionResult& result);

class DataDeletionPage : public QWidget {
    Q_OBJECT

public:
    using Confirm = std::function<bool(const Confirmation&)>;

    explicit DataDeletionPage(QWidget* parent = nullptr);
    DataDeletionPage(Settings& store, QWidget* parent = nullptr);

    bool isDeleting() const { return m_isDeleting; }
    bool deletionComplete() const { return m_complete; }
    // Replaces the confirmation dialog (tests answer it themselves).
    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }

    // The button's action: confirm, then delete.
    void requestDeletion();

Q_SIGNALS:
    void completed();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void tintButton();
    void runDeletion();
    void showCompletion(const DataDeletionResult& result);
    void setDeleting(bool deleting);

    Settings* m_store;
    Confirm m_confirm;
    bool m_isDeleting = false;
    bool m_complete = false;
    QWidget* m_sections = nullptr;
    QPushButton* m_button = nullptr;
    QWidget* m_form = nullptr;
};

} // namespace SettingsKit
