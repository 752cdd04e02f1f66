/*
 * Plays a timed splash sequence and paints its current state. Three animations write opacity,
 * scale and fill values into members and ask for a repaint; paintEvent() only reads those members.
 * Two single-shot timers give the order: m_progressDelay opens the progress phase through
 * startProgressRun(), and m_complete ends the sequence and calls the callback. Showing the view
 * calls start(), which first calls stop(), so steps left from an earlier run cannot fire into the
 * new one.
 */
#include "PeloxAuthChrome/LaunchView.h"

#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxAuth/AppConfig.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace PeloxAuthChrome {

using PeloxComponents::FontRole;
namespace SystemColors = PeloxComponents::SystemColors;
using namespace Symbols::Literals;

namespace {

constexpr int logoSide = 120;
constexpr int fallbackSymbolSide = 60;
constexpr int progressWidth = 200;

} // namespace

LaunchTiming LaunchTiming::scaled(double factor) const {
    // Truncates but keeps at least 1 ms: with a factor of 0.001, 800 becomes 0.8, then 0, then 1.
    const auto scale = [factor](int duration) { return std::max(1, static_cast<int>(duration * factor)); };
    return {scale(logoEntrance), scale(progressDelay), scale(progressFade), scale(progressFill),
            scale(completeAfterRun)};
}

// The configuration is kept by reference and read again on each start and paint, so it must
// outlive the view.
LaunchView::LaunchView(const PeloxAuth::AppConfig& config, std::function<void()> onComplete, LaunchTiming timing,
                       QWidget* parent)
    : Themed<QWidget>(parent), m_config(config), m_onComplete(std::move(onComplete)), m_timing(timing),
      m_logo(QStringLiteral(":/") + config.logoImageName) {
    setObjectName(QStringLiteral("launchView"));
    m_entrance.setStartValue(0.0);
    m_entrance.setEndValue(1.0);
    m_entrance.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_entrance, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_logoOpacity = value.toDouble();
        // Scale runs from 0.8 to 1 along the eased value: halfway through the time OutCubic gives
        // 0.875, so the scale is 0.975.
        m_logoScale = 0.8 + 0.2 * value.toDouble();
        update();
    });
    m_progressFadeIn.setStartValue(0.0);
    m_progressFadeIn.setEndValue(1.0);
    m_progressFadeIn.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_progressFadeIn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progressOpacity = value.toDouble();
        update();
    });
    // No easing curve is set, so the bar fills at QVariantAnimation's default linear rate.
    m_fill.setStartValue(0.0);
    m_fill.setEndValue(1.0);
    connect(&m_fill, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progressValue = value.toDouble();
        update();
    });
    m_progressDelay.setSingleShot(true);
    connect(&m_progressDelay, &QTimer::timeout, this, [this] {
        m_showProgress = true;
        m_progressFadeIn.setDuration(m_timing.progressFade);
        m_progressFadeIn.start();
        startProgressRun();
    });
    m_complete.setSingleShot(true);
    connect(&m_complete, &QTimer::timeout, this, [this] {
        // Animations lag behind their timers on a busy machine; the view hands
        // over with everything in its final place.
        m_entrance.stop();
        // Stopping an animation does not move it to its end value, which is why the final values
        // are assigned by hand below.
        m_progressFadeIn.stop();
        m_fill.stop();
        m_logoScale = 1;
        m_logoOpacity = 1;
        m_progressOpacity = 1;
        m_progressValue = 1;
        update();
        std::puts("LaunchView calling onComplete after animation");
        std::fflush(stdout);
        // Called last, when the timers and animations are idle and isRunning() already returns
        // false.
        if (m_onComplete) {
            m_onComplete();
        }
    });
}

// Leaves the displayed values as they are; start() is what resets them.
void LaunchView::stop() {
    m_entrance.stop();
    m_progressFadeIn.stop();
    m_fill.stop();
    m_progressDelay.stop();
    m_complete.stop();
}

void LaunchView::start() {
    stop();
    m_logoScale = 0.8;
    m_logoOpacity = 0;
    m_progressValue = 0;
    m_showProgress = false;
    m_progressOpacity = 0;
    if (m_config.animateLogoOnLaunch) {
        m_entrance.setDuration(m_timing.logoEntrance);
        m_entrance.start();
        // The run starts from this timer, not from the end of the entrance, so the two overlap.
        // With the default timing the callback comes 500 + 1800 = 2300 ms after start(), against
        // 1800 ms without animation.
        m_progressDelay.start(m_timing.progressDelay);
    } else {
        m_logoScale = 1;
        m_logoOpacity = 1;
        m_showProgress = true;
        m_progressOpacity = 1;
        startProgressRun();
    }
    update();
}

bool LaunchView::isRunning() const {
    const auto running = [](const QVariantAnimation& animation) {
        return animation.state() == QAbstractAnimation::Running;
    };
    // The timers count too: with the default timing m_complete is still pending for 300 ms after
    // the bar is full.
    return running(m_entrance) || running(m_progressFadeIn) || running(m_fill) || m_progressDelay.isActive() ||
           m_complete.isActive();
}

void LaunchView::startProgressRun() {
    m_fill.setDuration(m_timing.progressFill);
    m_fill.start();
    m_complete.start(m_timing.completeAfterRun);
}

// Qt can also send show and hide events when a window is restored or minimised, and the sequence
// then starts over as well.
void LaunchView::showEvent(QShowEvent*) {
    start();
}

void LaunchView::hideEvent(QHideEvent*) {
    stop();
}

void LaunchView::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    const auto scheme = resolved.colorScheme();
    const QColor accent = SystemColors::accent().resolved(scheme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient wash(rect().topLeft(), rect().bottomRight());
    QColor tint = accent;
    tint.setAlphaF(0.08F);
    wash.setColorAt(0, tint);
    wash.setColorAt(1, Qt::transparent);
    painter.fillRect(rect(), wash);

    // The logo and the name sit together in the middle of the height above the
    // progress block: one stretch above, one below, 30 points apart.
    QFont nameFont = resolved.font(FontRole::largeTitle);
    nameFont.setBold(true);
    const QFontMetrics nameMetrics(nameFont);
    const int spacing = 30;
    const int blockHeight = (m_config.showLogoOnLaunch ? logoSide + spacing : 0) + nameMetrics.height();
    // Mirrors the progress layout below: 50 under the caption, 16 between caption and bar, 6 for
    // the bar. The space is reserved even while the block is hidden, so the logo does not jump
    // when it appears.
    const int progressBlock = 50 + QFontMetrics(resolved.font(FontRole::caption)).height() + 16 + 6;
    // For a height of 420, a name 40 high and a caption 16 high, the progress block is 88, the
    // logo block 190, and top is (420 - 88 - 190) / 2 = 71.
    int top = (height() - progressBlock - blockHeight) / 2;

    if (m_config.showLogoOnLaunch) {
        painter.save();
        painter.setOpacity(m_logoOpacity);
        const QPointF centre(width() / 2.0, top + logoSide / 2.0);
        // With the origin at the logo's centre, scaling grows it evenly around that point. The
        // drawing below therefore uses offsets of minus half the size.
        painter.translate(centre);
        painter.scale(m_logoScale, m_logoScale);
        if (!m_logo.isNull()) {
            // Fits the longer side to the frame: a 200 x 100 image is drawn at 120 x 60.
            const QSize fitted = m_logo.size().scaled(logoSide, logoSide, Qt::KeepAspectRatio);
            painter.drawPixmap(QRectF(-fitted.width() / 2.0, -fitted.height() / 2.0, fitted.width(), fitted.height()),
                               m_logo, m_logo.rect());
        } else {
            painter.drawPixmap(QPointF(-fallbackSymbolSide / 2.0, -fallbackSymbolSide / 2.0),
                               Symbols::pixmap("app.badge.fill"_symbol, fallbackSymbolSide, accent,
                                               devicePixelRatioF()));
        }
        // Back to unscaled widget coordinates, which the name and the progress block rely on.
        painter.restore();
        top += logoSide + spacing;
    }

    // The name fades together with the logo but is not scaled.
    painter.setOpacity(m_logoOpacity);
    painter.setFont(nameFont);
    painter.setPen(SystemColors::label().resolved(scheme));
    painter.drawText(QRect(0, top, width(), nameMetrics.height()), Qt::AlignCenter, m_config.appName);

    if (m_showProgress) {
        painter.setOpacity(m_progressOpacity);
        const QFont caption = resolved.font(FontRole::caption);
        const int captionHeight = QFontMetrics(caption).height();
        const int captionTop = height() - 50 - captionHeight;
        // Must agree with progressBlock above: at height 420 with a caption 16 high, captionTop is
        // 354 and the bar starts at 332, which is 420 - 88.
        const QRectF track((width() - progressWidth) / 2.0, captionTop - 16 - 6, progressWidth, 6);
        QPainterPath trackPath;
        trackPath.addRoundedRect(track, 3, 3);
        painter.fillPath(trackPath, SystemColors::quaternarySystemFill().resolved(scheme));
        QPainterPath filled;
        filled.addRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * m_progressValue, track.height())), 3, 3);
        painter.fillPath(filled, accent);
        painter.setFont(caption);
        painter.setPen(SystemColors::secondaryLabel().resolved(scheme));
        painter.drawText(QRect(0, captionTop, width(), captionHeight), Qt::AlignCenter, tr("Initializing..."));
    }
}

} // namespace PeloxAuthChrome

#include "moc_LaunchView.cpp"
