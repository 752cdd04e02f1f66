#pragma once

// A theme layout's six main spacings under short names, for views written
// against the report look's spacing scale.

#include "PeloxComponents/Theme/ThemeGroups.h"

namespace ReportTheme {

// The six main spacings of a layout under short names.
class ReportingThemeLayoutCompat {
public:
    explicit ReportingThemeLayoutCompat(PeloxComponents::LayoutPointer layout) : layout_(std::move(layout)) {}
    double xs() const { return layout_->spacingXS(); }
    double small() const { return layout_->spacingSmall(); }
    double medium() const { return layout_->spacingMedium(); }
    double large() const { return layout_->spacingLarge(); }
    double xl() const { return layout_->spacingXL(); }
    double xxl() const { return layout_->spacingXXL(); }

private:
    PeloxComponents::LayoutPointer layout_;
};

} // namespace ReportTheme
