/*
 * Builds the common pieces of settings pages, so that insets and fonts are set in one place. The
 * builders return plain pointers to widgets that belong to Qt's parent tree, and the row builders
 * move the content they are given into the new row. boundSwitch joins a switch and a settings
 * field in both directions, while confirm blocks its caller until the user has answered.
 */
#include "SettingsKit/SystemPages/PageParts.h"

#include "SettingsKit/Pages/PageBuilding.h"

#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "PeloxDesignSystem/FieldStyles.h"

#include "platform/Symbols/Symbols.h"

#include <QSignalBlocker>

#include <QEvent>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// The page must not have a layout yet, because Qt refuses to install a second one on the same
// widget.
SettingsForm* makeLaidOutPageForm(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = makePageForm(page);
    layout->addWidget(form);
    return form;
}

SettingsText* noteText(const QString& text, ColorRole color, QWidget* parent) {
    auto* note = new SettingsText(text, FontRole::caption, color, parent);
    note->setWordWrap(true);
    note->setContentsMargins(4, 0, 4, 0);
    return note;
}

QPushButton* pageButton(const QString& text, const std::optional<QString>& symbol, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    if (symbol) {
        button->setIcon(Symbols::icon(*symbol, button->palette().color(QPalette::ButtonText)));
    }
    return button;
}

QWidget* labelledRow(const QString& label, QWidget* content, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 10, 16, 10);
    auto* title = new SettingsText(label, FontRole::body, ColorRole::primaryText, row);
    layout->addWidget(title);
    layout->addStretch(1);
    // Null content is allowed and gives a row with the label alone.
    if (content) {
        content->setParent(row);
        layout->addWidget(content);
    }
    return row;
}

// Unlike in labelledRow, the content must not be null. It gets the stretch, so it fills the width
// between the insets.
QWidget* paddedRow(QWidget* content, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 10, 16, 10);
    content->setParent(row);
    layout->addWidget(content, 1);
    return row;
}

QAbstractButton* boundSwitch(const SettingsField<bool>& field, const QString& name, const QString& label,
                             QWidget* parent) {
    auto* toggle = new PeloxDesignSystem::BrandSwitch(QString(), parent);
    toggle->setObjectName(QStringLiteral("switch.") + name);
    toggle->setCheckable(true);
    // Set before the handler is connected, so that showing the stored value does not write it
    // back.
    toggle->setChecked(field.value());
    toggle->setAccessibleName(label);
    QObject::connect(toggle, &QAbstractButton::toggled, toggle, [field, toggle](bool on) {
        // When the field refuses the value, the switch returns to what the field holds. Blocking
        // signals keeps that correction from entering this handler again and causing another
        // write.
        if (!field.set(on)) {
            const QSignalBlocker quiet(toggle);
            toggle->setChecked(field.value());
        }
    });
    field.onChanged(toggle, [toggle](const bool& on) {
        // Blocked for the opposite direction: a change that came from the field must not be
        // written to it again.
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(on);
    });
    return toggle;
}

bool confirm(QWidget* parent, const Confirmation& confirmation) {
    QMessageBox box(QMessageBox::Warning, confirmation.title, confirmation.title, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("confirmation"));
    box.setInformativeText(confirmation.message);
    auto* cancel = box.addButton(QObject::tr("Cancel"), QMessageBox::RejectRole);
    auto* destroy = box.addButton(confirmation.destructiveButton, QMessageBox::DestructiveRole);
    destroy->setObjectName(QStringLiteral("confirmDestructive"));
    // Cancel is both the default and the escape button, so pressing Return at once or closing the
    // box with Escape destroys nothing. Only a click on the destructive button makes the result
    // true.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == destroy;
}

} // namespace SettingsKit
