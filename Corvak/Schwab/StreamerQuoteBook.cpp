#include "Corvak/Schwab/StreamerQuoteBook.h"

#include "SchwabKit/LevelOneFields.h"
#include "options-expression/LiveQuoteCombination.h"

namespace Corvak {

namespace LevelOne = SchwabKit::LevelOne;

namespace {

QString equityKey(const QString& symbol) {
    return symbol.toUpper().trimmed();
}

} // namespace

StreamerQuoteBook::StreamerQuoteBook(const Clock::TimeSource& clock, QObject* parent)
    : QObject(parent), m_clock(clock) {}

std::optional<OptionsExpressionKit::LevelOneEquityTick> StreamerQuoteBook::equityTick(const QString& symbol) const {
    const auto found = m_equityTicks.constFind(equityKey(symbol));
    if (found == m_equityTicks.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

bool StreamerQuoteBook::isStreaming(const QString& symbol) const {
    return m_streamingOptions.contains(symbol) || m_streamingEquities.contains(equityKey(symbol));
}

bool StreamerQuoteBook::isDelayed(const QString& symbol) const {
    return m_delayed.contains(symbol) || m_delayed.contains(equityKey(symbol));
}

std::optional<Clock::Instant> StreamerQuoteBook::lastUpdate(const QString& symbol) const {
    auto found = m_lastUpdates.constFind(symbol);
    if (found == m_lastUpdates.constEnd()) {
        found = m_lastUpdates.constFind(equityKey(symbol));
    }
    if (found == m_lastUpdates.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

bool StreamerQuoteBook::combineLive(OptionsExpressionKit::LevelOneOptionTick& target) const {
    const auto held = m_snapshot.options.find(target.symbol);
    if (held == m_snapshot.options.end()) {
        return false;
    }
    return OptionsExpressionKit::combineLiveQuote(target, held->second);
}

void StreamerQuoteBook::stamp(const QString& symbol) {
    const auto now = m_clock.now();
    auto held = m_lastUpdates.find(symbol);
    if (held == m_lastUpdates.end()) {
        m_lastUpdates.insert(symbol, now);
    } else if (now > *held) {
        // A wall clock set back keeps the last time rather than going back.
        *held = now;
    }
}

void StreamerQuoteBook::noteDelayed(const QString& symbol, std::optional<bool> delayed) {
    if (!delayed) {
        return;
    }
    if (*delayed) {
        m_delayed.insert(symbol);
    } else {
        m_delayed.remove(symbol);
    }
}

void StreamerQuoteBook::setUnderlyingLast(std::optional<double> value) {
    if (value == m_underlyingLast) {
        return;
    }
    m_underlyingLast = value;
    emit underlyingLastChanged();
}

void StreamerQuoteBook::applyEquity(const OptionsExpressionKit::LevelOneEquityTick& tick, bool underlying) {
    const auto key = QString::fromStdString(tick.symbol);
    auto held = m_equityTicks.find(key);
    if (held == m_equityTicks.end()) {
        held = m_equityTicks.insert(key, tick);
    } else {
        LevelOne::merge(*held, tick);
    }
    m_streamingEquities.insert(key);
    noteDelayed(key, tick.delayed);
    stamp(key);
    if (underlying) {
        m_snapshot.underlying = *held;
        emit snapshotChanged();
        setUnderlyingLast(held->last);
    }
}

void StreamerQuoteBook::applyOption(OptionsExpressionKit::LevelOneOptionTick tick) {
    const auto key = QString::fromStdString(tick.symbol);
    noteDelayed(key, tick.delayed);
    if (auto held = m_snapshot.options.find(tick.symbol); held != m_snapshot.options.end()) {
        LevelOne::merge(held->second, tick);
    } else {
        auto symbol = tick.symbol;
        m_snapshot.options.emplace(std::move(symbol), std::move(tick));
    }
    m_streamingOptions.insert(key);
    stamp(key);
    emit snapshotChanged();
}

void StreamerQuoteBook::dropOptions(const QSet<QString>& symbols) {
    bool removed = false;
    for (const auto& symbol : symbols) {
        m_streamingOptions.remove(symbol);
        m_lastUpdates.remove(symbol);
        m_delayed.remove(symbol);
        removed = m_snapshot.options.erase(symbol.toStdString()) > 0 || removed;
    }
    if (removed) {
        emit snapshotChanged();
    }
}

void StreamerQuoteBook::dropEquities(const QSet<QString>& symbols) {
    for (const auto& symbol : symbols) {
        m_equityTicks.remove(symbol);
        m_streamingEquities.remove(symbol);
        m_lastUpdates.remove(symbol);
        m_delayed.remove(symbol);
    }
}

void StreamerQuoteBook::dropUnderlying() {
    if (m_snapshot.underlying) {
        m_snapshot.underlying.reset();
        emit snapshotChanged();
    }
    setUnderlyingLast(std::nullopt);
}

void StreamerQuoteBook::dropAll() {
    m_streamingOptions.clear();
    m_streamingEquities.clear();
    m_equityTicks.clear();
    m_lastUpdates.clear();
    m_delayed.clear();
    if (m_snapshot.underlying || !m_snapshot.options.empty()) {
        m_snapshot = OptionsExpressionKit::StreamerSnapshot();
        emit snapshotChanged();
    }
    setUnderlyingLast(std::nullopt);
}

// Readers learn of it from the connection's state, which always changes with it.
void StreamerQuoteBook::markStale() {
    m_streamingOptions.clear();
    m_streamingEquities.clear();
}

} // namespace Corvak

#include "moc_StreamerQuoteBook.cpp"
