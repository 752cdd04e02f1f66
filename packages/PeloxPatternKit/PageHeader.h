// The header of a page: its title (page-title role, heading level 1), an
// optional subtitle under it (body role, secondary colour) and a caller's
// accessory, 16 points apart in one row, or 12 apart in a column at the
// accessibility text sizes (see HeadingRow).
#pragma once

#include "PeloxPatternKit/HeadingRow.h"

namespace PeloxPatternKit {

class PageHeader : public HeadingRow {
    Q_OBJECT

public:
    // `accessory` (may be null) is owned by the header.
    PageHeader(const QString& title, const std::optional<QString>& subtitle, QWidget* accessory = nullptr,
               QWidget* parent = nullptr);
};

} // namespace PeloxPatternKit
