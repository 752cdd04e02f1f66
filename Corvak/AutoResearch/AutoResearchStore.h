// The one state holder of the Auto Research section: it reads the programme
// verdict, the nights, the candidates, one night's attempts page by page, the
// night's kept and pinned attempts and the trades of single attempts from the
// back end, and follows the open night (and the running night's row) over
// realtime channels. It never writes to the back end.
//
// Rules it keeps:
// - One night at a time is current (currentTag). The feed, live rows, pinned
//   attempts and trades belong to it and a switch empties them; programme,
//   nights and candidates stay. currentTag is never cleared once set.
// - Every continuation after a read re-checks that its night is still current
//   (the feed also checks its generation), and drops a late result without an
//   error. A live row that arrived after a read started wins over that read's
//   row (liveClock stamps for attempts, nightChanges counts for nights).
// - Observed fields notify only when the written value differs; liveRows
//   notifies on every write. Bookkeeping fields notify nobody.
// - Failures end in error, the failure's description; only loadOverview() and
//   loadNight() clear it.
// - The feed keeps the depth the reader asked for: when a resync restarts the
//   feed from a new first page (and drops a "Load more" page in flight as
//   late), the store reads the next pages again until the feed is as deep as
//   the reader asked. A night switch or a filter change starts over at one page.
// - Channels carry a token; a page that leaves late passes its token back and
//   never closes a newer channel. Destruction removes the channels still open
//   without waiting.
// - The feed is held newest first in a deque: a live row, which is usually
//   the newest, goes in at the top without moving the rows below it.
// Main thread only; reads wait on the network and decode on a worker thread.
#pragma once

#include "AutoResearchKit/AutoResearchRecords.h"
#include "AutoResearchKit/AutoResearchQueries.h"
#include "Corvak/AutoResearch/AutoResearchSource.h"
#include "platform/Clock/TimeSource.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Corvak {

class AutoResearchStore : public QObject {
    Q_OBJECT
public:
    using Program = AutoResearchKit::AutoResearchProgram;
    using Night = AutoResearchKit::AutoResearchNight;
    using Attempt = AutoResearchKit::AutoResearchAttempt;
    using Candidate = AutoResearchKit::AutoResearchCandidate;
    using Trade = AutoResearchKit::AutoResearchTrade;
    using Decision = AutoResearchKit::AttemptDecision;

    struct LiveRow {
        // liveClock right after it was raised for this row (the first is 1).
        std::int64_t stamp = 0;
        Attempt row;
        bool operator==(const LiveRow&) const = default;
    };

    struct Change {
        std::variant<Attempt, Night> row;
    };

    struct SubscriptionToken {
        QString tag;
        QUuid id;
        bool operator==(const SubscriptionToken&) const = default;
    };

    // One page read of the feed, with what decides whether its answer still counts.
    struct AttemptsRequest {
        AutoResearchKit::AttemptsQuery query;
        std::int64_t generation = 0;
        std::int64_t liveSince = 0;
    };

    // `clock` tells the views what time it is (whether a night runs now); the
    // wall clock unless one is given.
    explicit AutoResearchStore(std::shared_ptr<AutoResearchSource> source, QObject* parent = nullptr,
                               const Clock::TimeSource* clock = nullptr);
    ~AutoResearchStore() override;

    Clock::Instant now() const { return m_clock.now(); }
    const Clock::TimeSource& clock() const { return m_clock; }

    // Observed fields.
    const std::optional<Program>& program() const { return m_program; }
    const std::vector<Night>& nights() const { return m_nights; }
    const std::vector<Candidate>& candidates() const { return m_candidates; }
    const std::deque<Attempt>& attempts() const { return m_attempts; }
    bool hasMoreAttempts() const { return m_hasMoreAttempts; }
    const std::map<std::int64_t, std::vector<Trade>>& trades() const { return m_trades; }
    std::optional<Decision> decisionFilter() const { return m_decisionFilter; }
    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    const std::optional<QString>& error() const { return m_error; }
    bool isLive() const { return m_isLive; }
    const std::optional<QString>& currentTag() const { return m_currentTag; }
    bool isLoadingAttempts() const { return m_isLoadingAttempts; }
    bool firstPageLanded() const { return m_firstPageLanded; }
    bool firstPageLandedFinished() const { return m_firstPageLandedFinished; }
    const std::map<std::int64_t, Attempt>& pinned() const { return m_pinned; }
    const std::map<std::int64_t, LiveRow>& liveRows() const { return m_liveRows; }

    // Bookkeeping, read by tests and views that must not rely on notification.
    std::int64_t liveClock() const { return m_liveClock; }
    std::int64_t feedGeneration() const { return m_feedGeneration; }
    std::optional<std::int64_t> pageCursor() const { return m_pageCursor; }
    std::optional<std::int64_t> serverTop() const { return m_serverTop; }
    // Pages the reader asked for in this feed (the first counts) and pages
    // merged since the feed's last first page.
    int pagesAsked() const { return m_pagesAsked; }
    int pagesShown() const { return m_pagesShown; }
    // The token of the night follow, when one is open.
    std::optional<SubscriptionToken> nightFollowToken() const;

    // Lookups.
    std::optional<Attempt> attempt(std::int64_t number) const;
    std::vector<Attempt> filteredAttempts() const;
    std::vector<Attempt> pinnedKeeps() const;
    bool isFinishedNightLoaded(const QString& tag) const;

    // Loading.
    QCoro::Task<> loadOverview();
    QCoro::Task<> loadNight(QString tag);
    QCoro::Task<> loadAttempt(QString tag, std::int64_t number);
    QCoro::Task<> loadTrades(QString tag, std::int64_t attempt);
    QCoro::Task<> applyDecisionFilter(std::optional<Decision> decision, QString tag);

    // The attempts feed.
    void selectNight(const QString& tag);
    void changeDecisionFilter(std::optional<Decision> decision);
    AttemptsRequest firstPageRequest(const QString& tag);
    std::optional<AttemptsRequest> nextPageRequest(const QString& tag);
    std::optional<AttemptsRequest> catchUpRequest(const QString& tag) const;
    QCoro::Task<> loadPage(AttemptsRequest request);
    // "Load more" of the night page: the next page when one may be read.
    QCoro::Task<> loadMore(QString tag);
    void applyPage(const AttemptsRequest& request, const std::vector<Attempt>& rows);
    bool abandonPage(const AttemptsRequest& request);
    void applyCatchUp(const AttemptsRequest& request, const std::vector<Attempt>& rows);

    // Live changes and resync.
    void applyChange(const Change& change);
    QCoro::Task<> resyncNight(QString tag);

    // Keeps, trades and nights.
    QCoro::Task<> loadKeeps(QString tag, std::optional<std::string> orFilter);
    void pinFetchedRows(const std::vector<Attempt>& rows, std::int64_t liveSince);
    QCoro::Task<> loadTradesIfMissing(QString tag, std::int64_t attempt);
    QCoro::Task<> refreshNight(QString tag);
    void upsertNight(const Night& night);

    // Live channels.
    SubscriptionToken loadAndSubscribe(const QString& tag);
    SubscriptionToken followNight(const QString& tag);
    QCoro::Task<> unsubscribe(SubscriptionToken token);
    QCoro::Task<> unfollowNight(SubscriptionToken token);
    QCoro::Task<> stopLive();
    QCoro::Task<> stopNightFollow();

    // Channel names: the tag percent-encoded, then the token's id.
    static QString nightChannelName(const SubscriptionToken& token);
    static QString nightFollowChannelName(const SubscriptionToken& token);

signals:
    void programChanged();
    void nightsChanged();
    void candidatesChanged();
    void attemptsChanged();
    void hasMoreAttemptsChanged();
    void tradesChanged();
    void decisionFilterChanged();
    void searchTextChanged();
    void errorChanged();
    void isLiveChanged();
    void currentTagChanged();
    void isLoadingAttemptsChanged();
    void firstPageLandedChanged();
    void firstPageLandedFinishedChanged();
    void pinnedChanged();
    void liveRowsChanged();

private:
    struct Subscription {
        SubscriptionToken token;
        QPointer<AutoResearchChannel> channel;
        std::shared_ptr<bool> cancelled;
        std::vector<QMetaObject::Connection> connections;
    };
    enum class ChannelKind { night, nightFollow };

    template <typename T>
    void assign(T& field, T value, void (AutoResearchStore::*signal)());
    void setError(const QString& text);
    void setAttempts(std::vector<Attempt> rows);
    void setPinned(std::int64_t number, const Attempt& row);

    std::vector<const LiveRow*> freshLiveRows(std::int64_t liveSince) const;
    std::vector<Attempt> mergeWithFresh(const std::vector<Attempt>& rows, std::int64_t liveSince) const;
    void mergePage(const std::vector<Attempt>& rows, bool firstPage, std::int64_t liveSince);
    void askAgainForDroppedPages();
    void refreshPinnedFromPage(const std::vector<Attempt>& merged);
    void upsertFeedRow(const Attempt& row);
    bool matchesDecisionFilter(const Attempt& row) const;
    void refreshPinned(const Attempt& row);
    void placeLiveRow(const Attempt& row);
    void followBestAttempt(const Night& night);
    QCoro::Task<> followBest(QString tag, std::int64_t best);
    std::optional<std::string> decisionText() const;
    std::int64_t nightChangeCount(const QString& tag) const;
    const Night* nightWithTag(const QString& tag) const;

    SubscriptionToken openChannel(ChannelKind kind, const QString& tag);
    QCoro::Task<> closeChannel(ChannelKind kind);
    std::optional<Subscription>& slot(ChannelKind kind) { return kind == ChannelKind::night ? m_subscription : m_nightFollow; }
    void onStatus(ChannelKind kind, const SubscriptionToken& token, AutoResearchChannel::Status status);
    void onRowChanged(ChannelKind kind, int binding, const Coding::Json& record);

    std::shared_ptr<AutoResearchSource> m_source;
    const Clock::TimeSource& m_clock;

    std::optional<Program> m_program;
    std::vector<Night> m_nights;
    std::vector<Candidate> m_candidates;
    std::deque<Attempt> m_attempts;
    bool m_hasMoreAttempts = false;
    std::map<std::int64_t, std::vector<Trade>> m_trades;
    std::optional<Decision> m_decisionFilter;
    QString m_searchText;
    std::optional<QString> m_error;
    bool m_isLive = false;
    std::optional<QString> m_currentTag;
    bool m_isLoadingAttempts = false;
    bool m_firstPageLanded = false;
    bool m_firstPageLandedFinished = false;
    std::int64_t m_liveClock = 0;
    std::map<std::int64_t, Attempt> m_pinned;
    std::optional<std::int64_t> m_pageCursor;
    std::optional<std::int64_t> m_serverTop;
    bool m_pendingFirstPage = false;
    int m_pagesAsked = 1;
    int m_pagesShown = 0;
    QHash<QString, std::int64_t> m_nightChanges;
    std::int64_t m_feedGeneration = 0;
    std::map<std::int64_t, LiveRow> m_liveRows;
    std::optional<Subscription> m_subscription;
    std::optional<Subscription> m_nightFollow;
    std::optional<std::int64_t> m_followedBest;
};

} // namespace Corvak
