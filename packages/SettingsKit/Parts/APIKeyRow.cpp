/*
 * Shows one service's key row and swaps its trailing part as the inputs change. The constructor
 * and setInputs both end in rebuildTrailing, which builds the widgets for the current state, hands
 * them to the settings row and has themeDidChange draw their icons. Clicks go out through the
 * callbacks, and the row changes state only when setInputs is called. The typed text lives in
 * m_editingKey, outside the widgets, so it survives a rebuild. The ticker runs only while a stored
 * key is shown, to keep its age current.
 */
#include "SettingsKit/Parts/APIKeyRow.h"

#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "PeloxAuth/APIKey.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

StoredAPIKey storedAPIKey(const PeloxAuth::APIKey& key) {
    return {key.maskedKey(), key.updatedAt};
}

// Editing wins over a stored key, so replacing an existing key shows the field and not the masked
// text.
APIKeyRowState apiKeyRowState(bool isEditing, bool hasStoredKey) {
    if (isEditing) {
        return APIKeyRowState::editing;
    }
    return hasStoredKey ? APIKeyRowState::configured : APIKeyRowState::notConfigured;
}

// The checks run in this order so that the rule never sees an empty text and an unset rule is
// never called, which would throw. A service without a rule therefore keeps "Save" disabled.
bool apiKeySaveEnabled(const QString& editingKey, const APIKeyServiceDescriptor& service) {
    return !editingKey.isEmpty() && service.validate && service.validate(editingKey);
}

// Each unit is a whole division that drops the remainder: 119 seconds read "1 minute ago", 90
// minutes "1 hour ago" and 47 hours "1 day ago".
QString elapsedText(Clock::Instant then, Clock::Instant now) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - then).count();
    const QLocale locale;
    // The singular is a complete phrase of its own; other counts are put into the plural in the
    // user's number format.
    const auto phrase = [&locale](long long count, const QString& one, const QString& many) {
        return count == 1 ? one : many.arg(locale.toString(count));
    };
    // A time later than now gives a negative count and also lands here.
    if (seconds < 60) {
        return QObject::tr("just now");
    }
    const auto minutes = seconds / 60;
    if (minutes < 60) {
        return phrase(minutes, QObject::tr("1 minute ago"), QObject::tr("%1 minutes ago"));
    }
    const auto hours = minutes / 60;
    if (hours < 24) {
        return phrase(hours, QObject::tr("1 hour ago"), QObject::tr("%1 hours ago"));
    }
    // Days are the largest unit, so 400 days read as such.
    return phrase(hours / 24, QObject::tr("1 day ago"), QObject::tr("%1 days ago"));
}

// The clock is kept by reference and must outlive the row. The service is moved into its member
// first, so the body reads m_service and not the emptied parameter.
APIKeyRow::APIKeyRow(APIKeyServiceDescriptor service, std::optional<StoredAPIKey> storedKey, bool isEditing,
                     Callbacks callbacks, const Clock::TimeSource& clock, QWidget* parent)
    : Themed<QWidget>(parent), m_service(std::move(service)), m_storedKey(std::move(storedKey)), m_isEditing(isEditing),
      m_callbacks(std::move(callbacks)), m_clock(clock), m_ticker(new QTimer(this)) {
    setObjectName(QStringLiteral("apiKeyRow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The row's look is the settings row's: badge, name, summary of at most two lines.
    m_row = new SettingsRow(m_service.displayName, m_service.summary, m_service.iconName, m_service.badgeColor,
                            nullptr, this);
    m_row->setObjectName(QStringLiteral("apiKeyRowLayout"));
    layout->addWidget(m_row);
    // The elapsed time keeps counting while the row is shown.
    m_ticker->setInterval(std::chrono::seconds(30));
    connect(m_ticker, &QTimer::timeout, this, &APIKeyRow::refreshUpdatedText);
    // Comes last because it uses both the settings row and the ticker.
    rebuildTrailing();
}

APIKeyRow::~APIKeyRow() = default;

// Always rebuilds, even for equal inputs. The typed text is left alone, so it reappears when
// editing opens again unless setEditingKey has replaced it.
void APIKeyRow::setInputs(std::optional<StoredAPIKey> storedKey, bool isEditing) {
    m_storedKey = std::move(storedKey);
    m_isEditing = isEditing;
    rebuildTrailing();
}

QString APIKeyRow::editingKey() const {
    return m_editingKey;
}

// With a field open, the text goes through it, and its textChanged handler updates m_editingKey
// and "Save" and emits editingKeyChanged. Without one, the text is only stored, with no signal,
// and fills the next field.
void APIKeyRow::setEditingKey(const QString& text) {
    if (m_field) {
        m_field->setText(text);
    } else {
        m_editingKey = text;
    }
}

// The pointers are cleared first because they refer to widgets of the previous trailing part.
// Other methods take null to mean that the current state has no such widget.
void APIKeyRow::rebuildTrailing() {
    m_field = nullptr;
    m_save = nullptr;
    m_updated = nullptr;
    m_menuButton = nullptr;
    m_deleteAction = nullptr;
    // Only the configured state starts it again.
    m_ticker->stop();
    m_trailing = new QWidget;

    switch (state()) {
    case APIKeyRowState::editing: {
        m_trailing->setObjectName(QStringLiteral("apiKeyEditing"));
        auto* column = new QVBoxLayout(m_trailing);
        column->setContentsMargins(0, 0, 0, 0);
        m_field = new QLineEdit(m_trailing);
        m_field->setObjectName(QStringLiteral("apiKeyField"));
        m_field->setEchoMode(QLineEdit::Password);
        m_field->setPlaceholderText(m_service.placeholderText);
        m_field->setFixedWidth(200);
        m_field->setAccessibleName(m_service.displayName);
        // Filled before textChanged is connected, so restoring the text does not announce an edit.
        // "Save" is therefore set by hand below.
        m_field->setText(m_editingKey);
        auto* buttons = new QHBoxLayout;
        auto* cancel = new QPushButton(tr("Cancel"), m_trailing);
        cancel->setObjectName(QStringLiteral("apiKeyCancel"));
        m_save = new QPushButton(tr("Save"), m_trailing);
        m_save->setObjectName(QStringLiteral("apiKeySave"));
        m_save->setDefault(true);
        buttons->addStretch(1);
        buttons->addWidget(cancel);
        buttons->addWidget(m_save);
        column->addWidget(m_field, 0, Qt::AlignRight);
        column->addLayout(buttons);
        m_save->setEnabled(apiKeySaveEnabled(m_editingKey, m_service));
        connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
            m_editingKey = text;
            m_save->setEnabled(apiKeySaveEnabled(text, m_service));
            Q_EMIT editingKeyChanged(text);
        });
        connect(cancel, &QPushButton::clicked, this, [this] {
            // A callback may be left unset; calling an empty std::function would throw.
            if (m_callbacks.onCancel) m_callbacks.onCancel();
        });
        connect(m_save, &QPushButton::clicked, this, [this] {
            if (m_callbacks.onSave) m_callbacks.onSave();
        });
        break;
    }
    case APIKeyRowState::configured: {
        m_trailing->setObjectName(QStringLiteral("apiKeyConfigured"));
        auto* line = new QHBoxLayout(m_trailing);
        line->setContentsMargins(0, 0, 0, 0);
        auto* column = new QVBoxLayout;
        // The configured state implies a stored key, so the optional needs no check here.
        auto* masked = new SettingsText(m_storedKey->maskedKey, FontRole::caption, ColorRole::primaryText, m_trailing);
        masked->setObjectName(QStringLiteral("apiKeyMasked"));
        masked->setMonospaced(true);
        masked->setAlignment(Qt::AlignRight);
        // Created empty; refreshUpdatedText fills it once the widgets are in place.
        m_updated = new SettingsText(QString(), FontRole::caption2, ColorRole::secondaryText, m_trailing);
        m_updated->setObjectName(QStringLiteral("apiKeyUpdated"));
        m_updated->setAlignment(Qt::AlignRight);
        column->addWidget(masked);
        column->addWidget(m_updated);
        line->addLayout(column);
        auto* menuButton = new QToolButton(m_trailing);
        menuButton->setObjectName(QStringLiteral("apiKeyMenu"));
        menuButton->setAutoRaise(true);
        menuButton->setIconSize({16, 16});
        menuButton->setAccessibleName(tr("Key actions"));
        auto* menu = new QMenu(menuButton);
        menu->setObjectName(QStringLiteral("apiKeyMenuActions"));
        QAction* edit = menu->addAction(tr("Edit"));
        edit->setObjectName(QStringLiteral("apiKeyEdit"));
        QAction* remove = menu->addAction(tr("Delete"));
        remove->setObjectName(QStringLiteral("apiKeyDelete"));
        m_menuButton = menuButton;
        m_deleteAction = remove;
        // Opened by hand, so the button shows the symbol alone, without an arrow.
        connect(menuButton, &QToolButton::clicked, menu,
                [menuButton, menu] { menu->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height()))); });
        connect(edit, &QAction::triggered, this, [this] {
            if (m_callbacks.onEdit) m_callbacks.onEdit();
        });
        connect(remove, &QAction::triggered, this, [this] {
            if (m_callbacks.onDelete) m_callbacks.onDelete();
        });
        line->addWidget(menuButton);
        // Sets the text at once, since the ticker first fires only after a full interval.
        refreshUpdatedText();
        m_ticker->start();
        break;
    }
    case APIKeyRowState::notConfigured: {
        m_trailing->setObjectName(QStringLiteral("apiKeyNotConfigured"));
        auto* line = new QHBoxLayout(m_trailing);
        line->setContentsMargins(0, 0, 0, 0);
        auto* note = new SettingsText(tr("Not configured"), FontRole::caption, ColorRole::secondaryText, m_trailing);
        note->setObjectName(QStringLiteral("apiKeyNotConfiguredText"));
        auto* add = new QPushButton(tr("Add"), m_trailing);
        add->setObjectName(QStringLiteral("apiKeyAdd"));
        line->addWidget(note);
        line->addWidget(add);
        // Adding and editing share onEdit: either way the caller is asked to open the field.
        connect(add, &QPushButton::clicked, this, [this] {
            if (m_callbacks.onEdit) m_callbacks.onEdit();
        });
        break;
    }
    }
    m_row->setContent(m_trailing);
    // The new menu button and delete action have no icons until this runs.
    themeDidChange();
}

// Runs on a theme change and after each rebuild. The icons are drawn in a fixed colour, so they
// have to be made again for the new theme; outside the configured state both pointers are null.
void APIKeyRow::themeDidChange() {
    if (m_menuButton) {
        m_menuButton->setIcon(Symbols::icon("ellipsis.circle"_symbol, theme().color(ColorRole::secondaryText)));
    }
    if (m_deleteAction) {
        // The destructive choice in the theme's error colour.
        m_deleteAction->setIcon(Symbols::icon("trash"_symbol, theme().color(ColorRole::error)));
    }
    Themed<QWidget>::themeDidChange();
}

// Called by the ticker and by rebuildTrailing. A key saved 3 hours and 59 minutes ago reads
// "Updated 3 hours ago".
void APIKeyRow::refreshUpdatedText() {
    if (m_updated && m_storedKey) {
        m_updated->setText(tr("Updated ") + elapsedText(m_storedKey->updatedAt, m_clock.now()));
    }
}

} // namespace SettingsKit

#include "moc_APIKeyRow.cpp"
