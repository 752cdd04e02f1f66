/*
 * Reduces a theme, a model and a disabled flag to one value, the look, then applies it to a title
 * label, the caller's content and a painted background. The view model's changed signal and theme
 * changes both lead to apply(), which computes the look afresh and asks for a repaint. Painting
 * computes the look again, so no stored copy can go stale. The layout and title label must exist
 * before the first apply(), which uses them without a null check.
 */
#include "PeloxComponents/Kit/Navigation/Sidebar.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Navigation/SpreadShadow.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// The base of all three presets: glass() changes only the material and compact() only the width,
// so an edit here reaches each of them. fromTheme() does not use it and sets its own 280 width.
SidebarTheme sidebarPresetBase() {
    SidebarTheme theme;
    theme.width = 280;
    theme.padding = EdgeInsets::all(16);
    theme.spacing = 12;
    theme.backgroundColor = ThemeColor::clear();
    theme.foregroundColor = SystemColors::label();
    theme.borderColor = ThemeColor::clear();
    theme.titleFont = ThemeFont::preferred(TextStyle::headline, FontWeight::semibold);
    theme.shadowColor = ThemeColor::black().opacity(0.1);
    theme.shadowRadius = 0;
    theme.shadowOffset = {0, 0};
    theme.animation = ThemeAnimation::easeInOut(0.2);
    theme.pressScale = 1.0;
    theme.usesGlassEffect = false;
    return theme;
}

} // namespace

SidebarTheme SidebarTheme::fromTheme(const Theme& theme) {
    const auto layout = theme.layout();
    SidebarTheme derived;
    derived.width = 280;
    derived.padding = EdgeInsets::all(layout->spacingMedium());
    // Title, content and padding share the theme's medium spacing here, while the presets use 12
    // between items and 16 around them.
    derived.spacing = layout->spacingMedium();
    derived.backgroundColor = ThemeColor::clear();
    derived.foregroundColor = theme.colors()->primaryText();
    derived.borderColor = ThemeColor::clear();
    derived.titleFont = theme.typography()->headline();
    // Only the colour of the small shadow: the column's shadow never spreads.
    derived.shadowColor = theme.shadows()->small().color;
    // With radius 0 and a null offset, kitSpreadShadowColor() returns clear, so the colour set
    // above stays undrawn until one of the two is non-zero.
    derived.shadowRadius = 0;
    derived.shadowOffset = {0, 0};
    derived.animation = theme.animations()->fast();
    derived.pressScale = 1.0;
    derived.usesGlassEffect = theme.usesGlassEffect();
    return derived;
}

SidebarTheme SidebarTheme::default_() {
    return preset<SidebarTheme>([] { return sidebarPresetBase(); });
}

SidebarTheme SidebarTheme::glass() {
    return preset<SidebarTheme>([] {
        SidebarTheme theme = sidebarPresetBase();
        theme.usesGlassEffect = true;
        return theme;
    });
}

SidebarTheme SidebarTheme::compact() {
    return preset<SidebarTheme>([] {
        SidebarTheme theme = sidebarPresetBase();
        theme.width = 220;
        return theme;
    });
}

SidebarViewModel::SidebarViewModel(SidebarModel model, bool isDisabled, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_isDisabled(isDisabled) {}

SidebarViewModel* SidebarViewModel::withTitle(const QString& title, QObject* parent) {
    return new SidebarViewModel({title, std::nullopt}, false, parent);
}

SidebarViewModel* SidebarViewModel::default_() {
    // Built on the first call and without a parent, so callers must not delete it. Disabling it
    // disables each sidebar that shows it.
    static SidebarViewModel* const shared = new SidebarViewModel(SidebarModel::default_());
    return shared;
}

// Depends on its arguments alone. Colours stay theme colours here; the widget resolves them for
// light or dark when it applies or paints them.
SidebarLook sidebarLook(const SidebarTheme& theme, const SidebarModel& model, bool isDisabled) {
    SidebarLook look;
    look.title = model.title;
    look.titleFont = theme.titleFont;
    look.foreground = theme.foregroundColor;
    look.padding = theme.padding;
    look.spacing = theme.spacing;
    look.width = theme.width;
    // Glass ignores the theme's background, border and shadow: a glass theme with a red border
    // colour still gets no border.
    if (theme.usesGlassEffect) {
        look.background = {true, false, GlassShape::rect(0), ThemeColor::clear(), std::nullopt, ThemeColor::clear(), 0,
                           QSizeF()};
    } else {
        // Only a colour equal to clear draws no border; any other draws one point.
        const std::optional<ThemeColor> border =
            theme.borderColor == ThemeColor::clear() ? std::nullopt : std::optional(theme.borderColor);
        look.background = {false,
                           false,
                           GlassShape::rect(0),
                           theme.backgroundColor,
                           border,
                           kitSpreadShadowColor(theme.shadowColor, theme.shadowRadius, theme.shadowOffset),
                           theme.shadowRadius,
                           theme.shadowOffset};
    }
    look.opacity = isDisabled ? 0.6 : 1.0;
    return look;
}

Sidebar::Sidebar(SidebarViewModel* viewModel, QWidget* content, std::optional<SidebarTheme> theme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)), m_content(content) {
    // Read once, which is enough because the view model's SidebarModel is const.
    const std::optional<QString> identifier = viewModel ? viewModel->model().accessibilityIdentifier : std::nullopt;
    setObjectName(identifier.value_or(QStringLiteral("sidebar")));
    m_column = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("sidebar.title"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_column->addWidget(m_title);
    if (m_content) {
        // The sidebar becomes the content's parent and deletes it along with itself. The content
        // must not be deleted earlier, since m_content is a plain pointer that apply() uses.
        m_content->setParent(this);
        m_column->addWidget(m_content);
    }
    // The only item with a stretch factor: it takes the spare height and keeps title and content
    // at the top.
    m_column->addStretch(1);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    if (m_viewModel) {
        connect(m_viewModel, &KitViewModel::changed, this, [this] { apply(); });
    }
    apply();
}

SidebarTheme Sidebar::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

// m_viewModel turns null when its object is deleted; the look then has no title and counts as
// enabled.
SidebarLook Sidebar::look() const {
    return sidebarLook(effective(), m_viewModel ? m_viewModel->model() : SidebarModel{},
                       m_viewModel && m_viewModel->isDisabled());
}

void Sidebar::themeDidChange() {
    apply();
    Themed<QWidget>::themeDidChange();
}

void Sidebar::apply() {
    const SidebarLook shown = look();
    const ColorScheme scheme = theme().colorScheme();
    // Rounds to the nearest pixel, where a bare cast would cut 219.6 down to 219.
    setFixedWidth(static_cast<int>(std::lround(shown.width)));
    m_column->setContentsMargins(
        static_cast<int>(std::lround(shown.padding.leading)), static_cast<int>(std::lround(shown.padding.top)),
        static_cast<int>(std::lround(shown.padding.trailing)), static_cast<int>(std::lround(shown.padding.bottom)));
    m_column->setSpacing(static_cast<int>(std::lround(shown.spacing)));
    const QColor ink = shown.foreground.resolved(scheme);
    // A hidden label takes no room in the layout, so untitled content starts right at the top
    // padding. A title that is present but empty keeps the label visible.
    m_title->setVisible(shown.title.has_value());
    m_title->setText(shown.title.value_or(QString()));
    m_title->setFont(shown.titleFont.toQFont());
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, ink);
    m_title->setPalette(titlePalette);
    if (m_content) {
        // Starts from the content's current palette so its other roles survive. Both roles are set
        // because Qt's labels draw with WindowText and its text inputs with Text.
        QPalette palette = m_content->palette();
        palette.setColor(QPalette::WindowText, ink);
        palette.setColor(QPalette::Text, ink);
        m_content->setPalette(palette);
    }
    // The effect covers the column and its children together. Repeated calls while disabled reuse
    // the same effect and only set its opacity.
    if (shown.opacity < 1.0) {
        auto* dimming = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
        if (!dimming) {
            dimming = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(dimming);
        }
        dimming->setOpacity(shown.opacity);
    } else if (graphicsEffect()) {
        // Qt deletes the installed effect here, whoever set it, so an enabled sidebar cannot carry
        // a graphics effect of the caller's.
        setGraphicsEffect(nullptr);
    }
    update();
}

void Sidebar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = theme().colorScheme();
    // The border's line is centred on the outline: keep it inside the column.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // In a column 280 wide the frame runs from 0.5 to 279.5, so a one-point line covers 0 to 1 and
    // 279 to 280 and is not cut off at the edges.
    const GlassBackground background = look().background.resolved(scheme);
    background.paintBehind(painter, frame, scheme);
    background.paintOver(painter, frame);
}

} // namespace PeloxComponents::Kit

#include "moc_Sidebar.cpp"
