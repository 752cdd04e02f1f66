/*
 * Draws a clamped score as a row of equal square slots, each showing one of two images. The
 * constructor and setValue() clamp before they store, so painting and the accessible text work
 * from the same bounded number. The slot size is read from the theme on each call, for the size
 * hint as for painting.
 */
#include "PeloxPatternKit/OvalynRatingIndicator.h"

#include "PeloxPatternKit/Data/OvalynCollectionLayout.h"
#include "PeloxDesignSystem/DesignTheme.h"

#include <QPainter>

#include <cmath>

namespace PeloxPatternKit {

namespace {
constexpr double baseStar = 24;
constexpr double verticalPadding = 8;
} // namespace

OvalynRatingIndicator::OvalynRatingIndicator(int value, QImage filledStar, QImage emptyStar, QWidget* parent)
    : DesignThemed<QWidget>(parent), m_value(clampRating(value)), m_filled(std::move(filledStar)), m_empty(std::move(emptyStar)) {
    setObjectName(QStringLiteral("ovalynRating"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("Rating"));
    setAccessibleDescription(tr("%1 of 5 stars").arg(m_value));
}

void OvalynRatingIndicator::setValue(int value) {
    const int clamped = clampRating(value);
    // Compared after clamping: at 5, setValue(9) changes nothing and sends no signal.
    if (clamped == m_value) {
        return;
    }
    m_value = clamped;
    setAccessibleDescription(tr("%1 of 5 stars").arg(m_value));
    update();
    // Sent last, so a listener that reads value() or the description finds the new state.
    emit valueChanged(m_value);
}

double OvalynRatingIndicator::starSize() const {
    return baseStar * PeloxDesignSystem::designTheme(this).typography.textScale();
}

QSize OvalynRatingIndicator::sizeHint() const {
    const double star = starSize();
    // At text scale 1, five stars of 24 with 8 above and below give 120 by 40.
    return QSize(static_cast<int>(std::ceil(star * ratingStarCount)),
                 static_cast<int>(std::ceil(star + 2 * verticalPadding)));
}

void OvalynRatingIndicator::paintEvent(QPaintEvent*) {
    const double star = starSize();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double top = (height() - star) / 2;
    for (int index = 0; index < ratingStarCount; ++index) {
        const QImage& image = isRatingStarFilled(m_value, index) ? m_filled : m_empty;
        // A null image leaves its slot empty, and the other stars keep their places.
        if (image.isNull()) {
            continue;
        }
        QSizeF size = image.size();
        // Fits the image into the slot without distortion: 48 by 24 becomes 24 by 12, drawn 6
        // below the top of the slot.
        size.scale(star, star, Qt::KeepAspectRatio);
        const QPointF centre(index * star + star / 2, top + star / 2);
        painter.drawImage(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                                 size.height()),
                          image);
    }
}

} // namespace PeloxPatternKit

#include "moc_OvalynRatingIndicator.cpp"
