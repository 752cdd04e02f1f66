#include "options-data/QuoteRecorderCore.h"

#include "options-data/TimeUtils.h"

namespace OptionsDataKit {

Clock::Duration waitUntilNextSample(std::int64_t sampleIntervalMs, Clock::Instant now) {
    return TimeUtils::durationUntilNextBoundary(sampleIntervalMs, now);
}

OptionsQuoteRecorderCore::OptionsQuoteRecorderCore(std::shared_ptr<OptionsQuoteStore> store,
                                                   std::shared_ptr<CaptureSessionStore> sessionStore,
                                                   const Clock::TimeSource& clock)
    : m_store(std::move(store)), m_sessionStore(std::move(sessionStore)), m_clock(clock) {}

void OptionsQuoteRecorderCore::write(std::span<const OptionQuote> quotes) {
    if (quotes.empty()) {
        return;
    }
    if (auto written = m_store->upsert(quotes); !written) {
        keep(written.error());
    }
}

void OptionsQuoteRecorderCore::startSession(const CapturePolicy& policy, const std::string& appVersion,
                                            const std::string& build, const std::optional<std::string>& notes) {
    if (!m_sessionStore) {
        return;
    }
    auto session = m_sessionStore->createSession(policy, appVersion, build, notes);
    if (!session) {
        keep(session.error());
        return;
    }
    std::lock_guard lock(m_mutex);
    m_sessionID = session->id;
}

void OptionsQuoteRecorderCore::endSession() {
    const auto id = sessionID();
    if (!m_sessionStore || !id) {
        return;
    }
    if (auto ended = m_sessionStore->endSession(*id, TimeUtils::epochMilliseconds(m_clock.now())); !ended) {
        keep(ended.error());
    }
}

void OptionsQuoteRecorderCore::recordCapturedContracts(std::span<const OptionContractKey> contracts) {
    const auto id = sessionID();
    if (!m_sessionStore || !id) {
        return;
    }
    if (auto recorded = m_sessionStore->recordCapturedContracts(*id, contracts); !recorded) {
        keep(recorded.error());
    }
}

std::optional<SQLiteDatabaseError> OptionsQuoteRecorderCore::lastError() const {
    std::lock_guard lock(m_mutex);
    return m_lastError;
}

std::optional<Uuid> OptionsQuoteRecorderCore::sessionID() const {
    std::lock_guard lock(m_mutex);
    return m_sessionID;
}

void OptionsQuoteRecorderCore::keep(const SQLiteDatabaseError& error) {
    std::lock_guard lock(m_mutex);
    m_lastError = error;
}

UnderlyingRecorderCore::UnderlyingRecorderCore(std::shared_ptr<UnderlyingQuoteStore> store)
    : m_store(std::move(store)) {}

void UnderlyingRecorderCore::write(const std::optional<UnderlyingQuote>& quote) {
    if (!quote) {
        return;
    }
    if (auto written = m_store->upsert(*quote); !written) {
        keep(written.error());
    }
}

void UnderlyingRecorderCore::keep(const SQLiteDatabaseError& error) {
    std::lock_guard lock(m_mutex);
    m_lastError = error;
}

std::optional<SQLiteDatabaseError> UnderlyingRecorderCore::lastError() const {
    std::lock_guard lock(m_mutex);
    return m_lastError;
}

} // namespace OptionsDataKit
