// The few layout pieces every widget template is built from besides the
// frame's flexible spaces: stacks without margins, the header figure with its
// placeholder, and text lines in a theme role and colour. Kept in one place so each template's
// construction reads like the card it draws.
#pragma once

#include "PeloxPatternKit/Widgets/WidgetFrame.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "PeloxPatternKit/Widgets/WidgetMetric.h"
#include "PeloxPatternKit/Widgets/WidgetTextBridge.h"

#include <QBoxLayout>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace PeloxPatternKit::TemplateLayout {

using Role = PeloxDesignSystem::DesignTypographyRole;
using Color = WidgetLabel::Color;

// A vertical or horizontal stack without margins.
QVBoxLayout* column(int spacing, QWidget* host = nullptr);
QHBoxLayout* row(int spacing, QWidget* host = nullptr);

// A text line in a role and colour, at most `lines` lines (0: no limit).
WidgetLabel* textLine(const QString& text, Role role, Color color, int lines = 1, QWidget* parent = nullptr);

// The header figure: the value, or the dash in the placeholder style.
WidgetMetric* headline(const std::optional<QString>& value, const std::optional<QString>& unit,
                       WidgetMetric::Size size = WidgetMetric::Size::regular);

namespace detail {

// A label that asks its layout for the height of the lines it wraps to at its
// width (box layouts otherwise size it by its one-line hint and cut it).
class WrappingLabel : public WidgetLabel {
public:
    using WidgetLabel::WidgetLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Rows stacked from the top at their natural heights; those that do not fit
// are cut at the bottom edge. With whole rows only, a row the edge would cut
// is hidden with every row after it, and so is a divider that no shown row
// follows; the callback hears how many rows (dividers not counted) show
// after each layout that changed it.
class ClippedRows : public QWidget {
public:
    void setWholeRowsOnly(std::function<void(std::size_t shownRows)> shown);
    std::size_t shownRows() const { return m_shownRows; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_wholeRows = false;
    std::function<void(std::size_t)> m_shown;
    std::size_t m_shownRows = 0;
};

} // namespace detail

// A block of rows (add them as children, in order) that takes the height left
// in the card and cuts the rows that do not fit at its bottom edge, so the
// figure above and the footer below keep their room.
detail::ClippedRows* rowsBlock();

} // namespace PeloxPatternKit::TemplateLayout
