/*
 * Scrolls a run of views and sections along one axis and can keep section headers and footers in
 * sight while their section is visible. Views and section boxes go into one box layout that ends
 * in a stretch, and applyTheme() gives that layout and the sections' own layouts the same gap.
 * Scrolling, and geometry events seen by the event filter, lead to repin(), which moves the
 * headers and footers using the two pinned offset functions. The vertical and horizontal stacks
 * differ in the choices they pass to the shared base.
 */
#include "PeloxComponents/Kit/Themed/Containers/ThemedLazyStacks.h"

#include "PeloxComponents/Kit/Base/KitBase.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

// A custom value is returned as given, without consulting the theme, and may be negative; callers
// that need a real gap clamp it. The named kinds are looked up as theme steps, for example compact
// as the small step.
double themedLazySpacingValue(const ThemedLazySpacing& spacing, const ResolvedTheme& theme) {
    switch (spacing.kind) {
    case ThemedLazySpacing::Kind::custom:
        return spacing.value;
    case ThemedLazySpacing::Kind::none:
        return spacingStepValue(SpacingStep::none, theme);
    case ThemedLazySpacing::Kind::compact:
        return spacingStepValue(SpacingStep::small, theme);
    case ThemedLazySpacing::Kind::comfortable:
        return spacingStepValue(SpacingStep::medium, theme);
    case ThemedLazySpacing::Kind::spacious:
        return spacingStepValue(SpacingStep::large, theme);
    }
    return 0;
}

// Positions are in content coordinates. For a section from 100 to 500 with a header of 40, a
// visible start of 0 gives 100, 300 gives 300, and 480 gives 460, where the section's end pushes
// the header out. If the header is longer than the section, `last` becomes the section start,
// which keeps the clamp bounds in order.
double pinnedHeaderOffset(double sectionStart, double sectionEnd, double headerLength, double visibleStart) {
    const double last = std::max(sectionStart, sectionEnd - headerLength);
    return std::clamp(visibleStart, sectionStart, last);
}

// Mirrors the header at the other end. For a section from 100 to 500 with a footer of 30, a
// visible end of 300 gives 270, 600 gives the natural place 470, and 110 gives 100, because the
// footer may not rise above the section start.
double pinnedFooterOffset(double sectionStart, double sectionEnd, double footerLength, double visibleEnd) {
    const double natural = std::max(sectionStart, sectionEnd - footerLength);
    return std::clamp(visibleEnd - footerLength, sectionStart, natural);
}

namespace {

// Serves both stack themes, which share field names but no base type. Footer pinning is off in
// whatever it builds, so a caller who wants it must set the field on the theme.
template <typename StackTheme>
StackTheme lazyStackPreset(Qt::Alignment alignment, ThemedLazySpacing spacing, bool pinHeaders) {
    StackTheme theme;
    theme.alignment = alignment;
    theme.spacing = spacing;
    theme.pinHeaders = pinHeaders;
    theme.pinFooters = false;
    return theme;
}

} // namespace

// The vertical presets vary the horizontal alignment, the spacing step or header pinning, one at a
// time from this default.
ThemedLazyVStackTheme ThemedLazyVStackTheme::default_() {
    return preset<ThemedLazyVStackTheme>(
        [] { return lazyStackPreset<ThemedLazyVStackTheme>(Qt::AlignHCenter, Spacing::comfortable(), false); });
}
ThemedLazyVStackTheme ThemedLazyVStackTheme::leadingAligned() {
    return preset<ThemedLazyVStackTheme>(
        [] { return lazyStackPreset<ThemedLazyVStackTheme>(Qt::AlignLeft, Spacing::comfortable(), false); });
}
ThemedLazyVStackTheme ThemedLazyVStackTheme::trailingAligned() {
    return preset<ThemedLazyVStackTheme>(
        [] { return lazyStackPreset<ThemedLazyVStackTheme>(Qt::AlignRight, Spacing::comfortable(), false); });
}
ThemedLazyVStackTheme ThemedLazyVStackTheme::compact() {
    return preset<ThemedLazyVStackTheme>(
        [] { return lazyStackPreset<ThemedLazyVStackTheme>(Qt::AlignHCenter, Spacing::compact(), false); });
}
ThemedLazyVStackTheme ThemedLazyVStackTheme::spacious() {
    return preset<ThemedLazyVStackTheme>(
        [] { return lazyStackPreset<ThemedLazyVStackTheme>(Qt::AlignHCenter, Spacing::spacious(), false); });
}
ThemedLazyVStackTheme ThemedLazyVStackTheme::pinnedHeaders() {
    return preset<ThemedLazyVStackTheme>(
        [] { return lazyStackPreset<ThemedLazyVStackTheme>(Qt::AlignHCenter, Spacing::comfortable(), true); });
}

// The horizontal presets follow the same pattern, with vertical alignments because the cross axis
// is the height.
ThemedLazyHStackTheme ThemedLazyHStackTheme::default_() {
    return preset<ThemedLazyHStackTheme>(
        [] { return lazyStackPreset<ThemedLazyHStackTheme>(Qt::AlignVCenter, Spacing::comfortable(), false); });
}
ThemedLazyHStackTheme ThemedLazyHStackTheme::topAligned() {
    return preset<ThemedLazyHStackTheme>(
        [] { return lazyStackPreset<ThemedLazyHStackTheme>(Qt::AlignTop, Spacing::comfortable(), false); });
}
ThemedLazyHStackTheme ThemedLazyHStackTheme::bottomAligned() {
    return preset<ThemedLazyHStackTheme>(
        [] { return lazyStackPreset<ThemedLazyHStackTheme>(Qt::AlignBottom, Spacing::comfortable(), false); });
}
ThemedLazyHStackTheme ThemedLazyHStackTheme::compact() {
    return preset<ThemedLazyHStackTheme>(
        [] { return lazyStackPreset<ThemedLazyHStackTheme>(Qt::AlignVCenter, Spacing::compact(), false); });
}
ThemedLazyHStackTheme ThemedLazyHStackTheme::spacious() {
    return preset<ThemedLazyHStackTheme>(
        [] { return lazyStackPreset<ThemedLazyHStackTheme>(Qt::AlignVCenter, Spacing::spacious(), false); });
}
ThemedLazyHStackTheme ThemedLazyHStackTheme::pinnedHeaders() {
    return preset<ThemedLazyHStackTheme>(
        [] { return lazyStackPreset<ThemedLazyHStackTheme>(Qt::AlignVCenter, Spacing::comfortable(), true); });
}

ThemedLazyStack::ThemedLazyStack(ThemedViewModel* viewModel, Choices choices, QWidget* parent)
    : Themed<QScrollArea>(parent), m_viewModel(viewModel), m_choices(choices), m_content(new QWidget) {
    setObjectName(QStringLiteral("themedLazyStack"));
    setFrameShape(QFrame::NoFrame);
    // Lets the content widget follow the viewport's size, so views get the cross-axis length
    // without a scroll bar in that direction.
    setWidgetResizable(true);
    const bool vertical = choices.orientation == Qt::Vertical;
    setHorizontalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_content->setObjectName(QStringLiteral("themedLazyStack.content"));
    m_content->setAutoFillBackground(false);
    m_run = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, m_content);
    m_run->setContentsMargins(0, 0, 0, 0);
    // The trailing stretch takes up spare length and keeps the views packed at the start.
    // addView() and addSection() rely on it being the last item.
    m_run->addStretch(1);
    // QScrollArea expects the content's layout to exist before setWidget(), so the run is built
    // first. The scroll area then owns the content.
    setWidget(m_content);
    viewport()->setAutoFillBackground(false);
    QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &ThemedLazyStack::repin);
    // Together with the scroll bar connection this covers both causes of a stale pin: scrolling
    // and a change of layout.
    m_content->installEventFilter(this);
    applyTheme();
}

// Inserting at count() - 1 puts the view before the trailing stretch. A plain view belongs to no
// section, so repin() does not touch it.
void ThemedLazyStack::addView(QWidget* view) {
    m_run->insertWidget(m_run->count() - 1, view, 0, m_choices.alignment);
}

// Header and footer may be null, and the section then simply lacks that piece. The box runs in the
// same direction as the stack and is inserted without an alignment, so it fills the cross axis
// while the pieces inside are aligned.
void ThemedLazyStack::addSection(QWidget* header, const QList<QWidget*>& views, QWidget* footer) {
    auto* box = new QWidget(m_content);
    box->setObjectName(QStringLiteral("themedLazyStack.section"));
    auto* column = new QBoxLayout(m_run->direction(), box);
    column->setContentsMargins(0, 0, 0, 0);
    if (header) {
        column->addWidget(header, 0, m_choices.alignment);
    }
    for (QWidget* view : views) {
        column->addWidget(view, 0, m_choices.alignment);
    }
    if (footer) {
        column->addWidget(footer, 0, m_choices.alignment);
    }
    m_run->insertWidget(m_run->count() - 1, box);
    // The two lists serve different passes: applyTheme() goes through the layouts to set gaps, and
    // repin() goes through the sections.
    m_sectionLayouts.append(column);
    m_sections.append({box, header, footer});
    // Resizing or moving the box changes the range its header and footer may travel in.
    box->installEventFilter(this);
    // The new column still has its default spacing until this call.
    applyTheme();
}

double ThemedLazyStack::resolvedSpacing() const { return themedLazySpacingValue(m_choices.spacing, theme()); }

void ThemedLazyStack::themeDidChange() {
    applyTheme();
    Themed<QScrollArea>::themeDidChange();
}

// The gap is rounded to whole pixels, as QBoxLayout takes an int: 12.5 becomes 13.
void ThemedLazyStack::applyTheme() {
    // A layout cannot overlap its views: a negative custom gap draws as none.
    const int gap = static_cast<int>(std::lround(std::max(0.0, resolvedSpacing())));
    m_run->setSpacing(gap);
    for (QBoxLayout* column : m_sectionLayouts) {
        column->setSpacing(gap);
    }
}

// A layout pass puts headers and footers back at their natural places, so the pins must be applied
// again afterwards. The event is then passed on to the base class and not consumed here.
bool ThemedLazyStack::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::LayoutRequest) {
        repin();
    }
    return Themed<QScrollArea>::eventFilter(watched, event);
}

// Recomputes the offsets from the current scroll position instead of adjusting the old ones, so
// repeated calls settle on the same result. m_repinning makes a nested call return at once, should
// moving a piece trigger another one.
void ThemedLazyStack::repin() {
    if (m_repinning || (!m_choices.pinHeaders && !m_choices.pinFooters)) {
        return;
    }
    m_repinning = true;
    const bool vertical = m_choices.orientation == Qt::Vertical;
    const QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    // The bar's value is the content coordinate at the viewport's leading edge, the same system
    // the section boxes' geometry uses.
    const double visibleStart = bar->value();
    const double visibleEnd = visibleStart + (vertical ? viewport()->height() : viewport()->width());
    for (const Section& section : std::as_const(m_sections)) {
        if (!section.box) {
            continue;
        }
        const QRect frame = section.box->geometry();
        const double start = vertical ? frame.top() : frame.left();
        // QRect's bottom() and right() name the last pixel inside, so 1 is added to get the end of
        // the section.
        const double end = vertical ? frame.bottom() + 1 : frame.right() + 1;
        const auto place = [&](QWidget* piece, double offset) {
            // The piece's own cross-axis place stays what the layout gave it.
            const QPoint at = piece->pos();
            // The piece is a child of the box, so the content offset is made relative to it: a
            // section starting at 200 with an offset of 260 puts the header at 60 inside the box.
            const int local = static_cast<int>(std::lround(offset - start));
            piece->move(vertical ? QPoint(at.x(), local) : QPoint(local, at.y()));
            // A pinned piece overlaps the section's views and would otherwise be drawn beneath
            // those added after it.
            piece->raise();
        };
        if (m_choices.pinHeaders && section.header) {
            const double length = vertical ? section.header->height() : section.header->width();
            place(section.header, pinnedHeaderOffset(start, end, length, visibleStart));
        }
        if (m_choices.pinFooters && section.footer) {
            const double length = vertical ? section.footer->height() : section.footer->width();
            place(section.footer, pinnedFooterOffset(start, end, length, visibleEnd));
        }
    }
    m_repinning = false;
}

// Passes the theme's fields on as the base's choices. The object name set here replaces the
// generic one from the base constructor.
ThemedLazyVStack::ThemedLazyVStack(ThemedLazyVStackViewModel* viewModel, ThemedLazyVStackTheme stackTheme,
                                   QWidget* parent)
    : ThemedLazyStack(viewModel,
                      {Qt::Vertical, stackTheme.alignment, stackTheme.spacing, stackTheme.pinHeaders,
                       stackTheme.pinFooters},
                      parent) {
    setObjectName(QStringLiteral("themedLazyVStack"));
}

// Creates its own view model and calls adoptViewModel() once the delegated constructor has
// finished; a view model passed in by the caller does not get that call.
ThemedLazyVStack::ThemedLazyVStack(ThemedLazyVStackTheme stackTheme, QWidget* parent)
    : ThemedLazyVStack(new ThemedLazyVStackViewModel(), stackTheme, parent) {
    adoptViewModel();
}

// Differs from the vertical stack in orientation and name alone; layout, scrolling and pinning
// follow from the orientation in the base class.
ThemedLazyHStack::ThemedLazyHStack(ThemedLazyHStackViewModel* viewModel, ThemedLazyHStackTheme stackTheme,
                                   QWidget* parent)
    : ThemedLazyStack(viewModel,
                      {Qt::Horizontal, stackTheme.alignment, stackTheme.spacing, stackTheme.pinHeaders,
                       stackTheme.pinFooters},
                      parent) {
    setObjectName(QStringLiteral("themedLazyHStack"));
}

// Creates and adopts its own view model in the same way as the vertical stack.
ThemedLazyHStack::ThemedLazyHStack(ThemedLazyHStackTheme stackTheme, QWidget* parent)
    : ThemedLazyHStack(new ThemedLazyHStackViewModel(), stackTheme, parent) {
    adoptViewModel();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedLazyStacks.cpp"
