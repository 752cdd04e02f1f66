// The order-history export: every page of the user's order history, P&L and
// tax lots, per account, read through the agent endpoint's read tools and
// written as the broker sent them into a new stamped folder
// ("raw_robinhood_history_yyyyMMdd_HHmmss") with a manifest.
//
// Rules it keeps:
// - Every call goes through the service's exportCall, which checks the
//   allowlist, the deny list and the catalogue first: a write tool is never
//   sent, whatever the settings or the catalogue list.
// - Each call goes through the connection's one agent client, which renews an
//   access token that runs out within a minute or is refused once, and opens
//   a new session once when Robinhood ended the old one; the export itself
//   waits out rate limiting or an unreachable server up to `retries` times
//   (Robinhood's Retry-After capped at two minutes, else 2, 4, 8 ... seconds)
//   on the exporter's clock. A connection that can't be kept under the same
//   generation ends the export.
// - Each page goes to disk as it comes, unmasked, into an owner-only spool
//   file in the bundle's private ".pages" folder (RobinhoodPageSpool), so the
//   export's memory stays flat and a run that dies midway leaves what it had
//   read. No data file is written until the last read is done, so every
//   identifier of the run is known first: each data file is then masked with
//   all of them, written once, and its spool file removed. When no identifier
//   was recognised at all, no data file is (and the spool goes). A page that
//   cannot be spooled ends the export with that error.
// - The folders and files are made as the trade-forensics export makes them:
//   owner-only, each folder below the data folder opened without following a
//   link, each file written beside its name and renamed into place.
// - Each history tool is read once per account, for the symbols held now and
//   traded in the exported orders when it needs a symbol, with its optional
//   arguments widened to all history and narrowed when Robinhood refuses them
//   (RobinhoodExportPlanning). A refused read that a narrower one replaced,
//   and a skip with nothing to read, are no problems.
// - get_accounts is read first; when it fails or gives no account number,
//   nothing else is read and the manifest says why.
// - The run keeps the connection generation it started with; a change of
//   connection ends it as "stopped". Cancelling ends it as "cancelled". Either
//   way the files read so far and the manifest are written.
//
// Main thread only.
#pragma once

#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/Robinhood/RobinhoodExportError.h"

#include "RobinhoodKit/RobinhoodAccountIdentifiers.h"
#include "TradeForensicsKit/ExportFolders.h"
#include "platform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <tl/expected.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace date {
class time_zone;
}

namespace Corvak {

struct RobinhoodExportProgress {
    std::string tool;
    std::optional<std::string> account;
    int pages = 0;
    int totalPages = 0;

    bool operator==(const RobinhoodExportProgress&) const = default;
};

struct RobinhoodExportResult {
    enum class Status { complete, incomplete, cancelled, stopped };

    QString bundleID;
    std::filesystem::path directory;
    std::filesystem::path manifest;
    Status status = Status::complete;
    std::optional<std::string> stopReason;
    int accountCount = 0;
    int pageCount = 0;
    int itemCount = 0;
    int fileCount = 0;
    std::vector<std::string> problems;

    bool operator==(const RobinhoodExportResult&) const = default;

    static const char* statusText(Status status);
};

struct RobinhoodHistoryExporter {
    std::vector<std::string> tools{"get_option_orders", "get_equity_orders", "get_pnl_trade_history", "get_realized_pnl",
                                   "get_equity_tax_lots"};
    int pageCap = 5000;
    Clock::Duration pause = std::chrono::milliseconds(250);
    // Waits per call for rate limiting or an unreachable server before the export stops.
    int retries = 5;
    // Time of the folder stamp, the manifest and the pauses; the wall clock when null.
    const Clock::TimeSource* clock = nullptr;
    // The zone of the end day of date arguments; the system's when null.
    const date::time_zone* zone = nullptr;
    // The user's data folder; export folders are made in its
    // "Corvak/TradeForensics/exports".
    std::filesystem::path dataFolder;
    // "<short version> (<build>)" for the manifest.
    QString appVersion = QStringLiteral("unknown (unknown)");

    // Fails with a text when there is no connection, or the folder or a file cannot be written.
    QCoro::Task<tl::expected<RobinhoodExportResult, QString>> run(RobinhoodAuthService& service,
                                                                  std::function<void(const RobinhoodExportProgress&)> progress,
                                                                  Concurrency::CancellationToken cancel = {}) const;

    // A new folder "<prefix>_yyyyMMdd_HHmmss" in the exports folder, "_2", "_3" ... when taken.
    tl::expected<TradeForensicsKit::ExportFolders::Bundle, QString> makeBundle(const QString& prefix) const;
};

} // namespace Corvak
