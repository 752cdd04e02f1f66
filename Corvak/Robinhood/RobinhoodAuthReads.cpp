// The Robinhood connection's reads: the tool catalogue, the stored reads and
// their sections, and the symbol search.
#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/Robinhood/RobinhoodAuthServiceParts.h"

#include "RobinhoodKit/RobinhoodArgumentField.h"
#include "RobinhoodKit/RobinhoodExportWaits.h"
#include "RobinhoodKit/client/RobinhoodAgentClient.h"

#include <QPointer>

#include <algorithm>

namespace Corvak {

using namespace RobinhoodKit;
using namespace RobinhoodAuthParts;
namespace Fill = RobinhoodKit::RobinhoodReadFill;

// The pointer leads into m_tools and is good only until setTools replaces the list, so use it
// before suspending. Null means the tool wasn't offered in this session.
const RobinhoodTool* RobinhoodAuthService::catalogueTool(const std::string& name) const {
    const auto found = std::find_if(m_tools.begin(), m_tools.end(), [&](const auto& tool) { return tool.name == name; });
    return found == m_tools.end() ? nullptr : &*found;
}

// Returns a copy, so the caller can keep it across awaits while m_reads changes. The key joins the
// tool with its arguments, so the same tool read for two symbols gives two records.
std::optional<RobinhoodReadRecord> RobinhoodAuthService::readRecord(const std::string& tool, const RobinhoodArguments& arguments) const {
    const auto key = RobinhoodReadRecord::keyFor(tool, arguments);
    for (const auto& record : m_reads) {
        if (record.key == key) return record;
    }
    return std::nullopt;
}

// Matches on the tool name alone and so returns the records for all argument sets, in stored
// order.
std::vector<RobinhoodReadRecord> RobinhoodAuthService::readRecords(const std::string& tool) const {
    std::vector<RobinhoodReadRecord> found;
    std::copy_if(m_reads.begin(), m_reads.end(), std::back_inserter(found), [&](const auto& r) { return r.name == tool; });
    return found;
}

void RobinhoodAuthService::selectSymbol(const QString& typed) {
    // " aapl " becomes "AAPL". Blank input leaves the current selection as it is.
    const QString symbol = typed.trimmed().toUpper();
    if (!symbol.isEmpty()) setSelectedSymbol(symbol);
}

// Inserts a record or replaces the one with the same key. A read passes through here twice, first
// as a loading placeholder and then with its outcome, and both land in the same slot. Only the
// finished record reaches the archive and the facts.
void RobinhoodAuthService::storeRead(RobinhoodReadRecord record) {
    // Both values are copied now because the record is moved from below.
    const bool loading = record.isLoading;
    const std::string tool = record.name;
    const auto existing = std::find_if(m_reads.begin(), m_reads.end(), [&](const auto& r) { return r.key == record.key; });
    // The position is kept instead of the iterator, which push_back can invalidate. For a new key
    // it equals the old size, which is where push_back puts the record: with three records stored,
    // the new one is at index 3.
    const auto index = static_cast<std::size_t>(existing - m_reads.begin());
    if (existing != m_reads.end()) {
        *existing = std::move(record);
    } else {
        m_reads.push_back(std::move(record));
    }
    emit readsChanged();
    if (!loading && m_options.archive && m_userID) {
        // A failed read can still carry the value of an earlier success. Requiring no error keeps
        // such a record from being saved as if it were new.
        if (const auto& saved = m_reads[index]; saved.value && !saved.error) {
            m_options.archive->save(saved, RobinhoodCredentialStore::accountName(*m_userID));
        }
    }
    if (!loading && Fill::isFactSource(tool)) {
        // Facts are rebuilt from all stored reads, not just this one, so a replaced record leaves
        // no outdated facts behind.
        setReadFacts(Fill::collectFacts(m_reads));
    }
}

void RobinhoodAuthService::loadArchivedReads() {
    // The archive fills only an empty list. After a reconnect that kept its reads, older saved
    // ones must not replace them.
    if (!m_options.archive || !m_userID || !m_reads.empty()) return;
    m_reads = m_options.archive->records(RobinhoodCredentialStore::accountName(*m_userID));
    if (m_reads.empty()) return;
    emit readsChanged();
    // Facts aren't loaded from the archive; they are worked out again from the records.
    setReadFacts(Fill::collectFacts(m_reads));
}

void RobinhoodAuthService::removeReads(const std::string& key) {
    // The signal is sent only if something was erased. The archive and the read facts aren't
    // touched here.
    const auto before = m_reads.size();
    std::erase_if(m_reads, [&](const auto& r) { return r.key == key; });
    if (m_reads.size() != before) emit readsChanged();
}

// Runs one read and leaves its outcome in m_reads, not in a return value, so callers look it up
// with readRecord. With a cursor it fetches the next page and merges it into the value already
// held.
QCoro::Task<> RobinhoodAuthService::startRead(std::string tool, RobinhoodArguments arguments, std::optional<std::string> cursor) {
    QPointer<RobinhoodAuthService> self(this);
    // The key comes from the arguments without the cursor, so every further page belongs to the
    // same record as the first.
    const auto key = RobinhoodReadRecord::keyFor(tool, arguments);
    // A refusal is stored as a finished record with an error, so it shows up where the result
    // would have been. Unlike the failures further down, it doesn't carry over an earlier value.
    const auto refuse = [&](std::string message) {
        RobinhoodReadRecord record;
        record.key = key;
        record.name = tool;
        record.error = std::move(message);
        record.arguments = arguments;
        storeRead(std::move(record));
    };
    // Both guards, before anything else: a write tool is never sent.
    if (!mayCallRobinhoodTool(tool)) {
        refuse("Corvak doesn't call " + tool + ".");
        co_return;
    }
    const auto* offered = catalogueTool(tool);
    if (!offered) {
        refuse("Robinhood didn't offer " + tool + " for this account.");
        co_return;
    }
    if (const auto missing = RobinhoodArgumentField::requiredNamesWithoutField(offered->inputSchema); !missing.empty()) {
        std::string names;
        for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
        refuse("Robinhood requires " + names + ". Those aren't simple fields, so Corvak doesn't send this read.");
        co_return;
    }
    // Copied before the loading placeholder replaces the stored record. Without this copy the
    // earlier value would be lost for the failure paths and for merging.
    const auto existing = readRecord(tool, arguments);
    // Used for the placeholder and for failures: the data already held, its cursor and its saved
    // time stay available while a new request runs or after it fails.
    const auto keepExisting = [&](RobinhoodReadRecord record) {
        if (existing) {
            record.value = existing->value;
            record.nextCursor = existing->nextCursor;
            record.savedAt = existing->savedAt;
        }
        return record;
    };
    RobinhoodArguments sent = arguments;
    // An empty cursor counts as none, so the call becomes a plain read that starts from the first
    // page.
    const bool continuation = cursor && !cursor->empty();
    if (continuation) {
        const auto pagination = RobinhoodArgumentField::paginationArgument(offered->inputSchema);
        if (!pagination) {
            RobinhoodReadRecord record{key, tool, false, std::string("Robinhood didn't say which argument carries the next page."), {}, {}, arguments, {}};
            storeRead(keepExisting(std::move(record)));
            co_return;
        }
        // Only the arguments sent get the cursor; the key stays as it was. If the schema's paging
        // argument were "cursor", a second page would be sent with that field added but stored
        // under the first page's key.
        sent[*pagination] = RobinhoodValue(*cursor);
    }
    storeRead(keepExisting(RobinhoodReadRecord{key, tool, true, std::nullopt, {}, {}, sent, {}}));
    // Compared after the await. If the user changed or disconnected in between, the reply belongs
    // to a connection that is gone and nothing is stored.
    const int generation = m_generation;
    RobinhoodValue::Object params{{"name", RobinhoodValue(tool)}, {"arguments", RobinhoodValue(sent)}};
    const std::string method = "tools/call";
    std::optional<RobinhoodValue> request = RobinhoodValue(std::move(params));
    auto messages = co_await m_agent->request(method, std::move(request));
    if (!self || generation != m_generation) co_return;
    if (!messages) {
        const auto& error = messages.error();
        // A failure that ends the authorization concerns the connection as a whole, so it goes to
        // the connection state and this read gets no error of its own.
        if (error.authError && error.authError->endsAuthorization()) {
            co_await applyFailureWithStoredClient(*error.authError);
            co_return;
        }
        storeRead(keepExisting(RobinhoodReadRecord{key, tool, false, error.description(), {}, {}, sent, {}}));
        co_return;
    }
    std::optional<RobinhoodCallPayload> result;
    std::optional<std::string> refusal;
    // The first tool result ends the search. The first error message is remembered in case no
    // result follows.
    for (const auto& exchange : *messages) {
        if (exchange.message.callResult) {
            result = exchange.message.callResult;
            break;
        }
        if (!refusal && exchange.message.errorMessage) refusal = exchange.message.errorMessage;
    }
    if (!result) {
        // A JSON-RPC error shows the agent's own message.
        storeRead(keepExisting(RobinhoodReadRecord{key, tool, false, refusal.value_or(AuthError::invalidResponse().errorDescription()),
                                                   {}, {}, sent, {}}));
        co_return;
    }
    // The call itself went through but the tool reports a failure, so its value is used as the
    // message and not stored as data.
    if (result->isError) {
        storeRead(keepExisting(RobinhoodReadRecord{key, tool, false,
            result->value.displayText().value_or("Robinhood couldn't complete that read."), {}, {}, sent, {}}));
        co_return;
    }
    // Success is stored without keepExisting: the new value and cursor replace the old ones, and
    // the saved time is cleared.
    RobinhoodReadRecord done{key, tool, false, std::nullopt, result->value, result->nextCursor, sent, std::nullopt};
    // Only a continuation merges. A plain read starts over, or the first page would be added to
    // itself on each refresh. The cursor comes from the newest page, so the next continuation goes
    // on from there.
    if (continuation && existing && existing->value) {
        done.value = existing->value->merging(result->value);
    }
    storeRead(std::move(done));
}

// Runs the tools one after another. Arguments are filled just before each tool's turn, so facts
// from a read earlier in the list can serve a later one. Tools that are forbidden or not offered
// are skipped without a record, whereas startRead would store a refusal.
QCoro::Task<> RobinhoodAuthService::runReads(std::vector<std::string> toolNames, Fill::SymbolSource symbols) {
    QPointer<RobinhoodAuthService> self(this);
    for (const auto& tool : toolNames) {
        if (!self) co_return;
        if (!mayCallRobinhoodTool(tool)) continue;
        const auto* offered = catalogueTool(tool);
        if (!offered) continue;
        Fill::DateContext dates;
        dates.now = m_clock->now();
        const auto sets = Fill::fillArguments(tool, offered->inputSchema, m_readFacts, symbols, dates);
        // One tool may need several calls, one for each argument set. With no sets nothing is
        // sent.
        for (const auto& set : sets) {
            if (!self) co_return;
            co_await startRead(tool, set);
        }
    }
}

QCoro::Task<> RobinhoodAuthService::loadFactReads() {
    static const std::vector<std::string> factReads{"get_equity_positions", "get_option_positions", "get_crypto_positions",
        "get_watchlists", "get_watchlist_items", "get_equity_orders", "get_option_orders", "get_crypto_orders"};
    QPointer<RobinhoodAuthService> self(this);
    std::vector<std::string> missing;
    for (const auto& tool : factReads) {
        // A read that holds a value or is still loading counts as present. One that failed without
        // a value is requested again.
        const bool present = std::any_of(m_reads.begin(), m_reads.end(),
                                         [&](const auto& r) { return r.name == tool && (r.value || r.isLoading); });
        if (!present) missing.push_back(tool);
    }
    if (missing.empty()) co_return;
    // Account numbers are among the facts used to fill arguments, so the accounts are read before
    // the tools that may need them.
    if (m_readFacts.accountNumbers.empty()) {
        co_await startRead("get_accounts", noArguments);
        if (!self) co_return;
    }
    co_await runReads(missing, noSymbols);
}

QCoro::Task<> RobinhoodAuthService::loadSymbolSection(std::vector<std::string> toolNames) {
    QPointer<RobinhoodAuthService> self(this);
    co_await loadFactReads();
    if (!self) co_return;
    // A symbol is chosen only when none is selected, so the user's own choice stays. It has to
    // follow the fact reads, since the default comes from what they found.
    if (!m_selectedSymbol) {
        if (auto symbol = m_readFacts.defaultSymbol()) setSelectedSymbol(qtext(*symbol));
    }
    // With no selection and no default, the section sends no symbol reads at all.
    if (m_selectedSymbol) {
        const Fill::SymbolSource given = Fill::GivenSymbol{text(*m_selectedSymbol)};
        co_await runReads(toolNames, given);
    }
}

// Sections about a single symbol go to loadSymbolSection. For the others, the schemas of the
// offered tools decide which reads must come first: accounts, then positions, then the section's
// own list.
QCoro::Task<> RobinhoodAuthService::loadSection(RobinhoodReadSection section) {
    QPointer<RobinhoodAuthService> self(this);
    const auto& list = sectionTools(section);
    if (section == RobinhoodReadSection::history || section == RobinhoodReadSection::quotes ||
        section == RobinhoodReadSection::research) {
        co_await loadSymbolSection(list);
        co_return;
    }
    std::vector<const RobinhoodTool*> offered;
    for (const auto& tool : m_tools) {
        if (std::find(list.begin(), list.end(), tool.name) != list.end()) offered.push_back(&tool);
    }
    bool needsSymbols = false;
    if (section == RobinhoodReadSection::activity) {
        needsSymbols = std::any_of(offered.begin(), offered.end(), [](const auto* t) { return Fill::needsSymbol(t->inputSchema); });
    }
    bool needsAccounts = false;
    // The account check can be skipped when symbols are needed, because the accounts are read in
    // either case.
    if (!needsSymbols) {
        for (const auto* tool : offered) {
            for (const auto& name : RobinhoodArgumentField::requiredFields(tool->inputSchema)) {
                if (Fill::accountArgumentNames().count(name)) needsAccounts = true;
            }
        }
    }
    // Activity takes its symbols from the holdings, which is why the positions have to be read
    // before it. The other sections here get no symbols.
    const Fill::SymbolSource source = section == RobinhoodReadSection::activity ? Fill::SymbolSource{Fill::Holdings{}}
                                                                                : Fill::SymbolSource{Fill::NoSymbols{}};
    if (!needsSymbols && !needsAccounts) {
        co_await runReads(list, source);
        co_return;
    }
    // A section that lists get_accounts itself reads it in its own run, so asking here as well
    // would send it twice.
    if (std::find(list.begin(), list.end(), "get_accounts") == list.end()) {
        co_await startRead("get_accounts", noArguments);
        if (!self) co_return;
    }
    if (needsSymbols) {
        std::vector<std::string> prerequisites;
        for (const auto* tool : offered) {
            if (!Fill::needsSymbol(tool->inputSchema)) continue;
            // Two tools can share one positions tool. It is added once, so the same positions
            // aren't read twice.
            if (auto positions = positionsToolFor(tool->name);
                positions && std::find(prerequisites.begin(), prerequisites.end(), *positions) == prerequisites.end()) {
                prerequisites.push_back(*positions);
            }
        }
        co_await runReads(prerequisites, noSymbols);
        if (!self) co_return;
    }
    co_await runReads(list, source);
}

// Sends the search as an ordinary read, so the guards and failure handling of startRead apply and
// the reply is also kept in m_reads. An empty list can mean a blank query, no usable search tool,
// a failed read or no matches.
QCoro::Task<std::vector<RobinhoodSymbolMatch>> RobinhoodAuthService::searchSymbols(QString typed) {
    const std::string query = text(typed.trimmed());
    if (query.empty()) co_return {};
    const auto* search = catalogueTool("search");
    if (!search) co_return {};
    std::vector<RobinhoodArgumentField> strings;
    for (auto& field : RobinhoodArgumentField::fields(search->inputSchema)) {
        if (field.kind == RobinhoodArgumentField::Kind::string) strings.push_back(std::move(field));
    }
    std::optional<std::string> argument;
    // The name of the query argument isn't fixed; it is taken from the schema. The first required
    // text field wins.
    for (const auto& field : strings) {
        if (field.isRequired) { argument = field.name; break; }
    }
    if (!argument) {
        // Without a required text field, the first one in schema order with a familiar name is
        // taken. The order of names in the condition gives no preference.
        for (const auto& field : strings) {
            if (field.name == "query" || field.name == "q" || field.name == "text" || field.name == "keyword" || field.name == "term") {
                argument = field.name;
                break;
            }
        }
    }
    if (!argument) co_return {};
    RobinhoodArguments arguments{{*argument, RobinhoodValue(query)}};
    QPointer<RobinhoodAuthService> self(this);
    co_await startRead("search", arguments);
    if (!self) co_return {};
    // The same arguments give the same key, so this finds the record just stored. If the search
    // failed after an earlier success, the record still holds the earlier value and its matches
    // are returned.
    const auto record = readRecord("search", arguments);
    if (!record || !record->value) co_return {};
    co_return RobinhoodSymbolMatch::matches(*record->value);
}

// The export's calls.

} // namespace Corvak
