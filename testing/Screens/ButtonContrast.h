// The screen check's measure of a filled button's text: the button's pixels
// as the screen drew them, its fill (the colour most of its middle band
// shows) and its text (of the colours its middle band shows on at least a few
// pixels, the one that stands out most from the fill), and their contrast
// ratio by WCAG 2.1's relative luminance. Primary buttons (the brand's fill)
// and destructive ones (a red text or fill) are the ones this is for; a
// button without a fill of its own (a link, a plain text button) shows the
// page around it and is left to the label rules.
//
// Text smaller than 18 points needs 4.5 : 1 (WCAG 2.1, 1.4.3), which is the
// figure the check asks of every button's text.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <optional>

namespace Screens::ScreenCheck {

inline constexpr double minimumTextContrast = 4.5;
// Large text (18 points, or 14 points bold: 24 and 18.67 pixels) needs 3 : 1.
inline constexpr double minimumLargeTextContrast = 3.0;
bool isLargeText(double pixelSize, bool bold);

struct ButtonContrast {
    QColor text;
    QColor fill;
    double ratio = 0;
};

// `screen` holds the whole screen as drawn; `button` is the button's
// rectangle in it. None when the button has no fill of its own (its middle
// shows the colour just outside it) or no text could be told apart.
std::optional<ButtonContrast> measureButtonContrast(const QImage& screen, const QRect& button);

// A text written in `ink` (translucent ink laid over what lies below) over
// `area` of `screen`: the background is the colour most of the area shows.
// None when the area holds no pixel.
std::optional<ButtonContrast> measureTextContrast(const QImage& screen, const QRect& area, const QColor& ink);

// A primary button: its fill is a colour (the brand's, an accent), not a grey
// or white face. A destructive one: its text or its fill is red.
bool isPrimaryReading(const ButtonContrast& reading);
bool isDestructiveReading(const ButtonContrast& reading);

} // namespace Screens::ScreenCheck
