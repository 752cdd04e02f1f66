// The application style: Fusion drawing with the theme palette, plus the
// parts a palette cannot express, drawn with the theme of the widget being
// drawn (found like any themed widget's, so subtree themes apply): input
// fields as rounded rectangles in inputBackground with an inputBorder edge
// (inputBorderFocus while focused), push buttons and combo boxes (not
// editable) as rounded rectangles in the theme's button fill (buttonFill:
// buttonSecondary kept readable under primaryText), the default button in
// buttonPrimary with onButtonPrimary text, all with the theme's small corner
// radius, and tool buttons that show a face in that fill too; table headers
// in secondaryBackground with separator hairlines; scroll bars as a rounded
// thumb in tertiaryText (secondaryText while pressed) over the window, so the
// thumb stands out in both schemes; a tab widget's page as the window's
// surface inside a separator-coloured hairline.
#pragma once

#include <QProxyStyle>

namespace PeloxComponents {

class ThemeStyle : public QProxyStyle {
    Q_OBJECT

public:
    ThemeStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

} // namespace PeloxComponents
