// Pictures of the parts of dashboard widgets that change only with their look:
// a card with its shadows, fill, glow and backdrop, a gauge's ring, a track's
// groove and knob. A part is drawn once into an image for its look and size
// and kept in one process-wide cache, so a repaint copies an image instead of
// blurring, filling and stroking again, and widgets that look alike share one
// picture. The key names every input of the drawing (colours, radii, values,
// the size and the device pixel ratio are added by paintPicture); a change of
// theme, value or size makes a new key, and old pictures leave the cache as it
// fills, as Qt's own style pixmaps do.
//
// Only plain painting on a raster device at whole device pixels uses a
// picture: a vector device (PDF, SVG, print), a rotating or scaling transform
// or a position between device pixels gets the drawing itself, so it stays
// sharp and vector.
//
// Main thread only, like the widgets that paint with it.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace PeloxDesignSystem {

class PictureKey {
public:
    explicit PictureKey(const char* part);

    PictureKey& operator<<(double value);
    PictureKey& operator<<(int value);
    PictureKey& operator<<(bool value);
    PictureKey& operator<<(const QColor& color);
    PictureKey& operator<<(const QString& text);
    PictureKey& operator<<(const QRectF& rect);

    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Paints the picture of `key` over `rect` (in the painter's coordinates); on a
// miss, or where no picture is used, `draw` paints the part in those same
// coordinates (setting the render hints it needs).
void paintPicture(QPainter& painter, const QRectF& rect, const PictureKey& key,
                  const std::function<void(QPainter&)>& draw);

// How many pictures were drawn into the cache since the process started (for
// tests and benchmarks).
int widgetPicturesDrawn();

} // namespace PeloxDesignSystem
