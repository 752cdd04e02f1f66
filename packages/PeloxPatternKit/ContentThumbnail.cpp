/*
 * Paints one of five kinds of content into a square, or into a wider area for a group of pictures.
 * side() turns text scale and density into a single length, and both sizeHint and paintEvent start
 * from it, so the space asked for and the drawing agree. No measure is stored; each call reads the
 * theme in force. A group without pictures is sized and painted as the placeholder.
 */
#include "PeloxPatternKit/ContentThumbnail.h"

#include "PeloxPatternKit/Data/ThumbnailLayout.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxDesignSystem/DesignGlyph.h"
#include "PeloxDesignSystem/DesignTheme.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;

namespace {

constexpr double baseSide = 48;

} // namespace

// The fixed policy holds the widget to sizeHint in a layout. A missing label becomes an empty
// accessible name.
ContentThumbnail::ContentThumbnail(Content content, std::optional<QString> label, QWidget* parent)
    : DesignThemed<QWidget>(parent), m_content(std::move(content)), m_label(std::move(label)) {
    setObjectName(QStringLiteral("contentThumbnail"));
    setAccessibleName(m_label.value_or(QString()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The text scale is multiplied in before the density is applied: at a scale of 1.5,
// contentThumbnailSide receives 72.
double ContentThumbnail::side() const {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    return contentThumbnailSide(baseSide * theme.typography.textScale(),
                                theme.density == PeloxDesignSystem::DesignDensity::compact);
}

// Both conversions use UTF-8, so leadingCharacters has to return whole characters; a cut byte
// sequence would not convert back.
QString ContentThumbnail::initials() const {
    return QString::fromStdString(leadingCharacters(m_content.text.toStdString(), 2));
}

// The group layout is requested with the same arguments as in paintEvent. Change both calls
// together, or the pictures no longer fit the widget.
QSize ContentThumbnail::sizeHint() const {
    const double t = side();
    if (m_content.kind == Content::Kind::group && !m_content.pictures.isEmpty()) {
        return thumbnailGroupSize(
            thumbnailGroupLayout(ThumbnailFamily::content, t, static_cast<int>(m_content.pictures.size())));
    }
    return QSizeF(t, t).toSize();
}

void ContentThumbnail::paintEvent(QPaintEvent*) {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    const double t = side();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centres the exact side in the whole-pixel widget: a side of 52.8 gives a 53-wide widget and
    // an offset of 0.1.
    const QRectF square((width() - t) / 2, (height() - t) / 2, t, t);
    // A quarter of the side either way from the centre gives a box of half the side: for 48, a box
    // of 24 starting 12 in.
    const auto halfGlyph = [&](const PatternGlyph& glyph) {
        const QRectF half(square.center().x() - t / 4, square.center().y() - t / 4, t / 2, t / 2);
        glyph.paint(painter, half, theme.text, PatternGlyph::Rendering::original, devicePixelRatioF());
    };
    const auto placeholder = [&] {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.cardBackground);
        painter.drawEllipse(square);
        const QRectF half(square.center().x() - t / 4, square.center().y() - t / 4, t / 2, t / 2);
        PeloxDesignSystem::DesignGlyph::paint(painter, half, QString::fromLatin1(PeloxDesignSystem::DesignGlyph::user),
                                              theme.text);
    };

    switch (m_content.kind) {
    case Content::Kind::avatar: {
        painter.setPen(Qt::NoPen);
        // The avatar's fill, deepened where it must be for its initials to read on it.
        const QColor fill = PeloxComponents::readableFillUnder(
            PeloxComponents::opaqueOver(theme.avatarBackground, theme.cardBackground), theme.avatarForeground, 4.6);
        painter.setBrush(fill);
        painter.drawEllipse(square);
        QFont font = theme.font(PeloxDesignSystem::DesignTypographyRole::headline);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
        painter.setFont(font);
        // Text is drawn with the pen, which was switched off so that the disc has no outline. The
        // colour is worked out against the adjusted fill, so this has to follow the fill's
        // computation, and both use the same 4.6.
        painter.setPen(
            PeloxComponents::readableOnGrounds(theme.avatarForeground, theme.avatarForeground, fill, {fill}, 4.6));
        painter.drawText(square, Qt::AlignCenter, initials());
        break;
    }
    case Content::Kind::image: paintPictureTile(painter, m_content.picture, square, theme.thumbnailRadius); break;
    case Content::Kind::icon: halfGlyph(m_content.glyph); break;
    case Content::Kind::placeholder: placeholder(); break;
    case Content::Kind::group: {
        // The same emptiness test as in sizeHint, which has then reserved only a plain square.
        if (m_content.pictures.isEmpty()) {
            placeholder();
            break;
        }
        // Uses the whole widget rectangle, not the centred square, because sizeHint sized the
        // widget for the full group.
        paintThumbnailGroup(painter,
                            thumbnailGroupLayout(ThumbnailFamily::content, t, static_cast<int>(m_content.pictures.size())),
                            QRectF(rect()), m_content.pictures, theme.thumbnailRadius, theme.surface, true);
        break;
    }
    }
}

} // namespace PeloxPatternKit

#include "moc_ContentThumbnail.cpp"
