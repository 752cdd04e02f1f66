/*
 * Turns a light and a dark theme into one stylesheet string and keeps no state between calls. css
 * asks variables for the declarations of each theme and sets them into three blocks; variables
 * reads the theme's value groups and sends each value through a small formatter chosen for its
 * kind. Colours first pass through resolved, which picks the light or dark form, and then become
 * hex, which drops opacity, or the CSS form, which keeps it. Font weights take two steps, from the
 * enum to a trait and from the trait to a CSS number.
 */
#include "ChangelogStore/ThemeCSSSerializer.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ChangelogStore::ThemeCSSSerializer {

using namespace PeloxComponents;

namespace {

// The flag picks which form of an adaptive colour is used. An invalid colour becomes opaque black,
// so the formatters below get a real RGB value.
QColor resolved(const ThemeColor& colour, bool dark) {
    const QColor rgb = colour.resolved(dark ? ColorScheme::dark : ColorScheme::light).toRgb();
    return rgb.isValid() ? rgb : QColor(0, 0, 0);
}

// A component of 0...1 as 0...255, halves rounded away from zero.
int channel(double component) {
    // 0.5 gives 127.5 and so 128, written as 80 in hex. The clamp comes after rounding and keeps
    // the result within two hex digits.
    return std::clamp(static_cast<int>(std::lround(component * 255.0)), 0, 255);
}

// Cuts the fraction off instead of rounding, so 12.9 becomes "12px". Corner radii and spacing use
// this form.
QString wholePixels(double length) {
    return QString::number(static_cast<long long>(std::trunc(length))) + QStringLiteral("px");
}

QString pixels(double length) {
    return QString::asprintf("%.4gpx", length);
}

QString seconds(double value) {
    return QString::asprintf("%.3gs", value);
}

QString number(double value) {
    return QString::asprintf("%.3g", value);
}

QString weight(const ThemeFont& font) {
    return QString::number(cssWeight(weightTrait(font.weight)));
}

// Headings are at least bold: a regular font (400) is raised to 700, while a heavy one (800) keeps
// its own weight.
QString raisedWeight(const ThemeFont& font) {
    return QString::number(std::max(700, cssWeight(weightTrait(font.weight))));
}

} // namespace

// The values must stay in step with the limits in cssWeight, which turn each of them into its own
// CSS weight. The return after the switch covers a value outside the listed enumerators and treats
// it as regular.
double weightTrait(FontWeight weight) {
    switch (weight) {
    case FontWeight::ultraLight: return -0.8;
    case FontWeight::thin: return -0.6;
    case FontWeight::light: return -0.4;
    case FontWeight::regular: return 0.0;
    case FontWeight::medium: return 0.23;
    case FontWeight::semibold: return 0.3;
    case FontWeight::bold: return 0.4;
    case FontWeight::heavy: return 0.56;
    case FontWeight::black: return 0.62;
    }
    return 0.0;
}

int cssWeight(double trait) {
    // A NaN fails every comparison below and would fall through to 900, so non-finite traits are
    // given the regular weight first.
    if (!std::isfinite(trait)) {
        return 400;
    }
    // The limits must stay in ascending order, because the first one above the trait wins. Each
    // lies between two neighbouring traits of weightTrait: medium, 0.23, is not below 0.15 but is
    // below 0.27, so it gives 500. A trait equal to a limit takes the heavier side, so 0.5 gives
    // 800.
    static constexpr std::pair<double, int> limits[] = {
        {-0.7, 100}, {-0.5, 200}, {-0.2, 300}, {0.15, 400}, {0.27, 500}, {0.35, 600}, {0.5, 700}, {0.6, 800},
    };
    for (const auto& [limit, css] : limits) {
        if (trait < limit) {
            return css;
        }
    }
    return 900;
}

QString hexColor(const QColor& colour) {
    const QColor rgb = colour.isValid() ? colour.toRgb() : QColor(0, 0, 0);
    return QString::asprintf("#%02X%02X%02X", channel(rgb.redF()), channel(rgb.greenF()), channel(rgb.blueF()));
}

QString cssColor(const QColor& colour) {
    const QColor rgb = colour.isValid() ? colour.toRgb() : QColor(0, 0, 0);
    // The limit sits just under 1, so an almost opaque colour still gets the short hex form:
    // 0.9995 is written as hex, 0.998 as rgba.
    if (rgb.alphaF() < 0.999) {
        return QString::asprintf("rgba(%d, %d, %d, %.3g)", channel(rgb.redF()), channel(rgb.greenF()),
                                 channel(rgb.blueF()), static_cast<double>(rgb.alphaF()));
    }
    return hexColor(rgb);
}

QString fontStack(const QString& family, const QString& variant) {
    const QString stack =
        QStringLiteral("-apple-system, \"SF Pro %1\", \"Helvetica Neue\", system-ui, sans-serif").arg(variant);
    // An empty name or one with a leading full stop, such as ".SF NS", is left out, and the text
    // then starts with the system stack.
    if (family.isEmpty() || family.startsWith(QLatin1Char('.'))) {
        return stack;
    }
    return QLatin1Char('"') + family + QStringLiteral("\", ") + stack;
}

// Writes x offset, y offset, blur and colour in the order CSS expects. The blur is twice the
// theme's radius, so a radius of 4 gives "8px". The colour goes through cssColor because shadows
// are usually translucent and hex would lose that.
QString shadow(const ThemeShadow& value, bool dark) {
    return pixels(value.offset.x()) + QLatin1Char(' ') + pixels(value.offset.y()) + QLatin1Char(' ') +
           pixels(2 * value.radius) + QLatin1Char(' ') + cssColor(resolved(value.color, dark));
}

// The dark flag affects colours alone; lengths, fonts, durations and opacities come out the same
// for either value.
QString variables(const Theme& theme, bool dark) {
    const auto colors = theme.colors();
    const auto corners = theme.corners();
    const auto layout = theme.layout();
    const auto typography = theme.typography();
    const auto shadows = theme.shadows();
    const auto animations = theme.animations();
    const auto states = theme.states();
    const auto hex = [dark](const ThemeColor& colour) { return hexColor(resolved(colour, dark)); };

    // The order of this table is the order of the output lines, which the tests compare by
    // position, so a new or moved row changes the expected text too.
    const std::pair<const char*, QString> declarations[] = {
        {"--xjq-primary", hex(colors->brandPrimary())},
        {"--xjq-secondary", hex(colors->brandSecondary())},
        {"--xjq-tertiary", hex(colors->brandAccent())},
        {"--xjq-neutral", hex(colors->primaryBackground())},
        {"--xjq-surface", hex(colors->secondaryBackground())},
        {"--xjq-surface-low", hex(colors->tertiaryBackground())},
        {"--xjq-text-primary", hex(colors->primaryText())},
        {"--xjq-text-secondary", hex(colors->secondaryText())},
        {"--xjq-text-tertiary", hex(colors->tertiaryText())},
        {"--xjq-success", hex(colors->success())},
        {"--xjq-warning", hex(colors->warning())},
        {"--xjq-error", hex(colors->error())},
        {"--xjq-info", hex(colors->info())},
        {"--xjq-separator", hex(colors->separator())},
        {"--xjq-r-sm", wholePixels(corners->small())},
        {"--xjq-r-md", wholePixels(corners->medium())},
        {"--xjq-r-lg", wholePixels(corners->large())},
        {"--xjq-r-xl", wholePixels(corners->extraLarge())},
        {"--xjq-s-xs", wholePixels(layout->spacingXS())},
        {"--xjq-s-sm", wholePixels(layout->spacingSmall())},
        {"--xjq-s-md", wholePixels(layout->spacingMedium())},
        {"--xjq-s-lg", wholePixels(layout->spacingLarge())},
        {"--xjq-s-xl", wholePixels(layout->spacingXL())},
        {"--xjq-s-xxl", wholePixels(layout->spacingXXL())},
        {"--xjq-font-text", fontStack(typography->body().family, QStringLiteral("Text"))},
        {"--xjq-font-display", fontStack(typography->largeTitle().family, QStringLiteral("Display"))},
        {"--xjq-f-body-size", pixels(typography->body().pointSize)},
        {"--xjq-f-body-weight", weight(typography->body())},
        {"--xjq-f-headline-size", pixels(typography->headline().pointSize)},
        {"--xjq-f-headline-weight", weight(typography->headline())},
        {"--xjq-f-title1-size", pixels(typography->title1().pointSize)},
        {"--xjq-f-largetitle-size", pixels(typography->largeTitle().pointSize)},
        {"--xjq-f-footnote-size", pixels(typography->footnote().pointSize)},
        {"--xjq-f-caption-size", pixels(typography->caption().pointSize)},
        {"--xjq-f-heading-weight", raisedWeight(typography->title1())},
        {"--xjq-f-display-weight", raisedWeight(typography->largeTitle())},
        {"--xjq-shadow-sm", shadow(shadows->small(), dark)},
        {"--xjq-shadow-md", shadow(shadows->medium(), dark)},
        {"--xjq-shadow-lg", shadow(shadows->large(), dark)},
        {"--xjq-dur-fast", seconds(animations->fastDuration())},
        {"--xjq-dur-medium", seconds(animations->mediumDuration())},
        {"--xjq-dur-slow", seconds(animations->slowDuration())},
        {"--xjq-hover-opacity", number(states->hoverOpacity())},
        {"--xjq-pressed-opacity", number(states->pressedOpacity())},
        {"--xjq-disabled-opacity", number(states->disabledOpacity())},
        {"--xjq-tap-scale", number(states->tapScale())},
        {"--xjq-focus-ring-color", cssColor(resolved(states->focusRingColor(), dark))},
        {"--xjq-focus-ring-width", pixels(states->focusRingWidth())},
    };
    QStringList lines;
    for (const auto& [property, value] : declarations) {
        lines.append(QStringLiteral("    ") + QLatin1String(property) + QStringLiteral(": ") + value +
                     QLatin1Char(';'));
    }
    return lines.join(QLatin1Char('\n'));
}

// The dark declarations are built once and used twice, so both dark blocks hold the same values.
// Both dark selectors are more specific than a plain :root and therefore override the first block.
// When the page forces light, the :not() stops matching and the light values stay in force even on
// a dark system. The result has no newline at its end.
QString css(const Theme& light, const Theme& dark) {
    const QString darkVariables = variables(dark, true);
    return QStringList{
        QStringLiteral(":root {"),
        variables(light, false),
        QStringLiteral("}"),
        QStringLiteral("@media (prefers-color-scheme: dark) {"),
        QStringLiteral("    :root:not([data-scheme=\"light\"]) {"),
        darkVariables,
        QStringLiteral("    }"),
        QStringLiteral("}"),
        QStringLiteral(":root[data-scheme=\"dark\"] {"),
        darkVariables,
        QStringLiteral("}"),
    }
        .join(QLatin1Char('\n'));
}

} // namespace ChangelogStore::ThemeCSSSerializer
