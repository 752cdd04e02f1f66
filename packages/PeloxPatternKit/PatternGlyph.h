// A glyph or picture handed to a pattern component: a system symbol name,
// drawn in whatever colour the component paints it with, or an image, drawn
// as it is unless the component renders it as a template (its shape filled
// with the component's colour). Images keep their aspect ratio inside the
// square they are given.
//
// Beside it, the picture painting the thumbnails share: a picture filling a
// square, a rounded picture tile, and a fanned group of tiles.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

namespace PeloxPatternKit {

struct ThumbnailGroupLayout;

class PatternGlyph {
public:
    PatternGlyph() = default;
    static PatternGlyph symbol(QString name);
    static PatternGlyph image(QImage image);

    bool isNull() const { return m_symbol.isEmpty() && m_image.isNull(); }
    bool isSymbol() const { return !m_symbol.isEmpty(); }
    const QString& symbolName() const { return m_symbol; }
    const QImage& picture() const { return m_image; }

    enum class Rendering {
        // Symbols take the colour; images keep their own colours.
        original,
        // Symbols and images alike are filled with the colour.
        asTemplate,
    };
    // Draws the glyph fitted into `box`, centred.
    void paint(QPainter& painter, const QRectF& box, const QColor& colour, Rendering rendering,
               qreal devicePixelRatio) const;

private:
    QString m_symbol;
    QImage m_image;
};

// Draws `image` scaled to fill `box` (cropping the longer side), centred.
void paintFilledImage(QPainter& painter, const QImage& image, const QRectF& box);

// A picture tile of the thumbnails: the image filling `box`, clipped to a
// rounded rectangle of `radius`, and, when `outline` is valid, that shape
// stroked 2 points wide along its inside edge.
void paintPictureTile(QPainter& painter, const QImage& image, const QRectF& box, double radius,
                      const QColor& outline = {});

// A fanned group of picture tiles placed by thumbnailGroupLayout, centred in
// `bounds`: each tile turned about its centre, outlined in `outline`, later
// tiles over earlier ones, each over a soft shadow when `withShadow`.
void paintThumbnailGroup(QPainter& painter, const ThumbnailGroupLayout& layout, const QRectF& bounds,
                         const QList<QImage>& pictures, double radius, const QColor& outline, bool withShadow);
// The group's size with its padding.
QSize thumbnailGroupSize(const ThumbnailGroupLayout& layout);

} // namespace PeloxPatternKit
