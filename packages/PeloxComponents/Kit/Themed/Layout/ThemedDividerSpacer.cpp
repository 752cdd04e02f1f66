/*
 * Draws divider lines and provides stretching gaps, both as widgets driven by a view model. A view
 * model is either one of the shared instances, made on first use and kept in static arrays here,
 * or a private one that the widget adopts as its child. When the view model reports a change, the
 * divider renews its size policy, geometry and picture, while the spacer just asks its layout to
 * measure again. Colours and spacing steps are looked up in the theme at the time of painting or
 * measuring, so no resolved value is stored here.
 */
#include "PeloxComponents/Kit/Themed/Layout/ThemedDividerSpacer.h"

#include <QBoxLayout>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace PeloxComponents::Kit {

// Named kinds map to 1, 2 and 4, while a custom value is passed on as it is, even if zero or
// negative; sizeHint and paintEvent deal with those. The return after the switch covers a kind
// outside the listed ones.
double ThemedDividerModel::Thickness::points() const {
    switch (kind) {
    case Kind::custom:
        return value;
    case Kind::thin:
        return 1;
    case Kind::medium:
        return 2;
    case Kind::thick:
        return 4;
    }
    return 1;
}

namespace {

using DividerThickness = ThemedDividerModel::Thickness;
using DividerColor = ThemedDividerModel::ColorStyle;
using DividerOrientation = ThemedDividerModel::Orientation;

// Shortens the table in sharedDividerFirstModel by wrapping bare kinds into the thickness and
// colour values the model needs.
ThemedDividerModel dividerModel(DividerOrientation orientation, DividerThickness::Kind thickness, DividerColor::Kind color) {
    return {orientation, DividerThickness::of(thickness), DividerColor::of(color)};
}

} // namespace

// Defines one preset accessor. The value is a function-local static, so it is built on the first
// call and the returned reference stays valid until the program ends. The arguments are pasted in
// as enumerator names, so a misspelt one fails to compile.
#define PELOX_DIVIDER_PRESET(Type, name, orientation, thickness, color)                                                 \
    const Type& Type::name() {                                                                                         \
        static const Type value{DividerOrientation::orientation, DividerThickness::of(DividerThickness::Kind::thickness), \
                                DividerColor::of(DividerColor::Kind::color)};                                           \
        return value;                                                                                                   \
    }
// The model and the theme have separate preset lists that need to be kept in step by hand; the
// theme adds secondary, verticalAccent and thickSeparator. Some presets hold equal values, such as
// default_, horizontal and thin, yet each accessor returns an object of its own, so compare
// contents and not addresses.
PELOX_DIVIDER_PRESET(ThemedDividerModel, default_, horizontal, thin, separator)
PELOX_DIVIDER_PRESET(ThemedDividerModel, horizontal, horizontal, thin, separator)
PELOX_DIVIDER_PRESET(ThemedDividerModel, vertical, vertical, thin, separator)
PELOX_DIVIDER_PRESET(ThemedDividerModel, thin, horizontal, thin, separator)
PELOX_DIVIDER_PRESET(ThemedDividerModel, medium, horizontal, medium, separator)
PELOX_DIVIDER_PRESET(ThemedDividerModel, thick, horizontal, thick, separator)
PELOX_DIVIDER_PRESET(ThemedDividerModel, accent, horizontal, thin, accent)
PELOX_DIVIDER_PRESET(ThemedDividerModel, primary, horizontal, thin, primary)
PELOX_DIVIDER_PRESET(ThemedDividerTheme, default_, horizontal, thin, separator)
PELOX_DIVIDER_PRESET(ThemedDividerTheme, horizontal, horizontal, thin, separator)
PELOX_DIVIDER_PRESET(ThemedDividerTheme, vertical, vertical, thin, separator)
PELOX_DIVIDER_PRESET(ThemedDividerTheme, thin, horizontal, thin, separator)
PELOX_DIVIDER_PRESET(ThemedDividerTheme, medium, horizontal, medium, separator)
PELOX_DIVIDER_PRESET(ThemedDividerTheme, thick, horizontal, thick, separator)
PELOX_DIVIDER_PRESET(ThemedDividerTheme, accent, horizontal, thin, accent)
PELOX_DIVIDER_PRESET(ThemedDividerTheme, primary, horizontal, thin, primary)
PELOX_DIVIDER_PRESET(ThemedDividerTheme, secondary, horizontal, thin, secondary)
PELOX_DIVIDER_PRESET(ThemedDividerTheme, verticalAccent, vertical, thin, accent)
PELOX_DIVIDER_PRESET(ThemedDividerTheme, thickSeparator, horizontal, thick, separator)
#undef PELOX_DIVIDER_PRESET

namespace {

// Gives the state a shared view model starts with. Both shared and resetShared take it from here,
// so a reset instance matches a freshly made one. The horizontal and thin cases leave the switch
// to meet at the common default at the end.
ThemedDividerModel sharedDividerFirstModel(ThemedDividerViewModel::Shared which) {
    using Shared = ThemedDividerViewModel::Shared;
    using T = DividerThickness::Kind;
    using C = DividerColor::Kind;
    switch (which) {
    case Shared::horizontal:
    case Shared::thin:
        break;
    case Shared::vertical:
        return dividerModel(DividerOrientation::vertical, T::thin, C::separator);
    case Shared::medium:
        return dividerModel(DividerOrientation::horizontal, T::medium, C::separator);
    case Shared::thick:
        return dividerModel(DividerOrientation::horizontal, T::thick, C::separator);
    case Shared::accent:
        return dividerModel(DividerOrientation::horizontal, T::thin, C::accent);
    case Shared::primary:
        return dividerModel(DividerOrientation::horizontal, T::thin, C::primary);
    }
    return dividerModel(DividerOrientation::horizontal, T::thin, C::separator);
}

// One slot per Shared enumerator, indexed by its numeric value, so the enumerators must run from 0
// to 6 and a new one needs a larger array. Slots stay empty until shared is asked for them.
std::array<std::unique_ptr<ThemedDividerViewModel>, 7>& sharedDividerModels() {
    static std::array<std::unique_ptr<ThemedDividerViewModel>, 7> instances;
    return instances;
}

// Same scheme for the spacers with four slots, for enumerators 0 to 3.
std::array<std::unique_ptr<ThemedSpacerViewModel>, 4>& sharedSpacerModels() {
    static std::array<std::unique_ptr<ThemedSpacerViewModel>, 4> instances;
    return instances;
}

// Flexible leaves the switch and shares the final return with any value not listed.
ThemedSpacerModel sharedSpacerFirstModel(ThemedSpacerViewModel::Shared which) {
    using Kind = ThemedSpacerModel::SpacingValue::Kind;
    switch (which) {
    case ThemedSpacerViewModel::Shared::compact:
        return {ThemedSpacerModel::SpacingValue::of(Kind::compact)};
    case ThemedSpacerViewModel::Shared::comfortable:
        return {ThemedSpacerModel::SpacingValue::of(Kind::comfortable)};
    case ThemedSpacerViewModel::Shared::spacious:
        return {ThemedSpacerModel::SpacingValue::of(Kind::spacious)};
    case ThemedSpacerViewModel::Shared::flexible:
        break;
    }
    return {ThemedSpacerModel::SpacingValue::of(Kind::flexible)};
}

} // namespace

// Returns the same instance for the same enumerator on each call, creating it the first time. The
// slot owns the object, so callers must neither delete it nor give it a parent, which would delete
// it a second time. The slot is filled without a lock, which assumes calls from one thread, as
// usual for widgets.
ThemedDividerViewModel& ThemedDividerViewModel::shared(Shared which) {
    auto& slot = sharedDividerModels()[static_cast<std::size_t>(which)];
    if (!slot) {
        slot = std::make_unique<ThemedDividerViewModel>(sharedDividerFirstModel(which));
    }
    return *slot;
}

// Puts the first model back into the existing objects instead of replacing them, so dividers that
// hold a pointer to a shared instance keep a valid one. Empty slots are skipped, as they will
// start from the same model anyway.
void ThemedDividerViewModel::resetShared() {
    auto& instances = sharedDividerModels();
    for (std::size_t index = 0; index < instances.size(); ++index) {
        if (instances[index]) {
            instances[index]->setModel(sharedDividerFirstModel(static_cast<Shared>(index)));
        }
    }
}

// A custom colour bypasses the theme; the other kinds are looked up in the theme passed in, so the
// same model can give a different colour after a theme change. Separator, and any kind not listed,
// ends at the last line.
QColor ThemedDividerViewModel::color(const ResolvedTheme& theme) const {
    switch (m_model.color.kind) {
    case DividerColor::Kind::custom:
        return m_model.color.color;
    case DividerColor::Kind::separator:
        break;
    case DividerColor::Kind::primary:
        return theme.color(ColorRole::primaryText);
    case DividerColor::Kind::secondary:
        return theme.color(ColorRole::secondaryText);
    case DividerColor::Kind::accent:
        return theme.color(ColorRole::brandPrimary);
    }
    return theme.color(ColorRole::separator);
}

// Uses the view model without taking ownership, which is what lets many dividers share one. The
// direct applyModel call is needed because the signal reports later changes only, not the state at
// construction.
ThemedDivider::ThemedDivider(ThemedDividerViewModel* viewModel, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel) {
    setObjectName(QStringLiteral("themed.divider"));
    connect(viewModel, &ThemedViewModel::changed, this, &ThemedDivider::applyModel);
    applyModel();
}

ThemedDivider::ThemedDivider(ThemedDividerModel model, QWidget* parent)
    : ThemedDivider(new ThemedDividerViewModel(std::move(model)), parent) {
    // The private view model is created before the divider exists, so it can be adopted only here;
    // it then dies with the divider.
    m_viewModel->setParent(this);
}

// This and the other named factories attach the divider to a shared view model, so changing that
// model affects all dividers made the same way. For a line that can be altered alone, use the
// constructor that takes a model.
ThemedDivider* ThemedDivider::horizontal(QWidget* parent) {
    return new ThemedDivider(&ThemedDividerViewModel::shared(ThemedDividerViewModel::Shared::horizontal), parent);
}
ThemedDivider* ThemedDivider::vertical(QWidget* parent) {
    return new ThemedDivider(&ThemedDividerViewModel::shared(ThemedDividerViewModel::Shared::vertical), parent);
}
ThemedDivider* ThemedDivider::thin(QWidget* parent) {
    return new ThemedDivider(&ThemedDividerViewModel::shared(ThemedDividerViewModel::Shared::thin), parent);
}
ThemedDivider* ThemedDivider::medium(QWidget* parent) {
    return new ThemedDivider(&ThemedDividerViewModel::shared(ThemedDividerViewModel::Shared::medium), parent);
}
ThemedDivider* ThemedDivider::thick(QWidget* parent) {
    return new ThemedDivider(&ThemedDividerViewModel::shared(ThemedDividerViewModel::Shared::thick), parent);
}
ThemedDivider* ThemedDivider::accent(QWidget* parent) {
    return new ThemedDivider(&ThemedDividerViewModel::shared(ThemedDividerViewModel::Shared::accent), parent);
}

// Translates the model into layout behaviour: fixed across the line, expanding along it, so a
// vertical divider fills the height and keeps its width.
void ThemedDivider::applyModel() {
    if (!m_viewModel) {
        return;
    }
    const bool vertical = m_viewModel->model().orientation == DividerOrientation::vertical;
    setSizePolicy(vertical ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                  vertical ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    // Both calls are needed: a new thickness changes the size hints, which the layout has to read
    // again, while a new colour changes nothing but the picture.
    updateGeometry();
    update();
}

namespace {

// The widget's side across the line: the thickness rounded up, at least 1
// pixel of room (a negative or zero thickness draws nothing).
int dividerSide(double thickness) { return std::max(1, static_cast<int>(std::ceil(thickness))); }

} // namespace

// The side across the line follows the thickness, and 16 is a nominal length that the expanding
// policy stretches. A medium horizontal divider asks for 16 by 2, and a vertical one with a custom
// 1.5 for 2 by 16.
QSize ThemedDivider::sizeHint() const {
    if (!m_viewModel) {
        return {};
    }
    const int side = dividerSide(m_viewModel->thicknessValue());
    return m_viewModel->model().orientation == DividerOrientation::vertical ? QSize(side, 16) : QSize(16, side);
}

// Along the line the minimum is 0, so a divider never keeps its container from shrinking; across
// it the full side is demanded, so the line isn't squeezed away.
QSize ThemedDivider::minimumSizeHint() const {
    if (!m_viewModel) {
        return {};
    }
    const int side = dividerSide(m_viewModel->thicknessValue());
    return m_viewModel->model().orientation == DividerOrientation::vertical ? QSize(side, 0) : QSize(0, side);
}

void ThemedDivider::paintEvent(QPaintEvent*) {
    if (!m_viewModel) {
        return;
    }
    const double thickness = m_viewModel->thicknessValue();
    // Written as a negated comparison so that NaN is caught too, as it compares false with
    // everything. The widget still takes up its 1 pixel of room.
    if (!(thickness > 0)) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = m_viewModel->color(theme());
    if (m_viewModel->model().orientation == DividerOrientation::vertical) {
        // Centres the exact thickness within the whole-pixel side. With a thickness of 1.5 in a
        // width of 2 the line starts at 0.25, and antialiasing softens the edges that fall between
        // pixels.
        painter.fillRect(QRectF((width() - thickness) / 2, 0, thickness, height()), color);
    } else {
        painter.fillRect(QRectF(0, (height() - thickness) / 2, width(), thickness), color);
    }
}

// ---- Spacer ----

#define PELOX_SPACER_MODEL_PRESET(name, kind)                                                                           \
    const ThemedSpacerModel& ThemedSpacerModel::name() {                                                               \
        static const ThemedSpacerModel value{SpacingValue::of(SpacingValue::Kind::kind)};                               \
        return value;                                                                                                   \
    }                                                                                                                   \
    const ThemedSpacerTheme& ThemedSpacerTheme::name() {                                                               \
        static const ThemedSpacerTheme value{ThemedSpacerModel::SpacingValue::of(ThemedSpacerModel::SpacingValue::Kind::kind)}; \
        return value;                                                                                                   \
    }
// Each line defines two accessors of that name, one for the model and one for the theme, from the
// same kind. The entries default_ and flexible hold equal values in separate objects.
PELOX_SPACER_MODEL_PRESET(default_, flexible)
PELOX_SPACER_MODEL_PRESET(flexible, flexible)
PELOX_SPACER_MODEL_PRESET(compact, compact)
PELOX_SPACER_MODEL_PRESET(comfortable, comfortable)
PELOX_SPACER_MODEL_PRESET(spacious, spacious)
#undef PELOX_SPACER_MODEL_PRESET

ThemedSpacerViewModel& ThemedSpacerViewModel::shared(Shared which) {
    // Works like the divider's shared instances: made on first request, owned by the slot, and not
    // to be deleted or given a parent by the caller.
    auto& slot = sharedSpacerModels()[static_cast<std::size_t>(which)];
    if (!slot) {
        slot = std::make_unique<ThemedSpacerViewModel>(sharedSpacerFirstModel(which));
    }
    return *slot;
}

// Resets in place, so spacers attached to a shared instance keep their pointer, and skips those
// not created yet.
void ThemedSpacerViewModel::resetShared() {
    auto& instances = sharedSpacerModels();
    for (std::size_t index = 0; index < instances.size(); ++index) {
        if (instances[index]) {
            instances[index]->setModel(sharedSpacerFirstModel(static_cast<Shared>(index)));
        }
    }
}

// Makes a new instance on every call, outside the shared slots; the parent, if given, owns it,
// otherwise the caller does.
ThemedSpacerViewModel* ThemedSpacerViewModel::custom(double length, QObject* parent) {
    return new ThemedSpacerViewModel({ThemedSpacerModel::SpacingValue::custom(length)}, parent);
}

// An empty result means no minimum, and it arises both from a model without a length and from the
// flexible kind. The three named kinds depend on the theme's small, medium and large steps, while
// a custom length comes back unchecked, so a negative one is left to minimumSizeHint.
std::optional<double> ThemedSpacerViewModel::resolvedMinLength(const ResolvedTheme& theme) const {
    if (!m_model.minLength) {
        return std::nullopt;
    }
    using Kind = ThemedSpacerModel::SpacingValue::Kind;
    switch (m_model.minLength->kind) {
    case Kind::custom:
        return m_model.minLength->value;
    case Kind::flexible:
        return std::nullopt;
    case Kind::compact:
        return spacingStepValue(SpacingStep::small, theme);
    case Kind::comfortable:
        return spacingStepValue(SpacingStep::medium, theme);
    case Kind::spacious:
        return spacingStepValue(SpacingStep::large, theme);
    }
    return std::nullopt;
}

ThemedSpacer::ThemedSpacer(ThemedSpacerViewModel* viewModel, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel) {
    setObjectName(QStringLiteral("themed.spacer"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Asking the layout to measure again is enough, since the length is all that is taken from the
    // model.
    connect(viewModel, &ThemedViewModel::changed, this, [this] { updateGeometry(); });
}

ThemedSpacer::ThemedSpacer(ThemedSpacerModel::SpacingValue spacing, QWidget* parent)
    : ThemedSpacer(new ThemedSpacerViewModel({spacing}), parent) {
    // Adopts the view model made in the initializer, so it lives as long as the spacer.
    m_viewModel->setParent(this);
}

// Gets a private view model, because an arbitrary length has no shared slot; the named factories
// below use the shared instances, so a change to one of those reaches every spacer attached to it.
ThemedSpacer* ThemedSpacer::withMinLength(double length, QWidget* parent) {
    return new ThemedSpacer(ThemedSpacerModel::SpacingValue::custom(length), parent);
}
ThemedSpacer* ThemedSpacer::flexible(QWidget* parent) {
    return new ThemedSpacer(&ThemedSpacerViewModel::shared(ThemedSpacerViewModel::Shared::flexible), parent);
}
ThemedSpacer* ThemedSpacer::compact(QWidget* parent) {
    return new ThemedSpacer(&ThemedSpacerViewModel::shared(ThemedSpacerViewModel::Shared::compact), parent);
}
ThemedSpacer* ThemedSpacer::comfortable(QWidget* parent) {
    return new ThemedSpacer(&ThemedSpacerViewModel::shared(ThemedSpacerViewModel::Shared::comfortable), parent);
}
ThemedSpacer* ThemedSpacer::spacious(QWidget* parent) {
    return new ThemedSpacer(&ThemedSpacerViewModel::shared(ThemedSpacerViewModel::Shared::spacious), parent);
}

// The preferred size equals the minimum; any growth beyond it comes from the expanding size policy
// set in the constructor.
QSize ThemedSpacer::sizeHint() const { return minimumSizeHint(); }

// Rounds the resolved length to whole pixels and applies it along the direction of the parent's
// box layout: 7.5 becomes 8, and no minimum becomes 0.
QSize ThemedSpacer::minimumSizeHint() const {
    if (!m_viewModel) {
        return {};
    }
    // A negative minimum counts as none.
    const int length =
        std::max(0, static_cast<int>(std::lround(m_viewModel->resolvedMinLength(theme()).value_or(0))));
    // Reads the layout set on the parent widget itself, not a nested one the spacer may sit in.
    // Without a parent, or with another kind of layout such as a grid, box is null.
    const auto* box = parentWidget() ? qobject_cast<const QBoxLayout*>(parentWidget()->layout()) : nullptr;
    // In a row, of either direction, the length counts as width and the height is left free; the
    // branch below does the reverse for a column.
    if (box && (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft)) {
        return {length, 0};
    }
    if (box) {
        return {0, length};
    }
    // With no box layout there is no main direction to follow, so the length is kept both ways.
    return {length, length};
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedDividerSpacer.cpp"
