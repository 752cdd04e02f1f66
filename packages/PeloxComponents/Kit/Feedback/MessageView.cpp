/*
 * Draws a tinted message banner and slides such a banner in and out over the top of a host widget.
 * MessageView derives its look from the theme each time it measures or paints, and shares one text
 * rectangle between the two so that wrapped lines fit the height it asked for. MessageOverlay owns
 * no layout: a progress value from 0 to 1 drives both position and opacity, and place() turns it
 * into geometry. The four functions at the end find or create the overlay for a host and message
 * type, then set whether it is presented.
 */
#include "PeloxComponents/Kit/Feedback/MessageView.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// The platform's default padding beside an overlaid banner.
constexpr int messageOverlayInset = 16;

// Scales the symbol with its font: 1.2 times the point size, rounded, so 10 points give a side of
// 12 and 13 points give 16.
int messageSymbolSide(const MessageLook& look) { return static_cast<int>(std::lround(look.symbolFont.pointSize * 1.2)); }

} // namespace

// Error and warning share the triangle, so they differ by colour alone. A value outside the
// enumeration gives an empty name.
QString messageSymbol(MessageType type) {
    switch (type) {
    case MessageType::success:
        return QString::fromLatin1("checkmark.circle.fill"_symbol);
    case MessageType::error:
    case MessageType::warning:
        return QString::fromLatin1("exclamationmark.triangle.fill"_symbol);
    case MessageType::info:
        return QString::fromLatin1("info.circle.fill"_symbol);
    }
    return {};
}

ThemeColor messageColor(const Theme& theme, MessageType type) {
    const auto colors = theme.colors();
    switch (type) {
    case MessageType::success:
        return colors->success();
    case MessageType::error:
        return colors->error();
    case MessageType::warning:
        return colors->warning();
    case MessageType::info:
        return colors->info();
    }
    return colors->info();
}

// The compact form shrinks the fonts and the gap but keeps the corner radius. Fill and stroke are
// the tint at 10% and 20% opacity, still unresolved, so the light or dark variant is picked when
// painting.
MessageLook messageLook(const Theme& theme, MessageType type, bool isCompact) {
    MessageLook look;
    look.symbol = messageSymbol(type);
    look.tint = messageColor(theme, type);
    look.symbolFont = ThemeFont::preferred(isCompact ? TextStyle::caption1 : TextStyle::body);
    look.textFont = ThemeFont::preferred(isCompact ? TextStyle::caption1 : TextStyle::footnote);
    look.gap = isCompact ? theme.layout()->spacingXS() : theme.layout()->spacingSmall();
    look.cornerRadius = theme.corners()->medium();
    look.fill = look.tint.opacity(0.1);
    look.stroke = look.tint.opacity(0.2);
    return look;
}

MessageView::MessageView(QString message, MessageType type, bool isCompact, QWidget* parent)
    : Themed<QWidget>(parent), m_message(std::move(message)), m_type(type), m_compact(isCompact) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Layouts call heightForWidth only when the policy carries this flag; without it a long
    // message would not gain height as it wraps in a narrow column.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(m_message);
}

// An unchanged message returns early and costs no layout pass or repaint. Otherwise the accessible
// name must follow the text, and updateGeometry tells a parent layout that the wrapped height may
// differ.
void MessageView::setMessage(const QString& message) {
    if (message == m_message) {
        return;
    }
    m_message = message;
    setAccessibleName(m_message);
    updateGeometry();
    update();
}

MessageLook MessageView::look() const { return messageLook(theme().theme(), m_type, m_compact); }

// The space left for the words after the symbol and the gaps. With a gap of 8 and a symbol of 16,
// left is 32, and a width of 300 leaves 300 - 32 - 8 - 8 = 252. Tiny sizes are clamped to a width
// of 1 and a height of 0.
QRect MessageView::textRect(int width, int height) const {
    const MessageLook shown = look();
    const int gap = static_cast<int>(std::lround(shown.gap));
    const int left = gap + messageSymbolSide(shown) + gap;
    // The spacer at the trailing edge keeps its default minimum of 8.
    return QRect(left, gap, std::max(1, width - left - gap - 8), std::max(0, height - 2 * gap));
}

// Measures the wrapped text in the width textRect gives, with 10000 as a height it should not
// reach. An empty message counts as one line so the banner does not collapse, and the symbol sets
// the minimum when it is taller than the text.
int MessageView::heightForWidth(int width) const {
    const MessageLook shown = look();
    const int gap = static_cast<int>(std::lround(shown.gap));
    const QFontMetrics metrics(shown.textFont.toQFont());
    const QRect area = textRect(width, 10000);
    const int textHeight =
        m_message.isEmpty() ? metrics.height()
                            : metrics.boundingRect(QRect(0, 0, area.width(), 10000), Qt::TextWordWrap, m_message).height();
    return std::max(textHeight, messageSymbolSide(shown)) + 2 * gap;
}

// Prefers 240 wide, but takes the height from the current width when that is larger, so a banner
// already stretched to 400 does not ask for the extra lines it would need at 240.
QSize MessageView::sizeHint() const {
    const int width = std::max(this->width(), 240);
    return {240, heightForWidth(width)};
}

QSize MessageView::minimumSizeHint() const { return {80, heightForWidth(std::max(width(), 80))}; }

void MessageView::paintEvent(QPaintEvent*) {
    const MessageLook shown = look();
    const ColorScheme scheme = theme().colorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the edge in by half a pixel so the 1-pixel outline lies on whole pixels and is not cut
    // off at the border of the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, shown.cornerRadius, shown.cornerRadius);
    painter.fillPath(shape, shown.fill.resolved(scheme));
    painter.setPen(QPen(shown.stroke.resolved(scheme), 1));
    painter.drawPath(shape);
    // The words (and their symbol) read on the pale tint of their own colour.
    const QColor tint = readableOnTint(shown.tint.resolved(scheme), shown.fill.resolved(scheme), theme());
    const QRect area = textRect(width(), height());
    const int side = messageSymbolSide(shown);
    const int gap = static_cast<int>(std::lround(shown.gap));
    painter.drawPixmap(gap, (height() - side) / 2, Symbols::pixmap(shown.symbol, side, tint, devicePixelRatioF()));
    painter.setFont(shown.textFont.toQFont());
    painter.setPen(tint);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_message);
}

// Counts as a tap when the left button is released inside, so dragging out before letting go
// cancels it. A slot must not delete the view directly, as the base handler still runs after the
// signal.
void MessageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit tapped();
    }
    Themed<QWidget>::mouseReleaseEvent(event);
}

// The banner is a child of the host, so it is drawn over the host's content, while the overlay
// object holds the animation. The host must outlive neither: as parent it deletes both.
MessageOverlay::MessageOverlay(QWidget* host, MessageType type)
    : QObject(host), m_host(host), m_banner(new MessageView({}, type, false, host)), m_motion(new QVariantAnimation(this)) {
    m_banner->setObjectName(QStringLiteral("messageOverlay.banner"));
    m_banner->hide();
    m_banner->setGraphicsEffect(new QGraphicsOpacityEffect(m_banner));
    m_motion->setDuration(300);
    m_motion->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_motion, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        place();
    });
    // Hides the banner once it has slid out. Stopping an animation does not emit finished, so a
    // dismissal interrupted by a new presentation does not hide the banner again.
    connect(m_motion, &QVariantAnimation::finished, this, [this] {
        if (!m_presented) {
            m_banner->hide();
        }
    });
    host->installEventFilter(this);
}

// The message is taken before the state is compared, so a banner already on show can change its
// words; place() then fits the new height. When dismissing, the message is ignored and the old
// words stay while the banner leaves.
void MessageOverlay::setPresented(bool presented, const QString& message) {
    if (presented) {
        m_banner->setMessage(message);
    }
    if (presented == m_presented) {
        place();
        return;
    }
    m_presented = presented;
    m_motion->stop();
    const double target = presented ? 1.0 : 0.0;
    if (presented) {
        m_banner->show();
        m_banner->raise();
    }
    // With reduced motion, or a host that is not on screen, the banner jumps to its end state. No
    // animation runs here, so visibility has to be set directly instead of by the finished
    // handler.
    if (reducesMotion(m_host) || !m_host->isVisible()) {
        m_progress = target;
        place();
        m_banner->setVisible(presented);
        return;
    }
    // Starts from the current progress, not from an end. Dismissing at 0.4 runs from 0.4 to 0, so
    // the banner turns round without a jump.
    m_motion->setStartValue(m_progress);
    m_motion->setEndValue(target);
    m_motion->start();
}

// No layout manages the banner, so it has to be placed again whenever the host changes size. The
// event is passed on and the host still handles it.
bool MessageOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_host && event->type() == QEvent::Resize) {
        place();
    }
    return QObject::eventFilter(watched, event);
}

// Leaves 16 on either side, so a host 400 wide gives a banner of 368. For a height of 40 the top
// is -40 at progress 0, -30 at 0.25 and 0 at 1, which slides it down from just above the host
// while it fades in.
void MessageOverlay::place() {
    const int width = std::max(1, m_host->width() - 2 * messageOverlayInset);
    const int height = m_banner->heightForWidth(width);
    const int top = static_cast<int>(std::lround(-height * (1.0 - m_progress)));
    m_banner->setGeometry(messageOverlayInset, top, width, height);
    if (auto* fade = qobject_cast<QGraphicsOpacityEffect*>(m_banner->graphicsEffect())) {
        fade->setOpacity(m_progress);
    }
}

namespace {

// Keeps one overlay per type on a host, found again by an object name that ends in the number of
// the type. The search stops at direct children, so an overlay on a nested widget is not mistaken
// for this one. The overlay is created even when the first call asks for it to be hidden.
MessageOverlay* presentOverlay(QWidget* host, MessageType type, const QString& message, bool isPresented) {
    const QString name = QStringLiteral("messageOverlay.%1").arg(static_cast<int>(type));
    auto* overlay = host->findChild<MessageOverlay*>(name, Qt::FindDirectChildrenOnly);
    if (!overlay) {
        overlay = new MessageOverlay(host, type);
        overlay->setObjectName(name);
    }
    overlay->setPresented(isPresented, message);
    return overlay;
}

} // namespace

// Meant to be called again on the same host with the new state; repeated calls return the same
// overlay. The other types below have overlays of their own, so two can be up at once, with the
// one presented last raised on top.
MessageOverlay* successMessage(QWidget* host, const QString& message, bool isPresented) {
    return presentOverlay(host, MessageType::success, message, isPresented);
}
MessageOverlay* errorMessage(QWidget* host, const QString& message, bool isPresented) {
    return presentOverlay(host, MessageType::error, message, isPresented);
}
MessageOverlay* warningMessage(QWidget* host, const QString& message, bool isPresented) {
    return presentOverlay(host, MessageType::warning, message, isPresented);
}
MessageOverlay* infoMessage(QWidget* host, const QString& message, bool isPresented) {
    return presentOverlay(host, MessageType::info, message, isPresented);
}

} // namespace PeloxComponents::Kit

#include "moc_MessageView.cpp"
