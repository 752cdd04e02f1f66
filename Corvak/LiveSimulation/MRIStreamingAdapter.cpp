#include "Corvak/LiveSimulation/MRIStreamingAdapter.h"

#include "platform/Concurrency/Sleep.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace Corvak {

namespace {

std::string normalizedTicker(const std::string& text) {
    auto begin = text.begin();
    auto end = text.end();
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) {
        ++begin;
    }
    while (end != begin && std::isspace(static_cast<unsigned char>(*(end - 1)))) {
        --end;
    }
    std::string ticker(begin, end);
    std::transform(ticker.begin(), ticker.end(), ticker.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return ticker;
}

} // namespace

MRIStreamingAdapter::MRIStreamingAdapter(std::shared_ptr<StreamingQuoteSource> streamingService,
                                         const Clock::TimeSource& clock, QObject* parent)
    : QObject(parent), m_source(std::move(streamingService)), m_clock(&clock) {}

MRIStreamingAdapter::~MRIStreamingAdapter() {
    m_samplers.clear();
    for (const auto& weak : m_streams) {
        if (const auto stream = weak.lock()) {
            stream->finish();
        }
    }
}

MeanReversionCore::QuoteStream MRIStreamingAdapter::quoteStream(const std::vector<std::string>& symbols) {
    m_samplers.remove_if([](const Concurrency::TaskOwner& owner) { return !owner.isRunning(); });
    std::erase_if(m_streams, [](const auto& weak) { return weak.expired(); });
    auto stream = std::make_shared<Concurrency::AsyncChannel<MeanReversionCore::StreamingQuote>>();
    m_streams.push_back(stream);
    std::weak_ptr<Concurrency::AsyncChannel<MeanReversionCore::StreamingQuote>> weak = stream;
    m_samplers.emplace_back().start([source = m_source, clock = m_clock, symbols, weak](Concurrency::CancellationToken token) {
        return sample(source, clock, symbols, weak, std::move(token));
    });
    return stream;
}

QCoro::Task<> MRIStreamingAdapter::unsubscribeAll() {
    co_return;
}

std::size_t MRIStreamingAdapter::activeStreamCount() const {
    return static_cast<std::size_t>(std::count_if(m_samplers.begin(), m_samplers.end(),
                                                  [](const Concurrency::TaskOwner& owner) { return owner.isRunning(); }));
}

QCoro::Task<> MRIStreamingAdapter::sample(
    std::shared_ptr<StreamingQuoteSource> source, const Clock::TimeSource* clock, std::vector<std::string> symbols,
    std::weak_ptr<Concurrency::AsyncChannel<MeanReversionCore::StreamingQuote>> stream,
    Concurrency::CancellationToken token) {
    std::vector<std::string> wanted;
    for (const auto& symbol : symbols) {
        auto subscription = source->subscribeEquity(symbol);
        co_await subscription;
        if (token.isCancelled()) {
            co_return;
        }
        wanted.push_back(normalizedTicker(symbol));
    }
    while (!token.isCancelled()) {
        {
            const auto channel = stream.lock();
            if (!channel || channel->isClosed()) {
                co_return;
            }
            // Each of the stream's own symbols, read by its own name: the
            // connection also streams what other screens asked for. A quote
            // that no longer streams is its last price, not a current one,
            // and is not passed on again.
            for (const auto& ticker : wanted) {
                const auto tick = source->equityTick(ticker);
                if (!tick || !source->isStreaming(ticker)) {
                    continue;
                }
                MeanReversionCore::StreamingQuote quote;
                quote.symbol = tick->symbol;
                quote.timestamp = clock->now();
                quote.bidPrice = tick->bid.value_or(0);
                quote.askPrice = tick->ask.value_or(0);
                quote.lastPrice = tick->last.value_or(0);
                quote.volume = tick->totalVolume.value_or(0);
                channel->push(std::move(quote));
            }
        }
        const bool slept = co_await Concurrency::sleep(*clock, std::chrono::seconds(1), token);
        static_cast<void>(slept);
    }
}

} // namespace Corvak

#include "moc_MRIStreamingAdapter.cpp"
