/*
 * Reads the facility records from a CSV file and holds the process-wide list and time axis that
 * the panels share. Loading reports failure as a message, but the shared list drops that message
 * and falls back to sample records.
 */
#include "ChartComponents/Views/Facilities/FacilityDataset.h"

#include <QFile>

#include "ChartComponents/Facilities/FacilityCsv.h"

namespace ChartComponents {

tl::expected<std::vector<ChartDataPoint>, QString> loadFacilityFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) return tl::unexpected(QStringLiteral("The facility dataset %1 is missing.").arg(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return tl::unexpected(QStringLiteral("The facility dataset cannot be read: %1").arg(file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    auto loaded = loadFacilities(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!loaded) {
        return tl::unexpected(QStringLiteral("The facility dataset is not valid CSV: %1")
                                  .arg(QString::fromStdString(loaded.error())));
    }
    // The move is needed because *loaded is an lvalue, and returning it plainly would copy the
    // whole vector.
    return std::move(*loaded);
}

const std::vector<ChartDataPoint>& facilityDataset() {
    // The fallback is cached too, so a failed first read is not tried again.
    static const std::vector<ChartDataPoint> dataset = [] {
        auto loaded = loadFacilityFile(QString::fromLatin1(facilityDatasetResource));
        return loaded ? std::move(*loaded) : ChartDataPoint::sampleData();
    }();
    return dataset;
}

QDateTime dateFromYear(int year) {
    const QDate date(year, 1, 1);
    // Year 0, for one, does not exist in QDate.
    if (!date.isValid()) return QDateTime::currentDateTime();
    const QDateTime start = date.startOfDay();
    return start.isValid() ? start : QDateTime::currentDateTime();
}

const FacilityTimeDomain& facilityTimeDomain() {
    // Fixed at first use, so a later change of the local time zone does not move it.
    static const FacilityTimeDomain domain{dateFromYear(chartStartYear), dateFromYear(chartEndYear + 1).addSecs(-1)};
    return domain;
}

} // namespace ChartComponents
