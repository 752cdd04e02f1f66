/*
 * Paints one image slot from a style and a state. The state is derived on demand from the local
 * image and the loader's phase, and cardImageSlotLook turns it into a fill plus a picture, a
 * spinner or a symbol, which paintEvent draws. Loader signals and the setters just request a
 * repaint, so there is no separate state to keep in step. A local picture takes precedence over
 * the loader, which is why load() drops it and showImage() cancels the loader.
 */
#include "PeloxComponents/Kit/Cards/CardImageView.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Kit/Images/RemoteImage.h"
#include "platform/Symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

// The symbol side is the fixed placeholderSide if set, otherwise a share of the width: 56 * 0.35 =
// 19.6, left unrounded until painting.
CardImageSlotLook cardImageSlotLook(const CardImageSlotStyle& style, CardImageSlotState state) {
    CardImageSlotLook look;
    look.fill = style.backgroundColor;
    switch (state) {
    case CardImageSlotState::loaded:
        look.showsPicture = true;
        break;
    case CardImageSlotState::loading:
        look.fill = style.loadingBackgroundColor.value_or(style.backgroundColor);
        look.showsSpinner = true;
        break;
    case CardImageSlotState::failed:
        look.fill = style.failedBackgroundColor.value_or(style.backgroundColor);
        // A failed load differs from the plain placeholder in its fill alone, so it goes on to
        // share the symbol.
        [[fallthrough]];
    case CardImageSlotState::placeholder:
        look.symbol = style.placeholderSymbol;
        look.symbolSide = style.placeholderSide.value_or(style.size.width() * style.placeholderScale);
        break;
    }
    return look;
}

CardImageView::CardImageView(QWidget* parent, QNetworkAccessManager* network)
    : Themed<QWidget>(parent),
      m_loader(new RemoteImageLoader(network, this)),
      m_spinner(new KitLoop(this, LoopSpec{0, 1, 900})) {
    setObjectName(QStringLiteral("cardImage"));
    m_spinner->setWanted(false);
    connect(m_loader, &RemoteImageLoader::phaseChanged, this, [this] {
        // The loop is wanted just during loading, so it does not keep animating behind a finished
        // or failed slot.
        m_spinner->setWanted(m_loader->phase() == RemoteImageLoader::Phase::loading);
        update();
    });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// An equal style returns early, which spares layout work when the owning card restyles without a
// real change.
void CardImageView::setStyle(CardImageSlotStyle style) {
    if (m_style == style) {
        return;
    }
    m_style = std::move(style);
    if (m_style.stretchesWidth) {
        // An earlier fixed size leaves minimum and maximum pinned in both directions. Both are
        // released first, then the height alone is pinned again; in the reverse order the height
        // would come loose.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setFixedHeight(sizeHint().height());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        // sizeHint() reads m_style, so the new style has to be stored before this call.
        setFixedSize(sizeHint());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    update();
}

void CardImageView::load(const QUrl& url) {
    m_localImage = {};
    if (url.isEmpty()) {
        m_loader->cancel();
    } else {
        m_loader->load(url);
    }
    update();
}

void CardImageView::showImage(QImage image) {
    m_loader->cancel();
    m_localImage = std::move(image);
    update();
}

// A non-null local image wins whatever the loader's phase. An idle loader without one means the
// placeholder.
CardImageSlotState CardImageView::state() const {
    if (!m_localImage.isNull()) {
        return CardImageSlotState::loaded;
    }
    switch (m_loader->phase()) {
    case RemoteImageLoader::Phase::loading:
        return CardImageSlotState::loading;
    case RemoteImageLoader::Phase::loaded:
        return CardImageSlotState::loaded;
    case RemoteImageLoader::Phase::failed:
        return CardImageSlotState::failed;
    case RemoteImageLoader::Phase::idle:
        break;
    }
    return CardImageSlotState::placeholder;
}

QSize CardImageView::sizeHint() const {
    return {static_cast<int>(std::round(m_style.size.width())), static_cast<int>(std::round(m_style.size.height()))};
}

void CardImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF frame(rect());
    // A radius below zero draws square corners.
    const double radius = std::max(0.0, m_style.cornerRadius);
    // The clip applies to everything drawn below, so the fill and an oversized picture are both
    // cut to the rounded corners.
    QPainterPath clip;
    clip.addRoundedRect(frame, radius, radius);
    painter.setClipPath(clip);
    const CardImageSlotLook look = cardImageSlotLook(m_style, state());
    painter.fillRect(frame, theme().resolve(look.fill));
    if (look.showsPicture) {
        // The loader's image is dereferenced just when the state is loaded and there is no local
        // picture.
        const QImage& image = m_localImage.isNull() ? *m_loader->image() : m_localImage;
        // Expanding covers the whole frame and lets the excess hang over evenly. A 200 x 100
        // picture in a 56 x 56 slot scales to 112 x 56 and starts at x = 28 - 56 = -28, losing 28
        // on each side.
        const QSizeF scaled = QSizeF(image.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(frame.center().x() - scaled.width() / 2, frame.center().y() - scaled.height() / 2,
                            scaled.width(), scaled.height());
        painter.drawImage(target, image);
    } else if (look.showsSpinner) {
        // The cap of 56 keeps the spinner small in large slots: its side is at most 56 * 0.4 =
        // 22.4.
        const double side = std::min({frame.width(), frame.height(), 56.0}) * 0.4;
        const QRectF arc(frame.center().x() - side / 2, frame.center().y() - side / 2, side, side);
        painter.setPen(QPen(theme().resolve(m_style.placeholderColor), 2.5, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arc angles in sixteenths of a degree, counter-clockwise, so the minus sign
        // turns the arc clockwise. A loop value of 0.25 gives -1440, a quarter turn; the arc
        // itself spans 270 degrees.
        painter.drawArc(arc, static_cast<int>(-m_spinner->value() * 360 * 16), 270 * 16);
    } else if (look.symbol) {
        // Rounded to whole pixels (19.6 becomes 20) and kept at 4 or more, so a tiny or zero-width
        // style still asks for a valid pixmap.
        const int side = std::max(4, static_cast<int>(std::round(look.symbolSide)));
        const QPixmap symbol =
            Symbols::pixmap(*look.symbol, side, theme().resolve(m_style.placeholderColor), devicePixelRatioF());
        painter.drawPixmap(QPointF(frame.center().x() - side / 2.0, frame.center().y() - side / 2.0), symbol);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_CardImageView.cpp"
