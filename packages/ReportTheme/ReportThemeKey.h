#pragma once

// The reporting theme a view subtree uses, carried through the widget
// environment: set it on a root with SharedInterfaces::setEnvironment, read it
// with reportTheme(). Where no ancestor set one, the default reporting theme
// applies.

#include <memory>

#include "ReportTheme/ReportingTheme.h"
#include "SharedInterfaces/Environment.h"

namespace ReportTheme {

struct ReportThemeKey {
    using Value = std::shared_ptr<const ReportingTheme>;
    static Value defaultValue() { return ReportingTheme::defaultTheme(); }
};

inline std::shared_ptr<const ReportingTheme> reportTheme(const QWidget* widget) {
    return SharedInterfaces::environment<ReportThemeKey>(widget);
}

} // namespace ReportTheme
