/*
 * Runs one export of a user's order history: it calls the broker's tools page by page through the
 * auth service, spools the raw pages to disk, then writes masked data files and a manifest.
 * RobinhoodHistoryExporter::run pins the session and makes the bundle folder; ExportRun::execute
 * drives work, which reads the accounts first and then the other tools through readTool, readPages
 * and call. The account registry, the list of reads and the spool are shared by these steps.
 * Masking waits until the reads are over, because an identifier met on a late page must also be
 * masked in earlier files.
 */
#include "Corvak/Robinhood/RobinhoodHistoryExport.h"

#include "Corvak/Robinhood/RobinhoodPageSpool.h"

#include "RobinhoodKit/RobinhoodArgumentField.h"
#include "RobinhoodKit/RobinhoodExportMasking.h"
#include "RobinhoodKit/RobinhoodExportPlanning.h"
#include "RobinhoodKit/RobinhoodExportWaits.h"
#include "RobinhoodKit/RobinhoodReadFill.h"
#include "RobinhoodKit/RobinhoodRecords.h"
#include "RobinhoodKit/RobinhoodToolGuards.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/JsonWriter.h"
#include "platform/Concurrency/Sleep.h"

#include "TradeForensicsKit/AtomicTextFile.h"

#include <QPointer>

#include <date/date.h>

#include <algorithm>
#include <set>

namespace Corvak {

using namespace RobinhoodKit;
namespace fs = std::filesystem;
using Json = Coding::Json;
using AuthError = RobinhoodAuthError;

namespace {

std::string maskedAccount(const std::string& account) {
    return RobinhoodAccountMask::of(account).masked;
}

// An instant that cannot be formatted becomes an empty string, so the manifest keeps its time keys
// either way.
std::string isoText(Clock::Instant instant) {
    return Coding::formatIso8601(instant, false).value_or("");
}

// Compact JSON with sorted keys and unescaped slashes; "null" when it cannot be written.
std::string compactText(const Json& json) {
    Coding::WriteOptions options;
    options.keyOrder = Coding::WriteOptions::KeyOrder::sorted;
    options.escapeSlashes = false;
    return Coding::writeJson(json, options).value_or("null");
}

// An owner-only file put in place whole, never written through a link.
tl::expected<void, QString> writeAtomically(const TradeForensicsKit::FolderHandle& folder, const fs::path& folderPath,
                                            const std::string& name, const std::string& text) {
    auto file = TradeForensicsKit::AtomicTextFile::create(folder, folderPath, name);
    if (!file) return tl::unexpected(QString::fromStdString(file.error().message));
    file->write(text);
    if (auto committed = file->commit(); !committed) return tl::unexpected(QString::fromStdString(committed.error().message));
    return {};
}

const char* const cancelledReason =
    "You cancelled the export. The pages read before that are in the files; the page being read was dropped.";
const char* const unmaskedDrop = "Its pages were not written: no account number was recognised in them to mask.";

const std::vector<std::string>& manifestNotes() {
    static const std::vector<std::string> notes{
        "Each data file is a JSON array of pages in the order Robinhood returned them. A page is {page, tool, arguments, "
        "response}: arguments is what Corvak sent (the cursor included), and response is Robinhood's JSON-RPC message "
        "unchanged, except that every account identifier of six or more characters reads ***1234 wherever it appears (a "
        "bare JSON number becomes the string \"***1234\").",
        "Reads that share a file (tax lots, one read per symbol) are told apart by each page's arguments.",
        "items counts the records in the longest non-empty list of objects on each page. It is absent when no page had a "
        "non-empty list, so a read whose lists were all empty shows no count rather than 0.",
        "A read with a note was replaced by the read after it, or was skipped because there was nothing to read; neither "
        "leaves history out.",
        "Not exported: cash transfers, deposits, withdrawals, dividends, and option expiration or assignment events. "
        "Robinhood's Trading MCP catalog (29 Sep 2026) has no read-only tool for them. offeredTools lists every tool this "
        "session's tools/list returned."};
    return notes;
}

// One entry of the manifest's reads list: either a read that was attempted, with its page count
// and the way it ended, or a skip, which carries a reason and no pages. The account and arguments
// are already masked when they are stored here. A read that broke off keeps the count of the pages
// it got before.
struct ManifestRead {
    std::string tool;
    std::optional<std::string> account;
    std::optional<std::string> purpose;
    RobinhoodArguments arguments;
    std::optional<std::string> file;
    int pages = 0;
    // Stays empty until a page yields records, so no count and a count of zero remain different
    // things.
    std::optional<int> items;
    bool reachedEnd = false;
    bool stoppedAtCap = false;
    int retryWaits = 0;
    std::optional<std::string> error;
    std::optional<std::string> skipped;
    std::optional<std::string> note;
    // Replaced by the narrower read after it, or a skip with nothing to read:
    // either way no history is left out, so it is no problem.
    bool superseded = false;
    bool harmless = false;

    // Optional fields without a value are left out instead of written as null, so the presence of
    // a key has a meaning. The superseded and harmless flags stay internal; a reader of the
    // manifest sees only the note stored with them.
    Json json() const {
        Json read = Json::object();
        read["tool"] = tool;
        if (account) read["account"] = *account;
        if (purpose) read["purpose"] = *purpose;
        read["arguments"] = RobinhoodValue(arguments).toDocumentJson();
        if (file) read["file"] = *file;
        read["pages"] = pages;
        if (items) read["items"] = *items;
        read["reachedEnd"] = reachedEnd;
        read["stoppedAtCap"] = stoppedAtCap;
        read["retryWaits"] = retryWaits;
        if (error) read["error"] = *error;
        if (skipped) read["skipped"] = *skipped;
        if (note) read["note"] = *note;
        return read;
    }

    // Superseded wins over everything else, so a refused read that was asked again does not count
    // although its error is still set. A skip counts unless it is harmless, and a read counts when
    // it has an error or hit the cap. The result decides both the status of the run and the list
    // of problems.
    bool isProblem() const {
        if (superseded) return false;
        return skipped ? !harmless : (error || stoppedAtCap);
    }

    // The first ending that applies wins, in the order skip, error, cap. A read of get_x for
    // ***1234 that got 3 pages and then failed with "E." gives "get_x ***1234: stopped after 3
    // pages. E."
    std::optional<std::string> problemLine() const {
        const std::string head = tool + (account ? " " + *account : "");
        if (skipped) return head + ": skipped. " + *skipped;
        if (error) return head + ": stopped after " + std::to_string(pages) + " pages. " + *error;
        if (stoppedAtCap) return head + ": stopped at the " + std::to_string(pages) + "-page cap.";
        return std::nullopt;
    }
};

// Account-named arguments as the manifest records them: "***" and the last four characters.
RobinhoodArguments maskedArguments(const RobinhoodArguments& arguments) {
    // Works on a copy, because the caller still sends the original arguments to the broker. An
    // argument is replaced only if its name is in the list of account names and its value can be
    // shown as text.
    auto masked = arguments;
    for (auto& [name, value] : masked) {
        if (!RobinhoodReadFill::accountArgumentNames().count(name)) continue;
        if (const auto text = value.displayText()) value = RobinhoodValue(maskedAccount(*text));
    }
    return masked;
}

struct PageStop {
    RobinhoodExportError error;
};

// The state of a single export; run makes one instance, calls execute once and drops it. The
// exporter, the folder handle and the clock are held by reference and must outlive it. The service
// is held through a QPointer, which turns null if the service is destroyed while a coroutine here
// is suspended.
class ExportRun {
public:
    ExportRun(const RobinhoodHistoryExporter& exporter, RobinhoodAuthService& service, int generation,
              const TradeForensicsKit::FolderHandle& folder, fs::path directory,
              std::function<void(const RobinhoodExportProgress&)> progress, Concurrency::CancellationToken cancel)
        : m_exporter(exporter), m_service(&service), m_generation(generation), m_folder(folder), m_directory(std::move(directory)),
          m_progress(std::move(progress)), m_cancel(std::move(cancel)), m_clock(exporter.clock ? *exporter.clock : Clock::SystemClock::shared()),
          m_startedAt(m_clock.now()), m_spool(folder, m_directory) {}

    QCoro::Task<tl::expected<RobinhoodExportResult, QString>> execute(QString bundleID);

private:
    // What a read hands back when the export may go on. A read that failed on its own is still an
    // Outcome with failed set, while an error that ends the whole export travels on the unexpected
    // side. readIndex is the entry's position in m_reads, so the caller can add a note to it
    // afterwards.
    struct Outcome {
        std::vector<RobinhoodValue> values;
        bool failed = false;
        int pages = 0;
        // Robinhood refused the arguments (not the session, not a stop).
        bool rejected = false;
        std::size_t readIndex = 0;
    };

    using Reply = tl::expected<RobinhoodAuthService::ExportReply, RobinhoodExportError>;

    QCoro::Task<tl::expected<void, RobinhoodExportError>> work();
    QCoro::Task<Reply> call(std::string tool, RobinhoodArguments arguments, ManifestRead* read);
    // `keepValues`: the outcome holds the pages' values (a positions read,
    // whose symbols the next reads need); other pages are only on disk.
    QCoro::Task<tl::expected<Outcome, RobinhoodExportError>> readPages(std::string tool, RobinhoodValue schema,
                                                                      std::optional<std::string> account,
                                                                      RobinhoodArguments arguments, std::string file,
                                                                      std::optional<std::string> purpose = {},
                                                                      bool keepValues = false);
    QCoro::Task<tl::expected<void, RobinhoodExportError>> readTool(RobinhoodTool tool, std::optional<std::string> account);
    QCoro::Task<tl::expected<std::pair<std::vector<std::string>, std::set<std::string>>, RobinhoodExportError>> symbolsFor(
        std::string tool, std::optional<std::string> account);
    // Built anew at each use, so the planning sees the clock's current time and not the start of
    // the run.
    RobinhoodExportPlanning::Context planningContext(const std::optional<std::string>& account) const {
        return {account, m_clock.now(), m_exporter.zone};
    }
    void recordTradedSymbols(const std::vector<RobinhoodValue>& pages, const std::string& tool, const std::optional<std::string>& account);
    std::size_t appendSkip(const std::string& tool, const std::optional<std::string>& account, std::string skipped);
    const RobinhoodTool* resolveTool(const std::string& name);
    std::string fileName(const std::string& tool, const std::optional<std::string>& account) const;
    tl::expected<void, QString> writeFile(const std::string& file);
    void dropFile(const std::string& file, const std::string& reason);
    void report(RobinhoodExportProgress progress) const {
        if (m_progress) m_progress(progress);
    }

    // Members are initialised in the order they are declared here, whatever the constructor's list
    // says. m_startedAt needs m_clock and m_spool needs m_directory, so those pairs must keep
    // their order.
    const RobinhoodHistoryExporter& m_exporter;
    QPointer<RobinhoodAuthService> m_service;
    int m_generation;
    const TradeForensicsKit::FolderHandle& m_folder;
    fs::path m_directory;
    std::function<void(const RobinhoodExportProgress&)> m_progress;
    Concurrency::CancellationToken m_cancel;
    const Clock::TimeSource& m_clock;
    Clock::Instant m_startedAt;

    // Grows with each page received. Its accounts decide which reads are sent, and its masks are
    // applied when the files are written.
    RobinhoodAccountRegistry m_registry;
    // Append-only during the run. Entries are remembered by index, since a push_back can move them
    // and would leave a kept pointer or reference dangling.
    std::vector<ManifestRead> m_reads;
    // The pages read so far, on disk unmasked in the bundle's private folder.
    RobinhoodPageSpool m_spool;
    // Lets execute tell a disk failure from other stops: when this is set, the export returns an
    // error and writes neither data files nor a manifest.
    std::optional<std::string> m_spoolError;
    // Names in the order of their first page. These are the files that execute writes and the
    // manifest lists.
    std::vector<std::string> m_files;
    std::map<std::string, RobinhoodValue> m_toolSchemas;
    // Keyed by positions tool and account, so several symbol tools that rely on the same positions
    // share one read.
    std::map<std::string, Outcome> m_positionReads;
    std::map<std::string, std::vector<std::string>> m_tradedSymbols;
    // Counts page requests over the whole run, without the retries inside call. It matters only as
    // zero or not zero, for the pause in readPages.
    int m_requests = 0;
    int m_totalPages = 0;
};

// Returns a pointer into the service's own tool list, or null after recording a skip with the
// reason. The pointer is good only while that list stays unchanged, so callers copy what they need
// before their next co_await. m_service must not be null here.
const RobinhoodTool* ExportRun::resolveTool(const std::string& name) {
    const auto skip = [&](std::string text) -> const RobinhoodTool* {
        appendSkip(name, std::nullopt, std::move(text));
        return nullptr;
    };
    // The permission check comes before the lookup, so a tool that may not be called is refused
    // even when the session offers it.
    if (!mayCallRobinhoodTool(name)) return skip("Corvak doesn't call " + name + ".");
    const auto& tools = m_service->tools();
    const auto found = std::find_if(tools.begin(), tools.end(), [&](const auto& tool) { return tool.name == name; });
    if (found == tools.end()) return skip("Robinhood didn't offer " + name + " in this session's tool list.");
    // Stored before the check below, so the manifest also shows the schema of a tool that is
    // skipped because of that schema.
    m_toolSchemas[name] = found->inputSchema;
    if (const auto missing = RobinhoodArgumentField::requiredNamesWithoutField(found->inputSchema); !missing.empty()) {
        std::string names;
        for (const auto& n : missing) names += (names.empty() ? "" : ", ") + n;
        return skip("Robinhood requires " + names + " for " + name +
                    ". Those aren't simple fields, so Corvak doesn't send this read.");
    }
    return &*found;
}

// Drops a leading "get_" and adds the account's suffix from the registry. Without a registered
// suffix the last four characters are used: tool get_lots with account 987654321 gives
// lots_4321.json, and an account of four characters or fewer is used whole.
std::string ExportRun::fileName(const std::string& tool, const std::optional<std::string>& account) const {
    std::string base = tool.starts_with("get_") ? tool.substr(4) : tool;
    if (account) {
        const auto& suffixes = m_registry.fileSuffixes();
        const auto suffix = suffixes.find(*account);
        base += "_" + (suffix != suffixes.end() ? suffix->second
                                                : (account->size() <= 4 ? *account : account->substr(account->size() - 4)));
    }
    return base + ".json";
}

tl::expected<void, QString> ExportRun::writeFile(const std::string& file) {
    if (auto written = m_spool.write(file, m_registry.masks()); !written) {
        return tl::unexpected(QString::fromStdString(written.error()));
    }
    return {};
}

// Several reads can share a file, so each entry that names it loses the link and gets the reason,
// added after an error it already had. The page counts stay, since the pages were received even
// though they are not written.
void ExportRun::dropFile(const std::string& file, const std::string& reason) {
    m_spool.drop(file);
    std::erase(m_files, file);
    for (auto& read : m_reads) {
        if (read.file != file) continue;
        read.file.reset();
        read.error = read.error ? *read.error + " " + reason : reason;
    }
}

// Reads one argument set to its end by following the cursor. A page is registered, spooled and
// counted before the next is requested, so a break keeps what has arrived. Whatever the ending,
// the entry is added to m_reads first and a stop is returned only after that; otherwise the
// manifest would lose the read that ended the export.
QCoro::Task<tl::expected<ExportRun::Outcome, RobinhoodExportError>> ExportRun::readPages(
    std::string tool, RobinhoodValue schema, std::optional<std::string> account, RobinhoodArguments arguments, std::string file,
    std::optional<std::string> purpose, bool keepValues) {
    ManifestRead read;
    read.tool = tool;
    if (account) read.account = maskedAccount(*account);
    read.purpose = std::move(purpose);
    Outcome outcome;
    read.arguments = maskedArguments(arguments);
    std::optional<RobinhoodExportError> stop;
    std::set<std::string> cursors;
    RobinhoodArguments current = arguments;
    const auto pagination = RobinhoodArgumentField::paginationArgument(schema);
    // With a cap of zero or less no request is sent: the loop is skipped and the read is recorded
    // as capped after 0 pages, which also marks the outcome as failed.
    if (m_exporter.pageCap <= 0) read.stoppedAtCap = true;
    while (!read.stoppedAtCap) {
        if (m_cancel.isCancelled()) {
            stop = RobinhoodExportError::cancelled();
            break;
        }
        // The counter belongs to the run and not to this read, so the pause also separates the
        // last page of one read from the first page of the next. Only the very first request goes
        // out without waiting.
        if (m_requests > 0) {
            const bool slept = co_await Concurrency::sleep(m_clock, m_exporter.pause, m_cancel);
            if (!slept) {
                stop = RobinhoodExportError::cancelled();
                break;
            }
        }
        ++m_requests;
        auto reply = co_await call(tool, current, &read);
        if (!reply) {
            read.error = reply.error().text;
            // Only the plain robinhood kind counts as a refusal of the arguments. Other kinds,
            // such as notOffered or unsupportedArguments, end the read without making readTool ask
            // again for less.
            outcome.rejected = reply.error().kind == RobinhoodExportError::Kind::robinhood;
            // An error that is no stop leaves stop empty: this read ends, and the caller decides
            // whether the export goes on.
            if (reply.error().isStop()) stop = reply.error();
            break;
        }
        const int page = ++read.pages;
        ++m_totalPages;
        // Must see each page, because the masks used at the end come from what is registered here.
        m_registry.registerIdentifiers(reply->payload.value, tool);
        if (tool.ends_with("_orders")) recordTradedSymbols({reply->payload.value}, tool, account);
        // The page goes to disk now; only a positions read keeps its values.
        if (!m_spool.holds(file)) m_files.push_back(file);
        // The entry is put together as text so that the broker's reply goes in as received instead
        // of being encoded again. The arguments are the ones sent for this page, cursor included,
        // and remain unmasked in the spool until the file is written.
        const auto spooled = m_spool.append(file, "{\"page\":" + std::to_string(page) + ",\"tool\":" + compactText(Json(tool)) +
                                                      ",\"arguments\":" + compactText(RobinhoodValue(current).toJson()) +
                                                      ",\"response\":" + reply->text + "}");
        read.file = file;
        if (!spooled) {
            m_spoolError = spooled.error();
            stop = RobinhoodExportError::stopped(spooled.error());
            break;
        }
        if (keepValues) outcome.values.push_back(reply->payload.value);
        // The count adds up over the pages, and a page without records leaves it alone: pages with
        // 50 records, none and 20 give 70.
        if (const auto records = RobinhoodKit::records(reply->payload.value.unwrapEnvelope())) {
            read.items = read.items.value_or(0) + static_cast<int>(records->size());
        }
        report({tool, read.account, page, m_totalPages});
        // The order of the checks below decides how the read is reported. With a cap of 3, a third
        // page without a cursor has reached the end and is no problem, while a third page with a
        // new cursor stops at the cap. A missing cursor argument or a repeated cursor is reported
        // as an error even on the last permitted page.
        const auto& cursor = reply->payload.nextCursor;
        if (!cursor) {
            read.reachedEnd = true;
            break;
        }
        if (!pagination) {
            read.error = "Robinhood said there is another page, but " + tool + " has no cursor argument to ask for it.";
            break;
        }
        // The set holds all cursors of this read, so a loop over several pages is caught as well
        // as a cursor repeated at once.
        if (!cursors.insert(*cursor).second) {
            read.error = "Robinhood returned a cursor it had already returned, so this read stopped instead of going round in a loop.";
            break;
        }
        if (page >= m_exporter.pageCap) {
            read.stoppedAtCap = true;
            break;
        }
        // Each further request is the original arguments plus the latest cursor, so nothing else
        // changes between pages.
        current = arguments;
        current[*pagination] = RobinhoodValue(*cursor);
    }
    // A cancellation or a failed spool write has set no error text yet; a stop that came from call
    // already has.
    if (stop && !read.error) read.error = stop->text;
    // Called with no pages too: the tool's key is then present, with nothing new.
    if (tool.ends_with("_orders")) recordTradedSymbols({}, tool, account);
    outcome.failed = read.error || read.stoppedAtCap;
    outcome.pages = read.pages;
    // Taken before the push_back, so it is the index the entry is about to get.
    outcome.readIndex = m_reads.size();
    m_reads.push_back(std::move(read));
    if (stop) co_return tl::unexpected(*stop);
    co_return outcome;
}

// One tool call of the export. The agent client keeps the connection alive
// (it renews a token that runs out or is refused, and reopens a session the
// agent ended); this waits out rate limiting or an unreachable server a
// bounded number of times on the exporter's clock.
QCoro::Task<ExportRun::Reply> ExportRun::call(std::string tool, RobinhoodArguments arguments, ManifestRead* read) {
    using Kind = RobinhoodExportError::Kind;
    int attempt = 0;
    while (true) {
        // Checked on every round, because the service can be destroyed during the sleep below.
        if (!m_service) co_return tl::unexpected(RobinhoodExportError::sessionEnded());
        auto reply = co_await m_service->exportCall(tool, arguments, m_generation);
        if (reply) co_return reply;
        const RobinhoodExportError error = reply.error();
        // Waiting can only help with rate limiting and an unreachable server; other errors go
        // straight back to readPages, which sorts stops from failed reads.
        if (error.kind != Kind::rateLimited && error.kind != Kind::unavailable) co_return tl::unexpected(error);
        std::string reason = "Robinhood kept limiting requests (HTTP 429)";
        // The error text becomes the start of a longer sentence below, so full stops at its ends
        // are removed: "No answer." turns into "No answer".
        if (error.kind == Kind::unavailable) {
            reason = error.text;
            while (!reason.empty() && reason.front() == '.') reason.erase(reason.begin());
            while (!reason.empty() && reason.back() == '.') reason.pop_back();
        }
        // attempt is the number of waits already made. With retries at 3 the tool is called at
        // most four times: three failures are followed by a wait, and the fourth ends the export
        // with "after 3 waits". It is a stop for the whole run and not just for this read.
        if (attempt >= m_exporter.retries) {
            co_return tl::unexpected(RobinhoodExportError::stopped(
                reason + " on " + tool + ", after " + std::to_string(attempt) +
                " waits, so the export stopped. What came back before that is in the files."));
        }
        // Raised before the sleep, so a wait that is cut short by a cancellation is counted in the
        // manifest too.
        ++read->retryWaits;
        // retryDelay numbers the waits from 1 while attempt starts at 0. The broker's own wait is
        // passed along when it sent one.
        const auto wait = RobinhoodExportWaits::retryDelay(attempt + 1, error.retryAfter);
        const bool slept = co_await Concurrency::sleep(m_clock, wait, m_cancel);
        if (!slept) co_return tl::unexpected(RobinhoodExportError::cancelled());
        ++attempt;
    }
}

// Returns the index of the new entry, so a caller can add to it, as readTool does to mark a skip
// harmless.
std::size_t ExportRun::appendSkip(const std::string& tool, const std::optional<std::string>& account, std::string skipped) {
    ManifestRead read;
    read.tool = tool;
    if (account) read.account = maskedAccount(*account);
    read.skipped = std::move(skipped);
    m_reads.push_back(std::move(read));
    return m_reads.size() - 1;
}

// Merges the symbols found on these pages into the list for the tool and account and removes
// duplicates, so a call per page builds up the union. The [] access creates the list even when
// there are no pages.
void ExportRun::recordTradedSymbols(const std::vector<RobinhoodValue>& pages, const std::string& tool,
                                    const std::optional<std::string>& account) {
    auto& traded = m_tradedSymbols[RobinhoodExportPlanning::tradedSymbolKey(tool, account)];
    const auto found = RobinhoodExportPlanning::tradedSymbols(pages, tool);
    traded.insert(traded.end(), found.begin(), found.end());
    traded = RobinhoodReadFill::uniquedStrings(traded);
}

// The symbols a symbol tool is read for: those held now, from one positions
// read per positions tool and account (read here the first time, reused
// after), then those traded in the orders exported so far.
QCoro::Task<tl::expected<std::pair<std::vector<std::string>, std::set<std::string>>, RobinhoodExportError>> ExportRun::symbolsFor(
    std::string tool, std::optional<std::string> account) {
    std::vector<std::string> held;
    if (const auto positions = RobinhoodExportPlanning::positionsTool(tool)) {
        // Without an account the part after the bar is empty, which keeps such a read apart from
        // those made for an account.
        const std::string key = *positions + "|" + account.value_or("");
        if (!m_positionReads.count(key)) {
            // A copy, because the tool list it comes from can be replaced while readPages is
            // suspended.
            std::optional<RobinhoodTool> positionsTool;
            if (mayCallRobinhoodTool(*positions) && m_service) {
                for (const auto& offered : m_service->tools()) {
                    if (offered.name == *positions) {
                        positionsTool = offered;
                        break;
                    }
                }
            }
            std::vector<RobinhoodArguments> sets;
            const auto context = planningContext(account);
            if (positionsTool && RobinhoodArgumentField::requiredNamesWithoutField(positionsTool->inputSchema).empty()) {
                sets = RobinhoodExportPlanning::argumentSets(*positions, positionsTool->inputSchema, {}, context);
            }
            // The skip is cached like a real read, so it is recorded once and not again for each
            // symbol tool that needs these positions. Its empty value list stands for no open
            // positions being known.
            if (sets.empty()) {
                Outcome skipped;
                skipped.failed = true;
                skipped.readIndex = appendSkip(*positions, account,
                                               tool + " needs a symbol, and " + *positions +
                                                   " couldn't be read (not offered, or its arguments can't be filled), so only "
                                                   "symbols traded in this export were used.");
                m_positionReads[key] = skipped;
            } else {
                const std::string name = *positions;
                const RobinhoodValue schema = positionsTool->inputSchema;
                m_toolSchemas[name] = schema;
                const auto file = fileName(name, account);
                // Only the first argument set is used, in its widened form; unlike in readTool, a
                // refusal is not followed by a narrower try.
                const auto arguments = RobinhoodExportPlanning::widenArguments(sets.front(), schema, false, context);
                const std::optional<std::string> purpose = "Open positions: the symbols " + tool + " is read for";
                auto outcome = co_await readPages(name, schema, account, arguments, file, purpose, true);
                // Only a stop leaves the function here. A read that failed on its own is cached
                // with the pages it did get, and the held symbols are taken from those.
                if (!outcome) co_return tl::unexpected(outcome.error());
                m_positionReads[key] = std::move(*outcome);
            }
        }
        held = RobinhoodExportPlanning::heldSymbols(m_positionReads[key].values, *positions, tool);
    }
    // Only orders read so far are known, so the exporter's tool list has to name an orders tool
    // before the symbol tools that depend on it. No entry means that no such read has taken place,
    // and an empty list is used.
    const auto traded = m_tradedSymbols.find(RobinhoodExportPlanning::tradedSymbolKey(tool, account));
    auto symbols = RobinhoodExportPlanning::symbolsToRead(held, traded == m_tradedSymbols.end() ? std::vector<std::string>{} : traded->second);
    // The held symbols are returned separately as well, because readTool judges a refusal
    // differently for a symbol that is no longer held.
    co_return std::make_pair(std::move(symbols), std::set<std::string>(held.begin(), held.end()));
}

// Every read of one tool for one account: one per argument set, each widened
// first and asked again for less while Robinhood refuses it.
QCoro::Task<tl::expected<void, RobinhoodExportError>> ExportRun::readTool(RobinhoodTool tool, std::optional<std::string> account) {
    using namespace RobinhoodExportPlanning;
    const std::string name = tool.name;
    const RobinhoodValue schema = tool.inputSchema;
    std::vector<std::string> symbols;
    std::set<std::string> held;
    if (RobinhoodReadFill::needsSymbol(schema)) {
        auto found = co_await symbolsFor(name, account);
        if (!found) co_return tl::unexpected(found.error());
        symbols = std::move(found->first);
        held = std::move(found->second);
        if (symbols.empty()) {
            auto& skip = m_reads[appendSkip(name, account,
                                            "No open positions and no symbols traded in this export, so there was no symbol to read " +
                                                name + " for.")];
            // Without harmless this skip would count as a problem and turn a complete export into
            // an incomplete one.
            skip.note = "Nothing to read, so this skip leaves no history out.";
            skip.harmless = true;
            co_return {};
        }
    }
    const auto context = planningContext(account);
    const auto sets = argumentSets(name, schema, symbols, context);
    // This skip is not marked harmless, so it counts as a problem: history may exist that the tool
    // could not be asked for.
    if (sets.empty()) {
        appendSkip(name, account, unfillableReason(name, schema));
        co_return {};
    }
    const auto file = fileName(name, account);
    for (const auto& set : sets) {
        const auto tries = attempts(set, schema, context);
        for (std::size_t index = 0; index < tries.size(); ++index) {
            const RobinhoodArguments arguments = tries[index].arguments;
            const std::optional<std::string> purpose = tries[index].purpose;
            auto outcome = co_await readPages(name, schema, account, arguments, file, purpose);
            if (!outcome) co_return tl::unexpected(outcome.error());
            // The next try is sent only when the broker refused the arguments before any page
            // arrived. If the first try is refused and the second returns 2 pages, the first entry
            // is marked as superseded and the loop ends. After a page has arrived a new try would
            // fetch the same history twice.
            if (outcome->pages > 0 || !outcome->rejected) break;
            auto& record = m_reads[outcome->readIndex];
            if (index + 1 < tries.size()) {
                record.superseded = true;
                record.note = "Robinhood refused these arguments, so the next read asked again for less.";
                continue;
            }
            // A symbol that only comes from old orders may simply be unknown to the tool now.
            if (const auto symbol = symbolArgumentValue(set); symbol && !held.count(*symbol)) {
                // Reached only when the last try was refused. For a symbol that is still held the
                // entry keeps its error and counts as a problem.
                record.superseded = true;
                record.note = "Robinhood refused " + name + " for " + *symbol +
                              ", which isn't held now (it comes from the orders), so there is nothing left out.";
            }
        }
    }
    co_return {};
}

// Sends the reads in order. The accounts come first, because the registry filled from them
// supplies the targets of each tool that takes an account. An unexpected result means the export
// has to end; reads that merely failed are left in m_reads for execute to judge.
QCoro::Task<tl::expected<void, RobinhoodExportError>> ExportRun::work() {
    const auto stopWith = [](std::string reason) { return tl::unexpected(RobinhoodExportError::stopped(std::move(reason))); };
    report({"get_accounts", std::nullopt, 0, 0});
    const std::string accountsFile = fileName("get_accounts", std::nullopt);
    const auto* accounts = resolveTool("get_accounts");
    const auto notRead = [](const std::string& why) {
        return "get_accounts couldn't be read in full (" + why + "), so no other read was sent.";
    };
    // resolveTool has just added its skip, so the last entry holds the reason to show.
    if (!accounts) co_return stopWith(notRead(m_reads.empty() || !m_reads.back().skipped ? "Robinhood didn't offer it" : *m_reads.back().skipped));
    // Named arguments only: GCC 12 destroys temporaries of a co_await expression twice.
    const std::string accountsTool = "get_accounts";
    const RobinhoodValue accountsSchema = accounts->inputSchema;
    const std::optional<std::string> noAccount;
    const auto accountSets = RobinhoodExportPlanning::argumentSets(accountsTool, accountsSchema, {}, planningContext(noAccount));
    if (accountSets.empty()) {
        const auto reason = RobinhoodExportPlanning::unfillableReason(accountsTool, accountsSchema);
        appendSkip(accountsTool, noAccount, reason);
        co_return stopWith(notRead(reason));
    }
    const RobinhoodArguments accountArguments =
        RobinhoodExportPlanning::widenArguments(accountSets.front(), accountsSchema, false, planningContext(noAccount));
    auto outcome = co_await readPages(accountsTool, accountsSchema, noAccount, accountArguments, accountsFile);
    if (!outcome) co_return tl::unexpected(outcome.error());
    // Stricter than for the other tools: a partial list would silently leave out whole accounts,
    // so any failure here ends the export. A read stopped by the page cap has no error text, which
    // is when the fallback wording is used.
    if (outcome->failed) co_return stopWith(notRead(m_reads[outcome->readIndex].error.value_or("it stopped early")));
    if (m_registry.accounts().empty()) {
        co_return stopWith("get_accounts returned no account number Corvak recognises (account_number), so no other read was sent.");
    }
    std::vector<std::string> tools;
    // Keeps the first mention of each tool and the given order, so a name listed twice is not read
    // twice.
    for (const auto& tool : m_exporter.tools) {
        if (std::find(tools.begin(), tools.end(), tool) == tools.end()) tools.push_back(tool);
    }
    for (const auto& name : tools) {
        // resolveTool uses the service without checking it, and the service can have gone away
        // during the reads of the previous tool.
        if (!m_service) co_return tl::unexpected(RobinhoodExportError::sessionEnded());
        const auto* resolved = resolveTool(name);
        if (!resolved) continue;
        // A copy: a reopen during the reads replaces the catalogue.
        const RobinhoodTool tool = *resolved;
        std::vector<std::optional<std::string>> targets;
        // A tool with an account parameter is read once for each known account; any other tool is
        // read once with no account.
        if (RobinhoodExportPlanning::accountParameter(tool.inputSchema)) {
            for (const auto& account : m_registry.accounts()) targets.emplace_back(account);
        } else {
            targets.emplace_back(std::nullopt);
        }
        for (const auto& account : targets) {
            auto read = co_await readTool(tool, account);
            if (!read) co_return tl::unexpected(read.error());
        }
    }
    co_return {};
}

// Runs the reads, settles the status, then writes the data files and after them the manifest. A
// failed write returns at once, so a manifest is only there when the data files it lists have been
// written. A stop or a cancellation is no error here: the pages read so far are still written, and
// the result says how the run ended.
QCoro::Task<tl::expected<RobinhoodExportResult, QString>> ExportRun::execute(QString bundleID) {
    using Status = RobinhoodExportResult::Status;
    auto worked = co_await work();
    // Pages that could not be kept on disk end the export with that error;
    // what was spooled before stays in the private folder.
    if (m_spoolError) co_return tl::unexpected(QString::fromStdString(*m_spoolError));
    // A cancellation gives cancelled and an exhausted retry or other plain stop gives incomplete;
    // the remaining errors, such as a session that ended, give stopped. A run that got through all
    // its reads is complete only if none of them is a problem.
    Status status = Status::complete;
    std::optional<std::string> stopReason;
    if (!worked) {
        const auto& error = worked.error();
        if (error.kind == RobinhoodExportError::Kind::cancelled) {
            status = Status::cancelled;
            stopReason = cancelledReason;
        } else if (error.kind == RobinhoodExportError::Kind::stop) {
            status = Status::incomplete;
            stopReason = error.text;
        } else {
            status = Status::stopped;
            stopReason = error.text;
        }
    } else if (std::any_of(m_reads.begin(), m_reads.end(), [](const auto& r) { return r.isProblem(); })) {
        status = Status::incomplete;
    }
    // Nothing unmasked is written: without any recognised identifier no page file is.
    if (m_registry.accounts().empty() && m_registry.masks().empty()) {
        // Loops over a copy, since dropFile erases names from m_files. The status needs no second
        // look: work has already ended in a stop when no account is known.
        for (const auto& file : std::vector<std::string>(m_files)) dropFile(file, unmaskedDrop);
    }
    // Every identifier of the run is known now: each file is masked with all of them and written once.
    for (const auto& file : m_files) {
        if (auto result = writeFile(file); !result) co_return tl::unexpected(result.error());
    }
    // Comes after the last file, because writing a file takes its pages from the spool.
    m_spool.finish();

    Json manifest = Json::object();
    manifest["format"] = "corvak.robinhood-history-export";
    manifest["formatVersion"] = 1;
    manifest["bundleID"] = bundleID.toStdString();
    // The start of the run, which the constructor recorded before the first request; finishedAt is
    // taken after the data files are written.
    manifest["exportedAt"] = isoText(m_startedAt);
    manifest["finishedAt"] = isoText(m_clock.now());
    manifest["appVersion"] = m_exporter.appVersion.toStdString();
    manifest["status"] = RobinhoodExportResult::statusText(status);
    if (stopReason) manifest["stopReason"] = *stopReason;
    manifest["earliestStart"] = "2013-01-01T00:00:00Z";
    manifest["pageCap"] = m_exporter.pageCap;
    manifest["pauseBetweenPagesMilliseconds"] =
        std::chrono::round<std::chrono::milliseconds>(m_exporter.pause).count();
    Json accounts = Json::array();
    for (const auto& account : m_registry.accounts()) {
        const auto suffix = m_registry.fileSuffixes().find(account);
        accounts.push_back(Json{{"account", maskedAccount(account)},
                                {"fileSuffix", suffix == m_registry.fileSuffixes().end() ? "" : suffix->second}});
    }
    manifest["accounts"] = std::move(accounts);
    Json reads = Json::array();
    for (const auto& read : m_reads) reads.push_back(read.json());
    manifest["reads"] = std::move(reads);
    manifest["files"] = m_files;
    Json offered = Json::array();
    // If the service is gone the list is written empty, so the key is present in any case.
    if (m_service) {
        for (const auto& tool : m_service->tools()) offered.push_back(tool.name);
    }
    manifest["offeredTools"] = std::move(offered);
    manifest["notes"] = manifestNotes();
    Json schemas = Json::object();
    for (const auto& [name, schema] : m_toolSchemas) schemas[name] = schema.toDocumentJson();
    manifest["toolSchemas"] = std::move(schemas);

    Coding::WriteOptions options;
    options.keyOrder = Coding::WriteOptions::KeyOrder::sorted;
    options.pretty = true;
    options.prettySeparator = Coding::WriteOptions::PrettySeparator::colon;
    options.escapeSlashes = false;
    const auto text = Coding::writeJson(manifest, options);
    if (!text) co_return tl::unexpected(QString::fromStdString(text.error().debugDescription));
    const auto manifestPath = m_directory / "manifest.json";
    // Masks the finished text as a whole. Accounts and arguments were masked one by one, but error
    // texts and tool schemas went in as they were, so an identifier in them is caught only here.
    if (auto written = writeAtomically(m_folder, m_directory, "manifest.json",
                                       RobinhoodExportMasking::maskText(*text + "\n", m_registry.masks()));
        !written) {
        co_return tl::unexpected(written.error());
    }

    RobinhoodExportResult result;
    result.bundleID = bundleID;
    result.directory = m_directory;
    result.manifest = manifestPath;
    result.status = status;
    result.stopReason = stopReason;
    result.accountCount = static_cast<int>(m_registry.accounts().size());
    result.fileCount = static_cast<int>(m_files.size());
    // The totals cover all entries, superseded reads included, while a problem line is added only
    // for those that isProblem accepts.
    for (const auto& read : m_reads) {
        result.pageCount += read.pages;
        result.itemCount += read.items.value_or(0);
        if (read.isProblem()) {
            if (auto line = read.problemLine()) result.problems.push_back(*line);
        }
    }
    co_return result;
}

} // namespace

const char* RobinhoodExportResult::statusText(Status status) {
    // There is no default label, so a compiler can warn when a new status is left out; the return
    // after the switch serves a value outside the enum.
    switch (status) {
    case Status::complete: return "complete";
    case Status::incomplete: return "incomplete";
    case Status::cancelled: return "cancelled";
    case Status::stopped: return "stopped";
    }
    return "stopped";
}

// Uses the exporter's clock when one is set, so the time handed to the folder code follows the
// same clock as the export.
tl::expected<TradeForensicsKit::ExportFolders::Bundle, QString> RobinhoodHistoryExporter::makeBundle(const QString& prefix) const {
    const auto now = (clock ? *clock : Clock::SystemClock::shared()).now();
    auto bundle = TradeForensicsKit::ExportFolders::makeBundleDirectory(dataFolder, prefix.toStdString(), now);
    if (!bundle) return tl::unexpected(QString::fromStdString(bundle.error().message));
    return std::move(*bundle);
}

// The coroutine uses this exporter and the service across its suspensions, so the exporter must
// live until it ends. The session's generation is fixed first and sent with each call, which ties
// the run to that session. Without a session it returns before a folder is made.
QCoro::Task<tl::expected<RobinhoodExportResult, QString>> RobinhoodHistoryExporter::run(
    RobinhoodAuthService& service, std::function<void(const RobinhoodExportProgress&)> progress,
    Concurrency::CancellationToken cancel) const {
    const auto generation = service.exportSession();
    if (!generation) co_return tl::unexpected(QString::fromStdString(RobinhoodExportError::notConnected().text));
    auto bundle = makeBundle(QStringLiteral("raw_robinhood_history"));
    if (!bundle) co_return tl::unexpected(bundle.error());
    // The count is lowered however the run ends, a destroyed coroutine included.
    struct Running {
        // Weak, because the service may be destroyed before the run ends; endExport is then left
        // out.
        QPointer<RobinhoodAuthService> service;
        ~Running() {
            if (service) service->endExport();
        }
    } running{&service};
    // Nothing can return or suspend between the guard above and this call, so each beginExport is
    // paired with one endExport.
    service.beginExport();
    // Kept in the coroutine's frame and declared before exportRun, which holds a reference to its
    // folder handle and is therefore destroyed first.
    const TradeForensicsKit::ExportFolders::Bundle folder = std::move(*bundle);
    ExportRun exportRun(*this, service, *generation, folder.folder, folder.directory, std::move(progress), std::move(cancel));
    auto result = co_await exportRun.execute(QString::fromStdString(folder.bundleID));
    co_return result;
}

} // namespace Corvak
