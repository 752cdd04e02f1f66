// The small pieces every studio pane is built from: plain-text labels in the
// theme's fonts and colours, the titled section box, the empty-state and
// "Not Enough Data" placeholders, the run-status label, the date texts, and
// the two file actions (open a stored path in its default application, show
// it in the desktop's file manager). Nothing here holds state.
#pragma once

#include "AlgorithmStudioKit/RunVocabulary.h"
#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/AlgorithmStudio/StudioSection.h"
#include "platform/Clock/Instant.h"

#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <string>
#include <string_view>

class QBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace Corvak {

QString studioText(std::string_view value);


// A scrolling page whose content column (margins `margin`) goes into `column`.
QWidget* studioFormPage(QVBoxLayout*& column, const QString& name, int margin = 12);

// The platform's content-unavailable look: a symbol, a title and one sentence.
QWidget* studioEmptyState(const QString& title, const QString& symbol, const QString& description,
                          QWidget* parent, QWidget* action = nullptr);
// The placeholder of a chart without data.
QWidget* studioChartUnavailable(const QString& detail, QWidget* parent);

// The run states' colours, the same everywhere.
PeloxComponents::ColorRole runStatusRole(AlgorithmStudioKit::AlgorithmRunStatus status);
PeloxComponents::ColorRole doctorCheckRole(AlgorithmStudioKit::AlgorithmDoctorCheckStatus status);
// A status symbol and its capitalised title in the status colour.
QWidget* runStatusLabel(AlgorithmStudioKit::AlgorithmRunStatus status, QWidget* parent);

// Record dates: the shown date-time form ("Dec 19, 2026, 3:26 PM"), in the
// user's locale and the computer's zone (or the ones given); the time holds
// no-break spaces, so a narrow row wraps after the date only.
QString studioDateTime(Clock::Instant instant);
QString studioDateTime(Clock::Instant instant, const QTimeZone& zone, const QLocale& locale);
// "Jan 2, 2026 – Jan 9, 2026"; nothing when either end is missing.
std::optional<QString> formatDateRange(std::optional<Clock::Instant> start, std::optional<Clock::Instant> end);
// Money as whole dollars in the user's locale.
QString wholeDollars(double value);

// A line of a label and a value at the trailing edge.
QWidget* labelValueRow(const QString& label, QWidget* value, QWidget* parent);
QWidget* labelValueRow(const QString& label, const QString& value, QWidget* parent);

// Opens a stored path in its default application; where no program opens
// it, says so over the active window and offers the path to copy.
void openStoredPath(const std::string& path);
// Shows a stored path in the desktop's file manager, selected; where neither
// a file manager nor a folder opener answers, says so with the folder's path.
void revealStoredPath(const std::string& path);
// A button that runs one of the two actions on `path`.
QPushButton* openPathButton(const QString& title, const std::string& path, QWidget* parent);
QPushButton* revealPathButton(const std::string& path, QWidget* parent);

// A path in the caption font, monospaced and selectable.
StudioLabel* pathText(const std::string& path, QWidget* parent);

} // namespace Corvak
