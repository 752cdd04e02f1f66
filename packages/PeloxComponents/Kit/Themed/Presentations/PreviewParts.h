// The pieces the presentation, text and input preview pages are made of:
// the page column (a heading in the headline font and secondary colour, then
// the samples, centred), the caption and title texts, the result block of
// the answer demos, and a prominent (or red) trigger button.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace PeloxComponents::Kit::PreviewParts {

// A label in a theme font role and colour role, restyled on theme changes;
// one line unless told to wrap.
class RoleLabel final : public Themed<QLabel> {
    Q_OBJECT

public:
    RoleLabel(const QString& text, FontRole font, ColorRole color, bool bold = false, QWidget* parent = nullptr);
    void themeDidChange() override;

private:
    void restyle();
    FontRole m_font;
    ColorRole m_color;
    bool m_bold;
};

// The answer of a demo: caption text on gray at 10% in corners of 8.
class ResultBlock final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit ResultBlock(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RoleLabel* m_label;
};

// A page: a column with `spacing` between items, the heading first; the
// samples go into the returned layout. `scrolls` wraps it in a scroll area.
QWidget* page(const QString& objectName, const QString& heading, int spacing, bool scrolls,
              const std::function<void(QWidget* page, QVBoxLayout* column)>& fill, bool leading = false);

QPushButton* triggerButton(const QString& title, const QString& objectName, QWidget* parent, bool red = false);

// "<prefix><the time now, hours, minutes and seconds, in the user's locale>".
QString stamped(const QString& prefix);

} // namespace PeloxComponents::Kit::PreviewParts
