#include "PeloxComponents/Kit/Cards/CardImageView.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "platform/Symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxComponents::Kit {

CardImageView::CardImageView(QWidget* parent, CardImageLimits limits)
    : Themed<QWidget>(parent),
      m_loader(new CardImageLoader(this, limits)),
      m_spinner(new KitLoop(this, LoopSpec{0, 1, 900})) {
    setObjectName(QStringLiteral("cardImage"));
    m_spinner->setWanted(false);
    connect(m_loader, &CardImageLoader::phaseChanged, this, [this] {
        m_localImage = {};
        m_spinner->setWanted(m_loader->phase() == CardImagePhase::loading);
        update();
    });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CardImageView::setStyle(CardImageSlotStyle style) {
    if (m_style == style) {
        return;
    }
    m_style = std::move(style);
    setFixedSize(sizeHint());
    update();
}

void CardImageView::showImage(QImage image) {
    m_loader->cancel();
    m_localImage = std::move(image);
    update();
}

QSize CardImageView::sizeHint() const {
    return {static_cast<int>(std::round(m_style.size.width())), static_cast<int>(std::round(m_style.size.height()))};
}

void CardImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF frame(rect());
    QPainterPath clip;
    clip.addRoundedRect(frame, m_style.cornerRadius, m_style.cornerRadius);
    painter.setClipPath(clip);
    painter.fillRect(frame, theme().resolve(m_style.backgroundColor));
    const CardImagePhase phase = m_localImage.isNull() ? m_loader->phase() : CardImagePhase::loaded;
    switch (phase) {
    case CardImagePhase::loaded: {
        const QImage& image = m_localImage.isNull() ? m_loader->image() : m_localImage;
        const QSizeF scaled = QSizeF(image.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(frame.center().x() - scaled.width() / 2, frame.center().y() - scaled.height() / 2,
                            scaled.width(), scaled.height());
        painter.drawImage(target, image);
        break;
    }
    case CardImagePhase::loading: {
        const double side = std::min(frame.width(), frame.height()) * 0.4;
        const QRectF arc(frame.center().x() - side / 2, frame.center().y() - side / 2, side, side);
        painter.setPen(QPen(theme().resolve(m_style.placeholderColor), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(arc, static_cast<int>(-m_spinner->value() * 360 * 16), 270 * 16);
        break;
    }
    case CardImagePhase::failed:
    case CardImagePhase::empty: {
        const int side = std::max(4, static_cast<int>(std::round(m_style.size.width() * m_style.placeholderScale)));
        const QPixmap symbol = Symbols::pixmap(m_style.placeholderSymbol, side,
                                               theme().resolve(m_style.placeholderColor), devicePixelRatioF());
        painter.drawPixmap(QPointF(frame.center().x() - side / 2.0, frame.center().y() - side / 2.0), symbol);
        break;
    }
    }
}

} // namespace PeloxComponents::Kit

#include "moc_CardImageView.cpp"
