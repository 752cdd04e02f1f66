/*
 * Gives callers theme colours by style and attaches helper objects that keep a widget in the
 * theme's look. The colour functions turn a style into a ColorRole and read it from the shared
 * manager's current theme. The widget functions create a helper as a child of the widget, so Qt
 * deletes it together with the widget and no caller holds it. The helpers watch the widget through
 * event filters that return false, so the widget still receives its events. Unlike the colour
 * functions, they look the theme up through the widget itself.
 */
#include "PeloxComponents/Theme/ThemeStyles.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace PeloxComponents {

namespace {

ColorRole roleOf(ThemeTextStyle style) {
    switch (style) {
    case ThemeTextStyle::primary:
        return ColorRole::primaryText;
    case ThemeTextStyle::secondary:
        return ColorRole::secondaryText;
    case ThemeTextStyle::tertiary:
        return ColorRole::tertiaryText;
    case ThemeTextStyle::success:
        return ColorRole::success;
    case ThemeTextStyle::error:
        return ColorRole::error;
    case ThemeTextStyle::warning:
        return ColorRole::warning;
    case ThemeTextStyle::info:
        return ColorRole::info;
    }
    // The switch covers all enumerators, so this is reached only by a value cast from outside the
    // enum.
    return ColorRole::primaryText;
}

QPainterPath cardPath(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Paints a background behind its widget, before the widget paints itself.
class BackgroundPainter final : public QObject {
public:
    BackgroundPainter(QWidget* widget, ColorRole fill, bool rounded)
        : QObject(widget), m_widget(widget), m_fill(fill), m_rounded(rounded) {
        widget->installEventFilter(this);
        widget->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget && event->type() == QEvent::Paint) {
            const ResolvedTheme& theme = resolvedTheme(m_widget);
            // The painter lives only inside this block and so has ended before the widget's own
            // paint handler opens another one. Returning false lets that handler run next and draw
            // over the background.
            QPainter painter(m_widget);
            if (m_rounded) {
                painter.setRenderHint(QPainter::Antialiasing);
                painter.fillPath(cardPath(QRectF(m_widget->rect()), theme.corners().medium()), theme.color(m_fill));
            } else {
                painter.fillRect(m_widget->rect(), theme.color(m_fill));
            }
        }
        return false;
    }

private:
    QWidget* m_widget;
    ColorRole m_fill;
    bool m_rounded;
};

// The card's outline, drawn over its content by a transparent child that
// follows the card's size and stays on top.
class CardOutline final : public Themed<QWidget> {
public:
    explicit CardOutline(QWidget* card) : Themed<QWidget>(card) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The outline takes the card's present size at once, because no resize event arrives until
        // the card next changes.
        setGeometry(card->rect());
        card->installEventFilter(this);
        raise();
        // A child created after its parent became visible stays hidden until it is shown
        // explicitly.
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A newly added child is stacked above its siblings, so the outline has to be raised again
        // each time, not only when the card is resized.
        if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) {
            setGeometry(parentWidget()->rect());
            raise();
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        const ResolvedTheme& current = theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(current.color(ColorRole::separator), 0.5));
        // The inset is half the 0.5 pen width, so the stroke lies between 0 and 0.5 from the edge
        // and is not clipped.
        painter.drawPath(cardPath(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), current.corners().medium()));
    }
};

// Keeps a widget's text colour at its style's colour.
class TextColorKeeper final : public QObject {
public:
    TextColorKeeper(QWidget* widget, ThemeTextStyle style) : QObject(widget), m_widget(widget), m_style(style) {
        widget->installEventFilter(this);
        apply();
        // Passing this as the context ends the connection when the keeper is destroyed with its
        // widget.
        QObject::connect(&themeManager(widget), &ThemeManager::changed, this, [this] { apply(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A new parent or a changed environment can bring another theme into effect, so the colour
        // is applied again. The flag ignores such events while apply itself is running.
        if (watched == m_widget && !m_applying &&
            (event->type() == QEvent::ParentChange ||
             event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType())) {
            apply();
        }
        return false;
    }

private:
    void apply() {
        m_applying = true;
        // Starting from the widget's current palette leaves its other roles alone. Both text roles
        // are set because labels draw with WindowText and input fields with Text.
        QPalette palette = m_widget->palette();
        const QColor color = resolvedTheme(m_widget).color(roleOf(m_style));
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        m_widget->setPalette(palette);
        m_applying = false;
    }

    QWidget* m_widget;
    ThemeTextStyle m_style;
    bool m_applying = false;
};

ThemeColor colorOf(ColorRole role) {
    const auto colors = ThemeManager::shared().themedCurrentTheme()->colors();
    switch (role) {
    case ColorRole::primaryText:
        return colors->primaryText();
    case ColorRole::secondaryText:
        return colors->secondaryText();
    case ColorRole::tertiaryText:
        return colors->tertiaryText();
    case ColorRole::success:
        return colors->success();
    case ColorRole::error:
        return colors->error();
    case ColorRole::warning:
        return colors->warning();
    case ColorRole::info:
        return colors->info();
    case ColorRole::buttonPrimary:
        return colors->buttonPrimary();
    case ColorRole::buttonSecondary:
        return colors->buttonSecondary();
    case ColorRole::primaryBackground:
        return colors->primaryBackground();
    default:
        // The cases cover just the roles that the three colour functions below ask for. A role
        // without a case, such as separator, would silently come back as primaryText, so a new use
        // needs its own case.
        return colors->primaryText();
    }
}

} // namespace

ThemeColor color(ThemeTextStyle style) {
    return colorOf(roleOf(style));
}

ThemeColor backgroundColor(ThemeButtonStyle style) {
    return colorOf(style == ThemeButtonStyle::primary ? ColorRole::buttonPrimary : ColorRole::buttonSecondary);
}

ThemeColor foregroundColor(ThemeButtonStyle style) {
    return colorOf(style == ThemeButtonStyle::primary ? ColorRole::primaryBackground : ColorRole::primaryText);
}

void themedBackground(QWidget* widget) {
    if (widget != nullptr) {
        new BackgroundPainter(widget, ColorRole::primaryBackground, false);
    }
}

void themedCard(QWidget* widget) {
    if (widget != nullptr) {
        // The fill is painted before the card's content, while the outline is a child widget and
        // so is painted after it.
        new BackgroundPainter(widget, ColorRole::secondaryBackground, true);
        new CardOutline(widget);
    }
}

void themedText(QWidget* widget, ThemeTextStyle style) {
    if (widget != nullptr) {
        new TextColorKeeper(widget, style);
    }
}

} // namespace PeloxComponents
