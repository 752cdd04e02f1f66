// The API keys page: one section per key kind (GitHub, Anthropic, OpenAI,
// Supabase, Perplexity, Exa, in that order), each reading its keyring item
// whenever it comes on screen, and a "Key saved" banner at the top for two
// seconds after every save (each save starts its own timer; the first to end
// hides the banner).
//
// A section's row has three forms (apiKeySectionForm): the editor (a password
// field that always starts empty, "Save" enabled once the trimmed text is not
// empty, "Cancel"), "Not configured" with "Add Key", or the masked key with
// "Edit" and "Remove". "Save" stores the trimmed text; a store that refuses
// leaves the editor open with the text as typed. "Remove" asks first
// ("Delete from Keychain" or "Cancel"), then deletes and reads the item again.
// Return in the field saves nothing. Main thread.
#pragma once

#include "SettingsKit/Pages/APIKeyType.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace SettingsKit {

class APIKeyStorage;
class SettingsText;

enum class APIKeySectionForm { editing, notConfigured, stored };

APIKeySectionForm apiKeySectionForm(bool isEditing, bool hasStoredKey);
bool apiKeySaveEnabled(const QString& input);
// The section's footer as Markdown: the summary and " [Get a key](address)",
// or the summary alone when the kind has no help address.
QString apiKeyFooter(APIKeyType type);
QString apiKeyRemoveTitle(APIKeyType type);
QString apiKeyRemoveMessage(APIKeyType type);

// Asks before a key is removed; true: remove it. Tests answer for the user.
using APIKeyRemoveConfirmation = std::function<bool(QWidget* parent, APIKeyType type)>;
APIKeyRemoveConfirmation defaultAPIKeyRemoveConfirmation();
// The confirmation's remove button: "Delete from Keyring", or "Delete from
// Memory" where the keys are kept in memory (the demonstration).
QString apiKeyRemoveButtonText(bool keptInMemory);

class APIKeySection : public QWidget {
    Q_OBJECT

public:
    APIKeySection(APIKeyType type, std::shared_ptr<APIKeyStorage> storage, std::function<void()> onSaved,
                  APIKeyRemoveConfirmation confirmRemove, QWidget* parent = nullptr);

    APIKeyType keyType() const { return m_type; }
    const std::optional<QString>& storedKey() const { return m_storedKey; }
    bool isEditing() const { return m_isEditing; }
    APIKeySectionForm form() const { return apiKeySectionForm(m_isEditing, m_storedKey.has_value()); }

    // The row's actions, as its buttons run them.
    void beginEditing();
    void cancelEditing();
    void save();
    void remove();
    // Reads the item again.
    void reload();

Q_SIGNALS:
    // A read, save or delete finished and the row shows its result.
    void settled();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    APIKeyType m_type;
    std::shared_ptr<APIKeyStorage> m_storage;
    std::function<void()> m_onSaved;
    APIKeyRemoveConfirmation m_confirmRemove;
    std::optional<QString> m_storedKey;
    bool m_isEditing = false;
    bool m_busy = false;
    QStackedWidget* m_forms;
    QLineEdit* m_input;
    QPushButton* m_save;
    SettingsText* m_masked;
};

class APIKeysSettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit APIKeysSettingsPage(std::shared_ptr<APIKeyStorage> storage, QWidget* parent = nullptr,
                                 APIKeyRemoveConfirmation confirmRemove = defaultAPIKeyRemoveConfirmation());
    // Over the application's keyring.
    explicit APIKeysSettingsPage(QWidget* parent = nullptr);

    bool showsSavedConfirmation() const { return m_showSavedConfirmation; }
    APIKeySection* section(APIKeyType type) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void keySaved();
    void placeBanner();

    bool m_showSavedConfirmation = false;
    QLabel* m_banner;
    std::vector<APIKeySection*> m_sections;
};

} // namespace SettingsKit
