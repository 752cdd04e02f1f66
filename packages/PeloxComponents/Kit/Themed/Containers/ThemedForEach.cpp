/*
 * Lays out a replaceable run of widgets and optionally puts each on a painted surface of its own.
 * The templated subclass creates the element views and hands them to replaceViews(), which drops
 * the previous ones, wraps the new ones in cells if the theme asks for it and adds them to the box
 * layout. Cells read the run's theme through a pointer and work out their look when asked, so a
 * theme change has to refresh just the margins and the gap.
 */
#include "PeloxComponents/Kit/Themed/Containers/ThemedForEach.h"

#include "PeloxComponents/Kit/Base/KitBase.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

using ForEachPadding = ThemedForEachTheme::ContainerPadding;

// Every preset carries medium padding, but it has no effect where wrap is false, because the look
// then returns before reading it.
ThemedForEachTheme forEachPreset(bool wrap, bool background) { return {wrap, ForEachPadding::medium, background}; }

SpacingStep forEachPaddingStep(ForEachPadding padding) {
    switch (padding) {
    case ForEachPadding::none:
        return SpacingStep::none;
    case ForEachPadding::small:
        return SpacingStep::small;
    case ForEachPadding::medium:
        return SpacingStep::medium;
    case ForEachPadding::large:
        return SpacingStep::large;
    }
    // Reached by a value outside the enumeration; it falls back to the step the presets use.
    return SpacingStep::medium;
}

} // namespace

ThemedForEachTheme ThemedForEachTheme::default_() {
    return preset<ThemedForEachTheme>([] { return forEachPreset(false, false); });
}
ThemedForEachTheme ThemedForEachTheme::plain() {
    return preset<ThemedForEachTheme>([] { return forEachPreset(false, false); });
}
// Has the same values as contained().
ThemedForEachTheme ThemedForEachTheme::card() {
    return preset<ThemedForEachTheme>([] { return forEachPreset(true, true); });
}
ThemedForEachTheme ThemedForEachTheme::padded() {
    return preset<ThemedForEachTheme>([] { return forEachPreset(true, false); });
}
ThemedForEachTheme ThemedForEachTheme::contained() {
    return preset<ThemedForEachTheme>([] { return forEachPreset(true, true); });
}

ThemedForEachContainerLook themedForEachContainerLook(const ThemedForEachTheme& forEachTheme, const ResolvedTheme& theme) {
    ThemedForEachContainerLook look;
    // Without wrapping, the look keeps its defaults: not wrapped, no inset and an untouched
    // background.
    if (!forEachTheme.wrapInContainer) {
        return look;
    }
    look.wrapped = true;
    look.inset = spacingStepValue(forEachPaddingStep(forEachTheme.containerPadding), theme);
    look.background.usesGlassEffect = theme.theme().usesGlassEffect();
    look.background.isInteractive = false;
    look.background.shape = GlassShape::rect(forEachTheme.containerBackground ? theme.corners().medium() : 0);
    look.background.backgroundColor =
        forEachTheme.containerBackground ? theme.color(ColorRole::secondaryBackground) : QColor(Qt::transparent);
    look.background.borderColor = std::nullopt;
    look.background.shadowColor = Qt::transparent;
    look.background.shadowRadius = 0;
    look.background.shadowOffset = QSizeF();
    return look;
}

// The layout reparents the content into the cell, so deleting the cell deletes the element's view
// too. The theme is not copied and must outlive the cell; replaceViews() passes the run's own
// member.
ThemedForEachCell::ThemedForEachCell(const ThemedForEachTheme* forEachTheme, QWidget* content, QWidget* parent)
    : Themed<QWidget>(parent), m_forEachTheme(forEachTheme) {
    setObjectName(QStringLiteral("themedForEach.container"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(content);
    // Sets the initial inset, as the new layout would otherwise keep the style's default margins.
    themeDidChange();
}

void ThemedForEachCell::themeDidChange() {
    const int inset = static_cast<int>(std::lround(look().inset));
    layout()->setContentsMargins(inset, inset, inset, inset);
    Themed<QWidget>::themeDidChange();
}

void ThemedForEachCell::paintEvent(QPaintEvent*) {
    const ThemedForEachContainerLook shown = look();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect());
    shown.background.paintBehind(painter, frame, theme().colorScheme());
    shown.background.paintOver(painter, frame);
}

// Giving the box layout this widget as its parent installs it. The run starts empty, and the
// subclass fills it from its own constructor.
ThemedForEachRun::ThemedForEachRun(ThemedForEachTheme forEachTheme, Qt::Orientation orientation, SpacingStep gap,
                                   QWidget* parent)
    : Themed<QWidget>(parent), m_forEachTheme(forEachTheme), m_gap(gap),
      m_run(new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this)) {
    setObjectName(QStringLiteral("themedForEach"));
    m_run->setContentsMargins(0, 0, 0, 0);
    applyGap();
}

void ThemedForEachRun::themeDidChange() {
    applyGap();
    Themed<QWidget>::themeDidChange();
}

void ThemedForEachRun::applyGap() { m_run->setSpacing(static_cast<int>(std::lround(spacingStepValue(m_gap, theme())))); }

// Takes over the views and deletes the old ones at once. The new ones must be non-null and freshly
// made: a widget kept from the previous run would already be destroyed when it is added again.
void ThemedForEachRun::replaceViews(const std::vector<QWidget*>& views) {
    for (const QPointer<QWidget>& old : m_views) {
        // A view destroyed elsewhere reads as null here, and deleting null does nothing.
        delete old.data();
    }
    m_views.clear();
    for (QWidget* view : views) {
        QWidget* shown = m_forEachTheme.wrapInContainer ? new ThemedForEachCell(&m_forEachTheme, view, this) : view;
        m_run->addWidget(shown);
        // Stores the outermost widget, the cell when there is one, so the next replacement removes
        // surface and content together.
        m_views.emplace_back(shown);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedForEach.cpp"
