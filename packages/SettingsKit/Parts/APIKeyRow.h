// The settings row of one outside service's API key: the service's badge,
// name and summary, and at the trailing edge one of three things, decided by
// the caller's inputs alone (apiKeyRowState):
// - editing: a password field (the key is never shown while typed) with
//   "Cancel" and "Save"; "Save" is enabled only for a non-empty text that the
//   service's rule accepts (the rule is not asked about an empty text);
// - configured: the key as the caller masked it, "Updated " and how long ago,
//   and a menu with "Edit" and "Delete";
// - not configured: "Not configured" and "Add".
//
// The row stores nothing and changes no state itself: the key stays in the
// keyring with whoever owns it (PeloxAuth::APIKeyManager), the row only calls
// back. Each button calls exactly one callback. Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"
#include "platform/Clock/Instant.h"
#include "platform/Clock/TimeSource.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QAction;
class QTimer;
class QToolButton;

namespace PeloxAuth {
struct APIKey;
}

namespace SettingsKit {

class SettingsRow;
class SettingsText;

struct APIKeyServiceDescriptor {
    QString id;
    QString iconName;
    QColor badgeColor;
    QString displayName;
    QString summary;
    QString placeholderText;
    // Whether a typed key is acceptable; may be called from any thread.
    std::function<bool(const QString&)> validate;
};

struct StoredAPIKey {
    QString maskedKey;
    Clock::Instant updatedAt;
};

// What the row shows of a key the keyring holds: only its masked form and
// when it was saved; the key text itself never reaches the row.
StoredAPIKey storedAPIKey(const PeloxAuth::APIKey& key);

enum class APIKeyRowState { editing, configured, notConfigured };

APIKeyRowState apiKeyRowState(bool isEditing, bool hasStoredKey);
bool apiKeySaveEnabled(const QString& editingKey, const APIKeyServiceDescriptor& service);
// "just now", "1 minute ago", "5 hours ago", "3 days ago" (the user's numerals).
QString elapsedText(Clock::Instant then, Clock::Instant now);

class APIKeyRow : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    struct Callbacks {
        std::function<void()> onEdit;
        std::function<void()> onSave;
        std::function<void()> onCancel;
        std::function<void()> onDelete;
    };

    APIKeyRow(APIKeyServiceDescriptor service, std::optional<StoredAPIKey> storedKey, bool isEditing,
              Callbacks callbacks, const Clock::TimeSource& clock, QWidget* parent = nullptr);
    ~APIKeyRow() override;

    // The caller's inputs changed: the row shows their state.
    void setInputs(std::optional<StoredAPIKey> storedKey, bool isEditing);
    APIKeyRowState state() const { return apiKeyRowState(m_isEditing, m_storedKey.has_value()); }

    // The text being typed; the caller reads it when "Save" calls back.
    QString editingKey() const;
    void setEditingKey(const QString& text);

    void themeDidChange() override;

Q_SIGNALS:
    void editingKeyChanged(const QString& text);

private:
    void rebuildTrailing();
    void refreshUpdatedText();

    APIKeyServiceDescriptor m_service;
    std::optional<StoredAPIKey> m_storedKey;
    bool m_isEditing;
    Callbacks m_callbacks;
    const Clock::TimeSource& m_clock;
    SettingsRow* m_row = nullptr;
    QWidget* m_trailing = nullptr;
    QLineEdit* m_field = nullptr;
    QPushButton* m_save = nullptr;
    SettingsText* m_updated = nullptr;
    QToolButton* m_menuButton = nullptr;
    QAction* m_deleteAction = nullptr;
    QString m_editingKey;
    QTimer* m_ticker;
};

} // namespace SettingsKit
