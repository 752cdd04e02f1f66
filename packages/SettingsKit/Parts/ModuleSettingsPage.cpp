/*
 * Builds a settings page from a description: sections with typed items go in, rows with matching
 * controls come out. Sections are filtered and sorted first, then each item gets a row whose
 * control starts from the stored text, or from the item's default when that text does not fit its
 * type. User changes travel back as text through store(), which writes to the values object and
 * then emits valueStored. Two maps by item key, one of controls and one of message lines, let the
 * page find its widgets again after building.
 */
#include "SettingsKit/Parts/ModuleSettingsPage.h"

#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include "platform/Coding/NumberText.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace SettingsKit {

using namespace Symbols::Literals;
using SharedInterfaces::ModuleSettingsItem;
using SharedInterfaces::ModuleSettingsItemType;
using SharedInterfaces::ModuleSettingsSection;
using Type = SharedInterfaces::ModuleSettingsItemType;

namespace {

// Joins several lambdas into one callable, so that std::visit picks the lambda whose parameter
// fits the item's type. Where a generic lambda is present as well, an exact type still wins over
// it.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

bool onCurrentPlatform(const QList<SharedInterfaces::Platform>& platforms) {
    return platforms.contains(SharedInterfaces::currentPlatform);
}

// Reads with the C locale, so "1.5" means the same on every system. The finite check matters
// because "inf" and "nan" parse successfully but are no usable settings.
std::optional<double> numberOf(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Whole numbers only: "3.5" gives nothing and is not rounded.
std::optional<qint64> integerOf(const QString& text) {
    bool ok = false;
    const qint64 value = QLocale::c().toLongLong(text, &ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool hasOption(const QList<SharedInterfaces::SettingsPickerOption>& options, const QString& value) {
    return std::any_of(options.begin(), options.end(), [&](const auto& option) { return option.value == value; });
}

// A slider works in whole steps: its positions are the steps from the minimum.
struct SliderScale {
    double minimum;
    double step;
    int positions;

    // A reversed range counts as empty. A step that is missing, zero, negative or not a number
    // becomes a hundredth of the range, and the negated comparison is what catches the last of
    // these. From 0 to 1 without a step gives steps of 0.01 and 100 positions; an empty range
    // gives step 1 and 0 positions, so the division never meets a zero step.
    static SliderScale of(const Type::Slider& slider) {
        const double span = std::max(0.0, slider.rangeMaximum - slider.rangeMinimum);
        double step = slider.step.value_or(0.0);
        if (!(step > 0.0)) {
            step = span > 0.0 ? span / 100.0 : 1.0;
        }
        return {slider.rangeMinimum, step, static_cast<int>(std::lround(span / step))};
    }
    // Rounds to the nearest step and stays within the slider. With minimum 10, step 5 and 4
    // positions, 21 is 2.2 steps up and gives position 2, which value() turns back into 20.
    int position(double value) const { return std::clamp(static_cast<int>(std::lround((value - minimum) / step)), 0, positions); }
    double value(int position) const { return minimum + position * step; }
};

} // namespace

ApplicationSettingsValues::ApplicationSettingsValues(std::function<void(const QString& key)> written)
    : m_written(std::move(written)) {}

std::optional<QString> ApplicationSettingsValues::value(const QString& key) const {
    const QSettings settings;
    // Asking contains() first keeps an absent key apart from a stored empty text, which is a value
    // of its own.
    if (!settings.contains(key)) {
        return std::nullopt;
    }
    return settings.value(key).toString();
}

void ApplicationSettingsValues::setValue(const QString& key, const QString& value) {
    QSettings().setValue(key, value);
    // The callback is optional and runs after the write, so reading the key from inside it gives
    // the new value.
    if (m_written) {
        m_written(key);
    }
}

std::optional<QString> MemorySettingsValues::value(const QString& key) const {
    const auto found = m_values.constFind(key);
    return found == m_values.constEnd() ? std::nullopt : std::optional<QString>(*found);
}

void MemorySettingsValues::setValue(const QString& key, const QString& value) {
    m_values.insert(key, value);
}

// There is deliberately no generic lambda here: a new item type does not compile until it is given
// a control. The other visits in this file do have one and would take a new type silently, so
// check them as well.
ModuleSettingsControl moduleSettingsControl(const ModuleSettingsItemType& type) {
    using C = ModuleSettingsControl;
    return std::visit(Overloaded{
                          [](const Type::Toggle&) { return C::toggle; },
                          [](const Type::TextField&) { return C::lineEdit; },
                          [](const Type::SecureField&) { return C::secureLineEdit; },
                          [](const Type::MultilineText&) { return C::textEditor; },
                          [](const Type::Slider&) { return C::slider; },
                          [](const Type::Stepper&) { return C::spinBox; },
                          [](const Type::Picker&) { return C::dropDown; },
                          [](const Type::SegmentedPicker&) { return C::segmentedButtons; },
                          [](const Type::Action&) { return C::actionButton; },
                          [](const Type::Navigation&) { return C::navigationLink; },
                          [](const Type::Custom&) { return C::embeddedView; },
                      },
                      type.payload());
}

// Written as a list of exceptions, so a control added later counts as having a stored value unless
// it is named here.
bool hasStoredValue(const ModuleSettingsItemType& type) {
    const auto control = moduleSettingsControl(type);
    return control != ModuleSettingsControl::actionButton && control != ModuleSettingsControl::navigationLink &&
           control != ModuleSettingsControl::embeddedView;
}

// Shown and stored slider values both pass through here, which keeps their spelling the same. A
// number that cannot be formatted gives an empty text.
QString sliderText(double value) {
    const auto text = Coding::formatDouble(value, {.wholeNumberSuffix = true});
    return text ? QString::fromStdString(*text) : QString();
}

// Turns stored text into text that the item's control can show. Text that does not fit is replaced
// by the default and never corrected towards the nearest allowed value; the stored text itself is
// not touched.
QString shownValue(const ModuleSettingsItemType& type, const std::optional<QString>& stored) {
    const QString fallback = type.defaultStringValue();
    if (!stored) {
        return fallback;
    }
    const QString& text = *stored;
    // The generic lambda at the end takes the three text kinds, whose stored text is returned as
    // it is, even when empty.
    return std::visit(
        Overloaded{
            [&](const Type::Toggle&) {
                // Only these two exact spellings count: "1" or "TRUE" gives the default.
                return text == QLatin1String("true") || text == QLatin1String("false") ? text : fallback;
            },
            [&](const Type::Slider& slider) {
                // Both ends of the range are allowed. With a range of 0 to 10 a stored "12" gives
                // the default, not 10.
                const auto value = numberOf(text);
                return value && *value >= slider.rangeMinimum && *value <= slider.rangeMaximum ? sliderText(*value)
                                                                                               : fallback;
            },
            [&](const Type::Stepper& stepper) {
                // The number is written out afresh, so a stored "007" is shown as "7".
                const auto value = integerOf(text);
                return value && *value >= stepper.rangeMinimum && *value <= stepper.rangeMaximum
                           ? QString::number(*value)
                           : fallback;
            },
            [&](const Type::Picker& picker) { return hasOption(picker.options, text) ? text : fallback; },
            [&](const Type::SegmentedPicker& picker) { return hasOption(picker.options, text) ? text : fallback; },
            [&](const Type::Action&) { return fallback; },
            [&](const Type::Navigation&) { return fallback; },
            [&](const Type::Custom&) { return fallback; },
            [&](const auto&) { return text; },
        },
        type.payload());
}

// Collects what is wrong with the text, the required check first and then the item's own rules in
// their order. An empty list means the text passes.
QStringList validationMessages(const ModuleSettingsItem& item, const QString& text) {
    QStringList messages;
    if (item.isRequired) {
        if (const auto required = SharedInterfaces::SettingsValidationRule::required().validate(text); !required.isValid) {
            messages.append(required.message);
        }
    }
    for (const auto& rule : item.validationRules) {
        const auto result = rule.validate(text);
        // An item can be marked as required and also carry a required rule; comparing the messages
        // keeps the same sentence from appearing twice.
        if (!result.isValid && !messages.contains(result.message)) {
            messages.append(result.message);
        }
    }
    return messages;
}

QList<ModuleSettingsSection> shownSections(const QList<ModuleSettingsSection>& sections) {
    QList<ModuleSettingsSection> shown;
    for (const auto& section : sections) {
        // A section or item must name the current platform to be shown, so an empty platform list
        // hides it.
        if (!onCurrentPlatform(section.supportedPlatforms)) {
            continue;
        }
        // Items are removed from a copy, which leaves the caller's sections as they were. A
        // section that loses all its items still stays in the result.
        auto copy = section;
        copy.items.removeIf([](const ModuleSettingsItem& item) { return !onCurrentPlatform(item.supportedPlatforms); });
        shown.append(std::move(copy));
    }
    // The stable sort keeps sections with the same sortOrder in the order given: A with 2, B with
    // 1 and C with 1 become B, C, A. Items inside a section are not sorted.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a.sortOrder < b.sortOrder; });
    return shown;
}

// The values object may be null. The page then shows the defaults, and store() does nothing.
ModuleSettingsPage::ModuleSettingsPage(const QList<ModuleSettingsSection>& sections,
                                       std::shared_ptr<ModuleSettingsValues> values, QColor badgeColor,
                                       QWidget* parent)
    : QWidget(parent), m_values(std::move(values)), m_badgeColor(badgeColor) {
    setObjectName(QStringLiteral("moduleSettingsPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new SettingsForm(this);
    layout->addWidget(form);
    for (const auto& section : shownSections(sections)) {
        auto* box = new SettingsSection(section.title);
        for (const auto& item : section.items) {
            box->addRow(makeRow(item, section.icon));
        }
        form->addRow(box);
        // The description is a row of the form below the section's box, not a row inside it.
        if (section.description) {
            form->addRow(new SettingsCaption(*section.description));
        }
    }
}

// What comes back depends on the item: the switch itself for a toggle, the whole row for an action
// or navigation item, the embedded view for a custom one, and otherwise the bare control. An
// unknown key gives null.
QWidget* ModuleSettingsPage::control(const QString& key) const {
    return m_controls.value(key);
}

QString ModuleSettingsPage::messages(const QString& key) const {
    const auto* line = m_messages.value(key);
    // isHidden() tells whether the line itself was hidden. isVisible() would also be false while
    // the page is not on screen, and the messages would seem to be missing.
    return line && !line->isHidden() ? line->text() : QString();
}

// The signal follows the write, so a listener that reads the key gets the new value. Without a
// values object neither happens.
void ModuleSettingsPage::store(const QString& key, const QString& value) {
    if (!m_values) {
        return;
    }
    m_values->setValue(key, value);
    emit valueStored(key);
}

// Only text settings have a message line, so other keys return early. The line is hidden when
// there is nothing to say and then takes no space under the field.
void ModuleSettingsPage::showMessages(const ModuleSettingsItem& item, const QString& text) {
    auto* line = m_messages.value(item.key);
    if (!line) {
        return;
    }
    const auto messages = validationMessages(item, text);
    line->setText(messages.join(QLatin1Char('\n')));
    line->setHidden(messages.isEmpty());
}

// Makes the row for one item and records its control under the item's key. Toggles, actions, links
// and embedded views are finished early because they bring their own row or need none; the rest
// get a control from makeControl(), placed either in a row or, for text, underneath one.
QWidget* ModuleSettingsPage::makeRow(const ModuleSettingsItem& item, const QString& sectionIcon) {
    // An item without an icon takes its section's.
    const QString icon = item.icon.value_or(sectionIcon);
    const auto kind = moduleSettingsControl(item.type);
    if (kind == ModuleSettingsControl::toggle) {
        const bool on = shownValue(item.type, m_values ? m_values->value(item.key) : std::nullopt) == QLatin1String("true");
        auto* row = new SettingsToggleRow(item.title, item.description, icon, m_badgeColor, on);
        row->toggle()->setObjectName(QStringLiteral("moduleSetting:") + item.key);
        m_controls.insert(item.key, row->toggle());
        // The handler outlives the item, which is only a reference here, so it keeps its own copy
        // of the key.
        const QString key = item.key;
        connect(row, &SettingsToggleRow::toggled, this,
                [this, key](bool isOn) { store(key, isOn ? QStringLiteral("true") : QStringLiteral("false")); });
        return row;
    }
    if (kind == ModuleSettingsControl::actionButton || kind == ModuleSettingsControl::navigationLink) {
        std::function<void()> run;
        if (const auto* action = std::get_if<Type::Action>(&item.type.payload())) {
            run = action->action;
        } else if (const auto* link = std::get_if<Type::Navigation>(&item.type.payload())) {
            const auto destination = link->destination;
            const QString title = item.title;
            // The destination is made when the link is used, not while the page is built, so each
            // opening gets a new view. The dialog deletes itself on closing, and its view goes
            // with it. show() returns at once and does not block the page.
            run = [this, destination, title] {
                auto* sheet = new QDialog(this);
                sheet->setAttribute(Qt::WA_DeleteOnClose);
                sheet->setWindowTitle(title);
                auto* sheetLayout = new QVBoxLayout(sheet);
                sheetLayout->addWidget(destination.make(sheet));
                sheet->show();
            };
        }
        // An action carries a title of its own, which is used in place of the item's.
        const QString title = std::holds_alternative<Type::Action>(item.type.payload())
                                  ? std::get<Type::Action>(item.type.payload()).title
                                  : item.title;
        auto* row = new SettingsActionRow(title, item.description, icon, m_badgeColor, run);
        row->setObjectName(QStringLiteral("moduleSetting:") + item.key);
        m_controls.insert(item.key, row);
        return row;
    }
    if (kind == ModuleSettingsControl::embeddedView) {
        // The view fills the row by itself: the item's title, description and icon are not used
        // for it.
        auto* view = std::get<Type::Custom>(item.type.payload()).view.make();
        view->setObjectName(QStringLiteral("moduleSetting:") + item.key);
        m_controls.insert(item.key, view);
        return view;
    }
    auto* control = makeControl(item);
    control->setObjectName(QStringLiteral("moduleSetting:") + item.key);
    m_controls.insert(item.key, control);
    const bool isText = kind == ModuleSettingsControl::lineEdit || kind == ModuleSettingsControl::secureLineEdit ||
                        kind == ModuleSettingsControl::textEditor;
    // A control that is not a text field sits in the row next to the title.
    if (!isText) {
        return new SettingsRow(item.title, item.description, icon, m_badgeColor, control);
    }
    // A text setting: its field takes the row's width, and what is wrong with
    // the text shows under it.
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new SettingsRow(item.title, item.description, icon, m_badgeColor));
    auto* field = new QWidget(holder);
    auto* fieldLayout = new QVBoxLayout(field);
    fieldLayout->setContentsMargins(12, 0, 12, 10);
    fieldLayout->setSpacing(4);
    fieldLayout->addWidget(control);
    auto* messages = new SettingsText(QString(), PeloxComponents::FontRole::caption, PeloxComponents::ColorRole::error, field);
    messages->setObjectName(QStringLiteral("moduleSettingMessages:") + item.key);
    messages->setWordWrap(true);
    messages->setTextFormat(Qt::PlainText);
    messages->setHidden(true);
    fieldLayout->addWidget(messages);
    column->addWidget(field);
    // The line must be in the map before showMessages() runs below, since that looks it up by key
    // and returns quietly when it finds none.
    m_messages.insert(item.key, messages);
    // The first check uses the text the control starts with, so a stored value that breaks a rule
    // is reported before the user types. A line edit is trimmed as in its own handler, an editor
    // is not.
    QString shown;
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        shown = line->text().trimmed();
    } else if (auto* editor = qobject_cast<QPlainTextEdit*>(control)) {
        shown = editor->toPlainText();
    }
    showMessages(item, shown);
    return holder;
}

// Makes the bare control for an item and connects it to the store. Each control receives its
// starting value before its signal is connected, or uses a signal that only the user triggers, so
// building a page writes nothing.
QWidget* ModuleSettingsPage::makeControl(const ModuleSettingsItem& item) {
    const QString key = item.key;
    const QString shown = shownValue(item.type, m_values ? m_values->value(key) : std::nullopt);
    // The generic lambda at the end covers the kinds that makeRow() has already dealt with before
    // it calls this method.
    return std::visit(
        Overloaded{
            [&](const Type::TextField& text) -> QWidget* {
                auto* line = new QLineEdit(shown);
                line->setPlaceholderText(text.placeholder.value_or(QString()));
                // Checked as it will be stored.
                connect(line, &QLineEdit::textChanged, this,
                        [this, item](const QString& typed) { showMessages(item, typed.trimmed()); });
                // Stored when the user presses Return or leaves the field, not at each key. The
                // messages only inform: text that breaks a rule is written all the same.
                connect(line, &QLineEdit::editingFinished, this, [this, line, key] { store(key, line->text().trimmed()); });
                return line;
            },
            [&](const Type::SecureField& secure) -> QWidget* {
                // What is stored is never shown again: the field starts empty.
                auto* line = new QLineEdit;
                line->setEchoMode(QLineEdit::Password);
                line->setPlaceholderText(secure.placeholder.value_or(QString()));
                connect(line, &QLineEdit::textChanged, this, [this, item](const QString& typed) { showMessages(item, typed); });
                connect(line, &QLineEdit::editingFinished, this, [this, line, key] {
                    // Because the field starts empty, empty text means that nothing new was typed,
                    // and storing it would wipe the secret already kept. Nothing is written either
                    // when the values object does not keep secrets. Unlike the plain field, this
                    // text is not trimmed, since spaces may belong to it.
                    if (m_values && m_values->keepsSecrets() && !line->text().isEmpty()) {
                        store(key, line->text());
                    }
                });
                return line;
            },
            [&](const Type::MultilineText& text) -> QWidget* {
                auto* editor = new QPlainTextEdit(shown);
                editor->setPlaceholderText(text.placeholder.value_or(QString()));
                // Room for four lines and a margin: a line spacing of 16 gives a height of 76.
                editor->setFixedHeight(editor->fontMetrics().lineSpacing() * 4 + 12);
                // The editor has no signal for finished editing, so each change is checked and
                // stored at once, with its spaces and line breaks.
                connect(editor, &QPlainTextEdit::textChanged, this, [this, editor, item, key] {
                    showMessages(item, editor->toPlainText());
                    store(key, editor->toPlainText());
                });
                return editor;
            },
            [&](const Type::Slider& slider) -> QWidget* {
                const auto scale = SliderScale::of(slider);
                auto* control = new QSlider(Qt::Horizontal);
                // The slider moves over step numbers, not values, because QSlider handles whole
                // numbers only. From 0 to 1 in steps of 0.01, a shown "0.25" puts it at position
                // 25.
                control->setRange(0, scale.positions);
                control->setValue(scale.position(numberOf(shown).value_or(slider.defaultValue)));
                control->setMinimumWidth(160);
                // This fires while the handle is being dragged too, so one drag can store many
                // values.
                connect(control, &QSlider::valueChanged, this,
                        [this, scale, key](int position) { store(key, sliderText(scale.value(position))); });
                return control;
            },
            [&](const Type::Stepper& stepper) -> QWidget* {
                auto* spin = new QSpinBox;
                // The item's limits are 64 bits wide and the spin box takes an int, so they are
                // cut to what fits: a maximum of 5,000,000,000 becomes 2,147,483,647.
                spin->setRange(static_cast<int>(std::max<qint64>(stepper.rangeMinimum, INT_MIN)),
                               static_cast<int>(std::min<qint64>(stepper.rangeMaximum, INT_MAX)));
                // A step of zero or less becomes 1, so that the arrows still move the value.
                spin->setSingleStep(static_cast<int>(std::max<qint64>(1, stepper.step)));
                spin->setValue(static_cast<int>(integerOf(shown).value_or(stepper.defaultValue)));
                connect(spin, &QSpinBox::valueChanged, this, [this, key](int value) { store(key, QString::number(value)); });
                return spin;
            },
            [&](const Type::Picker& picker) -> QWidget* {
                auto* box = new QComboBox;
                for (const auto& option : picker.options) {
                    // The title is what the user sees; the value travels along as item data, and
                    // it is what gets stored.
                    box->addItem(option.title, option.value);
                }
                // A default that is not among the options is not found and gives -1, which leaves
                // the box without a selection.
                box->setCurrentIndex(box->findData(shown));
                // activated() comes only from a choice by the user, also when the same entry is
                // picked again, and not from setting the index in code.
                connect(box, &QComboBox::activated, this,
                        [this, box, key](int index) { store(key, box->itemData(index).toString()); });
                return box;
            },
            [&](const Type::SegmentedPicker& picker) -> QWidget* {
                auto* segments = new QWidget;
                auto* row = new QHBoxLayout(segments);
                row->setContentsMargins(0, 0, 0, 0);
                row->setSpacing(0);
                auto* group = new QButtonGroup(segments);
                // Checking one button releases the others. When the shown value matches no option,
                // none is checked at first.
                group->setExclusive(true);
                for (const auto& option : picker.options) {
                    auto* button = new QToolButton(segments);
                    button->setText(option.title);
                    button->setCheckable(true);
                    button->setChecked(option.value == shown);
                    button->setObjectName(QStringLiteral("moduleSettingOption:") + option.value);
                    group->addButton(button);
                    row->addWidget(button);
                    const QString value = option.value;
                    // clicked() is used because toggled() would also fire for the button that
                    // loses its check, and that would store the old option's value as well.
                    connect(button, &QToolButton::clicked, this, [this, key, value] { store(key, value); });
                }
                return segments;
            },
            [&](const auto&) -> QWidget* { return new QWidget; },
        },
        item.type.payload());
}

} // namespace SettingsKit

#include "moc_ModuleSettingsPage.cpp"
