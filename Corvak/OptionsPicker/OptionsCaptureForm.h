// What the capture section of the config tab edits and shows, as plain
// values: the symbol to capture and export, the capture policy's fields, the
// status line of the capture state, and the export's folder, filter and
// result line. (The status row of the capture state is the section's own.)
//
// The fields start from the default capture policy each time the section is
// built, never from a capture that is already running. The policy handed to
// the capture always samples every 5000 ms and always keeps traded
// contracts; with the delta filter on, its bounds are the smaller and the
// larger of the two sliders, whichever order they are in.
//
// An export goes into "exports/supabase-<yyyyMMdd-HHmmss>" beside the capture
// database: the stamp is the local time in Western digits and the 24-hour
// clock whatever the locale, and no part of the folder name comes from the
// user's input.
#pragma once

#include "options-data/CapturePolicy.h"
#include "options-data/MarketDataExportFilter.h"
#include "options-data/MarketDataExporter.h"

#include <QDateTime>
#include <QString>

#include <filesystem>

namespace Corvak {

struct OptionsCaptureForm {
    QString captureSymbol;
    int dteMin = 0;
    int dteMax = 0;
    double maxStrikeDistancePct = 0;
    int maxStrikesPerExpiry = 0;
    bool useDeltaFilter = false;
    double deltaMin = 0.45;
    double deltaMax = 0.65;

    // The fields seeded from a policy; absent delta bounds show 0.45 and 0.65.
    static OptionsCaptureForm seeded(QString symbol, const OptionsDataKit::CapturePolicy& policy);
    OptionsDataKit::CapturePolicy makePolicy() const;
    // The symbol upper-cased; none (every symbol) when it is empty.
    OptionsDataKit::MarketDataExportFilter exportFilter() const;

    bool operator==(const OptionsCaptureForm&) const = default;
};

// <folder of the database>/exports/supabase-<stamp of now>.
std::filesystem::path captureExportFolder(const std::filesystem::path& databasePath, const QDateTime& now);
// "Exported 12 underlying + 340 option rows to <folder>." (counts without grouping).
QString captureExportStatusText(const OptionsDataKit::MarketDataExportResult& result,
                                const std::filesystem::path& folder);
QString captureExportFailureText(const QString& description);

} // namespace Corvak
