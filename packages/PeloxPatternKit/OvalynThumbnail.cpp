/*
 * Draws one of five kinds of content; the kind also decides which of the content's other fields
 * are read. Apart from groups, each kind is laid out in or around a square of the scaled diameter,
 * centred in the widget. sizeHint() and paintEvent() take their measures separately from the same
 * theme values, and for groups from the same layout call, so the two must be changed together. No
 * measure is stored, so each hint and each repaint uses the current theme.
 */
#include "PeloxPatternKit/OvalynThumbnail.h"

#include "PeloxPatternKit/Data/ThumbnailLayout.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxDesignSystem/DesignTheme.h"

#include <QFontMetricsF>
#include <QPainter>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignDensity;
using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

namespace {
constexpr double baseDiameter = 48;
constexpr double baseTileRadius = 12;
} // namespace

OvalynThumbnail::OvalynThumbnail(Content content, QString label, QWidget* parent)
    : DesignThemed<QWidget>(parent), m_content(std::move(content)) {
    setObjectName(QStringLiteral("ovalynThumbnail"));
    setAccessibleName(label);
    // Fixed in both directions, so a layout keeps the widget at its hint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

double OvalynThumbnail::diameter() const {
    return baseDiameter * PeloxDesignSystem::designTheme(this).typography.textScale();
}

double OvalynThumbnail::tileRadius() const {
    return baseTileRadius * PeloxDesignSystem::designTheme(this).typography.textScale();
}

// Gives the strength asked for, not the final colour, which paintEvent() may still bring up
// against the disc.
double OvalynThumbnail::initialsOpacity() const {
    return PeloxComponents::themeManager(this).increaseContrast() ? 1.0 : 0.5;
}

QString OvalynThumbnail::emptyGroupText() const {
    return tr("No image");
}

QSize OvalynThumbnail::sizeHint() const {
    const double d = diameter();
    if (m_content.kind == Content::Kind::group) {
        if (m_content.pictures.isEmpty()) {
            const QFontMetricsF metrics(PeloxDesignSystem::designTheme(this).font(DesignTypographyRole::caption));
            // toSize() rounds to the nearest whole number and could cut the width short; the 2
            // added here make up for that.
            return QSizeF(metrics.horizontalAdvance(emptyGroupText()) + 2, metrics.height()).toSize();
        }
        // Only the number of pictures counts here, not their own sizes.
        return thumbnailGroupSize(
            thumbnailGroupLayout(ThumbnailFamily::ovalyn, d, static_cast<int>(m_content.pictures.size())));
    }
    return QSizeF(d, d).toSize();
}

void OvalynThumbnail::paintEvent(QPaintEvent*) {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    const double d = diameter();
    const double r = tileRadius();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // With a diameter of 48 in a widget 60 wide and 48 high, the square starts at x = 6 and y = 0.
    const QRectF square((width() - d) / 2, (height() - d) / 2, d, d);
    // Leaves the painter without a pen, so a branch that draws text afterwards has to set one.
    const auto disc = [&](const QColor& fill) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(square);
    };
    // Reaches a quarter of the diameter to each side of the centre: 48 gives a glyph box of 24 by
    // 24.
    const auto halfGlyph = [&] {
        const QRectF half(square.center().x() - d / 4, square.center().y() - d / 4, d / 2, d / 2);
        m_content.glyph.paint(painter, half, theme.text, PatternGlyph::Rendering::asTemplate, devicePixelRatioF());
    };

    switch (m_content.kind) {
    case Content::Kind::initials: {
        // The accent, deepened where it must be for its own ink to read on it; the initials at their
        // opacity, brought up as far as they need to read on the disc.
        const QColor fill = PeloxComponents::readableFillUnder(theme.accent, theme.onAccent, 4.6);
        disc(fill);
        // The comfortable headline of the theme's typography, whatever its density or provider.
        QFont font = theme.typography.font(DesignTypographyRole::headline, DesignDensity::comfortable);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
        painter.setFont(font);
        const QColor faded = PeloxDesignSystem::withOpacity(theme.onAccent, initialsOpacity());
        // Judged against the deepened fill, not the plain accent, so the fill has to be settled
        // first.
        painter.setPen(PeloxComponents::readableOnGrounds(faded, theme.onAccent, fill, {fill}, 4.6));
        painter.drawText(square, Qt::AlignCenter, QString::fromStdString(leadingCharacters(m_content.text.toStdString(), 2)));
        break;
    }
    case Content::Kind::placeholder:
        disc(theme.canvas);
        halfGlyph();
        break;
    // The glyph has the same box as in the placeholder, only without the disc.
    case Content::Kind::icon: halfGlyph(); break;
    case Content::Kind::image: paintPictureTile(painter, m_content.picture, square, r); break;
    case Content::Kind::group: {
        if (m_content.pictures.isEmpty()) {
            // This must be the font sizeHint() measures with, or the text may not fit the widget.
            painter.setFont(theme.font(DesignTypographyRole::caption));
            painter.setPen(theme.text);
            painter.drawText(rect(), Qt::AlignCenter, emptyGroupText());
            break;
        }
        // The layout gets the same arguments as in sizeHint(), so the stack matches the space the
        // widget asked for.
        paintThumbnailGroup(painter,
                            thumbnailGroupLayout(ThumbnailFamily::ovalyn, d, static_cast<int>(m_content.pictures.size())),
                            QRectF(rect()), m_content.pictures, r, theme.surface, false);
        break;
    }
    }
}

} // namespace PeloxPatternKit

#include "moc_OvalynThumbnail.cpp"
