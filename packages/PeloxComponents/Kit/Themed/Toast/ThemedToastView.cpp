/*
 * Draws toasts as cards in the current theme and keeps a stack of them in step with a toast
 * centre. A card's height, button places and painted boxes all come from geometryFor(), so
 * measuring and drawing share one layout. When the centre's messages change, rebuild() keeps,
 * makes or retires cards and ends in reposition(), which sizes the container to the stack. A
 * dismiss click travels the other way: the card calls its callback, the centre drops the message,
 * and its signal brings control back to rebuild().
 */
#include "PeloxComponents/Kit/Themed/Toast/ThemedToastView.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"
#include "PeloxComponents/Kit/Themed/Toast/ToastPainting.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

// The action button: its label in the action colour, no chrome.
class ToastActionButton final : public Themed<QAbstractButton> {
public:
    explicit ToastActionButton(QWidget* parent) : Themed<QAbstractButton>(parent) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
    // Set by ThemedToastView::styleButtons(). It is a plain field, so whoever changes it must also
    // call update() to get a repaint.
    QColor ink;
    QSize sizeHint() const override {
        const QFontMetricsF metrics(theme().font(FontRole::bodyEmphasized));
        // Rounded up so the label is not clipped, with 4 pixels spare on each side and 2 above and
        // below: a label 41.3 wide gives 42 + 8 = 50.
        return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()))) + 8,
                static_cast<int>(std::ceil(metrics.height())) + 4};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(theme().font(FontRole::bodyEmphasized));
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignCenter, text());
        if (hasFocus()) {
            painter.setPen(QPen(ink, 1.5));
            // The pen is centred on the outline and reaches 0.75 to either side, so the inset of 1
            // keeps the whole focus ring inside the button.
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
        }
    }
};

// Fills the struct by position, so the values must stay in the order in which the header declares
// the fields.
ThemedToastTheme ThemedToastTheme::fromTheme(const ResolvedTheme& theme) {
    const ThemeShadow shadow = theme.shadows().medium();
    return {theme.color(ColorRole::secondaryBackground),
            theme.color(ColorRole::separator),
            theme.resolve(shadow.color),
            shadow.radius,
            QSizeF(shadow.offset.x(), shadow.offset.y()),
            theme.corners().medium(),
            theme.color(ColorRole::primaryText),
            theme.color(ColorRole::secondaryText),
            theme.color(ColorRole::brandPrimary),
            theme.theme().usesGlassEffect()};
}

QColor ThemedToastTheme::accentColor(ToastStyle style, const ResolvedTheme& theme) {
    switch (style) {
    case ToastStyle::success:
        return theme.color(ColorRole::success);
    case ToastStyle::error:
        return theme.color(ColorRole::error);
    case ToastStyle::warning:
        return theme.color(ColorRole::warning);
    case ToastStyle::info:
        return theme.color(ColorRole::info);
    }
    // Reached only by a value outside the four enumerators, which is then coloured as info.
    return theme.color(ColorRole::info);
}

// Joins the translated style word and the title: an error titled "Upload failed" reads "Error:
// Upload failed" in English.
QString toastAccessibleName(const ToastMessage& message) {
    return toastStyleWord(message.style) + QStringLiteral(": ") + message.title;
}

namespace {

constexpr double toastIconPoints = 20;
// Serves both as the button's fixed size and as its box in geometryFor(); the two must agree or
// the text column would be measured against the wrong edge.
constexpr double toastDismissSide = 28;
constexpr double toastTextGap = 2;
constexpr double toastAccentWidth = 3;

// Used for measuring: the height of this font, rounded up, becomes the side of the square icon
// box.
QFont toastIconFont() {
    QFont font;
    font.setPixelSize(static_cast<int>(toastIconPoints));
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

// The boxes of one card, in left-to-right coordinates whatever the layout direction;
// placeButtons() and paintEvent() mirror them. The body and action boxes stay null when the card
// has no such part.
struct ThemedToastView::Geometry {
    QRectF icon;
    QRectF title;
    QRectF body;
    QRectF action;
    QRectF dismiss;
    double height = 0;
};

// Both buttons are children of the view, and either callback may be empty, in which case a click
// does nothing. The message and callbacks must be stored before showsActionButton() is asked,
// since it reads them.
ThemedToastView::ThemedToastView(ToastMessage message, std::function<void()> onDismiss, std::function<void()> onAction,
                                 QWidget* parent)
    : Themed<QWidget>(parent), m_message(std::move(message)), m_onDismiss(std::move(onDismiss)),
      m_onAction(std::move(onAction)), m_action(new ToastActionButton(this)), m_dismiss(new FormSymbolButton(this)) {
    setObjectName(QStringLiteral("themedToastView"));
    m_action->setObjectName(QStringLiteral("themedToastView.action"));
    m_dismiss->setObjectName(QStringLiteral("themedToastView.dismiss"));
    m_dismiss->setAccessibleName(tr("Dismiss"));
    m_dismiss->setFocusPolicy(Qt::StrongFocus);
    m_dismiss->setFixedSize(static_cast<int>(toastDismissSide), static_cast<int>(toastDismissSide));
    m_action->setText(m_message.actionLabel.value_or(QString()));
    m_action->setVisible(showsActionButton());
    setAccessibleName(toastAccessibleName(m_message));
    setAccessibleDescription(m_message.body.value_or(QString()));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts ask for heightForWidth() only when the size policy carries this flag, so without it
    // wrapped text would not make the card taller.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(m_dismiss, &QAbstractButton::clicked, this, [this] {
        if (m_onDismiss) {
            m_onDismiss();
        }
    });
    connect(m_action, &QAbstractButton::clicked, this, [this] {
        if (m_onAction) {
            m_onAction();
        }
    });
    styleButtons();
}

QString ThemedToastView::iconName() const { return m_message.icon.value_or(toastIconName(m_message.style)); }

bool ThemedToastView::showsActionButton() const { return m_message.actionLabel.has_value() && bool(m_onAction); }

// Works inwards from the right edge: dismiss button, optional action button, then a gap; the text
// gets what is left beside the icon. With spacings of 8 and 16, a 24-pixel icon and no action, a
// width of 420 puts the dismiss button at 376, the text at 48 and makes the text 368 - 48 = 320
// wide.
ThemedToastView::Geometry ThemedToastView::geometryFor(double width) const {
    const ResolvedTheme& current = theme();
    const double small = current.layout().spacingSmall();
    const double medium = current.layout().spacingMedium();
    const QFontMetricsF titleMetrics(current.font(FontRole::bodyEmphasized));
    const QFontMetricsF bodyMetrics(current.font(FontRole::caption));
    const double iconSide = std::ceil(QFontMetricsF(toastIconFont()).height());
    Geometry g;
    const double top = small;
    double right = width - medium;
    g.dismiss = QRectF(right - toastDismissSide, top, toastDismissSide, toastDismissSide);
    right = g.dismiss.left();
    if (showsActionButton()) {
        const QSizeF action = m_action->sizeHint();
        g.action = QRectF(right - action.width(), top, action.width(), action.height());
        right = g.action.left();
    }
    right -= small;  // the spacer's least length
    const double left = medium;
    g.icon = QRectF(left, top, iconSide, iconSide);
    const double textLeft = g.icon.right() + small;
    // On a very narrow card the buttons can use up the whole row; the floor of 1 keeps the wrap
    // width positive.
    const double textWidth = std::max(1.0, right - textLeft);
    // The height of 1e6 stands for no limit, so only the width decides where the text wraps.
    const QRectF titleBounds = titleMetrics.boundingRect(QRectF(0, 0, textWidth, 1e6), Qt::TextWordWrap, m_message.title);
    // An empty title has no bounds of its own but still takes one line, so the card does not
    // collapse.
    g.title = QRectF(textLeft, top, textWidth, std::max(titleMetrics.height(), titleBounds.height()));
    double bottom = g.title.bottom();
    if (m_message.body) {
        const QRectF bodyBounds =
            bodyMetrics.boundingRect(QRectF(0, 0, textWidth, 1e6), Qt::TextWordWrap, *m_message.body);
        g.body = QRectF(textLeft, bottom + toastTextGap, textWidth, std::max(bodyMetrics.height(), bodyBounds.height()));
        bottom = g.body.bottom();
    }
    // The tallest part decides the height. With a top of 8, a one-line title ending at 26, an icon
    // ending at 32 and the dismiss button at 36, the card is 36 + 8 = 44 high.
    bottom = std::max({bottom, g.icon.bottom(), g.dismiss.bottom(), g.action.isNull() ? 0.0 : g.action.bottom()});
    g.height = std::ceil(bottom + small);
    return g;
}

int ThemedToastView::heightForWidth(int width) const { return static_cast<int>(geometryFor(width).height); }

QSize ThemedToastView::sizeHint() const { return {420, heightForWidth(420)}; }

QSize ThemedToastView::minimumSizeHint() const { return {220, heightForWidth(220)}; }

// Pushes the theme's colours into the buttons, which keep their own copies; it has to run again
// after each theme change.
void ThemedToastView::styleButtons() {
    const ThemedToastTheme look = ThemedToastTheme::fromTheme(theme());
    m_action->ink = look.actionColor;
    m_action->update();
    m_dismiss->setSymbol(QString::fromLatin1("xmark"_symbol), ThemeColor(look.bodyColor), 12, 1);
}

// A new theme can change the fonts and spacings as well as the colours, so the buttons are placed
// anew even though the card's size may be the same.
void ThemedToastView::themeDidChange() {
    styleButtons();
    placeButtons();
    Themed<QWidget>::themeDidChange();
}

// Mirrors the boxes within the card for right-to-left layouts: in a card 420 wide, a dismiss box
// from 376 to 404 lands at 16 to 44.
void ThemedToastView::placeButtons() {
    const Geometry g = geometryFor(width());
    m_dismiss->setGeometry(QStyle::visualRect(layoutDirection(), rect(), g.dismiss.toRect()));
    if (showsActionButton()) {
        m_action->setGeometry(QStyle::visualRect(layoutDirection(), rect(), g.action.toRect()));
    }
}

void ThemedToastView::resizeEvent(QResizeEvent* event) {
    placeButtons();
    Themed<QWidget>::resizeEvent(event);
}

void ThemedToastView::paintEvent(QPaintEvent*) {
    const ResolvedTheme& current = theme();
    const ThemedToastTheme look = ThemedToastTheme::fromTheme(current);
    const QColor accent = ThemedToastTheme::accentColor(m_message.style, current);
    QPainter painter(this);
    ToastSurfaceLook surface;
    surface.background = {look.usesGlassEffect, false,           GlassShape::rect(look.cornerRadius),
                          look.backgroundColor, look.borderColor, look.shadowColor,
                          look.shadowRadius,    look.shadowOffset};
    surface.accentBar = accent;
    surface.accentBarWidth = toastAccentWidth;
    surface.rightToLeft = layoutDirection() == Qt::RightToLeft;
    paintToastSurface(painter, QRectF(rect()), surface, current.colorScheme());

    // The texts below must be drawn in the fonts geometryFor() measured them with, or they would
    // wrap differently and overrun their boxes.
    const Geometry g = geometryFor(width());
    const auto place = [this](const QRectF& box) {
        return QRectF(QStyle::visualRect(layoutDirection(), rect(), box.toRect()));
    };
    const QRectF icon = place(g.icon);
    painter.drawPixmap(icon.topLeft(), Symbols::pixmap(iconName(), static_cast<int>(icon.width()), accent,
                                                       devicePixelRatioF()));
    const Qt::Alignment leading = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    painter.setFont(current.font(FontRole::bodyEmphasized));
    painter.setPen(look.titleColor);
    painter.drawText(place(g.title), leading | Qt::AlignTop | Qt::TextWordWrap, m_message.title);
    if (m_message.body) {
        painter.setFont(current.font(FontRole::caption));
        painter.setPen(look.bodyColor);
        painter.drawText(place(g.body), leading | Qt::AlignTop | Qt::TextWordWrap, *m_message.body);
    }
}

// The container sits in no layout of the host, so it watches the host's events to follow its size.
// The closing rebuild() picks up messages the centre already held before the signals were
// connected.
ThemedToastContainer::ThemedToastContainer(ToastCenter& center, QWidget* host)
    : Themed<QWidget>(host), m_center(&center), m_host(host) {
    setObjectName(QStringLiteral("themedToastContainer"));
    setAttribute(Qt::WA_TranslucentBackground);
    if (host) {
        host->installEventFilter(this);
    }
    connect(&center, &ToastCenter::messagesChanged, this, &ThemedToastContainer::rebuild);
    connect(&center, &ToastCenter::positionChanged, this, &ThemedToastContainer::reposition);
    rebuild();
}

QList<ThemedToastView*> ThemedToastContainer::toastViews() const { return m_order; }

// Matches the centre's messages against the present cards by id. Cards still wanted move from
// m_views to a new map, so whatever remains in m_views at the end is out of date.
void ThemedToastContainer::rebuild() {
    if (!m_center) {
        return;
    }
    std::map<QUuid, ThemedToastView*> kept;
    QList<ThemedToastView*> order;
    for (const ToastMessage& message : m_center->messages()) {
        const auto found = m_views.find(message.id);
        ThemedToastView* view = nullptr;
        // The id alone is not enough: a card never changes its message, so a toast shown again
        // with new content gets a new card and the old one is retired below.
        if (found != m_views.end() && found->second->message() == message) {
            view = found->second;
            m_views.erase(found);
        } else {
            view = new ThemedToastView(
                message,
                [centre = m_center, id = message.id] {
                    // The captured pointer is a QPointer, so a click after the centre has been
                    // destroyed does nothing.
                    if (centre) {
                        centre->dismiss(id);
                    }
                },
                {}, this);
            if (!reducesMotion(this)) {
                auto* fade = new QGraphicsOpacityEffect(view);
                fade->setOpacity(0);
                view->setGraphicsEffect(fade);
                // No start value is set, so the animation begins at the effect's present opacity,
                // 0.
                auto* appear = new QPropertyAnimation(fade, "opacity", view);
                appear->setDuration(250);
                appear->setEndValue(1.0);
                appear->setEasingCurve(QEasingCurve::OutCubic);
                // Removing the effect also deletes it, and the finished card then paints directly
                // instead of through an offscreen pixmap.
                connect(appear, &QPropertyAnimation::finished, view, [view] { view->setGraphicsEffect(nullptr); });
                appear->start(QAbstractAnimation::DeleteWhenStopped);
            }
            view->show();
        }
        kept.emplace(message.id, view);
        order.append(view);
    }
    for (auto& gone : m_views) {
        // Deletion must wait: this can run inside the click of the card's own dismiss button,
        // which is still on the call stack. Hiding takes the card off the screen in the meantime.
        gone.second->deleteLater();
        gone.second->hide();
    }
    m_views = std::move(kept);
    m_order = std::move(order);
    reposition();
}

// Stacks the cards from the container's top edge, then fits the container around them. Needed
// after a change of the messages, the position, the theme or the host's size.
void ThemedToastContainer::reposition() {
    if (!m_host || !m_center) {
        return;
    }
    const double spacing = theme().layout().spacingSmall();
    const double inset = theme().layout().spacingMedium();
    // With an inset of 16, a host 400 wide gives cards of 368; one 600 wide reaches the cap of 460
    // and is centred at x = 70. A host narrower than both insets gives 0, not a negative width.
    const int width = static_cast<int>(std::min(460.0, std::max(0.0, m_host->width() - 2 * inset)));
    int height = 0;
    for (ThemedToastView* view : m_order) {
        const int h = view->heightForWidth(width);
        view->setGeometry(0, height, width, h);
        height += h + static_cast<int>(spacing);
    }
    if (!m_order.isEmpty()) {
        // The loop adds a gap after the last card too: heights of 50 and 70 with a gap of 8 sum to
        // 136, and taking one off leaves 128.
        height -= static_cast<int>(spacing);
    }
    const int x = (m_host->width() - width) / 2;
    const int y = m_center->position() == ToastPosition::bottom ? m_host->height() - static_cast<int>(inset) - height
                                                                : static_cast<int>(inset);
    setGeometry(x, y, width, height);
    setVisible(!m_order.isEmpty());
    // Siblings added to the host later would otherwise cover the toasts.
    raise();
}

void ThemedToastContainer::themeDidChange() {
    reposition();
    Themed<QWidget>::themeDidChange();
}

// Only observes the host: the event still goes to the base class, whose answer is returned.
bool ThemedToastContainer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_host && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
        reposition();
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

// The host owns the result as its parent, so callers need not delete it.
ThemedToastContainer* themedToastContainer(ToastCenter& center, QWidget* host) {
    return new ThemedToastContainer(center, host);
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedToastView.cpp"
