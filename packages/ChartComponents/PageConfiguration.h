#pragma once

// The report charts' page description for multi-column layouts, with its two
// presets and three derived measures, and the result of validating a chart's
// input. Plain values; the presets are made once on first use.

#include <optional>
#include <string>
#include <vector>

namespace ChartComponents {

struct PageMargins {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;
    auto operator<=>(const PageMargins&) const = default;
};

struct PageConfiguration {
    double pageWidth = 0;
    double pageHeight = 0;
    PageMargins margins;
    int columnsCount = 1;
    double gutterWidth = 0;
    bool allowsPageBreaks = true;
    std::optional<double> headerHeight;
    std::optional<double> footerHeight;

    static const PageConfiguration& a4();
    static const PageConfiguration& letter();

    double contentWidth() const { return pageWidth - margins.leading - margins.trailing; }
    double contentHeight() const {
        return pageHeight - margins.top - margins.bottom - headerHeight.value_or(0) - footerHeight.value_or(0);
    }
    // Undefined for fewer than one column.
    double columnWidth() const { return (contentWidth() - gutterWidth * (columnsCount - 1)) / columnsCount; }

    auto operator<=>(const PageConfiguration&) const = default;
};

struct ValidationError {
    std::string field;
    std::string message;
    auto operator<=>(const ValidationError&) const = default;
};

struct ValidationWarning {
    std::string field;
    std::string message;
    auto operator<=>(const ValidationWarning&) const = default;
};

struct ValidationResult {
    bool isValid = true;
    std::vector<ValidationError> errors;
    std::vector<ValidationWarning> warnings;

    static ValidationResult valid() { return {}; }
    auto operator<=>(const ValidationResult&) const = default;
};

enum class ChartAnimationState { initial, animating, completed };

} // namespace ChartComponents
