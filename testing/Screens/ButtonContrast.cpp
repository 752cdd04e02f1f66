#include "testing/Screens/ButtonContrast.h"

#include "PeloxComponents/Theme/ThemePalette.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace Screens::ScreenCheck {

namespace {

// Colours that differ by less than this (in any channel) are one fill: a
// gradient or a dithered edge is not a second background.
constexpr int sameFill = 6;

bool close(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= sameFill && std::abs(qGreen(a) - qGreen(b)) <= sameFill &&
           std::abs(qBlue(a) - qBlue(b)) <= sameFill;
}

// The colour most pixels of `area` in `image` show.
std::optional<QRgb> commonest(const QImage& image, const QRect& area, QHash<QRgb, int>* counts = nullptr) {
    QHash<QRgb, int> seen;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++seen[image.pixel(x, y) | 0xFF000000u];
        }
    }
    if (seen.isEmpty()) {
        return std::nullopt;
    }
    const auto best = std::max_element(seen.cbegin(), seen.cend());
    const QRgb found = best.key();
    if (counts) {
        *counts = std::move(seen);
    }
    return found;
}

} // namespace

std::optional<ButtonContrast> measureButtonContrast(const QImage& screen, const QRect& button) {
    const QRect inside = button.intersected(screen.rect());
    if (inside.width() < 8 || inside.height() < 8) {
        return std::nullopt;
    }
    // The middle band, away from rounded corners and borders, holds the text.
    const QRect band = inside.adjusted(inside.width() / 10, inside.height() / 4, -inside.width() / 10,
                                       -inside.height() / 4);
    QHash<QRgb, int> counts;
    const auto fill = commonest(screen, band, &counts);
    if (!fill) {
        return std::nullopt;
    }
    // The page just outside the button, on the sides that are on the screen.
    std::vector<QRect> rims;
    const int mid = inside.center().y();
    if (button.left() - 3 >= 0) rims.emplace_back(button.left() - 3, mid - 1, 2, 3);
    if (button.right() + 3 < screen.width()) rims.emplace_back(button.right() + 2, mid - 1, 2, 3);
    if (button.top() - 3 >= 0) rims.emplace_back(inside.center().x() - 1, button.top() - 3, 3, 2);
    if (button.bottom() + 3 < screen.height()) rims.emplace_back(inside.center().x() - 1, button.bottom() + 2, 3, 2);
    for (const QRect& rim : rims) {
        if (const auto outside = commonest(screen, rim); outside && close(*outside, *fill)) {
            return std::nullopt;
        }
    }
    // A glyph's stems cover whole pixels in the text's own colour; edges are
    // blends. Of the colours a few pixels show, the text is the one that
    // stands out most.
    const QColor fillColour = QColor::fromRgb(*fill);
    std::optional<ButtonContrast> reading;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() < 3 || close(it.key(), *fill)) {
            continue;
        }
        const QColor ink = QColor::fromRgb(it.key());
        const double ratio = PeloxComponents::contrastRatio(ink, fillColour);
        if (!reading || ratio > reading->ratio) {
            reading = ButtonContrast{ink, fillColour, ratio};
        }
    }
    return reading;
}

bool isLargeText(double pixelSize, bool bold) {
    return pixelSize >= 24.0 - 0.01 || (bold && pixelSize >= 18.66);
}

std::optional<ButtonContrast> measureTextContrast(const QImage& screen, const QRect& area, const QColor& ink) {
    const QRect inside = area.intersected(screen.rect());
    if (inside.isEmpty()) {
        return std::nullopt;
    }
    // The ground is read where glyphs seldom reach: the band above the
    // letters' caps (the top sixth of the line's box) and the strip below
    // their baseline. A textured or noisy ground counts as one colour: shades
    // that differ by less than a few steps fall together.
    const int band = std::max(1, inside.height() / 6);
    QHash<QRgb, int> counts;
    QHash<QRgb, QRgb> sample;
    for (const QRect& strip : {QRect(inside.left(), inside.top(), inside.width(), band),
                               QRect(inside.left(), inside.bottom() - band + 1, inside.width(), band)}) {
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            for (int x = strip.left(); x <= strip.right(); ++x) {
                const QRgb pixel = screen.pixel(x, y) | 0xFF000000u;
                if (ink.alpha() == 255 && close(pixel, ink.rgb())) {
                    continue;
                }
                const QRgb shade = qRgb(qRed(pixel) & ~7, qGreen(pixel) & ~7, qBlue(pixel) & ~7);
                ++counts[shade];
                sample.insert(shade, pixel);
            }
        }
    }
    if (counts.isEmpty()) {
        return std::nullopt;
    }
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    const QColor below = QColor::fromRgb(sample.value(most.key()));
    const double a = ink.alphaF();
    const QColor shown = QColor::fromRgbF(static_cast<float>(ink.redF() * a + below.redF() * (1 - a)),
                                          static_cast<float>(ink.greenF() * a + below.greenF() * (1 - a)),
                                          static_cast<float>(ink.blueF() * a + below.blueF() * (1 - a)));
    return ButtonContrast{shown, below, PeloxComponents::contrastRatio(shown, below)};
}

namespace {

bool coloured(const QColor& colour, double saturation) {
    return colour.hsvSaturationF() >= saturation && colour.valueF() >= 0.2;
}

bool red(const QColor& colour) {
    const int hue = colour.hsvHue();
    return coloured(colour, 0.4) && hue >= 0 && (hue <= 15 || hue >= 345);
}

} // namespace

bool isPrimaryReading(const ButtonContrast& reading) {
    return coloured(reading.fill, 0.25);
}

bool isDestructiveReading(const ButtonContrast& reading) {
    return red(reading.text) || red(reading.fill);
}

} // namespace Screens::ScreenCheck
