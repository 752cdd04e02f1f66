// What the order-history export section shows for each phase of the export:
// the progress lines, the result's status line and rows, and the problems'
// title. Plain functions, so the section's content is tested without widgets.
#pragma once

#include "Corvak/Robinhood/RobinhoodHistoryExport.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace Corvak::RobinhoodHistoryExportTexts {

inline const QString header = QStringLiteral("Order History Export");
QString footer();
inline const QString startTitle = QStringLiteral("Export Order History");
inline const QString againTitle = QStringLiteral("Export Again");
inline const QString retryTitle = QStringLiteral("Try Again");
inline const QString cancelTitle = QStringLiteral("Cancel");
inline const QString revealTitle = QStringLiteral("Show in File Manager");
inline const QString startHelp = QStringLiteral("Read every page of your Robinhood order history and write it to files");
inline const QString cancelHelp =
    QStringLiteral("Stop now. The pages already read are written to the folder; the page being read is dropped.");

// "Reading <tool>", then " for <account>" when the read has one.
QString progressLabel(const RobinhoodExportProgress& progress);
// "<pages> pages of this read, <total> in all", with the locale's grouping.
QString progressValue(const RobinhoodExportProgress& progress, const QLocale& locale);

// How the status line looks: the theme colour it takes.
enum class Tone { success, warning, secondary, error };
struct StatusLine {
    QString text;
    QString symbol;
    Tone tone;
    bool operator==(const StatusLine&) const = default;
};
StatusLine statusLine(RobinhoodExportResult::Status status);

// Folder, Accounts, Pages, Records and Files, in this order.
std::vector<std::pair<QString, QString>> resultRows(const RobinhoodExportResult& result, const QLocale& locale);
// "1 read to check", "2 reads to check"; none without problems.
std::optional<QString> problemsTitle(std::size_t count);

} // namespace Corvak::RobinhoodHistoryExportTexts
