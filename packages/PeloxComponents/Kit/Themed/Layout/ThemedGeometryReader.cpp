/*
 * Measures the space a widget gets and hands it, with the current theme, to a caller's function
 * that returns the content to show. Size changes, theme changes and the view model's changed
 * signal all lead to rebuild(), which drops the old content, records the geometry and calls the
 * builder again. Content therefore keeps no state from one build to the next; whatever must last
 * belongs outside it. The shared view models are made on first use and changed in place
 * afterwards.
 */
#include "PeloxComponents/Kit/Themed/Layout/ThemedGeometryReader.h"

#include <QResizeEvent>

#include <cmath>
#include <memory>

namespace PeloxComponents::Kit {

namespace {

// Below 0, or not a number, becomes 0.
double geometryAtLeastZero(double value) { return std::isnan(value) || value < 0 ? 0 : value; }

// Returns the slot itself by reference, so the callers can fill it; it stays empty until the
// matching accessor first runs.
std::unique_ptr<ThemedGeometryReaderViewModel>& sharedGeometryModel(bool withTheme) {
    static std::unique_ptr<ThemedGeometryReaderViewModel> withContext;
    static std::unique_ptr<ThemedGeometryReaderViewModel> withoutContext;
    return withTheme ? withContext : withoutContext;
}

} // namespace

// Width 300 with insets 10 and 20 gives 270; width 20 with the same insets would give -10 and is
// raised to 0.
double ThemedGeometry::usableWidth() const {
    return geometryAtLeastZero(size.width() - safeAreaInsets.left() - safeAreaInsets.right());
}
double ThemedGeometry::usableHeight() const {
    return geometryAtLeastZero(size.height() - safeAreaInsets.top() - safeAreaInsets.bottom());
}
// Starts from the full width, not the usable one: the insets are taken off only if the caller
// includes them in minus.
double ThemedGeometry::availableWidth(double minus) const { return geometryAtLeastZero(size.width() - minus); }
double ThemedGeometry::availableHeight(double minus) const { return geometryAtLeastZero(size.height() - minus); }

#define PELOX_GEOMETRY_PRESET(Type, name, value)                                                                        \
    const Type& Type::name() {                                                                                         \
        static const Type preset{value};                                                                                \
        return preset;                                                                                                  \
    }
// The default_ and withThemeContext presets are equal in value but are separate objects, so
// compare them by value and not by address.
PELOX_GEOMETRY_PRESET(ThemedGeometryReaderModel, default_, true)
PELOX_GEOMETRY_PRESET(ThemedGeometryReaderModel, withThemeContext, true)
PELOX_GEOMETRY_PRESET(ThemedGeometryReaderModel, withoutThemeContext, false)
PELOX_GEOMETRY_PRESET(ThemedGeometryReaderTheme, default_, true)
PELOX_GEOMETRY_PRESET(ThemedGeometryReaderTheme, withThemeContext, true)
PELOX_GEOMETRY_PRESET(ThemedGeometryReaderTheme, withoutThemeContext, false)
#undef PELOX_GEOMETRY_PRESET

ThemedGeometryReaderViewModel& ThemedGeometryReaderViewModel::withThemeContext() {
    auto& slot = sharedGeometryModel(true);
    if (!slot) {
        slot = std::make_unique<ThemedGeometryReaderViewModel>(ThemedGeometryReaderModel::withThemeContext());
    }
    return *slot;
}

ThemedGeometryReaderViewModel& ThemedGeometryReaderViewModel::withoutThemeContext() {
    auto& slot = sharedGeometryModel(false);
    if (!slot) {
        slot = std::make_unique<ThemedGeometryReaderViewModel>(ThemedGeometryReaderModel::withoutThemeContext());
    }
    return *slot;
}

// Sets the model on the existing objects instead of emptying the slots, because readers hold
// pointers and connections to them. An empty slot needs nothing, as it starts with the preset.
void ThemedGeometryReaderViewModel::resetShared() {
    if (auto& with = sharedGeometryModel(true)) {
        with->setModel(ThemedGeometryReaderModel::withThemeContext());
    }
    if (auto& without = sharedGeometryModel(false)) {
        without->setModel(ThemedGeometryReaderModel::withoutThemeContext());
    }
}

// Builds nothing yet: content() is null until a resize, a theme change or a model change runs
// rebuild(). The view model stays with its owner and must not be null, as connect() needs a
// sender.
ThemedGeometryReader::ThemedGeometryReader(ThemedGeometryReaderViewModel* viewModel, ThemedGeometryContent content,
                                           QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_builder(std::move(content)) {
    setObjectName(QStringLiteral("themed.geometryReader"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A change of the flag builds the content anew, so its state starts
    // afresh.
    connect(viewModel, &ThemedViewModel::changed, this, &ThemedGeometryReader::rebuild);
}

ThemedGeometryReader::ThemedGeometryReader(ThemedGeometryContent content, QWidget* parent)
    : ThemedGeometryReader(new ThemedGeometryReaderViewModel(ThemedGeometryReaderModel::withThemeContext()),
                           std::move(content), parent) {
    // Gives the private view model created above an owner; it can only be done here, once the
    // widget exists.
    m_viewModel->setParent(this);
}

void ThemedGeometryReader::themeDidChange() {
    rebuild();
    Themed<QWidget>::themeDidChange();
}

void ThemedGeometryReader::resizeEvent(QResizeEvent* event) {
    Themed<QWidget>::resizeEvent(event);
    // The first resize event on showing carries an invalid old size, so it passes this test and
    // starts the first build.
    if (event->size() != event->oldSize()) {
        rebuild();
    }
}

void ThemedGeometryReader::rebuild() {
    if (m_content) {
        m_content->hide();
        // Deferred because the rebuild may have been started from within the content's own event
        // handler; deleting at once would destroy an object still in use. Hiding it first keeps it
        // from showing beside its successor.
        m_content->deleteLater();
        m_content = nullptr;
    }
    const QMargins margins = contentsMargins();
    // The contents margins serve as the insets: a 300 by 200 widget with margins of 10 reports 280
    // by 180 usable, the same area the content is given below.
    m_geometry = ThemedGeometry{QSizeF(size()), QMarginsF(margins)};
    if (!m_builder) {
        return;
    }
    m_content = m_builder(m_geometry, theme());
    // Counts calls of the builder, including those that return null.
    ++m_builds;
    if (m_content) {
        m_content->setParent(this);
        m_content->setGeometry(rect().marginsRemoved(margins));
        // Needed because setParent() hides a widget, and a child added to a visible parent does
        // not appear by itself. The geometry is set first so it appears in its place.
        m_content->show();
    }
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedGeometryReader.cpp"
