/*
 * Gives the interactive cards their shared base: the constructor copies the filters and the
 * action, and `makeHeader` later builds the header from those copies. A derived constructor may
 * therefore move its own fields before it asks for the header.
 */
#include "PeloxPatternKit/Widgets/InteractiveWidgetFrame.h"

#include <QBoxLayout>

namespace PeloxPatternKit {

InteractiveWidgetFrame::InteractiveWidgetFrame(const InteractiveWidgetFields& fields, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, nullptr, parent), m_filters(fields.filters),
      m_action(fields.action) {}

WidgetInteractiveHeader* InteractiveWidgetFrame::makeHeader(const std::optional<QString>& value, const QString& unit,
                                                            const std::optional<QString>& caption) {
    // The header has no parent until the caller adds it to a layout. `header()` returns null
    // before this call, and the latest header after it.
    m_header = new WidgetInteractiveHeader(value, unit, caption, m_filters, m_action);
    return m_header;
}

QVBoxLayout* InteractiveWidgetFrame::stackUnderHeader(const std::optional<QString>& value, const QString& unit,
                                                      const std::optional<QString>& caption) {
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeHeader(value, unit, caption));
    addFlexibleSpace(layout, 8);
    return layout;
}

// The result can be called without a check, even when the caller gave no test.
WidgetSelectedTest selectedOrAll(const WidgetSelectedTest& isSelected) {
    return isSelected ? isSelected : WidgetSelectedTest([](const QString&) { return true; });
}

} // namespace PeloxPatternKit

#include "moc_InteractiveWidgetFrame.cpp"
