/*
 * Turns a theme's colours, which may be translucent, into opaque ones for a QPalette, and finds
 * colours that reach a wanted contrast. Colours are first flattened onto what lies behind them,
 * because the contrast formula looks only at red, green and blue. The searches then mix a colour
 * in small even steps towards a target and return the first step that reads well enough. The
 * functions share no state, so they can be called in any order.
 */
#include "PeloxComponents/Theme/ThemePalette.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include <QImage>

#include <algorithm>
#include <utility>
#include <cmath>

namespace PeloxComponents {

namespace {

// Theme fills are often translucent (a grey at a third of its strength over
// whatever lies below). Qt's styles paint buttons, headers, combo boxes and
// fields from palette colours as if they were opaque, without a backdrop, so a
// translucent fill reads as a light box in the dark theme. The palette carries
// each fill composited over the window background instead.
QColor over(const QColor& color, const QColor& background) {
    // An opaque colour comes back untouched, so it suffers no rounding.
    if (color.alpha() == 255) {
        return color;
    }
    QColor base = background;
    // The background counts as opaque, so the result is opaque too: black at half alpha over white
    // gives 0 * 0.5 + 1 * 0.5 = 0.5 in each channel.
    base.setAlpha(255);
    const double a = color.alphaF();
    return QColor::fromRgbF(static_cast<float>(color.redF() * a + base.redF() * (1 - a)),
                            static_cast<float>(color.greenF() * a + base.greenF() * (1 - a)),
                            static_cast<float>(color.blueF() * a + base.blueF() * (1 - a)));
}

// The WCAG relative luminance: each sRGB channel is made linear, then weighted by how bright the
// eye finds it. Black gives 0 and white 1.
double luminance(const QColor& color) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// A `t` of 0 gives `from` and 1 gives `to`. Alpha is not carried over, so both colours should be
// flattened first.
QColor mixed(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double x = luminance(a);
    const double y = luminance(b);
    // Putting the lighter colour on top makes the order of arguments irrelevant and keeps the
    // ratio between 1 (equal luminance) and 21 (white on black, 1.05 / 0.05).
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

double whiteReadingShade(const QImage& image, double least, double start, double most) {
    QColor brightest(Qt::black);
    double lightest = 0;
    // Samples a grid with about 24 points along the shorter side instead of reading each pixel:
    // 240 by 480 gives a step of 10 and 24 * 48 samples. The lower bound of 1 keeps the loops
    // advancing on images smaller than 24 pixels.
    const int step = std::max(1, std::min(image.width(), image.height()) / 24);
    for (int y = 0; y < image.height(); y += step) {
        for (int x = 0; x < image.width(); x += step) {
            const QColor pixel = image.pixelColor(x, y);
            // Contrast against black grows with luminance, so the highest reading marks the
            // lightest sample. An empty image leaves `brightest` black.
            if (const double reading = contrastRatio(pixel, Qt::black); reading > lightest) {
                lightest = reading;
                brightest = pixel;
            }
        }
    }
    // A black veil of a given opacity leaves 1 - opacity of each channel.
    const auto shaded = [&brightest](double opacity) {
        return QColor::fromRgbF(static_cast<float>(brightest.redF() * (1 - opacity)),
                                static_cast<float>(brightest.greenF() * (1 - opacity)),
                                static_cast<float>(brightest.blueF() * (1 - opacity)));
    };
    double shade = start;
    // On a white sample with `least` 4.5 and `start` 0.4, a shade of 0.5 reads at about 3.98 and
    // 0.55 at about 4.76, so the loop ends at 0.55.
    while (shade < most && contrastRatio(Qt::white, shaded(shade)) < least) {
        shade += 0.05;
    }
    return shade;
}

QColor readableFill(const QColor& fill, const QColor& text, const QColor& window) {
    constexpr double readable = 7.0;
    QColor base = window;
    base.setAlpha(255);
    const QColor start = over(fill, base);
    // The text is flattened onto the window once and stays fixed while the fill moves, so the
    // candidates are all measured against the same ink.
    const QColor ink = over(text, base);
    if (contrastRatio(ink, start) >= readable) {
        return start;
    }
    // Twenty steps towards the window find the nearest fill that reads; a
    // window that does not read either keeps the theme's fill.
    for (int step = 1; step <= 20; ++step) {
        // Step 20 is the window colour itself, the last candidate tried.
        const QColor candidate = mixed(start, base, step / 20.0);
        if (contrastRatio(ink, candidate) >= readable) {
            return candidate;
        }
    }
    return start;
}

namespace {

// `moving` in steps of 2 % towards white or black (whichever reads better
// against `fixed`) until the pair reads at `ratio`.
QColor movedUntilReadable(const QColor& moving, const QColor& fixed, double ratio) {
    // Rebuilding the colour from its channels drops any alpha, so the result is always opaque.
    const QColor start = QColor::fromRgbF(moving.redF(), moving.greenF(), moving.blueF());
    if (contrastRatio(start, fixed) >= ratio) {
        return start;
    }
    // The target depends on `fixed` alone. On a grey of 0.5 white reads at about 3.98 and black at
    // about 5.28, so even a white `moving` heads for black, and its contrast dips on the way as it
    // passes the grey.
    const QColor target = contrastRatio(Qt::white, fixed) >= contrastRatio(Qt::black, fixed) ? QColor(Qt::white)
                                                                                              : QColor(Qt::black);
    for (int step = 1; step <= 50; ++step) {
        const QColor candidate = mixed(start, target, step / 50.0);
        if (contrastRatio(candidate, fixed) >= ratio) {
            return candidate;
        }
    }
    // Only a ratio the target itself misses gets here. On any colour the better of black and white
    // reads at about 4.58 or more, so the default of 4.5 is always met within the loop.
    return target;
}

} // namespace

QColor readableText(const QColor& text, const QColor& fill, double ratio) {
    return movedUntilReadable(text, fill, ratio);
}

QColor opaqueOver(const QColor& color, const QColor& background) {
    return over(color, background);
}

QColor readableOnGrounds(const QColor& text, const QColor& towards, const QColor& window, const QList<QColor>& grounds,
                         double ratio) {
    // Rates a candidate by the ground it reads worst on. The start value of 21 is the highest
    // possible ratio, so an empty list rates 21 and the text is kept.
    const auto worst = [&grounds](const QColor& candidate) {
        double least = 21;
        for (const QColor& ground : grounds) {
            least = std::min(least, contrastRatio(candidate, ground));
        }
        return least;
    };
    const QColor start = over(text, window);
    const QColor ink = over(towards, window);
    // The end of the second leg is the extreme whose worst reading is better; a tie goes to black.
    const QColor extreme = worst(Qt::black) >= worst(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
    QColor best = start;
    double bestReading = worst(start);
    if (bestReading >= ratio) {
        return start;
    }
    // Fifty steps towards the primary text, then fifty on towards black or white.
    for (const auto& [from, to] : {std::pair{start, ink}, std::pair{ink, extreme}}) {
        // The second leg starts at `ink`, where the first one ended, so the colour never jumps
        // between them.
        for (int step = 1; step <= 50; ++step) {
            const QColor candidate = mixed(from, to, step / 50.0);
            const double reading = worst(candidate);
            if (reading >= ratio) {
                return candidate;
            }
            // The strict comparison keeps the earliest of equally good candidates, the one nearest
            // the original text.
            if (reading > bestReading) {
                best = candidate;
                bestReading = reading;
            }
        }
    }
    return best;
}

QColor readableFillUnder(const QColor& fill, const QColor& text, double ratio) {
    return movedUntilReadable(fill, text, ratio);
}

QColor readableOnTint(const QColor& ink, const QColor& fill, const ResolvedTheme& theme, double ratio) {
    // Flattening onto white gives a defined base even if the theme's primary background is
    // translucent.
    const QColor window = over(theme.color(ColorRole::primaryBackground), Qt::white);
    QList<QColor> grounds;
    for (const ColorRole role : {ColorRole::primaryBackground, ColorRole::secondaryBackground,
                                 ColorRole::tertiaryBackground, ColorRole::groupedBackground,
                                 ColorRole::secondaryGroupedBackground, ColorRole::tertiaryGroupedBackground}) {
        // Layers are built from the bottom up: window, then the role's background, then the tint.
        grounds.append(over(fill, over(theme.color(role), window)));
    }
    // With `ink` as both text and destination, the first leg stays on the same colour and only the
    // walk towards black or white changes it.
    return readableOnGrounds(ink, ink, window, grounds, ratio);
}

ButtonFace readableButtonFace(const QColor& fill, const QColor& title, const QColor& window, double opacity) {
    QColor base = window;
    base.setAlpha(255);
    QColor faded = fill;
    // The opacity multiplies the fill's own alpha: 0.8 at an opacity of 0.5 gives 0.4. The clamp
    // keeps the product within the range setAlphaF accepts.
    faded.setAlphaF(std::clamp(fill.alphaF() * opacity, 0.0, 1.0));
    const QColor face = over(faded, base);
    // The title is flattened onto the finished face, not the window, since the face is what lies
    // behind it.
    return {face, readableText(over(title, face), face)};
}

QColor buttonFill(const ResolvedTheme& theme) {
    return readableFill(theme.color(ColorRole::buttonSecondary), theme.color(ColorRole::primaryText),
                        theme.color(ColorRole::primaryBackground));
}

QPalette themePalette(const ResolvedTheme& theme) {
    QColor window = theme.color(ColorRole::primaryBackground);
    window.setAlpha(255);
    // Every role is flattened onto the same opaque window colour.
    const auto c = [&](ColorRole role) { return over(theme.color(role), window); };
    QPalette palette;
    // All three groups get the same colours here, so disabled widgets differ only where the loop
    // further down overwrites them.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, c(ColorRole::primaryText));
        palette.setColor(group, QPalette::Base, c(ColorRole::inputBackground));
        palette.setColor(group, QPalette::AlternateBase, c(ColorRole::secondaryBackground));
        palette.setColor(group, QPalette::Text, c(ColorRole::primaryText));
        palette.setColor(group, QPalette::PlaceholderText, c(ColorRole::placeholderText));
        palette.setColor(group, QPalette::Button, buttonFill(theme));
        palette.setColor(group, QPalette::ButtonText, c(ColorRole::primaryText));
        palette.setColor(group, QPalette::BrightText, c(ColorRole::onBrandPrimary));
        // A selected row's text reads on its fill.
        palette.setColor(group, QPalette::Highlight,
                         readableFillUnder(c(ColorRole::brandPrimary), c(ColorRole::onBrandPrimary)));
        palette.setColor(group, QPalette::HighlightedText, c(ColorRole::onBrandPrimary));
        palette.setColor(group, QPalette::Link, c(ColorRole::link));
        palette.setColor(group, QPalette::LinkVisited, c(ColorRole::link));
        palette.setColor(group, QPalette::ToolTipBase, c(ColorRole::secondaryBackground));
        palette.setColor(group, QPalette::ToolTipText, c(ColorRole::primaryText));
        palette.setColor(group, QPalette::Light, c(ColorRole::tertiaryBackground));
        palette.setColor(group, QPalette::Midlight, c(ColorRole::secondaryBackground));
        palette.setColor(group, QPalette::Mid, c(ColorRole::separator));
        palette.setColor(group, QPalette::Dark, c(ColorRole::inputBorder));
        // The one entry that stays translucent.
        palette.setColor(group, QPalette::Shadow, QColor(0, 0, 0, 90));
    }
    // A disabled control's text: the desktop's disabled text, fainter than any
    // text that carries facts (those read at 4.5 : 1), so the control reads
    // as one that does not act.
    const QColor disabledText = over(SystemColors::disabledControlText().resolved(theme.colorScheme()), window);
    // Must follow the loop above, which would otherwise write the normal text colours over these.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    return palette;
}

QColor softSelectionColor(const ResolvedTheme& theme) {
    QColor window = theme.color(ColorRole::primaryBackground);
    window.setAlpha(255);
    const QColor base = over(theme.color(ColorRole::inputBackground), window);
    QColor tint = theme.color(ColorRole::brandPrimary);
    // Scales the alpha the brand colour already has, so an opaque one leaves a fifth of itself
    // over four fifths of the base.
    tint.setAlphaF(tint.alphaF() * 0.2f);
    return over(tint, base);
}

} // namespace PeloxComponents
