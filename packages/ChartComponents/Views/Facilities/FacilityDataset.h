#pragma once

// The gallery's facility list, read once per process from the dataset file
// among the chart package's resources (":/ChartComponents/uspvdb_v1_0_20231108.csv"),
// or the three stand-in facilities when the file is missing or cannot be
// read or parsed. Also the year-start date of a year and the facility time
// axis, 1 January 2005 to the last second of 2021, in the local time zone.

#include <vector>

#include <QDateTime>
#include <QString>

#include <tl/expected.hpp>

#include "ChartComponents/Facilities/FacilityRecord.h"

namespace ChartComponents {

inline constexpr const char* facilityDatasetResource = ":/ChartComponents/uspvdb_v1_0_20231108.csv";

// Reads and converts the file at `path` anew; the error says what failed.
tl::expected<std::vector<ChartDataPoint>, QString> loadFacilityFile(const QString& path);

// The cached list (thread-safe first use).
const std::vector<ChartDataPoint>& facilityDataset();

// 1 January of `year` at 00:00 local time; the current time when there is no such date.
QDateTime dateFromYear(int year);

struct FacilityTimeDomain {
    QDateTime start;
    QDateTime end;
};
const FacilityTimeDomain& facilityTimeDomain();

} // namespace ChartComponents
