// The shared pieces the built-in pages are laid out with, over the settings
// parts: the page's form (a SettingsForm that grows with its rows, since the
// settings window's detail column already scrolls), a section with an
// optional symbol in its header and an optional footer note, a labelled row
// (title at the leading edge, content at the trailing edge), a note text and
// a bordered button. Fonts and colours come from the theme. Main thread.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QString>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QPushButton;
class QVBoxLayout;

namespace SettingsKit {

class SettingsForm;
class SettingsSection;
class SettingsText;

SettingsForm* makePageForm(QWidget* parent);

class PageSection : public QWidget {
    Q_OBJECT

public:
    // No header when `title` is none; `footer` is Markdown when `markdownFooter`.
    PageSection(std::optional<QString> title, std::optional<QString> symbol = std::nullopt,
                std::optional<QString> footer = std::nullopt, bool markdownFooter = false, QWidget* parent = nullptr);

    // A row of the box, padded like every settings row.
    void addRow(QWidget* row);
    SettingsText* footer() const { return m_footer; }

private:
    SettingsSection* m_box;
    SettingsText* m_footer = nullptr;
};

// A padded row holding the content.
QWidget* paddedRow(QWidget* content);
// A row with `label` at the leading edge and `content` at the trailing edge.
QWidget* labeledRow(const QString& label, QWidget* content);
// Caption font, secondary text colour, wrapping.
SettingsText* noteText(const QString& text, QWidget* parent = nullptr);
SettingsText* valueText(const QString& text, QWidget* parent = nullptr);
// A labelled row ending in a switch, its objectName given.
QWidget* switchRow(const QString& label, const QString& objectName, bool isOn, QAbstractButton** toggle);
// A symbol tile in `tint` over the tint at 15 %, then a title over a
// description, then the trailing content.
QWidget* tileRow(const QString& symbol, const QColor& tint, const QString& title, const QString& description,
                 QWidget* trailing);
// A button of a destructive action: its title (and symbol) in the theme's error colour.
QPushButton* destructiveButton(const QString& title, const QString& objectName,
                               std::optional<QString> symbol = std::nullopt);
QPushButton* borderedButton(const QString& title, const QString& objectName, QWidget* parent = nullptr);

} // namespace SettingsKit
