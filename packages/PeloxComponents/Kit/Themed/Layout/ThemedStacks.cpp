/*
 * Turns alignment and spacing choices into Qt layout settings and builds the row, column and
 * layered widgets that use them. A stack's constructor calls the content function once and puts
 * the resulting children in its layout, then connects to the view model and applies the model for
 * the first time. A later change signal runs the same apply step, so the layout can be adjusted
 * without rebuilding the children. Rows and columns also reapply on a theme change, because their
 * gap may depend on the theme. Function-local statics hold the presets and the nine shared
 * depth-stack view models, so these are built on first use.
 */
#include "PeloxComponents/Kit/Themed/Layout/ThemedStacks.h"

#include <QBoxLayout>
#include <QGridLayout>

#include <array>
#include <cmath>
#include <memory>

namespace PeloxComponents::Kit {

// Returns only a vertical flag. In a row this leaves the horizontal direction unset, so a child
// still fills the width of its cell while its height follows the alignment.
Qt::Alignment qtAlignment(VerticalAlignment alignment) {
    switch (alignment) {
    case VerticalAlignment::top:
        return Qt::AlignTop;
    case VerticalAlignment::bottom:
        return Qt::AlignBottom;
    case VerticalAlignment::center:
        break;
    }
    // Centre leaves the switch by break and shares this return with any value outside the enum, so
    // the function has a result on every path.
    return Qt::AlignVCenter;
}

// The horizontal counterpart, used for columns. Leading and trailing are direction-aware in Qt
// layouts: leading is the left side in a left-to-right layout and the right side in a
// right-to-left one.
Qt::Alignment qtAlignment(HorizontalAlignment alignment) {
    switch (alignment) {
    case HorizontalAlignment::leading:
        return Qt::AlignLeading;
    case HorizontalAlignment::trailing:
        return Qt::AlignTrailing;
    case HorizontalAlignment::center:
        break;
    }
    return Qt::AlignHCenter;
}

// Combines one vertical and one horizontal flag, so a layer is placed on both axes and does not
// stretch to fill the cell. For example, bottomLeading gives AlignBottom | AlignLeading.
Qt::Alignment qtAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::topLeading:
        return Qt::AlignTop | Qt::AlignLeading;
    case Alignment::top:
        return Qt::AlignTop | Qt::AlignHCenter;
    case Alignment::topTrailing:
        return Qt::AlignTop | Qt::AlignTrailing;
    case Alignment::leading:
        return Qt::AlignVCenter | Qt::AlignLeading;
    case Alignment::center:
        return Qt::AlignCenter;
    case Alignment::trailing:
        return Qt::AlignVCenter | Qt::AlignTrailing;
    case Alignment::bottomLeading:
        return Qt::AlignBottom | Qt::AlignLeading;
    case Alignment::bottom:
        return Qt::AlignBottom | Qt::AlignHCenter;
    case Alignment::bottomTrailing:
        return Qt::AlignBottom | Qt::AlignTrailing;
    }
    return Qt::AlignCenter;
}

// A custom value is returned as it is, without rounding or a range check, and ignores the theme;
// the named kinds go through the theme's spacing steps. Rounding to whole pixels happens later, in
// ThemedBoxStack::apply.
double resolvedStackSpacing(const StackSpacing& spacing, const ResolvedTheme& theme) {
    switch (spacing.kind) {
    case StackSpacing::Kind::custom:
        return spacing.value;
    case StackSpacing::Kind::none:
        return spacingStepValue(SpacingStep::none, theme);
    case StackSpacing::Kind::compact:
        return spacingStepValue(SpacingStep::small, theme);
    case StackSpacing::Kind::comfortable:
        return spacingStepValue(SpacingStep::medium, theme);
    case StackSpacing::Kind::spacious:
        return spacingStepValue(SpacingStep::large, theme);
    }
    return 0;
}

// Keeps "no choice" distinct from a gap of zero: an absent spacing ends as -1 in
// ThemedBoxStack::apply, while an explicit zero ends as 0.
std::optional<double> resolvedStackSpacing(const std::optional<StackSpacing>& spacing, const ResolvedTheme& theme) {
    if (!spacing) {
        return std::nullopt;
    }
    return resolvedStackSpacing(*spacing, theme);
}

// ---- Models and presets ----

const ThemedHStackModel& ThemedHStackModel::default_() {
    // Built on the first call and kept for the rest of the process, so the returned reference
    // stays valid and does not depend on the initialisation order of other globals.
    static const ThemedHStackModel value{VerticalAlignment::center, StackSpacing::comfortable()};
    return value;
}
ThemedHStackModel ThemedHStackModel::compact(VerticalAlignment alignment) { return {alignment, StackSpacing::compact()}; }
ThemedHStackModel ThemedHStackModel::spacious(VerticalAlignment alignment) { return {alignment, StackSpacing::spacious()}; }
ThemedHStackModel ThemedHStackModel::custom(double spacing, VerticalAlignment alignment) {
    return {alignment, StackSpacing::custom(spacing)};
}

const ThemedVStackModel& ThemedVStackModel::default_() {
    static const ThemedVStackModel value{HorizontalAlignment::center, StackSpacing::comfortable()};
    return value;
}
ThemedVStackModel ThemedVStackModel::compact(HorizontalAlignment alignment) { return {alignment, StackSpacing::compact()}; }
ThemedVStackModel ThemedVStackModel::spacious(HorizontalAlignment alignment) { return {alignment, StackSpacing::spacious()}; }
ThemedVStackModel ThemedVStackModel::custom(double spacing, HorizontalAlignment alignment) {
    return {alignment, StackSpacing::custom(spacing)};
}

// Defines one preset accessor per use, each with its own static value. The braces fill the theme
// struct by position, spacing first and alignment second, which is the reverse of the member order
// in the row and column models.
#define PELOX_STACK_THEME_PRESET(Type, name, spacing, alignment)                                                       \
    const Type& Type::name() {                                                                                         \
        static const Type value{spacing, alignment};                                                                   \
        return value;                                                                                                  \
    }
PELOX_STACK_THEME_PRESET(ThemedHStackTheme, default_, StackSpacing::comfortable(), VerticalAlignment::center)
PELOX_STACK_THEME_PRESET(ThemedHStackTheme, compact, StackSpacing::compact(), VerticalAlignment::center)
PELOX_STACK_THEME_PRESET(ThemedHStackTheme, comfortable, StackSpacing::comfortable(), VerticalAlignment::center)
PELOX_STACK_THEME_PRESET(ThemedHStackTheme, spacious, StackSpacing::spacious(), VerticalAlignment::center)
PELOX_STACK_THEME_PRESET(ThemedHStackTheme, noSpacing, StackSpacing::none(), VerticalAlignment::center)
PELOX_STACK_THEME_PRESET(ThemedHStackTheme, topAligned, StackSpacing::comfortable(), VerticalAlignment::top)
PELOX_STACK_THEME_PRESET(ThemedHStackTheme, bottomAligned, StackSpacing::comfortable(), VerticalAlignment::bottom)
PELOX_STACK_THEME_PRESET(ThemedVStackTheme, default_, StackSpacing::comfortable(), HorizontalAlignment::center)
PELOX_STACK_THEME_PRESET(ThemedVStackTheme, compact, StackSpacing::compact(), HorizontalAlignment::center)
PELOX_STACK_THEME_PRESET(ThemedVStackTheme, comfortable, StackSpacing::comfortable(), HorizontalAlignment::center)
PELOX_STACK_THEME_PRESET(ThemedVStackTheme, spacious, StackSpacing::spacious(), HorizontalAlignment::center)
PELOX_STACK_THEME_PRESET(ThemedVStackTheme, noSpacing, StackSpacing::none(), HorizontalAlignment::center)
PELOX_STACK_THEME_PRESET(ThemedVStackTheme, leadingAligned, StackSpacing::comfortable(), HorizontalAlignment::leading)
PELOX_STACK_THEME_PRESET(ThemedVStackTheme, trailingAligned, StackSpacing::comfortable(), HorizontalAlignment::trailing)
#undef PELOX_STACK_THEME_PRESET

ThemedHStackViewModel* ThemedHStackViewModel::compact(VerticalAlignment alignment, QObject* parent) {
    // The new view model belongs to the given parent; with a null parent the caller has to delete
    // it or give it a parent later. The other factories below work the same way.
    return new ThemedHStackViewModel(ThemedHStackModel::compact(alignment), parent);
}
ThemedHStackViewModel* ThemedHStackViewModel::comfortable(VerticalAlignment alignment, QObject* parent) {
    return new ThemedHStackViewModel({alignment, StackSpacing::comfortable()}, parent);
}
ThemedHStackViewModel* ThemedHStackViewModel::spacious(VerticalAlignment alignment, QObject* parent) {
    return new ThemedHStackViewModel(ThemedHStackModel::spacious(alignment), parent);
}
ThemedVStackViewModel* ThemedVStackViewModel::compact(HorizontalAlignment alignment, QObject* parent) {
    return new ThemedVStackViewModel(ThemedVStackModel::compact(alignment), parent);
}
ThemedVStackViewModel* ThemedVStackViewModel::comfortable(HorizontalAlignment alignment, QObject* parent) {
    return new ThemedVStackViewModel({alignment, StackSpacing::comfortable()}, parent);
}
ThemedVStackViewModel* ThemedVStackViewModel::spacious(HorizontalAlignment alignment, QObject* parent) {
    return new ThemedVStackViewModel(ThemedVStackModel::spacious(alignment), parent);
}

namespace {

// The order must match the declaration order of Alignment, because lookups use the enum value as
// the index. For example, bottomLeading has value 6 and must be element 6 here; a different order
// would return the wrong model.
constexpr std::array<Alignment, 9> allStackAlignments = {
    Alignment::topLeading, Alignment::top,           Alignment::topTrailing, Alignment::leading,       Alignment::center,
    Alignment::trailing,   Alignment::bottomLeading, Alignment::bottom,      Alignment::bottomTrailing};

// Slots start null and are filled by ThemedZStackViewModel::shared(). The array owns the view
// models, so no other code may delete them or give them a parent.
std::array<std::unique_ptr<ThemedZStackViewModel>, 9>& sharedDepthStackModels() {
    static std::array<std::unique_ptr<ThemedZStackViewModel>, 9> instances;
    return instances;
}

} // namespace

const ThemedZStackModel& ThemedZStackModel::default_() { return of(Alignment::center); }
const ThemedZStackModel& ThemedZStackModel::of(Alignment alignment) {
    // The lambda fills all nine entries once, on the first call; later calls only index the array.
    // Callers get a reference to a shared constant, not a fresh object.
    static const std::array<ThemedZStackModel, 9> values = [] {
        std::array<ThemedZStackModel, 9> made;
        for (std::size_t index = 0; index < made.size(); ++index) {
            made[index].alignment = allStackAlignments[index];
        }
        return made;
    }();
    return values[static_cast<std::size_t>(alignment)];
}
const ThemedZStackTheme& ThemedZStackTheme::default_() { return of(Alignment::center); }
const ThemedZStackTheme& ThemedZStackTheme::of(Alignment alignment) {
    static const std::array<ThemedZStackTheme, 9> values = [] {
        std::array<ThemedZStackTheme, 9> made;
        for (std::size_t index = 0; index < made.size(); ++index) {
            made[index].alignment = allStackAlignments[index];
        }
        return made;
    }();
    return values[static_cast<std::size_t>(alignment)];
}

// The argument selects the slot, not the current state: after someone calls setModel on the
// instance, the same call returns that instance with its changed alignment until resetShared()
// runs.
ThemedZStackViewModel& ThemedZStackViewModel::shared(Alignment alignment) {
    auto& slot = sharedDepthStackModels()[static_cast<std::size_t>(alignment)];
    if (!slot) {
        slot = std::make_unique<ThemedZStackViewModel>(ThemedZStackModel::of(alignment));
    }
    return *slot;
}

void ThemedZStackViewModel::resetShared() {
    auto& instances = sharedDepthStackModels();
    for (std::size_t index = 0; index < instances.size(); ++index) {
        // Existing instances are kept and only their model is set back, so pointers and signal
        // connections held by stacks stay valid. Empty slots need nothing, since shared() makes
        // them from the first model anyway.
        if (instances[index]) {
            instances[index]->setModel(ThemedZStackModel::of(allStackAlignments[index]));
        }
    }
}

// ---- Row and column ----

ThemedBoxStack::ThemedBoxStack(bool horizontal, const ThemedStackContent& content, QWidget* parent)
    : Themed<QWidget>(parent),
      m_box(new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this)) {
    // Qt layouts have style-dependent margins by default; zero lets the children reach the edges
    // of the stack.
    m_box->setContentsMargins(0, 0, 0, 0);
    // Calling an empty std::function would throw, so a stack without content simply stays empty.
    // Null children are skipped, and addWidget makes the stack the parent of the others. The model
    // is not applied here because applyModel is still pure virtual during this constructor; the
    // derived constructors call it.
    if (content) {
        for (QWidget* child : content()) {
            if (child) {
                m_box->addWidget(child);
            }
        }
    }
}

void ThemedBoxStack::themeDidChange() {
    // The layout stores a plain number, so a new theme has no effect on the gap until it is
    // resolved again. This happens before the base class handles the change.
    applyModel();
    Themed<QWidget>::themeDidChange();
}

// Reads the gap from the layout, not from the model, so the result is in whole pixels: a custom
// spacing of 12.6 reads back as 13.
int ThemedBoxStack::appliedSpacing() const { return m_box->spacing(); }

void ThemedBoxStack::apply(std::optional<double> spacing, Qt::Alignment alignment) {
    // -1 lets the layout use the style's default gap (absent spacing); the
    // layout itself treats a negative custom gap as its default.
    m_box->setSpacing(spacing ? static_cast<int>(std::lround(*spacing)) : -1);
    // Alignment is stored per layout item, so it is set on each widget in turn. Items without a
    // widget, such as spacers added through boxLayout(), are passed over; a widget added that way
    // gets its alignment the next time this runs.
    for (int index = 0; index < m_box->count(); ++index) {
        if (QWidget* child = m_box->itemAt(index)->widget()) {
            m_box->setAlignment(child, alignment);
        }
    }
    m_box->invalidate();
}

ThemedHStack::ThemedHStack(ThemedHStackViewModel* viewModel, const ThemedStackContent& content, QWidget* parent)
    : ThemedBoxStack(true, content, parent), m_viewModel(viewModel) {
    // The stack does not own this view model, so several stacks can share one. Qt drops the
    // connection when either object is destroyed.
    connect(viewModel, &ThemedViewModel::changed, this, &ThemedHStack::applyModel);
    // By now the base constructor has added the children, which the first pass needs in order to
    // align them.
    applyModel();
}

ThemedHStack::ThemedHStack(ThemedHStackModel model, const ThemedStackContent& content, QWidget* parent)
    : ThemedHStack(new ThemedHStackViewModel(std::move(model)), content, parent) {
    // The view model is created without a parent because the widget does not exist yet when the
    // delegated constructor's arguments are evaluated. Parenting it here ties its lifetime to the
    // stack.
    m_viewModel->setParent(this);
}

ThemedHStack* ThemedHStack::compact(VerticalAlignment alignment, const ThemedStackContent& content, QWidget* parent) {
    return new ThemedHStack(ThemedHStackModel::compact(alignment), content, parent);
}
ThemedHStack* ThemedHStack::spacious(VerticalAlignment alignment, const ThemedStackContent& content, QWidget* parent) {
    return new ThemedHStack(ThemedHStackModel::spacious(alignment), content, parent);
}

void ThemedHStack::applyModel() {
    // The QPointer becomes null if the view model is deleted elsewhere; the row then keeps the
    // last gap and alignment it was given.
    if (m_viewModel) {
        apply(m_viewModel->resolvedSpacing(theme()), qtAlignment(m_viewModel->model().alignment));
    }
}

ThemedVStack::ThemedVStack(ThemedVStackViewModel* viewModel, const ThemedStackContent& content, QWidget* parent)
    : ThemedBoxStack(false, content, parent), m_viewModel(viewModel) {
    connect(viewModel, &ThemedViewModel::changed, this, &ThemedVStack::applyModel);
    applyModel();
}

ThemedVStack::ThemedVStack(ThemedVStackModel model, const ThemedStackContent& content, QWidget* parent)
    : ThemedVStack(new ThemedVStackViewModel(std::move(model)), content, parent) {
    m_viewModel->setParent(this);
}

ThemedVStack* ThemedVStack::compact(HorizontalAlignment alignment, const ThemedStackContent& content, QWidget* parent) {
    return new ThemedVStack(ThemedVStackModel::compact(alignment), content, parent);
}
ThemedVStack* ThemedVStack::spacious(HorizontalAlignment alignment, const ThemedStackContent& content, QWidget* parent) {
    return new ThemedVStack(ThemedVStackModel::spacious(alignment), content, parent);
}

// Same path as the row, but the alignment is horizontal, since that is the cross axis of a column.
void ThemedVStack::applyModel() {
    if (m_viewModel) {
        apply(m_viewModel->resolvedSpacing(theme()), qtAlignment(m_viewModel->model().alignment));
    }
}

// ---- Depth stack ----

ThemedZStack::ThemedZStack(ThemedZStackViewModel* viewModel, const ThemedStackContent& content, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_grid(new QGridLayout(this)) {
    m_grid->setContentsMargins(0, 0, 0, 0);
    if (content) {
        for (QWidget* layer : content()) {
            if (layer) {
                // Every layer goes into the same grid cell, which makes them overlap. The cell's
                // size hint has to cover the largest layer, and smaller ones are placed inside it
                // by their alignment.
                m_grid->addWidget(layer, 0, 0);
                // Keeps the content order for the stacking in applyModel. The list holds
                // QPointers, so a layer deleted later turns into a null entry there.
                m_layers.append(layer);
            }
        }
    }
    connect(viewModel, &ThemedViewModel::changed, this, &ThemedZStack::applyModel);
    applyModel();
}

ThemedZStack::ThemedZStack(ThemedZStackModel model, const ThemedStackContent& content, QWidget* parent)
    : ThemedZStack(new ThemedZStackViewModel(model), content, parent) {
    // Only this constructor takes ownership, because it made the view model itself; the one taking
    // a pointer leaves ownership with the caller.
    m_viewModel->setParent(this);
}

ThemedZStack* ThemedZStack::topLeading(const ThemedStackContent& content, QWidget* parent) {
    // Passes the process-wide instance by address and does not parent it, so it outlives this
    // stack and a change to it also reaches other stacks built over it.
    return new ThemedZStack(&ThemedZStackViewModel::topLeading(), content, parent);
}
ThemedZStack* ThemedZStack::topTrailing(const ThemedStackContent& content, QWidget* parent) {
    return new ThemedZStack(&ThemedZStackViewModel::topTrailing(), content, parent);
}
ThemedZStack* ThemedZStack::bottomLeading(const ThemedStackContent& content, QWidget* parent) {
    return new ThemedZStack(&ThemedZStackViewModel::bottomLeading(), content, parent);
}
ThemedZStack* ThemedZStack::bottomTrailing(const ThemedStackContent& content, QWidget* parent) {
    return new ThemedZStack(&ThemedZStackViewModel::bottomTrailing(), content, parent);
}

Qt::Alignment ThemedZStack::appliedAlignment() const {
    // Centre stands in when the view model no longer exists, which matches the default of the
    // model.
    return m_viewModel ? qtAlignment(m_viewModel->model().alignment) : Qt::AlignCenter;
}

void ThemedZStack::applyModel() {
    const Qt::Alignment alignment = appliedAlignment();
    for (const QPointer<QWidget>& layer : m_layers) {
        if (layer) {
            m_grid->setAlignment(layer, alignment);
            // Raising the layers in list order leaves the last one on top: for content A, B, C the
            // final order from back to front is A, B, C, whatever order the widgets were created
            // in.
            layer->raise();
        }
    }
    m_grid->invalidate();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedStacks.cpp"
