/*
 * Draws a round avatar from a picture or from initials. The drawing sits in a static function that
 * takes all it needs as arguments, so other widgets can use it on their own painter. The widget
 * itself only stores the content, settles the side and centres the square in its area. The side is
 * virtual and feeds both the size hint and the painting, so an override changes the two together.
 */
#include "PeloxPatternKit/Widgets/WidgetAvatar.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxPatternKit/Data/WidgetBlockGeometry.h"
#include "PeloxPatternKit/Data/WidgetStrings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;

WidgetAvatar::WidgetAvatar(QPixmap image, QString initials, std::optional<double> size, QWidget* parent)
    : Themed<QWidget>(parent), m_image(std::move(image)), m_initials(std::move(initials)), m_size(size) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The density is looked up on each call, so an avatar without a fixed size follows a change of
// theme.
double WidgetAvatar::side() const {
    return m_size.value_or(leadAvatarSide(PeloxDesignSystem::designTheme(this).density));
}

QString WidgetAvatar::shownInitials() const {
    return m_image.isNull() ? QString::fromStdString(leadingCharacters(m_initials.toStdString(), 2)) : QString();
}

QSize WidgetAvatar::sizeHint() const {
    const int s = static_cast<int>(std::lround(side()));
    return {s, s};
}

// The caller sets the render hints beforehand. Everything set here, the clip included, is undone
// at the end.
void WidgetAvatar::paintAvatar(QPainter& painter, const QRectF& rect, const QPixmap& image, const QString& initials,
                               const DesignTheme& theme) {
    QPainterPath circle;
    circle.addEllipse(rect);
    painter.save();
    painter.setClipPath(circle);
    if (!image.isNull()) {
        // Aspect fill: the picture covers the square, centred, its excess cut.
        const QSizeF scaled = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
        // A picture of 60 by 30 in a square of 44 scales to 88 by 44, so 22 points overhang on the
        // left and on the right, and the clip removes them.
        const QRectF target(rect.center().x() - scaled.width() / 2, rect.center().y() - scaled.height() / 2,
                            scaled.width(), scaled.height());
        painter.drawPixmap(target, image, QRectF(image.rect()));
    } else {
        // From the soft accent to the accent, each end deepened (or lightened) as far as the initials need
        // to read on it, so one ink reads over the whole disc.
        const QColor soft = PeloxComponents::readableFillUnder(
            PeloxComponents::opaqueOver(theme.accentSoft, theme.widgetBackground), theme.onAccent, 4.6);
        const QColor deep = PeloxComponents::readableFillUnder(theme.accent, theme.onAccent, 4.6);
        // Runs straight down, the soft colour at the top and the deep one at the bottom.
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, soft);
        gradient.setColorAt(1, deep);
        painter.fillPath(circle, gradient);
        const bool body = avatarInitialsUseBody(rect.width(), theme.density);
        painter.setFont(theme.font(body ? PeloxDesignSystem::DesignTypographyRole::body
                                        : PeloxDesignSystem::DesignTypographyRole::caption));
        // The ink is checked against both ends of the gradient, since the initials lie across the
        // blend between them.
        painter.setPen(PeloxComponents::readableOnGrounds(theme.onAccent, theme.onAccent, deep, {soft, deep}, 4.6));
        // Shortened here as well, because callers such as the stack pass the initials in full.
        painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(leadingCharacters(initials.toStdString(), 2)));
    }
    // Without this, the next avatar drawn with the same painter would be clipped to this circle.
    painter.restore();
}

void WidgetAvatar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Smooths the circle's edge and the scaled picture; paintAvatar does not set these itself.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double s = side();
    paintAvatar(painter, QRectF((width() - s) / 2, (height() - s) / 2, s, s), m_image, m_initials,
                PeloxDesignSystem::designTheme(this));
}

} // namespace PeloxPatternKit

#include "moc_WidgetAvatar.cpp"
