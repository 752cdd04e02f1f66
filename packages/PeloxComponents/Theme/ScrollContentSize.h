// The size a scrolling page asks its host for: its whole content at the width
// it is shown at, not the few lines QScrollArea's own hint stops at. A host
// with room then shows every part of the page, and one with less gives it
// what it has and lets it scroll. Main thread.
#pragma once

#include <QSize>

class QScrollArea;

namespace PeloxComponents {

// The content's size hint (its height for the viewport's width when it has
// one) with the frame around it; QScrollArea's own hint without content.
QSize scrollContentSizeHint(const QScrollArea& area);

} // namespace PeloxComponents
