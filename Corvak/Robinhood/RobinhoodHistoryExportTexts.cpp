#include "Corvak/Robinhood/RobinhoodHistoryExportTexts.h"

namespace Corvak::RobinhoodHistoryExportTexts {

QString footer() {
    return QStringLiteral(
        "Writes every page of option and stock orders, trade-by-trade and realized P&L, and tax lots, for each account, to "
        "files on this computer as Robinhood sent them. Account numbers are cut to their last four digits. Nothing is "
        "uploaded anywhere. Transfers, dividends and option expirations aren't included: Robinhood offers no read for them.");
}

QString progressLabel(const RobinhoodExportProgress& progress) {
    QString label = QStringLiteral("Reading ") + QString::fromStdString(progress.tool);
    if (progress.account) label += QStringLiteral(" for ") + QString::fromStdString(*progress.account);
    return label;
}

QString progressValue(const RobinhoodExportProgress& progress, const QLocale& locale) {
    return locale.toString(progress.pages) + QStringLiteral(" pages of this read, ") + locale.toString(progress.totalPages) +
           QStringLiteral(" in all");
}

StatusLine statusLine(RobinhoodExportResult::Status status) {
    using Status = RobinhoodExportResult::Status;
    switch (status) {
    case Status::complete: return {QStringLiteral("Exported every page"), QStringLiteral("checkmark.circle"), Tone::success};
    case Status::incomplete:
        return {QStringLiteral("Exported, but some reads stopped early"), QStringLiteral("exclamationmark.triangle"), Tone::warning};
    case Status::cancelled: return {QStringLiteral("Export cancelled"), QStringLiteral("xmark.circle"), Tone::secondary};
    case Status::stopped: break;
    }
    return {QStringLiteral("Export stopped"), QStringLiteral("exclamationmark.octagon"), Tone::error};
}

std::vector<std::pair<QString, QString>> resultRows(const RobinhoodExportResult& result, const QLocale& locale) {
    return {
        {QStringLiteral("Folder"), QString::fromStdString(result.directory.string())},
        {QStringLiteral("Accounts"), locale.toString(result.accountCount)},
        {QStringLiteral("Pages"), locale.toString(result.pageCount)},
        {QStringLiteral("Records"), locale.toString(result.itemCount)},
        {QStringLiteral("Files"), locale.toString(result.fileCount) + QStringLiteral(" and manifest.json")},
    };
}

std::optional<QString> problemsTitle(std::size_t count) {
    if (count == 0) return std::nullopt;
    return QString::number(count) + (count == 1 ? QStringLiteral(" read to check") : QStringLiteral(" reads to check"));
}

} // namespace Corvak::RobinhoodHistoryExportTexts
