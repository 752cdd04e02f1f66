// What the interactive templates (filterable distribution, column comparison,
// ranked bars, heat grid) share: the card frame without an open action, read
// as a group carrying the spoken summary whose controls and items stay
// reachable; the interactive header with the template's filter menu and
// action button; and the fields that set them up.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"
#include "PeloxPatternKit/Widgets/WidgetInteractiveHeader.h"
#include "PeloxPatternKit/Widgets/WidgetItemView.h"

#include <optional>

class QVBoxLayout;

namespace PeloxPatternKit {

// The fields every interactive template ends with.
struct InteractiveWidgetFields {
    // None: no filter menu, and the filter title "Filter".
    std::optional<WidgetFilters> filters;
    std::optional<WidgetHeaderAction> action;
    QString emptyMessage;
    WidgetBrick brick = WidgetBrick::regular;
};

class InteractiveWidgetFrame : public WidgetFrame {
    Q_OBJECT

public:
    QString filterTitle() const { return WidgetInteractiveHeader::filterTitle(m_filters); }
    bool hasFilters() const { return m_filters.has_value(); }
    WidgetInteractiveHeader* header() const { return m_header; }

protected:
    InteractiveWidgetFrame(const InteractiveWidgetFields& fields, QWidget* parent);

    // Makes the header, once, with the template's figure and a caption.
    WidgetInteractiveHeader* makeHeader(const std::optional<QString>& value, const QString& unit,
                                        const std::optional<QString>& caption);
    // The narrow arrangement: the header at the top of the card, then a
    // flexible space of at least 8 points; the caller adds what follows.
    QVBoxLayout* stackUnderHeader(const std::optional<QString>& value, const QString& unit,
                                  const std::optional<QString>& caption);

private:
    std::optional<WidgetFilters> m_filters;
    std::optional<WidgetHeaderAction> m_action;
    WidgetInteractiveHeader* m_header = nullptr;
};

// The caller's selection test, or one that selects everything when none is given.
WidgetSelectedTest selectedOrAll(const WidgetSelectedTest& isSelected);

} // namespace PeloxPatternKit
