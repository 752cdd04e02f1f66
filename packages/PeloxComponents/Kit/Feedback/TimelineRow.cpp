/*
 * Paints one timeline row by hand, with three child labels for the words, and supplies the themes
 * and ready-made models behind it. The view model's changed signal runs apply, which copies texts,
 * fonts, colours and margins into the labels and starts or settles the highlight. paintEvent then
 * reads the model and theme again for the circle, symbol and connector. The animation and the
 * painting share m_scale. A click only toggles the view model, so its visible effect comes back
 * along the same signal path.
 */
#include "PeloxComponents/Kit/Feedback/TimelineRow.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

TimelineRowModel TimelineRowModel::withConnector(QString icon, ThemeColor color, QString title, QString subtitle,
                                                 QString timestamp) {
    // The braces fill the fields in their order of declaration. Title, subtitle and timestamp
    // share one type, so reordering them in the struct would swap them here without a compile
    // error.
    return {std::move(icon), std::move(color), std::move(title), std::move(subtitle), std::move(timestamp), true};
}

TimelineRowModel TimelineRowModel::withoutConnector(QString icon, ThemeColor color, QString title, QString subtitle,
                                                    QString timestamp) {
    return {std::move(icon), std::move(color), std::move(title), std::move(subtitle), std::move(timestamp), false};
}

TimelineRowModel TimelineRowModel::completed(QString title, QString subtitle, QString timestamp) {
    return withConnector(QString::fromLatin1("checkmark.circle.fill"_symbol), SystemColors::green(), std::move(title),
                         std::move(subtitle), std::move(timestamp));
}

TimelineRowModel TimelineRowModel::pending(QString title, QString subtitle, QString timestamp) {
    return withConnector(QString::fromLatin1("circle"_symbol), SystemColors::yellow(), std::move(title),
                         std::move(subtitle), std::move(timestamp));
}

TimelineRowModel TimelineRowModel::failed(QString title, QString subtitle, QString timestamp) {
    return withConnector(QString::fromLatin1("xmark.circle.fill"_symbol), SystemColors::red(), std::move(title),
                         std::move(subtitle), std::move(timestamp));
}

// A field added to the struct joins the defaulted operator== by itself but has to be added to this
// list by hand. Leaving it out costs collisions between models that differ only there. Colours
// enter as their 8-bit light and dark values, so finer differences do not reach the hash.
size_t qHash(const TimelineRowModel& model, size_t seed) {
    return qHashMulti(seed, model.icon, model.color.light().rgba(), model.color.dark().rgba(), model.title,
                      model.subtitle, model.timestamp, model.showConnector);
}

// Takes fonts, colours and the animation from the theme. The sizes, the title weight and the
// connector opacity are not assigned, so they keep the defaults declared in the struct.
TimelineRowTheme TimelineRowTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto typography = theme.typography();
    TimelineRowTheme derived;
    derived.titleFont = typography->callout();
    derived.subtitleFont = typography->caption();
    derived.timestampFont = typography->caption2();
    derived.titleColor = colors->primaryText();
    derived.subtitleColor = colors->secondaryText();
    // A muted text colour that still reads on the window background; a
    // background colour as text would all but vanish on it.
    derived.timestampColor = readableInk(colors->tertiaryText(), colors->primaryBackground());
    derived.highlightAnimation = theme.animations()->fast();
    return derived;
}

namespace {

// Builds the fixed presets, which differ only in the arguments. Colours come from the system set
// instead of an application theme, yet each still resolves to the colour scheme in force when a
// row applies it.
TimelineRowTheme timelinePreset(double container, double icon, double spacing, double padding, TextStyle title,
                                ThemeFont subtitle, ThemeFont timestamp) {
    TimelineRowTheme theme;
    theme.iconContainerSize = container;
    theme.iconSize = icon;
    theme.connectorWidth = 2;
    theme.spacing = spacing;
    theme.verticalPadding = padding;
    theme.titleFont = ThemeFont::preferred(title);
    theme.titleFontWeight = FontWeight::semibold;
    theme.subtitleFont = subtitle;
    theme.timestampFont = timestamp;
    theme.titleColor = SystemColors::label();
    theme.subtitleColor = SystemColors::secondaryLabel();
    theme.timestampColor = SystemColors::gray();
    theme.connectorOpacity = 0.2;
    theme.highlightAnimation = ThemeAnimation::easeInOut(0.2);
    return theme;
}

} // namespace

// Rows are at least 48 high (40 + 2 * 4) and their text starts 52 from the left (40 + 12).
TimelineRowTheme TimelineRowTheme::default_() {
    return preset<TimelineRowTheme>([] {
        return timelinePreset(40, 18, 12, 4, TextStyle::callout, ThemeFont::preferred(TextStyle::caption1),
                              ThemeFont::preferred(TextStyle::caption2));
    });
}

// Rows are at least 36 high (32 + 2 * 2) and their text starts at 40 (32 + 8). The subtitle takes
// the caption2 style that the other presets give the timestamp, which gets size 10 here.
TimelineRowTheme TimelineRowTheme::compact() {
    return preset<TimelineRowTheme>([] {
        return timelinePreset(32, 14, 8, 2, TextStyle::callout, ThemeFont::preferred(TextStyle::caption2),
                              ThemeFont::system(10));
    });
}

// Rows are at least 60 high (48 + 2 * 6) and their text starts at 64 (48 + 16).
TimelineRowTheme TimelineRowTheme::large() {
    return preset<TimelineRowTheme>([] {
        return timelinePreset(48, 22, 16, 6, TextStyle::headline, ThemeFont::preferred(TextStyle::body),
                              ThemeFont::preferred(TextStyle::caption2));
    });
}

TimelineRowViewModel* TimelineRowViewModel::completed(QString title, QString subtitle, QString timestamp,
                                                      QObject* parent) {
    return new TimelineRowViewModel(TimelineRowModel::completed(std::move(title), std::move(subtitle), std::move(timestamp)),
                                    parent);
}

TimelineRowViewModel* TimelineRowViewModel::pending(QString title, QString subtitle, QString timestamp, QObject* parent) {
    return new TimelineRowViewModel(TimelineRowModel::pending(std::move(title), std::move(subtitle), std::move(timestamp)),
                                    parent);
}

TimelineRowViewModel* TimelineRowViewModel::failed(QString title, QString subtitle, QString timestamp, QObject* parent) {
    return new TimelineRowViewModel(TimelineRowModel::failed(std::move(title), std::move(subtitle), std::move(timestamp)),
                                    parent);
}

// The labels and the animation must exist before the closing apply, which writes to both.
TimelineRow::TimelineRow(TimelineRowViewModel* viewModel, std::optional<TimelineRowTheme> theme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)),
      m_highlight(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("timelineRow"));
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(2);
    const auto makeLabel = [this, column](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        // Text with markup characters, such as "<b>", shows as typed instead of being read as rich
        // text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        // Presses on the words go to the row, which makes its whole area one click target.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(label);
        return label;
    };
    m_title = makeLabel("timelineRow.title");
    m_subtitle = makeLabel("timelineRow.subtitle");
    m_timestamp = makeLabel("timelineRow.timestamp");
    // Takes up spare height, so the labels stay together at the top of a tall row.
    column->addStretch(1);
    connect(m_highlight, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_scale = value.toDouble();
        update();
    });
    if (m_viewModel) {
        // Starts from the model's present state, so a row created highlighted appears at 1.1 at
        // once and the first apply finds no difference to animate.
        m_scale = timelineCircleScale(m_viewModel->isHighlighted());
        connect(m_viewModel, &KitViewModel::changed, this, [this] { apply(true); });
    }
    apply(false);
}

// Worked out anew at each call from the theme given at construction and the one in force, so there
// is no stored copy to refresh.
TimelineRowTheme TimelineRow::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

void TimelineRow::themeDidChange() {
    // The labels hold their own copies of fonts and palettes, so a new theme has to be written
    // into them again. A scale still short of its target jumps there.
    apply(false);
    Themed<QWidget>::themeDidChange();
}

void TimelineRow::apply(bool animate) {
    // The QPointer turns null when the view model is deleted. The labels then keep their last
    // texts, while paintEvent stops drawing the circle and connector.
    if (!m_viewModel) {
        return;
    }
    const TimelineRowTheme shown = effective();
    const TimelineRowModel& model = m_viewModel->model();
    const ColorScheme scheme = theme().colorScheme();
    const int padding = static_cast<int>(std::lround(shown.verticalPadding));
    // The left margin keeps free the column into which paintEvent draws the circle, since no child
    // widget holds that space in the layout.
    layout()->setContentsMargins(static_cast<int>(std::lround(shown.iconContainerSize + shown.spacing)), padding, 0,
                                 padding);
    const auto style = [this, scheme](QLabel* label, const QString& text, ThemeFont font, const ThemeColor& color) {
        label->setText(text);
        label->setFont(font.toQFont());
        // Starting from the label's own palette changes the text colour alone and leaves the other
        // roles as they are.
        QPalette palette = label->palette();
        // Its words read on the backgrounds the row may lie on.
        palette.setColor(QPalette::WindowText, readableOnTint(color.resolved(scheme), Qt::transparent, theme()));
        label->setPalette(palette);
    };
    // Works on a copy, because the theme stores the title's weight apart from its font.
    ThemeFont titleFont = shown.titleFont;
    titleFont.weight = shown.titleFontWeight;
    style(m_title, model.title, titleFont, shown.titleColor);
    style(m_subtitle, model.subtitle, shown.subtitleFont, shown.subtitleColor);
    style(m_timestamp, model.timestamp, shown.timestampFont, shown.timestampColor);
    // At most two lines of subtitle.
    m_subtitle->setMaximumHeight(2 * QFontMetrics(m_subtitle->font()).lineSpacing());
    // Rounds up so that a fractional circle size still fits with its padding. The row may grow
    // taller with its text, and the connector grows with it.
    setMinimumHeight(static_cast<int>(std::ceil(shown.iconContainerSize + 2 * shown.verticalPadding)));
    const double target = timelineCircleScale(m_viewModel->isHighlighted());
    // The animation sets out from the scale reached so far. A second click at 1.06 shrinks the
    // circle from 1.06 to 1.0 without a jump, over the full duration.
    if (target != m_scale && animate && !reducesMotion(this)) {
        m_highlight->stop();
        m_highlight->setDuration(shown.highlightAnimation.durationMilliseconds());
        m_highlight->setEasingCurve(shown.highlightAnimation.easingCurve());
        m_highlight->setStartValue(m_scale);
        m_highlight->setEndValue(target);
        m_highlight->start();
    } else if (target != m_scale) {
        // Stops first, as a later tick would overwrite the scale set on the next line.
        m_highlight->stop();
        m_scale = target;
    }
    update();
}

void TimelineRow::paintEvent(QPaintEvent*) {
    if (!m_viewModel) {
        return;
    }
    const TimelineRowTheme shown = effective();
    const TimelineRowModel& model = m_viewModel->model();
    const QColor tint = theme().resolve(model.color);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = shown.iconContainerSize;
    const QRectF circle(0, shown.verticalPadding, side, side);
    if (model.showConnector) {
        QColor line = tint;
        // Multiplying keeps a translucent tint in proportion: alpha 0.5 at opacity 0.2 gives 0.1.
        line.setAlphaF(line.alphaF() * shown.connectorOpacity);
        // Runs from the circle's bottom edge to the lower padding. With the default sizes, a row
        // 80 high gets a line at x 19, from y 44 to 76. At the minimum height of 48 its length is
        // 0.
        painter.fillRect(QRectF((side - shown.connectorWidth) / 2, circle.bottom(), shown.connectorWidth,
                                height() - shown.verticalPadding - circle.bottom()),
                         line);
    }
    painter.save();
    // Moves the origin to the circle's centre and back, so the scale grows it evenly around that
    // point instead of away from the row's corner. The connector was drawn before this and keeps
    // its size.
    painter.translate(circle.center());
    painter.scale(m_scale, m_scale);
    painter.translate(-circle.center());
    QColor wash = tint;
    wash.setAlphaF(wash.alphaF() * 0.1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawEllipse(circle);
    const int symbol = static_cast<int>(std::lround(shown.iconSize));
    // Dividing by 2.0 keeps the half pixel of an odd size: 15 is offset by 7.5, where integer
    // division would give 7.
    painter.drawPixmap(QPointF(circle.center().x() - symbol / 2.0, circle.center().y() - symbol / 2.0),
                       Symbols::pixmap(model.icon, symbol, tint, devicePixelRatioF()));
    painter.restore();
}

void TimelineRow::mouseReleaseEvent(QMouseEvent* event) {
    // The release counts only inside the row, so dragging out before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_viewModel) {
        m_viewModel->toggleHighlight();
    }
    Themed<QWidget>::mouseReleaseEvent(event);
}

} // namespace PeloxComponents::Kit

#include "moc_TimelineRow.cpp"
