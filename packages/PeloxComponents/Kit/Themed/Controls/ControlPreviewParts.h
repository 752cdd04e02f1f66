// The pieces the control preview pages are made of: the page column (a
// headline in the headline font and the secondary text colour, then the
// samples, centred or leading, with the platform's default padding), the
// caption above a sample, rows of samples side by side, the sample web
// address and the empty button action. Private to the control previews.
#pragma once

#include "PeloxComponents/Kit/Base/KitAction.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QLabel>
#include <QList>
#include <QToolButton>
#include <QUrl>

#include <initializer_list>
#include <optional>

class QMenu;
class QVBoxLayout;

namespace PeloxComponents::Kit {

// A page text, translated in the control previews' context.
QString controlPreviewText(const char* text);

// A page text, or none for a null text.
std::optional<QString> controlPreviewOptionalText(const char* text);
// A symbol name, or none for a null name.
std::optional<QString> controlPreviewSymbol(const char* symbol);

// The name of a primary, secondary or accent variant case (colour picker,
// share link, slider, stepper), first letter in capitals; shown as it is.
template <typename Variant>
QString controlPreviewAccentCaseTitle(Variant variant) {
    switch (variant) {
    case Variant::primary: return QStringLiteral("Primary");
    case Variant::secondary: return QStringLiteral("Secondary");
    case Variant::accent: return QStringLiteral("Accent");
    }
    return {};
}

// A line of text in a theme font role and the secondary text colour,
// restyled on every theme change.
class ControlPreviewText final : public Themed<QLabel> {
public:
    ControlPreviewText(const QString& text, FontRole role, QWidget* parent);
    void themeDidChange() override;

private:
    FontRole m_role;
};

// A button that shows one symbol, drawn in the theme's primary text colour
// (redrawn on every theme change); the symbol name is its accessible name.
class ControlPreviewSymbolButton final : public Themed<QToolButton> {
public:
    ControlPreviewSymbolButton(const QString& symbol, QWidget* parent);
    void themeDidChange() override;

private:
    QString m_symbol;
};

// The contents of a sample control group: text buttons or symbol buttons
// with empty actions, parented to the group.
QList<QWidget*> controlPreviewTextButtons(QWidget* group, std::initializer_list<const char*> titles);
QList<QWidget*> controlPreviewSymbolButtons(QWidget* group, std::initializer_list<const char*> symbols);

// Menu items with empty actions. A destructive item carries the property
// "destructive" for whoever draws or reads the menu.
void addControlPreviewItems(QMenu& menu, std::initializer_list<const char*> titles);
void addControlPreviewDestructiveItem(QMenu& menu, const char* title);

// A page: a column of samples under the headline ("preview-headline"),
// centred or leading, with the platform's default padding. Its root is
// themed, so the samples take the theme of wherever the page is put.
class ControlPreviewPage {
public:
    ControlPreviewPage(const char* headline, int spacing, bool leading = false);

    // The widget the page's samples and view models belong to.
    QWidget* owner() const { return m_page; }
    bool isLeading() const { return m_leading; }

    template <typename Widget>
    Widget* add(Widget* widget, bool fillsWidth = false) {
        addWidget(widget, fillsWidth);
        return widget;
    }
    // Samples side by side, centred, `spacing` apart.
    void addRow(const QList<QWidget*>& widgets, int spacing);
    // A caption ("preview-caption", the caption font) with one sample below
    // it, both leading, `spacing` apart; the cell spans the page when the
    // sample fills the width.
    QWidget* addCaptioned(const QString& caption, QWidget* sample, int spacing, bool fillsWidth = false);

    // The finished page; `scrolls` wraps it in a vertical scroll area.
    QWidget* finish(bool scrolls = false);

private:
    void addWidget(QWidget* widget, bool fillsWidth);

    QWidget* m_page;
    QVBoxLayout* m_column;
    bool m_leading;
};

// The one sample web address every link and share link of these pages uses.
QUrl controlPreviewUrl();
// The button action of every sample: does nothing.
KitAction controlPreviewNoAction();

} // namespace PeloxComponents::Kit
