/*
 * Turns a theme and a model into a plain ContainerLook value, then lays out and paints a widget
 * from it. apply() pushes that look into margins, label text, fonts, palettes and the opacity
 * effect, while paintEvent() works the look out again and draws just the background. The two share
 * m_shadowMargin, which apply() sets so that the layout and the painted frame leave the same room
 * for the shadow. apply() runs at the end of construction, whenever the view model signals a
 * change and on a theme change.
 */
#include "PeloxComponents/Kit/Containers/Container.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// The platform's hierarchical secondary style: the foreground, subdued.
constexpr double containerSecondaryOpacity = 0.6;

// Leaves shadowRadius and shadowOffset at the struct's own defaults, 4 and (0, 2), so a preset
// that wants another shadow has to set both itself.
ContainerTheme containerPresetBase() {
    ContainerTheme theme;
    theme.cornerRadius = 16;
    theme.padding = EdgeInsets::all(16);
    theme.spacing = 8;
    theme.backgroundColor = ThemeColor::clear();
    theme.foregroundColor = SystemColors::label();
    theme.borderColor = ThemeColor::clear();
    theme.titleFont = ThemeFont::preferred(TextStyle::headline, FontWeight::semibold);
    theme.subtitleFont = ThemeFont::preferred(TextStyle::subheadline);
    theme.shadowColor = ThemeColor::black().opacity(0.1);
    theme.animation = ThemeAnimation::easeInOut(0.2);
    theme.pressScale = 1.0;
    theme.usesGlassEffect = false;
    return theme;
}

} // namespace

ContainerTheme ContainerTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto typography = theme.typography();
    const ThemeShadow shadow = theme.shadows()->small();
    ContainerTheme derived;
    derived.cornerRadius = theme.corners()->large();
    derived.padding = EdgeInsets::all(theme.layout()->spacingMedium());
    derived.spacing = theme.layout()->spacingSmall();
    derived.backgroundColor = colors->secondaryBackground();
    derived.foregroundColor = colors->primaryText();
    derived.borderColor = colors->tertiaryBackground();
    derived.titleFont = typography->headline();
    derived.subtitleFont = typography->subheadline();
    derived.shadowColor = shadow.color;
    derived.shadowRadius = shadow.radius;
    // The theme keeps its shadow offset as a point and the container as a size: x becomes the
    // width, y the height.
    derived.shadowOffset = QSizeF(shadow.offset.x(), shadow.offset.y());
    derived.animation = theme.animations()->fast();
    derived.pressScale = 1.0;
    derived.usesGlassEffect = theme.usesGlassEffect();
    return derived;
}

ContainerTheme ContainerTheme::default_() {
    return preset<ContainerTheme>([] {
        ContainerTheme theme = containerPresetBase();
        theme.shadowRadius = 4;
        theme.shadowOffset = {0, 2};
        return theme;
    });
}

ContainerTheme ContainerTheme::tinted() {
    return preset<ContainerTheme>([] {
        ContainerTheme theme = containerPresetBase();
        theme.backgroundColor = SystemColors::blue().opacity(0.05);
        theme.shadowRadius = 8;
        theme.shadowOffset = {0, 4};
        return theme;
    });
}

ContainerTheme ContainerTheme::flat() {
    return preset<ContainerTheme>([] {
        ContainerTheme theme = containerPresetBase();
        theme.shadowRadius = 0;
        theme.shadowOffset = {0, 0};
        return theme;
    });
}

// Differs from flat() only in the offset: with a radius of 0 there is no blur, and the shadow is
// the shape itself moved 2 down.
ContainerTheme ContainerTheme::hardShadow() {
    return preset<ContainerTheme>([] {
        ContainerTheme theme = containerPresetBase();
        theme.shadowRadius = 0;
        theme.shadowOffset = {0, 2};
        return theme;
    });
}

ContainerViewModel::ContainerViewModel(ContainerModel model, bool isDisabled, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_isDisabled(isDisabled) {}

// The result is newly allocated: a parent deletes it with its other children, and without one the
// caller has to.
ContainerViewModel* ContainerViewModel::withTitle(const QString& title, QObject* parent) {
    return new ContainerViewModel({title, std::nullopt, std::nullopt}, false, parent);
}

ContainerViewModel* ContainerViewModel::withTitle(const QString& title, const QString& subtitle, QObject* parent) {
    return new ContainerViewModel({title, subtitle, std::nullopt}, false, parent);
}

ContainerLook containerLook(const ContainerTheme& theme, const ContainerModel& model, bool isDisabled) {
    ContainerLook look;
    // Presence counts, not length: a title set to an empty string still shows the header.
    look.showsHeader = model.title.has_value() || model.subtitle.has_value();
    look.title = model.title;
    look.titleFont = theme.titleFont;
    // Overrides whatever weight the theme's title font carries; its other font settings are kept.
    look.titleFont.weight = FontWeight::semibold;
    look.subtitle = model.subtitle;
    look.subtitleFont = theme.subtitleFont;
    // ContainerTheme has no subtitle colour of its own, so changing the foreground changes the
    // subtitle too.
    look.subtitleColor = theme.foregroundColor.opacity(containerSecondaryOpacity);
    look.foreground = theme.foregroundColor;
    look.padding = theme.padding;
    look.spacing = look.showsHeader ? theme.spacing : 0;
    // Filled by position, so the values have to stay in the order in which KitBackground takes
    // them.
    look.background = {theme.usesGlassEffect, false, GlassShape::rect(theme.cornerRadius), theme.backgroundColor,
                       theme.borderColor, theme.shadowColor, theme.shadowRadius, theme.shadowOffset};
    look.opacity = isDisabled ? 0.6 : 1.0;
    return look;
}

// The view model is not reparented, so its lifetime stays with its creator. It is held in a
// QPointer, which turns null when the view model is deleted; look() then falls back to an empty
// model.
Container::Container(ContainerViewModel* viewModel, QWidget* content, std::optional<ContainerTheme> theme,
                     QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)), m_content(content) {
    setObjectName(QStringLiteral("container"));
    m_column = new QVBoxLayout(this);
    auto* header = new QVBoxLayout;
    // The gap between title and subtitle is fixed here; the theme's spacing goes to the outer
    // column alone.
    header->setSpacing(4);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("container.title"));
    // Shows markup in a title literally; by default QLabel would detect it and render it as rich
    // text.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_subtitle = new QLabel(this);
    m_subtitle->setObjectName(QStringLiteral("container.subtitle"));
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setWordWrap(true);
    header->addWidget(m_title);
    header->addWidget(m_subtitle);
    m_column->addLayout(header);
    if (m_content) {
        m_content->setParent(this);
        m_column->addWidget(m_content);
    }
    if (m_viewModel) {
        // With this as the context object, Qt drops the connection when the container is
        // destroyed, so the lambda cannot run on a dead widget.
        connect(m_viewModel, &KitViewModel::changed, this, [this] { apply(); });
    }
    // Has to come last: apply() uses the column and both labels without checking them.
    apply();
}

ContainerTheme Container::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

// Without a view model this is the look of an enabled container with no header.
ContainerLook Container::look() const {
    return containerLook(effective(), m_viewModel ? m_viewModel->model() : ContainerModel{},
                         m_viewModel && m_viewModel->isDisabled());
}

// Margins, fonts and palettes are stored in the layout and the child widgets, so a repaint alone
// would leave them on the old theme.
void Container::themeDidChange() {
    apply();
    Themed<QWidget>::themeDidChange();
}

void Container::apply() {
    const ContainerLook shown = look();
    const ColorScheme scheme = theme().colorScheme();
    const KitBackground& background = shown.background;
    // Blur reaches the radius beyond the shape and the offset moves it further, so the larger
    // offset axis is added and the sum is used on all four sides. In the clipped case a radius of
    // 4 with offset (0, 2) gives 6, and a radius of 8 with (0, 4) gives 12. The other cases get no
    // margin.
    m_shadowMargin = background.resolved(scheme).paintCase() == GlassBackground::Case::clipped
                         ? std::ceil(background.shadowRadius + std::max(std::abs(background.shadowOffset.width()),
                                                                        std::abs(background.shadowOffset.height())))
                         : 0;
    const int margin = static_cast<int>(m_shadowMargin);
    const EdgeInsets& padding = shown.padding;
    // Padding starts inside the shadow margin: with a margin of 6 and a padding of 16, the content
    // begins 22 from the widget's edge. Leading always goes to the left and trailing to the right.
    m_column->setContentsMargins(margin + static_cast<int>(std::lround(padding.leading)),
                                 margin + static_cast<int>(std::lround(padding.top)),
                                 margin + static_cast<int>(std::lround(padding.trailing)),
                                 margin + static_cast<int>(std::lround(padding.bottom)));
    m_column->setSpacing(static_cast<int>(std::lround(shown.spacing)));
    // The container's words read on its own fill (the glass material where it
    // has none) over whichever background it lies on.
    const GlassBackground face = background.resolved(scheme);
    // A clipped face lies on its own shadow, which shows through a clear or
    // see-through fill.
    const QColor fill = face.paintCase() == GlassBackground::Case::glass ? glassMaterial(scheme, face.isInteractive)
                        : face.paintCase() == GlassBackground::Case::clipped
                            ? tintOverFill(face.backgroundColor, face.shadowColor)
                            : face.backgroundColor;
    // An absent text hides the label, so it takes no room in the header. The palette is copied and
    // changed in one role, which keeps the others, and the colour passes through readableOnTint
    // together with the fill worked out above.
    const auto paintLabel = [this, scheme, fill](QLabel* label, const std::optional<QString>& text,
                                                 const ThemeFont& font, const ThemeColor& color) {
        label->setVisible(text.has_value());
        label->setText(text.value_or(QString()));
        label->setFont(font.toQFont());
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, readableOnTint(color.resolved(scheme), fill, theme()));
        label->setPalette(palette);
    };
    paintLabel(m_title, shown.title, shown.titleFont, shown.foreground);
    paintLabel(m_subtitle, shown.subtitle, shown.subtitleFont, shown.subtitleColor);
    // Labels draw with WindowText and text editors with Text, so both roles are set. The content
    // gets the plain resolved foreground, without the readableOnTint step the header labels go
    // through.
    if (m_content) {
        QPalette palette = m_content->palette();
        palette.setColor(QPalette::WindowText, shown.foreground.resolved(scheme));
        palette.setColor(QPalette::Text, shown.foreground.resolved(scheme));
        m_content->setPalette(palette);
    }
    // An opacity effect already in place is reused and only given the new value. An effect of
    // another type fails the cast and is replaced, and setGraphicsEffect deletes the old one.
    if (shown.opacity < 1.0) {
        auto* dimming = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
        if (!dimming) {
            dimming = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(dimming);
        }
        dimming->setOpacity(shown.opacity);
    } else if (graphicsEffect()) {
        // Passing null removes and deletes the installed effect, so an enabled container is drawn
        // directly.
        setGraphicsEffect(nullptr);
    }
    // The background is drawn by paintEvent() rather than by a child widget, so it needs its own
    // repaint request.
    update();
}

void Container::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Must use the margin apply() gave the layout: at 200 by 100 with a margin of 6, the box is
    // 188 by 88 at (6, 6).
    const QRectF frame = QRectF(rect()).adjusted(m_shadowMargin, m_shadowMargin, -m_shadowMargin, -m_shadowMargin);
    const GlassBackground background = look().background.resolved(theme().colorScheme());
    background.paintBehind(painter, frame, theme().colorScheme());
    // Qt paints child widgets after their parent's paintEvent(), so even this pass ends up beneath
    // the labels and the content.
    background.paintOver(painter, frame);
}

} // namespace PeloxComponents::Kit

#include "moc_Container.cpp"
