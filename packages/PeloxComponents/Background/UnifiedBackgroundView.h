// The full-window backdrop of the picture-based background modes. It reads
// the background configuration and the theme from its environment each time
// it paints:
//   image      the user's photo (any format Qt reads), filling the area with
//              its aspect ratio kept; no bytes or bytes that are no image:
//              the fallback backdrop
//   wallpaper  the application image of that name, filling the area; no name:
//              the fallback; a name that matches no image: nothing
//   solid, gradient, customGradient  nothing (drawn elsewhere)
// The fallback is a diagonal gradient of the theme's brand primary (0.8, 0.6)
// and secondary (0.7, 0.5), five soft white orbs and a dark veil across the
// middle. The view never takes clicks. The decoded photo is kept only while
// the same bytes are configured.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

namespace PeloxComponents {

class UnifiedBackgroundView : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit UnifiedBackgroundView(QWidget* parent = nullptr);

    // What the view draws for its configuration, for tests and callers that
    // need to know: nothing, the picture, or the fallback.
    enum class Layer { nothing, picture, fallback };
    Layer layer() const;

    // Draws the fallback backdrop in `rect` with the theme's brand colours.
    static void paintFallback(QPainter& painter, const QRectF& rect, const ResolvedTheme& theme);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QImage picture(Layer* layer) const;

    mutable QByteArray m_decodedBytes;
    mutable QImage m_decoded;
};

} // namespace PeloxComponents
