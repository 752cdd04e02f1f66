// The user's text size, in the steps the platform's text styles know: seven
// standard sizes, then five accessibility sizes. At the accessibility sizes
// the screens restack: header rows become vertical stacks, the data table
// shows compact rows and the sidebar shell shows its detail column only.
#pragma once

namespace PeloxPatternKit {

enum class DynamicTypeSize {
    xSmall, small, medium, large, xLarge, xxLarge, xxxLarge,
    accessibility1, accessibility2, accessibility3, accessibility4, accessibility5
};

inline bool isAccessibilitySize(DynamicTypeSize size) { return size >= DynamicTypeSize::accessibility1; }

} // namespace PeloxPatternKit
