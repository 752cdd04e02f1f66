// A settings page drawn from a module's own description of its settings
// (SharedInterfaces::ModuleSettingsSection): one section box per section, one
// row per item, each item's control chosen by its type, its value read from
// and written to a value store, and the messages of the rules a typed value
// breaks shown under its field as it is typed.
//
// Rules it keeps:
// - Sections and items are shown when they list the current platform; sections
//   in ascending sortOrder, equal orders in the order given; items in their order.
// - Controls by type: toggle a switch; text field a line edit; secure field a
//   masked line edit; multi-line text an editor; slider a slider; stepper a spin
//   box; picker a drop-down; segmented picker a row of exclusive buttons; action
//   a button row; navigation a row that opens its destination; custom the view.
// - A stored value is shown when it reads as the item's kind (a toggle's
//   "true"/"false", a number within the slider's or stepper's range, one of
//   the picker's values, any text); otherwise the item's default is shown.
// - Values are stored as text: "true"/"false", a slider's number in the
//   default's form ("0.5", "2.0"), a stepper's integer, an option's value, the
//   text as typed (single-line text trimmed at both ends, when editing ends).
//   A typed value is stored whether or not it passes its rules, so nothing the
//   user typed is lost; the messages say what is wrong with it and the
//   setting's reader checks it again.
// - A single-line text is checked as it will be stored, trimmed.
// - A required item with empty text says "This field is required" first; then
//   the messages of the failing rules follow in the rules' order.
// - A secure field is stored only in a value store that keeps secrets.
//
// Each control's object name is "moduleSetting:" followed by the item's key,
// its message line's "moduleSettingMessages:" followed by the key. Main thread.
#pragma once

#include "SharedInterfaces/ModuleSettingsSection.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace SettingsKit {

class SettingsText;

// Where a page keeps its values: one text per setting key.
class ModuleSettingsValues {
public:
    virtual ~ModuleSettingsValues() = default;
    virtual std::optional<QString> value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QString& value) = 0;
    // Whether values written here are kept as secrets (never in a plain file).
    virtual bool keepsSecrets() const { return false; }
};

// Values under their own keys in the application's settings (QSettings);
// `written` runs after each write with the key, so the setting's owner can
// apply it at once.
class ApplicationSettingsValues final : public ModuleSettingsValues {
public:
    explicit ApplicationSettingsValues(std::function<void(const QString& key)> written = {});
    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& value) override;

private:
    std::function<void(const QString& key)> m_written;
};

// Values kept in memory only, for previews that must not touch the user's settings.
class MemorySettingsValues final : public ModuleSettingsValues {
public:
    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& value) override;

private:
    QHash<QString, QString> m_values;
};

enum class ModuleSettingsControl {
    toggle,
    lineEdit,
    secureLineEdit,
    textEditor,
    slider,
    spinBox,
    dropDown,
    segmentedButtons,
    actionButton,
    navigationLink,
    embeddedView,
};

ModuleSettingsControl moduleSettingsControl(const SharedInterfaces::ModuleSettingsItemType& type);
// Whether the type has a value to show and store (actions, links and custom views have none).
bool hasStoredValue(const SharedInterfaces::ModuleSettingsItemType& type);
// The value the item shows for what is stored (see the rules above).
QString shownValue(const SharedInterfaces::ModuleSettingsItemType& type, const std::optional<QString>& stored);
// A slider's number as stored: the shortest form that reads back, whole numbers with ".0".
QString sliderText(double value);
// What is wrong with the text, in order; empty when nothing is.
QStringList validationMessages(const SharedInterfaces::ModuleSettingsItem& item, const QString& text);
// The sections and items shown on the current platform, in display order.
QList<SharedInterfaces::ModuleSettingsSection> shownSections(const QList<SharedInterfaces::ModuleSettingsSection>& sections);

class ModuleSettingsPage : public QWidget {
    Q_OBJECT
public:
    ModuleSettingsPage(const QList<SharedInterfaces::ModuleSettingsSection>& sections,
                       std::shared_ptr<ModuleSettingsValues> values, QColor badgeColor, QWidget* parent = nullptr);

    QWidget* control(const QString& key) const;
    // The messages shown under the item's field now (empty when none or no field).
    QString messages(const QString& key) const;

signals:
    // A value was written to the store.
    void valueStored(const QString& key);

private:
    QWidget* makeRow(const SharedInterfaces::ModuleSettingsItem& item, const QString& sectionIcon);
    QWidget* makeControl(const SharedInterfaces::ModuleSettingsItem& item);
    void store(const QString& key, const QString& value);
    void showMessages(const SharedInterfaces::ModuleSettingsItem& item, const QString& text);

    std::shared_ptr<ModuleSettingsValues> m_values;
    QColor m_badgeColor;
    QHash<QString, QWidget*> m_controls;
    QHash<QString, SettingsText*> m_messages;
};

} // namespace SettingsKit
