/*
 * Keeps the state of one current night and the list of nights in step with reads from the source
 * and with live changes, and signals what changed. A read starts from a request or snapshot that
 * records the feed generation, the live clock or a night's change count; after the await these are
 * compared again, so that a late answer is dropped or loses to newer live rows. Attempt pages pass
 * through applyPage and mergePage, live rows through applyChange and placeLiveRow, and both keep
 * the feed newest first, which the halving search relies on. Rows worth keeping outside the loaded
 * pages are pinned by number. Selecting a night must come before its reads, since it empties what
 * belonged to the previous one.
 */
#include "Corvak/AutoResearch/AutoResearchStore.h"

#include "AutoResearchKit/AutoResearchDecoder.h"
#include "Corvak/AutoResearch/AutoResearchFetch.h"
#include "platform/Clock/SystemClock.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace Corvak {

using namespace AutoResearchFetch;

namespace {

const QString running = QStringLiteral("running");

// A night without a status counts as unfinished, and a status other than "running" counts as
// finished, whatever it says.
bool isFinished(const AutoResearchKit::AutoResearchNight& night) {
    return night.status && QString::fromStdString(*night.status) != running;
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The nights order: dated nights first, latest start first; equal or missing
// starts by tag descending.
bool nightComesBefore(const AutoResearchKit::AutoResearchNight& a, const AutoResearchKit::AutoResearchNight& b) {
    if (a.startedAt.has_value() != b.startedAt.has_value()) {
        return a.startedAt.has_value();
    }
    // Two missing starts skip this comparison and are ordered by tag, just like two equal ones.
    if (a.startedAt && *a.startedAt != *b.startedAt) {
        return *a.startedAt > *b.startedAt;
    }
    return a.tag > b.tag;
}

// The error of the first failed read, in the order the reads are listed.
template <typename... Results>
std::optional<QString> firstFailure(const Results&... results) {
    // Once a failure is set the fold carries it on unchanged, so later errors are ignored; error()
    // is read only from a result that has no value.
    std::optional<QString> failure;
    ((failure = failure || results.has_value() ? failure : std::optional<QString>(results.error())), ...);
    return failure;
}

// Removes a channel the store no longer holds; holds the source, not the store.
QCoro::Task<> removeDetached(std::shared_ptr<AutoResearchSource> source, QPointer<AutoResearchChannel> channel) {
    // The channel may already be gone by the time this runs, in which case the guarded pointer is
    // null and there is nothing to remove.
    if (channel) {
        co_await source->removeChannel(channel);
    }
}

// Where a row of this attempt number stands or would stand in the feed: the
// feed is newest first (every write keeps it so), so the place is found by
// halving, at the first row that is not newer.
std::deque<AutoResearchKit::AutoResearchAttempt>::iterator
feedPlace(std::deque<AutoResearchKit::AutoResearchAttempt>& feed, std::int64_t attempt) {
    // With a feed of 9, 7, 4, attempt 7 gives the place of 7, attempt 5 gives the place of 4
    // (inserting there keeps the order) and attempt 2 gives the end. A caller must therefore check
    // for the end and compare the number before treating the result as a hit.
    return std::partition_point(feed.begin(), feed.end(),
                                [attempt](const AutoResearchKit::AutoResearchAttempt& row) { return row.attempt > attempt; });
}

} // namespace

// A clock passed in is held by reference, not copied, so it must outlive the store.
AutoResearchStore::AutoResearchStore(std::shared_ptr<AutoResearchSource> source, QObject* parent,
                                     const Clock::TimeSource* clock)
    : QObject(parent), m_source(std::move(source)), m_clock(clock ? *clock : Clock::SystemClock::shared()) {}

AutoResearchStore::~AutoResearchStore() {
    // The shared cancelled flag is raised and the connections are cut before the removal starts,
    // so the channel cannot call back through them into a store that is being destroyed.
    for (auto* held : {&m_subscription, &m_nightFollow}) {
        if (!*held) {
            continue;
        }
        *(*held)->cancelled = true;
        for (const auto& connection : (*held)->connections) {
            disconnect(connection);
        }
        // The task is not awaited, as a destructor cannot wait. The coroutine owns its copies of
        // the source and channel pointers and needs nothing from the store.
        removeDetached(m_source, (*held)->channel);
        held->reset();
    }
}

template <typename T>
void AutoResearchStore::assign(T& field, T value, void (AutoResearchStore::*signal)()) {
    // The signal goes out after the write, so a directly connected slot reads the new value. Where
    // a caller changes several fields in a row, that slot runs between the writes and may still
    // see old values in the fields that follow.
    if (field == value) {
        return;
    }
    field = std::move(value);
    emit(this->*signal)();
}

// The live channels (AutoResearchStoreChannels.cpp) set the live flag.
template void AutoResearchStore::assign<bool>(bool&, bool, void (AutoResearchStore::*)());

void AutoResearchStore::setError(const QString& text) {
    assign(m_error, std::optional<QString>(text), &AutoResearchStore::errorChanged);
}

void AutoResearchStore::setSearchText(const QString& text) {
    assign(m_searchText, text, &AutoResearchStore::searchTextChanged);
}

void AutoResearchStore::setAttempts(std::vector<Attempt> rows) {
    assign(m_attempts, std::deque<Attempt>(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end())),
           &AutoResearchStore::attemptsChanged);
}

// Compares a single entry instead of going through assign, which would need a copy of the whole
// map for each row.
void AutoResearchStore::setPinned(std::int64_t number, const Attempt& row) {
    const auto it = m_pinned.find(number);
    if (it != m_pinned.end() && it->second == row) {
        return;
    }
    m_pinned[number] = row;
    emit pinnedChanged();
}

// Lookups ------------------------------------------------------------------

std::optional<AutoResearchStore::Attempt> AutoResearchStore::attempt(std::int64_t number) const {
    // Pinned rows come first because live changes refresh them too. The live rows are the last
    // resort: they hold rows that the feed leaves out, either hidden by the decision filter or
    // lying below the loaded pages.
    if (const auto it = m_pinned.find(number); it != m_pinned.end()) {
        return it->second;
    }
    for (const auto& row : m_attempts) {
        if (row.attempt == number) {
            return row;
        }
    }
    if (const auto it = m_liveRows.find(number); it != m_liveRows.end()) {
        return it->second.row;
    }
    return std::nullopt;
}

std::vector<AutoResearchStore::Attempt> AutoResearchStore::filteredAttempts() const {
    const auto query = m_searchText.trimmed();
    if (query.isEmpty()) {
        return {m_attempts.begin(), m_attempts.end()};
    }
    std::vector<Attempt> result;
    // The search covers the loaded feed only and reads nothing from the source. Attempt numbers
    // are matched as text, so "12" finds 12, 120 and 312; a missing text field does not match.
    auto contains = [&](const std::optional<std::string>& text) {
        return text && q(*text).contains(query, Qt::CaseInsensitive);
    };
    for (const auto& row : m_attempts) {
        if (contains(row.description) || contains(row.family) || contains(row.commit) ||
            QString::number(row.attempt).contains(query, Qt::CaseInsensitive)) {
            result.push_back(row);
        }
    }
    return result;
}

std::vector<AutoResearchStore::Attempt> AutoResearchStore::pinnedKeeps() const {
    std::vector<Attempt> keeps;
    for (const auto& [number, row] : m_pinned) {
        if (row.decision == Decision::keep) {
            keeps.push_back(row);
        }
    }
    return keeps; // the map is ordered by attempt number
}

// The pointer leads into m_nights and dies when that list is replaced, as upsertNight does. Look
// the night up again after a co_await instead of keeping it.
const AutoResearchStore::Night* AutoResearchStore::nightWithTag(const QString& tag) const {
    const auto text = tag.toStdString();
    for (const auto& night : m_nights) {
        if (night.tag == text) {
            return &night;
        }
    }
    return nullptr;
}

bool AutoResearchStore::isFinishedNightLoaded(const QString& tag) const {
    // It is not enough that the night is finished now: a first page that landed while it was still
    // running may lack its last attempts, so the night must also have been finished when the page
    // landed.
    if (m_currentTag != tag || !m_firstPageLanded || !m_firstPageLandedFinished) {
        return false;
    }
    const auto* night = nightWithTag(tag);
    return night && isFinished(*night);
}

// A night without live changes counts as 0 and gets no entry here. Readers take the count before a
// read and compare it afterwards; a difference means that a newer row arrived in between.
std::int64_t AutoResearchStore::nightChangeCount(const QString& tag) const {
    return m_nightChanges.value(tag, 0);
}

// Overview and night loading ---------------------------------------------

QCoro::Task<> AutoResearchStore::loadOverview() {
    QPointer<AutoResearchStore> self(this);
    auto source = m_source;
    assign(m_error, std::optional<QString>(), &AutoResearchStore::errorChanged);
    // The three reads run at once; every one is awaited, so none outlives this.
    auto programTask = fetchProgram(source);
    auto nightsTask = fetchNights(source);
    auto candidatesTask = fetchCandidates(source, std::nullopt);
    auto program = co_await std::move(programTask);
    auto nights = co_await std::move(nightsTask);
    auto candidates = co_await std::move(candidatesTask);
    // The store may have been destroyed during one of the awaits, so only locals are used up to
    // this check.
    if (!self) {
        co_return;
    }
    // One failed read discards all three answers, so programme, nights and candidates stay as they
    // were together.
    if (const auto failure = firstFailure(program, nights, candidates)) {
        setError(*failure);
        co_return;
    }
    // An empty answer clears the programme instead of leaving the previous one.
    assign(m_program, program->empty() ? std::optional<Program>() : std::optional<Program>(program->front()),
           &AutoResearchStore::programChanged);
    assign(m_nights, std::move(*nights), &AutoResearchStore::nightsChanged);
    assign(m_candidates, std::move(*candidates), &AutoResearchStore::candidatesChanged);
}

QCoro::Task<> AutoResearchStore::loadNight(QString tag) {
    QPointer<AutoResearchStore> self(this);
    auto source = m_source;
    // This makes the night current and raises the feed generation before the reads start, so pages
    // still on their way for the earlier feed no longer count.
    const auto request = firstPageRequest(tag);
    assign(m_error, std::optional<QString>(), &AutoResearchStore::errorChanged);
    const auto snapshot = nightChangeCount(tag);

    auto nightTask = fetchNight(source, tag);
    auto candidatesTask = fetchCandidates(source, tag);
    auto pageTask = fetchAttemptsPage(source, request.query);
    auto night = co_await std::move(nightTask);
    auto fetchedCandidates = co_await std::move(candidatesTask);
    auto page = co_await std::move(pageTask);
    if (!self) {
        co_return;
    }
    // The three answers stand or fall together. abandonPage lowers the loading flag if this
    // request still owns it, and the error is shown only if the reader has not moved on to another
    // night.
    if (const auto failure = firstFailure(night, fetchedCandidates, page)) {
        abandonPage(request);
        if (m_currentTag == tag) {
            setError(*failure);
        }
        co_return;
    }
    // There is no page to abandon here: the switch to the other night already raised the
    // generation and reset the loading state.
    if (m_currentTag != tag) {
        co_return;
    }
    std::optional<Night> fetchedNight;
    if (!night->empty()) {
        fetchedNight = night->front();
        // If a live change to this night arrived during the read, the counts differ and the
        // fetched row is skipped as the older one.
        if (nightChangeCount(tag) == snapshot) {
            upsertNight(*fetchedNight);
        }
    }

    const auto text = tag.toStdString();
    std::vector<Candidate> merged;
    // Only this night's candidates are replaced; those of other nights are carried over. A
    // candidate missing from the new answer thus disappears from the list.
    for (const auto& candidate : m_candidates) {
        if (candidate.tag != text) {
            merged.push_back(candidate);
        }
    }
    merged.insert(merged.end(), fetchedCandidates->begin(), fetchedCandidates->end());
    std::stable_sort(merged.begin(), merged.end(), [](const Candidate& a, const Candidate& b) {
        return a.tag != b.tag ? a.tag < b.tag : a.attempt < b.attempt;
    });
    assign(m_candidates, std::move(merged), &AutoResearchStore::candidatesChanged);

    // Must follow the night update above, because mergePage looks up the held night to decide
    // whether the first page landed on a finished one. If the filter changed during the read, the
    // page is dropped here while the night and candidates stay applied.
    applyPage(request, *page);

    std::vector<std::int64_t> extra;
    for (const auto& candidate : *fetchedCandidates) {
        extra.push_back(candidate.attempt);
    }
    const auto best = fetchedNight ? fetchedNight->bestAttempt : std::nullopt;
    co_await loadKeeps(tag, AutoResearchKit::keepsOrFilter(best, extra));
    if (!self) {
        co_return;
    }
    if (m_currentTag == tag && best) {
        co_await loadTradesIfMissing(tag, *best);
    }
}

QCoro::Task<> AutoResearchStore::loadAttempt(QString tag, std::int64_t number) {
    QPointer<AutoResearchStore> self(this);
    // With no night open, this one is opened. If a different night is open the call does nothing,
    // so a late request cannot pull the reader away from it.
    if (!m_currentTag) {
        selectNight(tag);
    }
    // A row already held as pinned, in the feed or as a live row needs no read.
    if (m_currentTag != tag || attempt(number)) {
        co_return;
    }
    // Taken before the read starts, so that pinFetchedRows can tell live rows that arrived during
    // the read from older ones.
    const auto since = m_liveClock;
    auto rows = co_await fetchAttempt(m_source, tag, number);
    if (!self || m_currentTag != tag) {
        co_return;
    }
    if (rows) {
        pinFetchedRows(*rows, since);
    } else {
        setError(rows.error());
    }
}

QCoro::Task<> AutoResearchStore::loadTrades(QString tag, std::int64_t attempt) {
    if (!m_currentTag) {
        selectNight(tag);
    }
    if (m_currentTag == tag) {
        co_await loadTradesIfMissing(tag, attempt);
    }
}

QCoro::Task<> AutoResearchStore::applyDecisionFilter(std::optional<Decision> decision, QString tag) {
    if (!m_currentTag) {
        selectNight(tag);
    }
    if (m_currentTag != tag) {
        co_return;
    }
    // Empties the feed even when the decision is the one already set, so applying the same filter
    // again reloads from the first page.
    changeDecisionFilter(decision);
    const auto request = firstPageRequest(tag);
    co_await loadPage(request);
}

// The attempts feed ----------------------------------------------------------

void AutoResearchStore::selectNight(const QString& tag) {
    // firstPageRequest calls this each time, so the early return is what lets a reload of the
    // current night keep its rows, pins, filter and search text until the new page lands.
    if (m_currentTag == tag) {
        return;
    }
    assign(m_currentTag, std::optional<QString>(tag), &AutoResearchStore::currentTagChanged);
    ++m_feedGeneration;
    setAttempts({});
    assign(m_pinned, {}, &AutoResearchStore::pinnedChanged);
    // The live clock itself is not reset. It keeps rising across nights, so a new stamp is higher
    // than a start value noted earlier.
    m_liveRows.clear();
    emit liveRowsChanged();
    assign(m_trades, {}, &AutoResearchStore::tradesChanged);
    m_followedBest.reset();
    assign(m_hasMoreAttempts, false, &AutoResearchStore::hasMoreAttemptsChanged);
    m_pageCursor.reset();
    m_serverTop.reset();
    m_pendingFirstPage = false;
    m_pagesAsked = 1;
    m_pagesShown = 0;
    assign(m_isLoadingAttempts, false, &AutoResearchStore::isLoadingAttemptsChanged);
    assign(m_firstPageLanded, false, &AutoResearchStore::firstPageLandedChanged);
    assign(m_firstPageLandedFinished, false, &AutoResearchStore::firstPageLandedFinishedChanged);
    setSearchText(QString());
    assign(m_decisionFilter, std::optional<Decision>(), &AutoResearchStore::decisionFilterChanged);
}

// Restarts the feed only: pinned attempts, live rows, trades and the search text belong to the
// night and survive a filter change.
void AutoResearchStore::changeDecisionFilter(std::optional<Decision> decision) {
    assign(m_decisionFilter, decision, &AutoResearchStore::decisionFilterChanged);
    ++m_feedGeneration;
    setAttempts({});
    assign(m_hasMoreAttempts, false, &AutoResearchStore::hasMoreAttemptsChanged);
    m_pageCursor.reset();
    m_serverTop.reset();
    m_pendingFirstPage = false;
    m_pagesAsked = 1;
    m_pagesShown = 0;
    assign(m_isLoadingAttempts, false, &AutoResearchStore::isLoadingAttemptsChanged);
    assign(m_firstPageLanded, false, &AutoResearchStore::firstPageLandedChanged);
    assign(m_firstPageLandedFinished, false, &AutoResearchStore::firstPageLandedFinishedChanged);
}

std::optional<std::string> AutoResearchStore::decisionText() const {
    if (!m_decisionFilter) {
        return std::nullopt;
    }
    return std::string(Coding::toString(*m_decisionFilter));
}

// Raising the generation turns every earlier request of the feed stale. The loading flag set here
// stays up until applyPage or abandonPage gets a request of this generation. The asked page count
// is left alone, so a reload of the same feed grows back to its former depth.
AutoResearchStore::AttemptsRequest AutoResearchStore::firstPageRequest(const QString& tag) {
    selectNight(tag);
    ++m_feedGeneration;
    assign(m_isLoadingAttempts, true, &AutoResearchStore::isLoadingAttemptsChanged);
    m_pendingFirstPage = true;
    return {{tag.toStdString(), std::nullopt, std::nullopt, decisionText(), AutoResearchKit::attemptsPageSize},
            m_feedGeneration,
            m_liveClock};
}

std::optional<AutoResearchStore::AttemptsRequest> AutoResearchStore::nextPageRequest(const QString& tag) {
    if (!m_currentTag) {
        selectNight(tag);
    }
    // A single loading flag guards first and further pages alike, so a second "Load more" during a
    // read yields no request.
    if (m_currentTag != tag || m_isLoadingAttempts) {
        return std::nullopt;
    }
    assign(m_isLoadingAttempts, true, &AutoResearchStore::isLoadingAttemptsChanged);
    // With 3 pages asked and 1 shown, after a restarted feed could not read on, this gives 4. Once
    // the page lands, askAgainForDroppedPages reads further until 4 are shown or there are no
    // more.
    m_pagesAsked = std::max(m_pagesAsked, m_pagesShown) + 1;
    return AttemptsRequest{{tag.toStdString(), m_pageCursor, std::nullopt, decisionText(), AutoResearchKit::attemptsPageSize},
                           m_feedGeneration,
                           m_liveClock};
}

std::optional<AutoResearchStore::AttemptsRequest> AutoResearchStore::catchUpRequest(const QString& tag) const {
    // Without a landed first page there is no feed to catch up with, and with one pending its
    // answer will replace the feed anyway; resyncNight then reads a first page instead.
    if (m_currentTag != tag || !m_firstPageLanded || m_pendingFirstPage) {
        return std::nullopt;
    }
    // The bound is the highest number that page or catch-up reads have brought, not the top of the
    // feed, because live rows do not raise it. With a server top of 40 and a live row 45 after a
    // lost connection, the read still covers the numbers between them.
    return AttemptsRequest{{tag.toStdString(), std::nullopt, m_serverTop, decisionText(), AutoResearchKit::attemptsPageSize},
                           m_feedGeneration,
                           m_liveClock};
}

QCoro::Task<> AutoResearchStore::loadPage(AttemptsRequest request) {
    QPointer<AutoResearchStore> self(this);
    auto rows = co_await fetchAttemptsPage(m_source, request.query);
    if (!self) {
        co_return;
    }
    if (rows) {
        applyPage(request, *rows);
    } else if (abandonPage(request)) {
        setError(rows.error());
    }
}

QCoro::Task<> AutoResearchStore::loadMore(QString tag) {
    if (const auto request = nextPageRequest(tag)) {
        co_await loadPage(*request);
    }
}

void AutoResearchStore::applyPage(const AttemptsRequest& request, const std::vector<Attempt>& rows) {
    // A stale answer must leave before the loading flag is touched, as the flag may by now belong
    // to a newer request.
    if (request.generation != m_feedGeneration) {
        return;
    }
    assign(m_isLoadingAttempts, false, &AutoResearchStore::isLoadingAttemptsChanged);
    const bool firstPage = !request.query.before.has_value();
    if (firstPage) {
        m_pendingFirstPage = false;
    }
    // The loading flag is already down and the merge sets the page counts and whether more exists;
    // askAgainForDroppedPages checks all of these, so it has to come last.
    mergePage(rows, firstPage, request.liveSince);
    askAgainForDroppedPages();
}

// A feed restarted by a resync is shallower than the reader asked for; the
// next page is read again (no further page is counted as asked).
void AutoResearchStore::askAgainForDroppedPages() {
    // With 3 pages asked and 1 shown, one page is read, applyPage comes back here with 2 shown,
    // another is read, and at 3 the chain stops. It also ends at a page that is not full, or when
    // a read fails, since loadPage then does not return here.
    if (!m_currentTag || m_isLoadingAttempts || m_pendingFirstPage || !m_hasMoreAttempts || m_pagesShown >= m_pagesAsked) {
        return;
    }
    assign(m_isLoadingAttempts, true, &AutoResearchStore::isLoadingAttemptsChanged);
    const AttemptsRequest request{
        {m_currentTag->toStdString(), m_pageCursor, std::nullopt, decisionText(), AutoResearchKit::attemptsPageSize},
        m_feedGeneration,
        m_liveClock};
    // Started without waiting. The coroutine has its own copy of the request and checks for itself
    // whether the store still exists.
    loadPage(request);
}

// Tells the caller whether the failed request still counted. A stale one returns false and leaves
// the flags to the request that replaced it, and loadPage then shows no error.
bool AutoResearchStore::abandonPage(const AttemptsRequest& request) {
    if (request.generation != m_feedGeneration) {
        return false;
    }
    assign(m_isLoadingAttempts, false, &AutoResearchStore::isLoadingAttemptsChanged);
    if (!request.query.before) {
        m_pendingFirstPage = false;
    }
    return true;
}

std::vector<const AutoResearchStore::LiveRow*> AutoResearchStore::freshLiveRows(std::int64_t liveSince) const {
    std::vector<const LiveRow*> fresh;
    for (const auto& [number, live] : m_liveRows) {
        // Strictly greater: for a read begun at clock 5, a row stamped 5 was already there and
        // loses to the fetched one, while a row stamped 6 arrived during the read and wins.
        if (live.stamp > liveSince) {
            fresh.push_back(&live);
        }
    }
    return fresh;
}

// Swaps newer live versions into the fetched rows but adds none. Fresh live rows whose numbers are
// not on the page are handled by mergePage.
std::vector<AutoResearchStore::Attempt> AutoResearchStore::mergeWithFresh(const std::vector<Attempt>& rows,
                                                                          std::int64_t liveSince) const {
    std::vector<Attempt> merged;
    merged.reserve(rows.size());
    for (const auto& row : rows) {
        const auto it = m_liveRows.find(row.attempt);
        merged.push_back(it != m_liveRows.end() && it->second.stamp > liveSince ? it->second.row : row);
    }
    return merged;
}

void AutoResearchStore::refreshPinnedFromPage(const std::vector<Attempt>& merged) {
    for (const auto& row : merged) {
        // A pinned attempt whose decision is no longer keep is updated, not removed; pinnedKeeps
        // filters by decision when it is asked.
        if (row.decision == Decision::keep || m_pinned.contains(row.attempt)) {
            setPinned(row.attempt, row);
        }
    }
}

void AutoResearchStore::mergePage(const std::vector<Attempt>& rows, bool firstPage, std::int64_t liveSince) {
    const auto merged = mergeWithFresh(rows, liveSince);
    std::set<std::int64_t> numbers;
    for (const auto& row : merged) {
        numbers.insert(row.attempt);
    }
    const auto pageMin = numbers.empty() ? std::optional<std::int64_t>() : *numbers.begin();
    const auto pageMax = numbers.empty() ? std::optional<std::int64_t>() : *numbers.rbegin();
    // Size, lowest and highest number are taken before the decision filter is applied, so paging
    // follows what the source returned and not what is left to show.
    const bool full = static_cast<int>(merged.size()) >= AutoResearchKit::attemptsPageSize;

    // The rows kept from before (fresh live rows, or the feed without this
    // page's numbers), then the page's rows, newest first, the kept ones
    // first among equals: each part is put in order on its own and the two
    // are merged, which orders them as one stable sort of both would, in
    // one pass over a feed that is already in order.
    std::vector<Attempt> kept;
    if (firstPage) {
        for (const auto* live : freshLiveRows(liveSince)) {
            const auto number = live->row.attempt;
            // If a full page ends at 101, a fresh live row 150 or 205 missing from it is kept, but
            // 90 is not: it would stand below a gap and comes with a later page. A page that is
            // not full has nothing below it, so every fresh row is kept.
            if (!numbers.contains(number) && (!full || (pageMin && number > *pageMin))) {
                kept.push_back(live->row);
            }
        }
    } else {
        // A further page extends the loaded feed; where both hold the same number, the page's row
        // replaces the old one.
        for (const auto& row : m_attempts) {
            if (!numbers.contains(row.attempt)) {
                kept.push_back(row);
            }
        }
    }
    // A copy, because the rows are moved out of it below while the pinned refresh still needs the
    // full, unfiltered list.
    std::vector<Attempt> page = merged;
    const auto filteredOut = [this](const Attempt& row) { return !matchesDecisionFilter(row); };
    // The source already filtered by decision, but a live version swapped in since may carry
    // another decision and no longer belong in the feed.
    std::erase_if(kept, filteredOut);
    std::erase_if(page, filteredOut);
    const auto newer = [](const Attempt& a, const Attempt& b) { return a.attempt > b.attempt; };
    for (auto* part : {&kept, &page}) {
        if (!std::is_sorted(part->begin(), part->end(), newer)) {
            std::stable_sort(part->begin(), part->end(), newer);
        }
    }
    std::vector<Attempt> combined;
    combined.reserve(kept.size() + page.size());
    std::merge(std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()),
               std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()),
               std::back_inserter(combined), newer);
    setAttempts(std::move(combined));

    // Takes the unfiltered rows, so that a keep is pinned even when the decision filter hides it
    // from the feed.
    refreshPinnedFromPage(merged);

    // A first page sets the depth back to one while the asked count stays, and that difference is
    // what makes askAgainForDroppedPages read on.
    m_pagesShown = firstPage ? 1 : m_pagesShown + 1;
    if (firstPage) {
        m_pageCursor = pageMin;
        m_serverTop = pageMax;
        assign(m_firstPageLanded, true, &AutoResearchStore::firstPageLandedChanged);
        const auto* night = m_currentTag ? nightWithTag(*m_currentTag) : nullptr;
        assign(m_firstPageLandedFinished, night != nullptr && isFinished(*night),
               &AutoResearchStore::firstPageLandedFinishedChanged);
    } else if (pageMin && (!m_pageCursor || *pageMin < *m_pageCursor)) {
        // A further page can only move the cursor down, and an empty one leaves it where it was.
        m_pageCursor = pageMin;
    }
    // A full page is taken to mean that more may follow. When the rows exactly fill the last page,
    // one more read that comes back empty turns this off.
    assign(m_hasMoreAttempts, full, &AutoResearchStore::hasMoreAttemptsChanged);
}

void AutoResearchStore::applyCatchUp(const AttemptsRequest& request, const std::vector<Attempt>& rows) {
    if (request.generation != m_feedGeneration) {
        return;
    }
    // A full answer may not reach down to the old feed, so joining the two could hide a gap. The
    // feed restarts with these rows as its first page, and the raised generation drops a "Load
    // more" still on its way, whose cursor belonged to the old feed.
    if (static_cast<int>(rows.size()) >= AutoResearchKit::attemptsPageSize) {
        ++m_feedGeneration;
        // The dropped page will return early without lowering this flag, so it has to be lowered
        // here, or no further page could be read.
        assign(m_isLoadingAttempts, false, &AutoResearchStore::isLoadingAttemptsChanged);
        m_pendingFirstPage = false;
        mergePage(rows, true, request.liveSince);
        askAgainForDroppedPages();
        return;
    }
    const auto merged = mergeWithFresh(rows, request.liveSince);
    // A short answer is placed row by row into the existing feed, leaving the page cursor, page
    // counts and loaded depth as they are.
    for (const auto& row : merged) {
        placeLiveRow(row);
    }
    refreshPinnedFromPage(merged);
    for (const auto& row : merged) {
        m_serverTop = m_serverTop ? std::max(*m_serverTop, row.attempt) : row.attempt;
    }
}

// One search and an edit in place: a live row never copies or re-sorts the
// feed.
void AutoResearchStore::upsertFeedRow(const Attempt& row) {
    // An equal row returns without a signal; otherwise a hit is overwritten and a miss is inserted
    // at the place found, which keeps the newest-first order.
    const auto place = feedPlace(m_attempts, row.attempt);
    if (place != m_attempts.end() && place->attempt == row.attempt) {
        if (*place == row) {
            return;
        }
        *place = row;
    } else {
        m_attempts.insert(place, row);
    }
    emit attemptsChanged();
}

bool AutoResearchStore::matchesDecisionFilter(const Attempt& row) const {
    return !m_decisionFilter || row.decision == *m_decisionFilter;
}

// Live changes and resync ----------------------------------------------------

void AutoResearchStore::applyChange(const Change& change) {
    if (const auto* night = std::get_if<Night>(&change.row)) {
        const auto tag = q(night->tag);
        // Counted even if the row turns out equal to the held one, so that a read of this night
        // already under way does not overwrite it.
        m_nightChanges[tag] = nightChangeCount(tag) + 1;
        upsertNight(*night);
        followBestAttempt(*night);
        return;
    }
    const auto& row = std::get<Attempt>(change.row);
    // Rows of another night are dropped. While no night is selected a row is accepted, and the
    // first selectNight clears it again.
    if (m_currentTag && *m_currentTag != q(row.tag)) {
        return;
    }
    // Raised before stamping, so the stamp is higher than the start value of every read already
    // under way.
    ++m_liveClock;
    m_liveRows[row.attempt] = LiveRow{m_liveClock, row};
    emit liveRowsChanged();
    // Done before the position and filter checks below, so a keep is pinned even if the feed does
    // not show it.
    refreshPinned(row);
    const auto place = feedPlace(m_attempts, row.attempt);
    if (place != m_attempts.end() && place->attempt == row.attempt) {
        placeLiveRow(row);
        return;
    }
    // With more pages to read and a cursor of 60, a live row 35 stays out of the feed, as showing
    // it would suggest that nothing lies between. It remains in the live rows, where attempt()
    // finds it.
    if (m_hasMoreAttempts && m_pageCursor && row.attempt < *m_pageCursor) {
        // Below the loaded part of the list: shown once its page is read.
        return;
    }
    placeLiveRow(row);
}

void AutoResearchStore::refreshPinned(const Attempt& row) {
    if (row.decision == Decision::keep || m_pinned.contains(row.attempt)) {
        setPinned(row.attempt, row);
    }
}

void AutoResearchStore::placeLiveRow(const Attempt& row) {
    if (matchesDecisionFilter(row)) {
        upsertFeedRow(row);
        return;
    }
    // A row that stops matching the filter has to leave the feed: with the filter on keep, a
    // loaded attempt that changes to another decision is taken out here.
    const auto place = feedPlace(m_attempts, row.attempt);
    if (place != m_attempts.end() && place->attempt == row.attempt) {
        m_attempts.erase(place);
        emit attemptsChanged();
    }
}

void AutoResearchStore::followBestAttempt(const Night& night) {
    const auto tag = q(night.tag);
    if (!m_currentTag || *m_currentTag != tag || !night.bestAttempt) {
        return;
    }
    const auto best = *night.bestAttempt;
    // A running night may report the same best attempt many times. The mark stops a second read
    // while the first is under way, and trades already held need no read at all.
    if (m_trades.contains(best) || m_followedBest == best) {
        return;
    }
    // Set before the call, because the coroutine runs at once up to its first suspension.
    m_followedBest = best;
    followBest(tag, best);
}

QCoro::Task<> AutoResearchStore::followBest(QString tag, std::int64_t best) {
    QPointer<AutoResearchStore> self(this);
    co_await loadAttempt(tag, best);
    if (!self) {
        co_return;
    }
    co_await loadTradesIfMissing(tag, best);
    // Cleared only while it still names this attempt, as a newer best may have set its own mark
    // meanwhile. It is also cleared after a failed read, so the next change of the night can try
    // again.
    if (self && m_followedBest == best) {
        m_followedBest.reset();
    }
}

QCoro::Task<> AutoResearchStore::resyncNight(QString tag) {
    QPointer<AutoResearchStore> self(this);
    if (m_currentTag != tag) {
        co_return;
    }
    // A night held as finished is not read again; one whose held row still says running, or that
    // is not held at all, goes on.
    if (const auto* night = nightWithTag(tag); night && isFinished(*night)) {
        co_return;
    }
    if (const auto request = catchUpRequest(tag)) {
        auto rows = co_await fetchAttemptsPage(m_source, request->query);
        if (!self) {
            co_return;
        }
        if (rows) {
            // Checks the generation itself, so rows that arrive after a filter change or a night
            // switch have no effect.
            applyCatchUp(*request, *rows);
        } else if (request->generation == m_feedGeneration && m_currentTag == tag) {
            setError(rows.error());
        }
    } else {
        const auto first = firstPageRequest(tag);
        co_await loadPage(first);
        if (!self) {
            co_return;
        }
    }
    if (m_currentTag != tag) {
        co_return;
    }
    co_await refreshNight(tag);
    if (!self || m_currentTag != tag) {
        co_return;
    }
    // Looked up again after the refresh, which may have replaced the list of nights and brought a
    // newer best attempt.
    const auto* night = nightWithTag(tag);
    const auto best = night ? night->bestAttempt : std::nullopt;
    std::vector<std::int64_t> ids;
    // The candidates are not read again in a resync; the ones already held decide which attempts
    // to ask for.
    for (const auto& candidate : m_candidates) {
        if (q(candidate.tag) == tag) {
            ids.push_back(candidate.attempt);
        }
    }
    co_await loadKeeps(tag, AutoResearchKit::keepsOrFilter(best, ids));
    if (self && m_currentTag == tag && best) {
        co_await loadTradesIfMissing(tag, *best);
    }
}

// Keeps, trades and nights ---------------------------------------------------

QCoro::Task<> AutoResearchStore::loadKeeps(QString tag, std::optional<std::string> orFilter) {
    QPointer<AutoResearchStore> self(this);
    if (m_currentTag != tag) {
        co_return;
    }
    const auto since = m_liveClock;
    auto rows = co_await fetchKeeps(m_source, tag, std::move(orFilter));
    if (!self || m_currentTag != tag) {
        co_return;
    }
    if (rows) {
        pinFetchedRows(*rows, since);
    } else {
        setError(rows.error());
    }
}

// Pins each fetched row of the current night whatever its decision. This is how a single attempt
// read by loadAttempt becomes visible to attempt() without being part of the feed.
void AutoResearchStore::pinFetchedRows(const std::vector<Attempt>& rows, std::int64_t liveSince) {
    for (const auto& row : rows) {
        if (m_currentTag && *m_currentTag != q(row.tag)) {
            continue;
        }
        const auto live = m_liveRows.find(row.attempt);
        setPinned(row.attempt, live != m_liveRows.end() && live->second.stamp > liveSince ? live->second.row : row);
    }
}

QCoro::Task<> AutoResearchStore::loadTradesIfMissing(QString tag, std::int64_t attempt) {
    QPointer<AutoResearchStore> self(this);
    // Trades once stored are not read again until selectNight empties them.
    if (m_currentTag != tag || m_trades.contains(attempt)) {
        co_return;
    }
    auto rows = co_await fetchTrades(m_source, tag, attempt);
    if (!self || m_currentTag != tag) {
        co_return;
    }
    if (rows) {
        // An empty answer is stored as well, so an attempt without trades is not asked for again.
        m_trades[attempt] = std::move(*rows);
        emit tradesChanged();
    } else {
        setError(rows.error());
    }
}

QCoro::Task<> AutoResearchStore::refreshNight(QString tag) {
    QPointer<AutoResearchStore> self(this);
    const auto saved = nightChangeCount(tag);
    auto rows = co_await fetchNight(m_source, tag);
    if (!self) {
        co_return;
    }
    if (!rows) {
        setError(rows.error());
        co_return;
    }
    // An empty answer leaves the held night in place, and a live change during the read wins over
    // the fetched row, as in loadNight. The night need not be current, since the list of nights
    // outlives a switch.
    if (nightChangeCount(tag) == saved && !rows->empty()) {
        upsertNight(rows->front());
    }
}

void AutoResearchStore::upsertNight(const Night& night) {
    // Works on a copy so that assign can compare old and new and stay silent when nothing changed.
    auto nights = m_nights;
    const auto same = std::find_if(nights.begin(), nights.end(), [&](const Night& n) { return n.tag == night.tag; });
    if (same != nights.end()) {
        *same = night;
    } else {
        // Goes in before the first night it precedes, or at the end if there is none. In a list
        // with starts 30 and 10, a night started at 20 lands between them; this relies on the list
        // already being in that order.
        const auto after = std::find_if(nights.begin(), nights.end(),
                                        [&](const Night& n) { return nightComesBefore(night, n); });
        nights.insert(after, night);
    }
    assign(m_nights, std::move(nights), &AutoResearchStore::nightsChanged);
}

} // namespace Corvak

#include "moc_AutoResearchStore.cpp"
