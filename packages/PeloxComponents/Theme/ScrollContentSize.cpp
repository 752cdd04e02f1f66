/*
 * Computes a scroll area's preferred size from its content, its frame and a permanent vertical
 * bar, correcting the height for content that wraps.
 */
#include "PeloxComponents/Theme/ScrollContentSize.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace PeloxComponents {

QSize scrollContentSizeHint(const QScrollArea& area) {
    const QWidget* content = area.widget();
    // The qualified call skips virtual dispatch, so a subclass may call this function from its own
    // sizeHint() without endless recursion.
    if (!content) return area.QScrollArea::sizeHint();
    const int frame = 2 * area.frameWidth();
    QSize hint = content->sizeHint().expandedTo(content->minimumSizeHint()).expandedTo(content->minimumSize());
    // Before the first layout the viewport has no width of its own yet.
    const int shownWidth = area.viewport()->width() > 1 ? area.viewport()->width() : hint.width();
    if (content->hasHeightForWidth() && shownWidth > 0) {
        hint.setHeight(std::max(content->heightForWidth(shownWidth), content->minimumSizeHint().height()));
    }
    // An as-needed bar reserves no width; only an always-on one does.
    const bool barShown = area.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const int bar = barShown ? area.verticalScrollBar()->sizeHint().width() : 0;
    return {hint.width() + frame + bar, hint.height() + frame};
}

} // namespace PeloxComponents
