#include "Corvak/FeatureState/OpenInterestViewModel.h"

#include "Corvak/Schwab/SchwabOptionChainService.h"

#include "platform/Clock/SystemClock.h"

#include <QPointer>

namespace Corvak {

namespace {

QDateTime localTime(Clock::Instant instant) {
    return QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant));
}

} // namespace

OpenInterestViewModel::OpenInterestViewModel(QString symbol, std::shared_ptr<SchwabOptionChainService> optionChains,
                                             const Clock::TimeSource* clock, QObject* parent)
    : QObject(parent),
      m_symbol(std::move(symbol)),
      m_optionChains(std::move(optionChains)),
      m_clock(clock ? clock : &Clock::SystemClock::shared()) {}

OpenInterestViewModel::~OpenInterestViewModel() {
    cancelLoad();
}

void OpenInterestViewModel::setRange(OpenInterestRange range) {
    if (range == m_range)
        return;
    m_range = range;
    emit changed();
}

void OpenInterestViewModel::cancelLoad() {
    if (m_loadTask)
        m_loadTask->cancel();
}

void OpenInterestViewModel::updateSymbol(const QString& symbol) {
    const QString normalized = symbol.toUpper().trimmed();
    if (normalized.isEmpty() || normalized == m_symbol)
        return;
    // The load under way is for the previous symbol; cancelled, its late chain
    // writes nothing and cannot show under the new symbol.
    cancelLoad();
    m_isLoading = false;
    m_symbol = normalized;
    m_loadError.reset();
    m_lastUpdated.reset();
    setSummaries({});
}

void OpenInterestViewModel::selectRange(OpenInterestRange range) {
    if (range == m_range)
        return;
    setRange(range);
    reload();
}

void OpenInterestViewModel::reload() {
    cancelLoad();
    QPointer<OpenInterestViewModel> self(this);
    m_loadTask = FeatureTask::start([self](Concurrency::CancellationToken token) -> QCoro::Task<> {
        if (!self)
            co_return;
        co_await self->load(token);
    });
}

void OpenInterestViewModel::setSummaries(std::vector<SchwabKit::ExpirationOpenInterestSummary> summaries) {
    m_summaries = std::move(summaries);
    m_rows.clear();
    m_rows.reserve(m_summaries.size());
    for (const auto& summary : m_summaries)
        m_rows.push_back(OpenInterestRowDisplay::from(summary));
    m_totals = OpenInterestTotals::from(m_summaries);
    emit changed();
}

QCoro::Task<> OpenInterestViewModel::load(Concurrency::CancellationToken token) {
    QPointer<OpenInterestViewModel> self(this);
    if (!m_optionChains) {
        m_loadError = QStringLiteral("Option chain service unavailable.");
        setSummaries({});
        co_return;
    }
    m_isLoading = true;
    m_loadError.reset();
    emit changed();

    const QDateTime from = localTime(m_clock->now());
    const QDateTime to = from.addDays(openInterestRangeDays(m_range));
    if (!to.isValid()) {
        m_loadError = QStringLiteral("Could not compute expiration window.");
        m_isLoading = false;
        emit changed();
        co_return;
    }
    SchwabChainQuery query;
    query.symbol = m_symbol;
    query.contractType = SchwabKit::OptionContractType::all;
    query.includeUnderlyingQuote = true;
    query.range = QStringLiteral("ALL");
    query.fromDate = from.date().toString(QStringLiteral("yyyy-MM-dd"));
    query.toDate = to.date().toString(QStringLiteral("yyyy-MM-dd"));
    const auto chains = m_optionChains;
    auto fetching = chains->fetchChain(std::move(query));
    auto chain = co_await std::move(fetching);
    // A cancelled load belongs to an earlier symbol, range or reload: nothing
    // of it is written, the loading flag included, which the newer load owns.
    if (!self || token.isCancelled())
        co_return;
    if (!chain) {
        m_loadError = QString::fromStdString(chain.error().text());
        m_isLoading = false;
        setSummaries({});
        co_return;
    }
    m_underlyingPrice = chain->underlyingPrice;
    if (!m_underlyingPrice && chain->underlying)
        m_underlyingPrice = chain->underlying->last ? chain->underlying->last : chain->underlying->mark;
    m_lastUpdated = localTime(m_clock->now());
    m_isLoading = false;
    setSummaries(SchwabKit::summarizeByExpiration(*chain));
}

} // namespace Corvak

#include "moc_OpenInterestViewModel.cpp"
