// A developer gallery of the pieces settings pages are built from: grouped
// rows of every kind, the API key row in its three states, the sidebar profile
// header, the gradient builder over a gradient of its own and the document
// page's empty state; and, beside it, the colour and export sheets. The
// developer pages and the screen renderer show it. Main thread.
#pragma once

#include "platform/Clock/TimeSource.h"

#include <QWidget>

#include <memory>

namespace SettingsKit {

// The rows and pieces, 1240 by 780 at their best; times read from `clock`.
std::unique_ptr<QWidget> makeSettingsPartsGallery(const Clock::TimeSource& clock);
// The two sheets side by side, 1040 by 520.
std::unique_ptr<QWidget> makeSettingsSheetsGallery();

} // namespace SettingsKit
