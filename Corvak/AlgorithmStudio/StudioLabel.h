// A wrapping label in one of the theme's fonts and colours, read from the
// theme whenever it changes. Text is always shown as plain text, since most of
// what the studio shows comes from files of the research checkout.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QLabel>

class QResizeEvent;

namespace Corvak {

class StudioLabel : public PeloxComponents::Themed<QLabel> {
    Q_OBJECT
public:
    explicit StudioLabel(const QString& text = {},
                         PeloxComponents::FontRole font = PeloxComponents::FontRole::body,
                         PeloxComponents::ColorRole color = PeloxComponents::ColorRole::primaryText,
                         QWidget* parent = nullptr);

    void setRoles(PeloxComponents::FontRole font, PeloxComponents::ColorRole color);
    PeloxComponents::ColorRole colorRole() const { return m_color; }
    // Keeps the theme's size and weight in a fixed-pitch family (formulas, code, types).
    void setMonospaced(bool monospaced);
    // Shows `text` on one line, its middle elided when the label is too
    // narrow (a long path keeps its start and its file name), with the whole
    // text as the tooltip.
    void setElidedText(const QString& text);
    void themeDidChange() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyTheme();
    void elide();

    PeloxComponents::FontRole m_font;
    PeloxComponents::ColorRole m_color;
    bool m_monospaced = false;
    bool m_elides = false;
    QString m_fullText;
};

} // namespace Corvak
