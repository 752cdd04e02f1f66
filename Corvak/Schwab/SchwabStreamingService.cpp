#include "Corvak/Schwab/SchwabStreamingService.h"

#include "Corvak/DebugLog/DebugLogManager.h"

#include "SchwabKit/LevelOneFields.h"
#include "SchwabKit/SchwabOptionSymbolFormatter.h"
#include "platform/Clock/SystemClock.h"
#include "signals/time/MarketCalendar.h"

#include <QPointer>

#include <cmath>

namespace Corvak {

namespace LevelOne = SchwabKit::LevelOne;

namespace {

void log(const QString& message, DebugLogEntry::LogLevel level = DebugLogEntry::LogLevel::info) {
    DebugLogManager::shared().log(message, level, QStringLiteral("Streamer"));
}

QStringList sorted(const QSet<QString>& keys) {
    QStringList list(keys.begin(), keys.end());
    list.sort();
    return list;
}

bool isLevelOne(const QString& service) {
    return service == QLatin1String(LevelOne::equityService) || service == QLatin1String(LevelOne::optionService);
}

const Clock::TimeSource& clockOf(const SchwabStreamingService::Options& options) {
    return options.clock ? *options.clock : Clock::SystemClock::shared();
}

} // namespace

SchwabStreamingService::SchwabStreamingService(Options options, QObject* parent)
    : QObject(parent),
      m_quotes(clockOf(options)),
      m_currentEquityFields(QString::fromLatin1(LevelOne::equityFields)),
      m_currentOptionFields(QString::fromLatin1(LevelOne::optionFields)) {
    options.clock = &clockOf(options);
    m_connection = std::make_unique<StreamerConnection>(options, connectionHooks());
    QObject::connect(m_connection.get(), &StreamerConnection::stateChanged, this,
                     &SchwabStreamingService::stateChanged);
    QObject::connect(m_connection.get(), &StreamerConnection::lastHeartbeatMillisChanged, this,
                     &SchwabStreamingService::lastHeartbeatMillisChanged);
    QObject::connect(&m_quotes, &StreamerQuoteBook::snapshotChanged, this, &SchwabStreamingService::snapshotChanged);
    QObject::connect(&m_quotes, &StreamerQuoteBook::underlyingLastChanged, this,
                     &SchwabStreamingService::underlyingLastChanged);
    QObject::connect(&m_book, &StreamerSubscriptionBook::keysChanged, this, &SchwabStreamingService::keysChanged);
    QObject::connect(&m_book, &StreamerSubscriptionBook::refusalsChanged, this,
                     &SchwabStreamingService::refusalsChanged);
    QObject::connect(&m_book, &StreamerSubscriptionBook::holderGone, this,
                     [this](const QSet<QString>& lost) { forgetOptionSymbols(lost); });
}

SchwabStreamingService::~SchwabStreamingService() = default;

StreamerConnection::Hooks SchwabStreamingService::connectionHooks() {
    StreamerConnection::Hooks hooks;
    hooks.loggedIn = [this] {
        m_quotes.dropAll();
        resubscribeAll();
    };
    hooks.closed = [this] {
        m_quotes.markStale();
        m_book.connectionClosed();
    };
    hooks.data = [this](const QString& service, const std::vector<SchwabKit::StreamerContentItem>& items) {
        handleData(service, items);
    };
    hooks.accepted = [this](const Command& command) {
        if (isLevelOne(command.service)) {
            m_book.accepted(command.service, command.command, command.keys);
        }
    };
    hooks.refused = [this](const Command& command, const QString& reason) { return commandRefused(command, reason); };
    // The screens that asked read it in the state and here.
    hooks.unanswered = [this](const Command&, const QString& text) {
        m_lastSubscriptionError = text;
        emit subscriptionRejected(text);
    };
    hooks.brokerHolds = [this](const QString& service) { return m_book.brokerHolds(service); };
    hooks.wanted = [this] { return !m_book.isEmpty(); };
    return hooks;
}

QUrl SchwabStreamingService::socketAddress(const QUrl& streamerURL) {
    return StreamerConnection::socketAddress(streamerURL);
}

void SchwabStreamingService::setSubscriptionCount(int count) {
    if (count == m_subscriptionCount) {
        return;
    }
    m_subscriptionCount = count;
    emit subscriptionCountChanged();
}

void SchwabStreamingService::setLastRecommendation(
    std::optional<OptionsExpressionKit::OptionRecommendation> recommendation) {
    if (recommendation == m_lastRecommendation) {
        return;
    }
    m_lastRecommendation = std::move(recommendation);
    emit lastRecommendationChanged();
}

QString SchwabStreamingService::lastHeartbeatText() const {
    const auto heartbeat = lastHeartbeatMillis();
    return heartbeat ? QString::number(*heartbeat) : QStringLiteral("—");
}

QString SchwabStreamingService::underlyingLastText() const {
    const auto last = underlyingLast();
    return last ? QString::asprintf("%.2f", *last) : QStringLiteral("—");
}

QCoro::Task<> SchwabStreamingService::disconnect() {
    co_await m_connection->disconnect();
}

QCoro::Task<> SchwabStreamingService::reset() {
    QPointer self(this);
    co_await m_connection->disconnect();
    if (!self) {
        co_return;
    }
    m_book.clear();
    m_quotes.dropAll();
    setLastRecommendation(std::nullopt);
    setSubscriptionCount(0);
    m_connection->forget();
}

QCoro::Task<> SchwabStreamingService::resumeIfNeeded() {
    const auto kind = state().kind;
    if (m_book.isEmpty() || kind == StreamerConnectionState::Kind::connecting ||
        kind == StreamerConnectionState::Kind::loggingIn || state().isLoggedIn()) {
        co_return;
    }
    co_await m_connection->restart();
}



// The broker's SUBS replaces the service's whole list, so the whole set goes.
void SchwabStreamingService::sendOptionSet() {
    if (m_book.optionKeys().isEmpty()) {
        return;
    }
    sendKeys(QStringLiteral("SUBS"), QString::fromLatin1(LevelOne::optionService), sorted(m_book.optionKeys()),
             m_currentOptionFields, QStringLiteral("SUBS options failed: "));
}

void SchwabStreamingService::forgetOptionSymbols(const QSet<QString>& symbols) {
    if (symbols.isEmpty()) {
        return;
    }
    setSubscriptionCount(static_cast<int>(m_book.optionKeys().size()));
    m_quotes.dropOptions(symbols);
    if (state().isLoggedIn()) {
        sendKeys(QStringLiteral("UNSUBS"), QString::fromLatin1(LevelOne::optionService), sorted(symbols), QString(),
                 QStringLiteral("UNSUBS failed: "));
    }
}

void SchwabStreamingService::unsubscribeEquityKeys(const QSet<QString>& symbols) {
    if (symbols.isEmpty()) {
        return;
    }
    m_quotes.dropEquities(symbols);
    if (state().isLoggedIn()) {
        sendKeys(QStringLiteral("UNSUBS"), QString::fromLatin1(LevelOne::equityService), sorted(symbols), QString(),
                 QStringLiteral("UNSUBS failed: "));
    }
}

QSet<QString> SchwabStreamingService::heldOptionSymbols(const QObject* holder) const {
    return m_book.heldBy(holder);
}

std::optional<Clock::Instant> SchwabStreamingService::lastUpdate(const QString& symbol) const {
    return m_quotes.lastUpdate(symbol);
}

bool SchwabStreamingService::isStreaming(const QString& symbol) const {
    return m_quotes.isStreaming(symbol);
}

bool SchwabStreamingService::isDelayed(const QString& symbol) const {
    return m_quotes.isDelayed(symbol);
}

std::optional<OptionsExpressionKit::LevelOneEquityTick> SchwabStreamingService::equityTick(const QString& symbol) const {
    return m_quotes.equityTick(symbol);
}

std::optional<QString> SchwabStreamingService::refusal(const QString& symbol) const {
    return m_book.refusal(symbol);
}

QHash<QString, QString> SchwabStreamingService::refusedOptionSymbols(const QObject* holder) const {
    return m_book.refusedOptionSymbols(holder);
}

QString SchwabStreamingService::refusalText(const QObject* holder) const {
    return m_book.refusalText(holder);
}

QCoro::Task<> SchwabStreamingService::startOrUpdateSession(QString symbol) {
    const QString selected = symbol.toUpper().trimmed();
    if (selected.isEmpty()) {
        co_return;
    }
    QStringList candidate;
    candidate << selected;
    if (rejectCommaSymbols(candidate)) {
        co_return;
    }
    QPointer self(this);
    m_book.forgetRefusals(nullptr, candidate);
    const auto left = m_book.selectEquity(selected);
    // The underlying of another symbol is no longer the selected one's.
    const auto& underlying = m_quotes.snapshot().underlying;
    if (underlying && QString::fromStdString(underlying->symbol) != selected) {
        m_quotes.dropUnderlying();
    }
    unsubscribeEquityKeys(left);
    co_await ensureConnected();
    if (!self) {
        co_return;
    }
    sendKeys(QStringLiteral("SUBS"), QString::fromLatin1(LevelOne::equityService), sorted(m_book.equityKeys()),
             m_currentEquityFields, QStringLiteral("SUBS equities failed: "));
}

QCoro::Task<> SchwabStreamingService::subscribeEquity(QString symbol) {
    const QString ticker = symbol.toUpper().trimmed();
    if (ticker.isEmpty()) {
        co_return;
    }
    QStringList candidate;
    candidate << ticker;
    if (rejectCommaSymbols(candidate)) {
        co_return;
    }
    QPointer self(this);
    m_book.forgetRefusals(nullptr, candidate);
    m_book.addEquity(ticker);
    co_await ensureConnected();
    if (!self) {
        co_return;
    }
    sendKeys(QStringLiteral("SUBS"), QString::fromLatin1(LevelOne::equityService), sorted(m_book.equityKeys()),
             m_currentEquityFields, QStringLiteral("SUBS equities failed: "));
}

QCoro::Task<> SchwabStreamingService::subscribeOptionSymbols(QStringList symbols, const QObject* holder) {
    if (symbols.isEmpty()) {
        co_return;
    }
    if (symbols.size() > maxOptionSymbols) {
        log(QStringLiteral("Capping option subscription from %1 to %2 symbols").arg(symbols.size()).arg(maxOptionSymbols),
            DebugLogEntry::LogLevel::warning);
        symbols = symbols.mid(0, maxOptionSymbols);
    }
    rejectCommaSymbols(symbols);
    if (symbols.isEmpty()) {
        co_return;
    }
    QPointer self(this);
    // Asking again is a new try: an earlier refusal no longer stands.
    m_book.forgetRefusals(holder, symbols);
    const auto added = m_book.hold(holder, symbols);
    setSubscriptionCount(static_cast<int>(m_book.optionKeys().size()));
    log(QStringLiteral("Subscribing to %1 option symbols (total: %2)").arg(symbols.size()).arg(m_book.optionKeys().size()));
    co_await ensureConnected();
    if (!self) {
        co_return;
    }
    // Symbols another holder streams already need no request; a connection
    // made just now subscribed the whole set at LOGIN, and one more SUBS of
    // the same set changes nothing.
    if (!added.isEmpty()) {
        sendOptionSet();
    }
}

QCoro::Task<> SchwabStreamingService::unsubscribeOptionSymbols(QStringList symbols, const QObject* holder) {
    // Letting go of symbols the broker refused clears their refusal.
    const auto lost = m_book.release(holder, symbols);
    m_book.forgetRefusals(holder, symbols);
    forgetOptionSymbols(lost);
    co_return;
}

QCoro::Task<> SchwabStreamingService::releaseOptionSymbols(const QObject* holder) {
    m_book.forgetHolderRefusals(holder);
    const auto held = m_book.heldBy(holder);
    co_await unsubscribeOptionSymbols(QStringList(held.begin(), held.end()), holder);
}

QCoro::Task<> SchwabStreamingService::unsubscribeEquities(QStringList symbols) {
    const auto removed = m_book.removeEquities(symbols);
    if (removed.removed.isEmpty()) {
        co_return;
    }
    if (removed.selectionRemoved) {
        m_quotes.dropUnderlying();
    }
    unsubscribeEquityKeys(removed.removed);
}

QCoro::Task<> SchwabStreamingService::ensureOptionCandidatesSubscribed(QString underlying,
                                                                       OptionsExpressionKit::PutCallSide side,
                                                                       Clock::Instant now, const QObject* holder) {
    const auto last = underlyingLast();
    if (!last) {
        co_return;
    }
    const double center = std::round(*last);
    // The candidates expire on the next New York trading day after `now`.
    const SignalKit::MarketCalendar calendar;
    const auto expiryDay = SignalKit::MarketCalendar::nextTradingDay(calendar.day(now));
    const auto expiration = Clock::Instant{std::chrono::sys_days{expiryDay}} + std::chrono::hours(12);
    QStringList symbols;
    for (int i = 0; i <= 10; ++i) {
        const double strike = center + (-5 + i);
        if (auto symbol = SchwabKit::SchwabOptionSymbolFormatter::format(underlying.toStdString(), expiration, side,
                                                                          strike)) {
            symbols << QString::fromStdString(*symbol);
        }
    }
    rejectCommaSymbols(symbols);
    QPointer self(this);
    const QSet<QString> chosen(symbols.begin(), symbols.end());
    // The candidates become everything this holder holds; what other holders
    // hold streams on, so a screen never takes another's quotes away.
    m_book.forgetRefusals(holder, symbols + m_book.refusedOptionSymbols(holder).keys());
    const auto left = m_book.replace(holder, chosen);
    if (!left.isEmpty()) {
        m_quotes.dropOptions(left);
        if (state().isLoggedIn()) {
            sendKeys(QStringLiteral("UNSUBS"), QString::fromLatin1(LevelOne::optionService), sorted(left), QString(),
                     QStringLiteral("UNSUBS failed: "));
        }
    }
    if (!self || symbols.isEmpty()) {
        co_return;
    }
    co_await ensureConnected();
    if (!self) {
        co_return;
    }
    // The broker's SUBS replaces the service's list: the whole set goes, the
    // candidates first in strike order.
    QStringList whole = symbols;
    for (const auto& key : sorted(m_book.optionKeys())) {
        if (!chosen.contains(key)) {
            whole << key;
        }
    }
    sendKeys(QStringLiteral("SUBS"), QString::fromLatin1(LevelOne::optionService), whole, m_currentOptionFields,
             QStringLiteral("SUBS options failed: "));
}

QCoro::Task<> SchwabStreamingService::add(QString service, QStringList keys) {
    if (service == QLatin1String(LevelOne::optionService)) {
        co_await subscribeOptionSymbols(std::move(keys));
        co_return;
    }
    if (service == QLatin1String(LevelOne::equityService)) {
        QPointer self(this);
        for (const auto& key : std::as_const(keys)) {
            co_await subscribeEquity(key);
            if (!self) {
                co_return;
            }
        }
        co_return;
    }
    if (rejectCommaSymbols(keys) && keys.isEmpty()) {
        co_return;
    }
    sendKeys(QStringLiteral("ADD"), service, keys, QString(), QStringLiteral("ADD failed: "));
}

QCoro::Task<> SchwabStreamingService::unsubs(QString service, QStringList keys) {
    if (service == QLatin1String(LevelOne::optionService)) {
        co_await unsubscribeOptionSymbols(std::move(keys));
        co_return;
    }
    if (service == QLatin1String(LevelOne::equityService)) {
        co_await unsubscribeEquities(std::move(keys));
        co_return;
    }
    if (rejectCommaSymbols(keys) && keys.isEmpty()) {
        co_return;
    }
    sendKeys(QStringLiteral("UNSUBS"), service, keys, QString(), QStringLiteral("UNSUBS failed: "));
}

QCoro::Task<> SchwabStreamingService::view(QString service, QString fields) {
    sendKeys(QStringLiteral("VIEW"), service, QStringList(), fields, QStringLiteral("VIEW failed: "));
    co_return;
}

void SchwabStreamingService::resubscribeAll() {
    if (!m_book.equityKeys().isEmpty()) {
        sendKeys(QStringLiteral("SUBS"), QString::fromLatin1(LevelOne::equityService), sorted(m_book.equityKeys()),
                 m_currentEquityFields, QStringLiteral("SUBS equities failed: "));
    }
    sendOptionSet();
}

bool SchwabStreamingService::rejectCommaSymbols(QStringList& symbols) {
    QStringList refused;
    for (auto it = symbols.begin(); it != symbols.end();) {
        if (it->contains(QLatin1Char(','))) {
            refused << *it;
            it = symbols.erase(it);
        } else {
            ++it;
        }
    }
    if (refused.isEmpty()) {
        return false;
    }
    m_lastSubscriptionError = QStringLiteral("Can't stream \"%1\": a symbol may not hold a comma, which the streamer "
                                             "reads as two symbols.")
                                  .arg(refused.join(QStringLiteral("\", \"")));
    log(m_lastSubscriptionError, DebugLogEntry::LogLevel::error);
    emit subscriptionRejected(m_lastSubscriptionError);
    return true;
}

QSet<QString> SchwabStreamingService::commandRefused(const Command& command, const QString& reason) {
    const bool adds = command.command == QLatin1String("SUBS") || command.command == QLatin1String("ADD");
    const auto refusal = adds && isLevelOne(command.service) ? m_book.refuse(command.service, command.keys, reason)
                                                             : StreamerSubscriptionBook::Refusal();
    if (refusal.refused.isEmpty()) {
        log(QStringLiteral("Schwab refused %1 %2: %3").arg(command.command, command.service, reason),
            DebugLogEntry::LogLevel::error);
        return {};
    }
    if (command.service == QLatin1String(LevelOne::optionService)) {
        m_quotes.dropOptions(refusal.refused);
        setSubscriptionCount(static_cast<int>(m_book.optionKeys().size()));
    } else {
        m_quotes.dropEquities(refusal.refused);
    }
    const auto list = sorted(refusal.refused);
    m_lastSubscriptionError = QStringLiteral("Schwab refused to stream %1: %2").arg(list.join(QStringLiteral(", ")), reason);
    log(QStringLiteral("Schwab refused %1 %2 (%3); not streaming: %4")
            .arg(command.command, command.service, reason, list.join(QStringLiteral(", "))),
        DebugLogEntry::LogLevel::error);
    emit subscriptionRejected(m_lastSubscriptionError);
    for (auto it = refusal.byHolder.cbegin(); it != refusal.byHolder.cend(); ++it) {
        emit subscriptionRefused(it.key(), it.value(), reason);
    }
    emit refusalsChanged();
    return refusal.refused;
}

void SchwabStreamingService::handleData(const QString& service, const std::vector<SchwabKit::StreamerContentItem>& items) {
    log(QStringLiteral("[%1] Received %2 items").arg(service).arg(items.size()));
    if (service == QLatin1String(LevelOne::equityService)) {
        for (const auto& item : items) {
            auto tick = LevelOne::equityTick(item);
            if (!tick) {
                continue;
            }
            const auto key = QString::fromStdString(tick->symbol);
            log(QStringLiteral("  EQUITY ") + key + QStringLiteral(": raw=") + QString::fromStdString(item.rendered()));
            if (!m_book.holdsEquity(key)) {
                continue;
            }
            // Only the selected underlying's quote is the underlying.
            const bool underlying = m_book.isUnderlying(key);
            if (underlying) {
                log(QString::fromStdString(LevelOne::equityLine(*tick)));
            }
            m_quotes.applyEquity(*tick, underlying);
        }
        return;
    }
    if (service == QLatin1String(LevelOne::optionService)) {
        for (const auto& item : items) {
            auto tick = LevelOne::optionTick(item);
            if (!tick) {
                continue;
            }
            log(QStringLiteral("  OPTION ") + QString::fromStdString(tick->symbol) + QStringLiteral(": raw=") +
                QString::fromStdString(item.rendered()));
            log(QString::fromStdString(LevelOne::optionLine(*tick)));
            // A late item of a key let go of does not bring its quote back.
            if (!m_book.holdsOption(QString::fromStdString(tick->symbol))) {
                continue;
            }
            m_quotes.applyOption(std::move(*tick));
        }
        setSubscriptionCount(static_cast<int>(m_book.optionKeys().size() + m_book.equityKeys().size()));
        return;
    }
    log(QStringLiteral("  Unknown service: ") + service, DebugLogEntry::LogLevel::warning);
}

} // namespace Corvak

#include "moc_SchwabStreamingService.cpp"
