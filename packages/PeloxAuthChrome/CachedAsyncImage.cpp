/*
 * Shows one remote picture and tracks it through the empty, loading, loaded and failed states.
 * setUrl() picks the state from the address and the memory cache, startLoad() runs the
 * asynchronous load, and showEvent() starts a load that waited for the widget to appear. Changes
 * of state go through setState(), which keeps the spinner, the signal and the repaint in step;
 * paintEvent() then draws from the state and image.
 */
#include "PeloxAuthChrome/CachedAsyncImage.h"

#include "PeloxAuthChrome/ImageCacheService.h"
#include "PeloxPatternKit/Widgets/WidgetSpinner.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace PeloxAuthChrome {

using PeloxComponents::ColorRole;
using namespace Symbols::Literals;

CachedAsyncImage::CachedAsyncImage(ImageCacheService& cache, QWidget* parent)
    : Themed<QWidget>(parent), m_cache(cache),
      m_spinner(new PeloxPatternKit::WidgetSpinner(tr("Loading picture"), this)) {
    setObjectName(QStringLiteral("cachedAsyncImage"));
    m_spinner->setObjectName(QStringLiteral("cachedAsyncImage.spinner"));
    m_spinner->hide();
}

CachedAsyncImage::~CachedAsyncImage() = default;

void CachedAsyncImage::setUrl(std::optional<QUrl> url) {
    // Setting the same address again does nothing, except after a failure, where it serves as a
    // retry.
    if (url == m_url && m_state != State::failed) {
        return;
    }
    // Cancelled before the new address is stored, so the old load's token check stops it from
    // writing its result over the new picture.
    m_load.cancel();
    m_url = std::move(url);
    m_image = {};
    if (!m_url) {
        setState(State::empty);
        return;
    }
    if (auto cached = m_cache.memoryImage(*m_url)) {
        m_image = *cached;
        setState(State::loaded);
        return;
    }
    setState(State::loading);
    // A hidden widget stays in the loading state without a load running; showEvent() picks it up
    // from there.
    if (isVisible()) {
        startLoad();
    }
}

void CachedAsyncImage::setShape(Shape shape) {
    m_shape = shape;
    update();
}

void CachedAsyncImage::setState(State state) {
    m_spinner->setVisible(state == State::loading);
    if (state != m_state) {
        m_state = state;
        emit stateChanged(state);
    }
    // Repaints even when the state is unchanged, since going from one cached picture to another
    // stays in loaded and emits no signal.
    update();
}

void CachedAsyncImage::startLoad() {
    // A widget hidden and shown again during a load comes back here, and must not start a second
    // one.
    if (!m_url || m_load.isRunning()) {
        return;
    }
    // Matters for a retry from showEvent(), where the state is still failed.
    setState(State::loading);
    m_load.start([self = QPointer(this), url = *m_url](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto loaded = co_await self->m_cache.load(url, token);
        // The widget may have been destroyed or given another address during the await, so nothing
        // of it is touched before this check.
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (loaded) {
            self->m_image = *loaded;
            self->setState(State::loaded);
        } else {
            self->setState(State::failed);
        }
    });
}

void CachedAsyncImage::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    if (m_url && (m_state == State::loading || m_state == State::failed)) {
        startLoad();
    }
}

void CachedAsyncImage::resizeEvent(QResizeEvent* event) {
    Themed<QWidget>::resizeEvent(event);
    const QSize spinner = m_spinner->sizeHint();
    m_spinner->setGeometry(QRect(rect().center() - QPoint(spinner.width() / 2, spinner.height() / 2), spinner));
}

void CachedAsyncImage::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // For a circle the frame is the largest centred square: a widget of 100 by 64 gives a side of
    // 64 starting at x = 18.
    const int side = std::min(width(), height());
    const QRectF frame = m_shape == Shape::circle
                             ? QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side)
                             : QRectF(rect());
    QPainterPath clip;
    if (m_shape == Shape::circle) {
        clip.addEllipse(frame);
    } else {
        const qreal radius = resolved.corners().medium();
        clip.addRoundedRect(frame, radius, radius);
    }
    painter.setClipPath(clip);

    if (m_state == State::loaded && !m_image.isNull()) {
        // Fill the frame, keeping the picture's aspect; the overflow is cropped.
        const QSizeF fitted = QSizeF(m_image.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(frame.center().x() - fitted.width() / 2, frame.center().y() - fitted.height() / 2,
                            fitted.width(), fitted.height());
        painter.drawImage(target, m_image);
        return;
    }
    painter.fillPath(clip, resolved.color(ColorRole::tertiaryBackground));
    // While loading, the spinner child stands over the plain fill, so the symbol is left out.
    if (m_state != State::loading) {
        const int symbolSide = static_cast<int>(frame.height() * 0.6);
        const QPixmap person = Symbols::pixmap("person.crop.circle.fill"_symbol, symbolSide,
                                               resolved.color(ColorRole::secondaryText), devicePixelRatioF());
        painter.drawPixmap(QPointF(frame.center().x() - symbolSide / 2.0, frame.center().y() - symbolSide / 2.0),
                           person);
    }
}

} // namespace PeloxAuthChrome

#include "moc_CachedAsyncImage.cpp"
