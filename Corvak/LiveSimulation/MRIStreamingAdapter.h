// Live quotes for the mean-reversion section from the broker's streaming
// connection: each quote stream subscribes its symbols, then samples each
// symbol's own latest tick once a second (on the injected clock) and passes it
// on as a quote stamped with the sampling time.
//
// Each symbol (trimmed and upper-cased) is read by its own name, never as the
// connection's latest equity, which may be a symbol another screen subscribed.
// A symbol with no tick yet, or whose quote no longer streams (the connection
// went), gives nothing. Missing prices and volume read as 0. The same tick is
// passed on again every second while it streams.
//
// A stream ends its sampling once its reader lets go of it (the reader's
// task ends), and finishes when the adapter goes away. Subscriptions are not
// taken back. Main thread.
#pragma once

#include "Corvak/LiveSimulation/StreamingQuoteSource.h"
#include "MeanReversionCore/services/StreamingDataService.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>

#include <list>
#include <memory>

namespace Corvak {

class MRIStreamingAdapter final : public QObject, public MeanReversionCore::StreamingDataService {
    Q_OBJECT

public:
    // The clock paces the sampling and stamps the quotes; it must outlive the
    // adapter.
    MRIStreamingAdapter(std::shared_ptr<StreamingQuoteSource> streamingService, const Clock::TimeSource& clock,
                        QObject* parent = nullptr);
    ~MRIStreamingAdapter() override;

    MeanReversionCore::QuoteStream quoteStream(const std::vector<std::string>& symbols) override;
    QCoro::Task<> unsubscribeAll() override;

    // Sampling loops still running.
    std::size_t activeStreamCount() const;

private:
    static QCoro::Task<> sample(std::shared_ptr<StreamingQuoteSource> source, const Clock::TimeSource* clock,
                                std::vector<std::string> symbols,
                                std::weak_ptr<Concurrency::AsyncChannel<MeanReversionCore::StreamingQuote>> stream,
                                Concurrency::CancellationToken token);

    std::shared_ptr<StreamingQuoteSource> m_source;
    const Clock::TimeSource* m_clock;
    std::vector<std::weak_ptr<Concurrency::AsyncChannel<MeanReversionCore::StreamingQuote>>> m_streams;
    std::list<Concurrency::TaskOwner> m_samplers; // last: cancelled first on destruction
};

} // namespace Corvak
