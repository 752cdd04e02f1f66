/*
 * Shows onboarding pages on a rounded card with a drawn laptop, page dots, texts and three
 * buttons. A press goes to the pager, which moves the page at once and returns an action; run()
 * then calls a callback or starts the change from m_fromIndex to the pager's active page. The
 * animation only moves m_time from 0 to 1 and asks for repaints, while the paint methods derive
 * zoom, fades, blur and dot sizes from it. geometry() supplies the positions for painting, for
 * placing the buttons and for the size hint.
 */
#include "PeloxAuthOnboarding/MacOnboardingView.h"

#include "PeloxAuthOnboarding/MacOnboardingGradientPage.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace PeloxAuthOnboarding {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
namespace SystemColors = PeloxComponents::SystemColors;
using namespace Symbols::Literals;

namespace {

constexpr double cardRadius = 30;
constexpr double verticalPadding = 30;
constexpr double previewTopPadding = 10;
constexpr double previewHeight = 290;
// Width over height of the laptop screen: 290 high gives about 448.6 wide.
constexpr double previewAspect = 1.547;
constexpr double screenRadius = 5;
constexpr double bezelOutset = 3;
constexpr double textBlockTopPadding = 30;
constexpr double dotHeight = 6;
constexpr double dotSpacing = 6;
constexpr double dotsBottomPadding = 5;
// Shifts only the drawn dots down and is not part of the card's height. The dots end 16 points
// below the start of their row and the texts begin at 6 + 5 + 20 = 31, which leaves 15 between
// them.
constexpr double dotsOffset = 10;
constexpr double dotsToTexts = 20;
constexpr double titleToSubtitle = 6;
constexpr double textsSideMargin = 40;
constexpr double continueTopPadding = 20;
constexpr QSize continueSize{300, 42};
constexpr int roundButtonSide = 25;
constexpr int roundButtonInset = 12;
constexpr int transitionMs = 500;
constexpr double pictureBlurPeak = 16;
constexpr double textBlurPeak = 15;

const QColor silver = QColor::fromRgbF(0.75F, 0.75F, 0.78F);

// Fast at first, then settling: at t = 0.5 it has already reached 1 - 0.125 = 0.875.
double easeOutCubic(double t) {
    const double u = 1 - t;
    return 1 - u * u * u;
}

// Slow at both ends and symmetric: 0.0625 at t = 0.25, 0.5 at t = 0.5.
double easeInOutCubic(double t) {
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}

// The blur pulse of a page change: up to its peak over the first half, back to
// nothing over the second.
double pulse(double t, double peak) {
    // A triangle from 0 to 1 and back, which is then eased. With a peak of 16, t = 0.25 gives 8, t
    // = 0.5 gives 16, and both ends give 0.
    const double half = t < 0.5 ? t / 0.5 : (1 - t) / 0.5;
    return peak * easeInOutCubic(std::clamp(half, 0.0, 1.0));
}

double lerp(double from, double to, double t) {
    return from + (to - from) * t;
}

QColor withOpacity(QColor colour, double opacity) {
    colour.setAlphaF(static_cast<float>(colour.alphaF() * opacity));
    return colour;
}

// A softened copy of `image`, close to a Gaussian blur of `radius` points:
// scaled down and back up twice with smooth filtering.
QImage softened(const QImage& image, double radius) {
    // At rest the pulse is 0, so the image goes back untouched and sharp, with no scaling done.
    if (radius < 0.5 || image.isNull()) {
        return image;
    }
    // A radius of 16 at a device pixel ratio of 2 gives 12.8, so an image of 897 by 580 shrinks to
    // 70 by 45. The lower limit of 1 stops a small radius from enlarging the image.
    const double factor = std::max(1.0, radius * image.devicePixelRatio() / 2.5);
    // At least one pixel each way, because scaling to an empty size would return a null image.
    const QSize small(std::max(1, static_cast<int>(image.width() / factor)),
                      std::max(1, static_cast<int>(image.height() / factor)));
    QImage result = image;
    for (int pass = 0; pass < 2; ++pass) {
        result = result.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The ratio is set so that drawImage() gives the result the same size in points as the input.
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

// The laptop screen's outline: top corners rounded like the container, bottom
// corners square.
QPainterPath screenPath(const QRectF& area, double radius) {
    QPainterPath path;
    path.moveTo(area.left(), area.bottom());
    path.lineTo(area.left(), area.top() + radius);
    // Qt counts angles anticlockwise from three o'clock, so a sweep of -90 from 180 runs clockwise
    // from the left side to the top.
    path.arcTo(QRectF(area.left(), area.top(), 2 * radius, 2 * radius), 180, -90);
    path.lineTo(area.right() - radius, area.top());
    path.arcTo(QRectF(area.right() - 2 * radius, area.top(), 2 * radius, 2 * radius), 90, -90);
    path.lineTo(area.right(), area.bottom());
    path.closeSubpath();
    return path;
}

// A rectangle with square top corners and rounded bottom ones.
QPainterPath bottomRoundedPath(const QRectF& area, double radius) {
    QPainterPath path;
    path.moveTo(area.topLeft());
    path.lineTo(area.topRight());
    path.lineTo(area.right(), area.bottom() - radius);
    path.arcTo(QRectF(area.right() - 2 * radius, area.bottom() - 2 * radius, 2 * radius, 2 * radius), 0, -90);
    path.lineTo(area.left() + radius, area.bottom());
    path.arcTo(QRectF(area.left(), area.bottom() - 2 * radius, 2 * radius, 2 * radius), 270, -90);
    path.closeSubpath();
    return path;
}

// Asked anew at each page change, so a changed setting applies from the next one.
bool reduceMotion() {
    return PeloxComponents::ThemeManager::shared().reduceMotion();
}

// The small round buttons at the top of the card: a symbol on a translucent
// disc.
class RoundButton : public PeloxComponents::Themed<QAbstractButton> {
public:
    RoundButton(QString symbol, QWidget* parent) : Themed<QAbstractButton>(parent), m_symbol(std::move(symbol)) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(roundButtonSide, roundButtonSide);
    }

    void setSymbol(QString symbol) {
        m_symbol = std::move(symbol);
        update();
    }
    const QString& symbol() const { return m_symbol; }

protected:
    void paintEvent(QPaintEvent*) override {
        const auto& resolved = theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-point inset keeps the smoothed edge of the disc inside the widget, where it is
        // not cut off.
        const QRectF disc = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(resolved.color(ColorRole::secondaryBackground), isDown() ? 0.95 : 0.7));
        painter.drawEllipse(disc);
        if (hasFocus()) {
            painter.setPen(QPen(SystemColors::keyboardFocusIndicator().resolved(resolved.colorScheme()), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(disc.adjusted(1, 1, -1, -1));
        }
        // The symbol's size follows the theme's caption font but never drops below 8 points.
        const int side = std::max(8, QFontMetrics(resolved.font(FontRole::caption)).ascent() - 1);
        const QPixmap glyph =
            Symbols::pixmap(m_symbol, side, resolved.color(ColorRole::secondaryText), devicePixelRatioF());
        painter.drawPixmap(QPointF((width() - side) / 2.0, (height() - side) / 2.0), glyph);
    }

private:
    QString m_symbol;
};

// The wide Continue button: a capsule in the brand colour with the theme's
// text colour for the brand (white, unless a theme's brand colour is too
// light to carry white text, as the dark Corvak theme's is).
class CapsuleButton : public PeloxComponents::Themed<QAbstractButton> {
public:
    explicit CapsuleButton(QWidget* parent) : Themed<QAbstractButton>(parent) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(continueSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const auto& resolved = theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = capsule.height() / 2;
        const QColor brand = resolved.color(ColorRole::brandPrimary);
        QLinearGradient fill(capsule.topLeft(), capsule.bottomLeft());
        // lighter(115) makes the top 15 percent brighter; the bottom is the plain brand colour.
        fill.setColorAt(0, brand.lighter(115));
        fill.setColorAt(1, brand);
        QPainterPath shape;
        shape.addRoundedRect(capsule, radius, radius);
        painter.fillPath(shape, fill);
        if (isDown()) {
            // The pressed look is a black veil at 40 of 255, about 16 percent, so it works for
            // whatever brand colour the theme has.
            painter.fillPath(shape, QColor(0, 0, 0, 40));
        }
        if (hasFocus()) {
            painter.setPen(QPen(SystemColors::keyboardFocusIndicator().resolved(resolved.colorScheme()), 2));
            // The ring's radius shrinks by the same 1.5 as its rectangle, which keeps it parallel
            // to the capsule's edge. No brush was set on this painter, so only the outline is
            // drawn.
            painter.drawRoundedRect(capsule.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
        }
        QFont font = resolved.font(FontRole::body);
        font.setWeight(QFont::Medium);
        painter.setFont(font);
        painter.setPen(resolved.color(ColorRole::onBrandPrimary));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

// Positions in the view's own coordinates, worked out afresh by each geometry() call and not
// stored, so they cannot go stale after a resize or a theme change.
struct MacOnboardingView::Geometry {
    QRectF card;
    QRectF preview;   // the laptop screen before its zoom
    QRectF textBlock; // dots, texts and the Continue button
    // Already includes dotsOffset, so the dots are painted at this height as it stands.
    double dotsTop = 0;
    QRectF texts;
    QRectF continueButton;
};

// The initialisers of the buttons read m_pager, so it has to stay declared before them in the
// class. The buttons are children of the view and are deleted with it.
MacOnboardingView::MacOnboardingView(PeloxAuth::OnboardingConfiguration config, std::function<void()> onComplete,
                                     std::function<void()> onSkip, QWidget* parent)
    : Themed<QWidget>(parent), m_pager(std::move(config)), m_onComplete(std::move(onComplete)),
      m_onSkip(std::move(onSkip)), m_left(new RoundButton(m_pager.leftSymbol(), this)),
      m_right(new RoundButton(OnboardingPager::rightSymbol(), this)), m_continue(new CapsuleButton(this)) {
    setObjectName(QStringLiteral("macOnboardingView"));
    // Leaves the area outside the rounded card see-through when the view is a window of its own.
    setAttribute(Qt::WA_TranslucentBackground);
    m_left->setObjectName(QStringLiteral("onboarding.left"));
    m_right->setObjectName(QStringLiteral("onboarding.skip"));
    m_continue->setObjectName(QStringLiteral("onboarding.continue"));
    m_right->setAccessibleName(tr("Skip"));
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the view lands on Continue.
    setFocusProxy(m_continue);

    connect(m_continue, &QAbstractButton::clicked, this, [this] { run(m_pager.pressContinue()); });
    connect(m_left, &QAbstractButton::clicked, this, [this] { run(m_pager.pressLeft()); });
    connect(m_right, &QAbstractButton::clicked, this, [this] { run(m_pager.pressRight()); });

    // The animation interpolates in the type of its end values, so both are doubles; whole numbers
    // would give no steps in between. The paint methods apply the easing.
    m_transition.setStartValue(0.0);
    m_transition.setEndValue(1.0);
    m_transition.setDuration(transitionMs);
    connect(&m_transition, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_time = value.toDouble();
        update();
    });
    connect(&m_transition, &QVariantAnimation::finished, this, [this] {
        m_time = 1.0;
        update();
    });
    refreshControls();
}

void MacOnboardingView::run(OnboardingPager::Action action) {
    switch (action) {
    case OnboardingPager::Action::completed:
        if (m_onComplete) {
            m_onComplete();
        }
        return;
    case OnboardingPager::Action::skipped:
        if (m_onSkip) {
            m_onSkip();
        }
        return;
    case OnboardingPager::Action::advanced:
    case OnboardingPager::Action::wentBack:
        break;
    }
    // The page already moved; the drawing follows from where it stands now.
    m_fromIndex = action == OnboardingPager::Action::advanced ? m_pager.activeIndex() - 1 : m_pager.activeIndex() + 1;
    // start() does nothing on a running animation, so a press in the middle of a change must stop
    // the old one first. The new change then begins from the full page just left and not from the
    // blend on screen.
    m_transition.stop();
    if (reduceMotion()) {
        // Time 1 is the finished state, so the new page appears at once without zoom, fade or
        // blur.
        m_time = 1.0;
    } else {
        m_time = 0.0;
        m_transition.start();
    }
    refreshControls();
    update();
    // Sent last, when index, drawing time and button labels already agree, so a listener sees the
    // new state.
    emit activeIndexChanged(m_pager.activeIndex());
}

void MacOnboardingView::finishTransition() {
    if (isAnimating()) {
        m_transition.stop();
    }
    // Stopping an animation midway does not emit finished(), so the end state has to be set here.
    m_time = 1.0;
    update();
}

void MacOnboardingView::refreshControls() {
    // The cast holds because the constructor creates m_left as a RoundButton; a change of that
    // type must be made here too.
    static_cast<RoundButton*>(m_left)->setSymbol(m_pager.leftSymbol());
    m_left->setAccessibleName(m_pager.activeIndex() == 0 ? tr("Close") : tr("Back"));
    m_continue->setText(m_pager.continueTitle());
    m_continue->setAccessibleName(m_pager.continueTitle());
}

// Both geometry() and paintPageText() reserve two of these lines for the subtitle, so they have to
// share this value.
int MacOnboardingView::subtitleLineHeight() const {
    return QFontMetrics(theme().font(FontRole::title3)).lineSpacing();
}

MacOnboardingView::Geometry MacOnboardingView::geometry() const {
    const auto& resolved = theme();
    const double titleHeight = QFontMetrics(resolved.font(FontRole::largeTitle)).height();
    const double textsHeight = titleHeight + titleToSubtitle + 2.0 * subtitleLineHeight();
    // The fixed parts add up to 483 points. With a title 32 high and lines of 20 the texts take 32
    // + 6 + 40 = 78, and the card is 561 high. The view's size plays no part, so sizeHint() can
    // use the result before any layout. A new vertical gap has to be added here as well as to y
    // below.
    const double height = verticalPadding + previewTopPadding + previewHeight + textBlockTopPadding + dotHeight +
                          dotsBottomPadding + dotsToTexts + textsHeight + continueTopPadding +
                          continueSize.height() + verticalPadding;

    Geometry shape;
    // The card is centred, but in a view shorter than the card its top stays at 0, so the round
    // buttons remain in reach and the bottom is cut instead.
    shape.card = QRectF((width() - cardWidth) / 2.0, std::max(0.0, (this->height() - height) / 2.0), cardWidth, height);
    const double left = shape.card.left();
    double y = shape.card.top() + verticalPadding + previewTopPadding;
    const double previewWidth = previewHeight * previewAspect;
    shape.preview = QRectF(left + (cardWidth - previewWidth) / 2, y, previewWidth, previewHeight);
    y += previewHeight;
    const double blockTop = y;
    y += textBlockTopPadding;
    shape.dotsTop = y + dotsOffset;
    y += dotHeight + dotsBottomPadding + dotsToTexts;
    shape.texts = QRectF(left + textsSideMargin, y, cardWidth - 2 * textsSideMargin, textsHeight);
    y += textsHeight + continueTopPadding;
    shape.continueButton =
        QRectF(left + (cardWidth - continueSize.width()) / 2.0, y, continueSize.width(), continueSize.height());
    y += continueSize.height();
    // Starts at the screen's lower edge, with the padding above the dots included, and ends at the
    // bottom of Continue.
    shape.textBlock = QRectF(left, blockTop, cardWidth, y - blockTop);
    return shape;
}

QRect MacOnboardingView::cardRect() const {
    return geometry().card.toAlignedRect();
}

QSize MacOnboardingView::sizeHint() const {
    const QRectF card = geometry().card;
    // Rounded up so that a fractional card height still fits.
    return {cardWidth, static_cast<int>(std::ceil(card.height()))};
}

// Only moves the buttons, whose sizes are fixed. It has to run again whenever the view's size or
// the theme's fonts change, since geometry() depends on both.
void MacOnboardingView::layoutControls() {
    const Geometry shape = geometry();
    m_continue->move(shape.continueButton.topLeft().toPoint());
    const QPoint cardTop = shape.card.topLeft().toPoint();
    m_left->move(cardTop + QPoint(roundButtonInset, roundButtonInset));
    m_right->move(cardTop + QPoint(cardWidth - roundButtonInset - roundButtonSide, roundButtonInset));
}

void MacOnboardingView::themeDidChange() {
    // The base class handles the change first; then the buttons move, because new font heights
    // shift the Continue button.
    Themed<QWidget>::themeDidChange();
    layoutControls();
}

void MacOnboardingView::resizeEvent(QResizeEvent* event) {
    Themed<QWidget>::resizeEvent(event);
    layoutControls();
}

void MacOnboardingView::keyPressEvent(QKeyEvent* event) {
    // Keys that a focused child button ignores are passed on to its parent, which is how they
    // arrive here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The focused button, or Continue when the focus is elsewhere.
        auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        (focused && focused->parent() == this ? focused : m_continue)->click();
        // The event stays accepted, so the same key press does not go on to the view's parent.
        return;
    }
    Themed<QWidget>::keyPressEvent(event);
}

void MacOnboardingView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        Themed<QWidget>::mousePressEvent(event);
        return;
    }
    // The whole view moves its window: through the window system when it
    // offers that, else by following the pointer.
    QWidget* top = window();
    // The handle is null until the window has a native one, so it is tested before use. When the
    // system takes over the move, m_dragging stays false and the handlers below leave the window
    // alone.
    if (top->windowHandle() && top->isWindow() && top->windowHandle()->startSystemMove()) {
        return;
    }
    m_dragging = true;
    // The pointer's offset within the window frame. A press at (500, 300) on a frame at (400, 250)
    // stores (100, 50), so a pointer at (520, 310) puts the window at (420, 260). The frame is
    // used because move() positions a window by its frame.
    m_dragOrigin = event->globalPosition().toPoint() - top->frameGeometry().topLeft();
}

void MacOnboardingView::mouseMoveEvent(QMouseEvent* event) {
    // The button must still be held as well, so a release that went elsewhere does not leave the
    // window following the pointer.
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        window()->move(event->globalPosition().toPoint() - m_dragOrigin);
        return;
    }
    Themed<QWidget>::mouseMoveEvent(event);
}

void MacOnboardingView::mouseReleaseEvent(QMouseEvent* event) {
    m_dragging = false;
    Themed<QWidget>::mouseReleaseEvent(event);
}

void MacOnboardingView::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    const Geometry shape = geometry();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    QPainterPath card;
    card.addRoundedRect(shape.card, cardRadius, cardRadius);
    painter.fillPath(card, resolved.color(ColorRole::primaryBackground));

    painter.save();
    QPainterPath clip;
    // Drawn in by 0.6, half the border's width of 1.2, so that contents end at the inner side of
    // the border.
    clip.addRoundedRect(shape.card.adjusted(0.6, 0.6, -0.6, -0.6), cardRadius - 0.6, cardRadius - 0.6);
    painter.setClipPath(clip);
    paintLaptop(painter, shape);

    // Behind the texts: the card's background, fading out towards the laptop,
    // over whatever part of a zoomed laptop reaches down here.
    const QRectF backing = shape.textBlock.adjusted(0, -30, 0, 50);
    const QColor background = resolved.color(ColorRole::primaryBackground);
    QLinearGradient fade(backing.bottomLeft(), backing.topLeft());
    const double opacities[] = {1, 1, 1, 0.9, 0.4, 0};
    for (int stop = 0; stop < 6; ++stop) {
        // The stops run from bottom to top at steps of 0.2: solid up to 0.4, then 0.9 at 0.6, 0.4
        // at 0.8 and clear at the top.
        fade.setColorAt(stop / 5.0, withOpacity(background, opacities[stop]));
    }
    painter.fillRect(backing, fade);
    paintTexts(painter, shape);
    painter.restore();

    // The border comes last and outside the clip, so neither the laptop nor the fade covers it.
    QColor stroke = SystemColors::gray().resolved(resolved.colorScheme());
    stroke.setAlphaF(0.2F);
    painter.setPen(QPen(stroke, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(card);
}

void MacOnboardingView::paintLaptop(QPainter& painter, const Geometry& shape) const {
    const auto& pages = m_pager.config().pages;
    const double move = m_pager.isEmpty() ? 1.0 : easeOutCubic(m_time);
    const auto zoomOf = [&](int index) {
        // The empty list must be answered first: std::clamp() is undefined when its upper bound,
        // here -1, is below its lower one. paintScreen() and paintPageText() keep the same order.
        if (pages.isEmpty()) {
            return std::pair{1.0, QPointF(0.5, 0.5)};
        }
        const auto& page = pages.at(std::clamp(index, 0, static_cast<int>(pages.size()) - 1));
        return std::pair{page.zoomScale, page.zoomAnchor};
    };
    const auto [fromScale, fromAnchor] = zoomOf(m_fromIndex);
    const auto [toScale, toAnchor] = zoomOf(m_pager.activeIndex());
    // Going from 1 to 1.5, half the time gives 1 + 0.5 * 0.875 = 1.4375, because the move is eased
    // out.
    const double scale = lerp(fromScale, toScale, move);
    const QPointF anchor(lerp(fromAnchor.x(), toAnchor.x(), move), lerp(fromAnchor.y(), toAnchor.y(), move));
    const QRectF screen = shape.preview;
    // The anchor is a fraction of the screen, so (0.5, 0.5) is its centre.
    const QPointF pivot(screen.left() + anchor.x() * screen.width(), screen.top() + anchor.y() * screen.height());

    painter.save();
    // Scaling between the two shifts keeps the pivot in place while everything else grows around
    // it. Bezel, notch and base are drawn under the same transform and so zoom with the screen.
    painter.translate(pivot);
    painter.scale(scale, scale);
    painter.translate(-pivot);

    // The screen's contents, cross-fading and blurring during a page change.
    const double ratio = devicePixelRatioF();
    // The contents go to an image first because softened() works on pixels. It is sized in device
    // pixels to stay sharp on dense displays.
    QImage contents((screen.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    contents.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, so it has to be cleared before drawing.
    contents.fill(Qt::transparent);
    {
        // The inner block ends this painter before softened() reads the image.
        QPainter layer(&contents);
        layer.setRenderHint(QPainter::Antialiasing);
        layer.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF local(QPointF(0, 0), screen.size());
        layer.setClipPath(screenPath(local, screenRadius));
        layer.fillRect(local, theme().color(ColorRole::primaryBackground));
        const double fade = easeInOutCubic(m_time);
        // The new page is laid over the old one. With opaque pictures, halfway through a pixel is
        // half new page, a quarter old page and a quarter background.
        if (fade < 1.0 && m_fromIndex != m_pager.activeIndex()) {
            layer.setOpacity(1.0 - fade);
            paintScreen(layer, local, m_fromIndex);
        }
        layer.setOpacity(m_fromIndex != m_pager.activeIndex() ? fade : 1.0);
        paintScreen(layer, local, m_pager.activeIndex());
    }
    painter.drawImage(screen.topLeft(), softened(contents, pulse(m_time, pictureBlurPeak)));

    // The bezel, reaching 3 points beyond the screen on each side.
    const QRectF bezel = screen.adjusted(-bezelOutset, -bezelOutset, bezelOutset, bezelOutset);
    painter.setBrush(Qt::NoBrush);
    // Silver 4 wide under black 3 wide on the same path leaves half a point of silver outside. The
    // second black line, 2 points further in, covers the inner silver and reaches half a point
    // over the screen's edge, so no gap shows between them.
    painter.setPen(QPen(silver, 4));
    painter.drawPath(screenPath(bezel, screenRadius + bezelOutset));
    painter.setPen(QPen(Qt::black, 3));
    painter.drawPath(screenPath(bezel, screenRadius + bezelOutset));
    painter.drawPath(screenPath(bezel.adjusted(2, 2, -2, -2), screenRadius + bezelOutset - 2));

    // The notch, centred on the top edge.
    const QRectF notch(bezel.center().x() - 25, bezel.top() + 3.5, 50, 8);
    painter.fillPath(bottomRoundedPath(notch, 3), Qt::black);

    // The base: 35 points wider than the screen on each side, on its bottom edge.
    const QRectF base(bezel.left() - 35, bezel.bottom() - 10 + 9, bezel.width() + 70, 10);
    painter.fillPath(bottomRoundedPath(base, 5), silver);
    const QRectF groove(base.center().x() - 22.5, base.top(), 45, 4);
    painter.fillPath(bottomRoundedPath(groove, 3), QColor(0, 0, 0, 77));
    painter.restore();
}

// Relies on the caller for clip, opacity and background; whatever a picture leaves free shows that
// background.
void MacOnboardingView::paintScreen(QPainter& painter, const QRectF& screen, int pageIndex) const {
    const auto& pages = m_pager.config().pages;
    if (pages.isEmpty()) {
        // The finished state: the first gradient with a check mark.
        MacOnboardingGradientPage::paint(painter, screen, theme(), 0);
        // At the full height of 290 this gives 81 points.
        const int side = static_cast<int>(screen.height() * 0.28);
        painter.drawPixmap(QPointF(screen.center().x() - side / 2.0, screen.center().y() - side / 2.0),
                           Symbols::pixmap("checkmark.circle.fill"_symbol, side, Qt::white, devicePixelRatioF()));
        return;
    }
    const auto& page = pages.at(std::clamp(pageIndex, 0, static_cast<int>(pages.size()) - 1));
    // An empty name and an image that cannot be loaded both give a null pixmap, and both end in
    // the gradient chosen by the page's id.
    const QPixmap picture = page.macImageName.isEmpty() ? QPixmap() : QPixmap(QStringLiteral(":/") + page.macImageName);
    if (picture.isNull()) {
        MacOnboardingGradientPage::paint(painter, screen, theme(), page.id);
        return;
    }
    // A picture of 1600 by 900 points fits the 448.6 by 290 screen at 448.6 by 252.3, with free
    // strips above and below. Smaller pictures are enlarged the same way.
    const QSizeF fitted = QSizeF(picture.size() / picture.devicePixelRatio()).scaled(screen.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRectF(screen.center().x() - fitted.width() / 2, screen.center().y() - fitted.height() / 2,
                              fitted.width(), fitted.height()),
                       picture, picture.rect());
}

void MacOnboardingView::paintTexts(QPainter& painter, const Geometry& shape) const {
    const auto& resolved = theme();
    const double move = easeOutCubic(m_time);
    const int count = m_pager.pageCount();

    // The page dots; the active one is wide.
    if (count > 0) {
        double total = 0;
        QList<double> widths;
        QList<double> opacities;
        for (int index = 0; index < count; ++index) {
            // Each dot starts from the look it had before the change, wide and solid for the page
            // being left, and moves to the width and opacity the pager gives for the current page.
            const double fromWidth = index == m_fromIndex ? 25.0 : 6.0;
            const double fromOpacity = index == m_fromIndex ? 1.0 : 0.4;
            widths << lerp(fromWidth, m_pager.dotWidth(index), move);
            opacities << lerp(fromOpacity, m_pager.dotOpacity(index), move);
            total += widths.last();
        }
        // Widths of 25, 6 and 6 with two gaps of 6 make 49, so the row starts 24.5 left of the
        // card's centre. Summing the interpolated widths keeps the row centred while they change.
        total += dotSpacing * (count - 1);
        double x = shape.card.center().x() - total / 2;
        const QColor brand = resolved.color(ColorRole::brandPrimary);
        painter.setPen(Qt::NoPen);
        for (int index = 0; index < count; ++index) {
            painter.setBrush(withOpacity(brand, opacities[index]));
            painter.drawRoundedRect(QRectF(x, shape.dotsTop, widths[index], dotHeight), dotHeight / 2, dotHeight / 2);
            x += widths[index] + dotSpacing;
        }
    }

    // The texts of the pages on show, cross-fading and blurring together.
    const double ratio = devicePixelRatioF();
    QImage layerImage((shape.texts.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    layerImage.setDevicePixelRatio(ratio);
    layerImage.fill(Qt::transparent);
    {
        QPainter layer(&layerImage);
        layer.setRenderHint(QPainter::Antialiasing);
        layer.setRenderHint(QPainter::TextAntialiasing);
        const QRectF local(QPointF(0, 0), shape.texts.size());
        // The texts fade with the ease-out curve, ahead of the picture: at half time the new text
        // is at 0.875 and the new picture at 0.5.
        if (m_fromIndex != m_pager.activeIndex() && move < 1.0) {
            layer.setOpacity(1.0 - move);
            paintPageText(layer, local, m_fromIndex);
        }
        layer.setOpacity(m_fromIndex != m_pager.activeIndex() ? move : 1.0);
        paintPageText(layer, local, m_pager.activeIndex());
    }
    painter.drawImage(shape.texts.topLeft(), softened(layerImage, pulse(m_time, textBlurPeak)));
}

void MacOnboardingView::paintPageText(QPainter& painter, const QRectF& area, int pageIndex) const {
    const auto& resolved = theme();
    QString title;
    QString subtitle;
    // With no pages there is no index to read, so fixed texts stand in for a page's own.
    if (m_pager.isEmpty()) {
        title = tr("You're all set");
        subtitle = tr("There is nothing more to go through. Continue when you are ready.");
    } else {
        const auto& page = m_pager.config().pages.at(std::clamp(pageIndex, 0, m_pager.pageCount() - 1));
        title = page.title;
        subtitle = page.subtitle;
    }
    QFont titleFont = resolved.font(FontRole::largeTitle);
    titleFont.setWeight(QFont::DemiBold);
    const QFontMetrics titleMetrics(titleFont);
    const QColor text = resolved.color(ColorRole::primaryText);
    painter.setFont(titleFont);
    painter.setPen(text);
    // The title is held to one line and shortened with an ellipsis when it is wider than the area.
    painter.drawText(QRectF(area.left(), area.top(), area.width(), titleMetrics.height()), Qt::AlignCenter,
                     titleMetrics.elidedText(title, Qt::ElideRight, static_cast<int>(area.width())));

    const QFont subtitleFont = resolved.font(FontRole::title3);
    painter.setFont(subtitleFont);
    painter.setPen(withOpacity(text, 0.8));
    // Has to match the space geometry() reserves below the title. A subtitle that wraps past two
    // lines is cut at the bottom without an ellipsis.
    const QRectF subtitleArea(area.left(), area.top() + titleMetrics.height() + titleToSubtitle, area.width(),
                              2.0 * subtitleLineHeight());
    painter.drawText(subtitleArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, subtitle);
}

} // namespace PeloxAuthOnboarding

#include "moc_MacOnboardingView.cpp"
