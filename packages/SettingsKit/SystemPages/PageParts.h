// The small pieces the system pages share: the page frame (a settings form
// filling the page), a section footer or note in a theme colour, a button with
// an optional symbol, a labelled row with trailing content, and a yes/no
// confirmation with a destructive button. Main thread.
#pragma once

#include "SettingsKit/Document/Settings.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QString>

#include <optional>

class QAbstractButton;
class QPushButton;
class QWidget;

namespace SettingsKit {

class SettingsForm;
class SettingsText;

// The page's form (as tall as its rows) filling `page`, which gets its layout here.
SettingsForm* makeLaidOutPageForm(QWidget* page);
// A wrapping caption-font text in `color`, inset like a section's header.
SettingsText* noteText(const QString& text, PeloxComponents::ColorRole color, QWidget* parent);
QPushButton* pageButton(const QString& text, const std::optional<QString>& symbol, QWidget* parent);
// A row of a section: `label` on the leading side, `content` trailing.
QWidget* labelledRow(const QString& label, QWidget* content, QWidget* parent);
// A row that holds `content` alone, with a row's insets.
QWidget* paddedRow(QWidget* content, QWidget* parent);

// A switch that shows `field` and writes it when flipped; it follows changes
// of the field made elsewhere. Named "switch." + `name`.
QAbstractButton* boundSwitch(const SettingsField<bool>& field, const QString& name, const QString& label,
                             QWidget* parent);

struct Confirmation {
    QString title;
    QString message;
    QString destructiveButton;
};
// Shows the confirmation over `parent`; true when the destructive button was chosen.
bool confirm(QWidget* parent, const Confirmation& confirmation);

} // namespace SettingsKit
