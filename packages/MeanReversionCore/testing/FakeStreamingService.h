// A quote source for tests: every quoteStream() call opens a channel the test
// pushes quotes into (or finishes), and the symbols asked for are recorded.
#pragma once

#include "MeanReversionCore/services/StreamingDataService.h"

#include <string>
#include <vector>

namespace MeanReversionCore::Testing {

class FakeStreamingService final : public StreamingDataService {
public:
    QuoteStream quoteStream(const std::vector<std::string>& symbols) override {
        requests.push_back(symbols);
        streams.push_back(std::make_shared<Concurrency::AsyncChannel<StreamingQuote>>());
        return streams.back();
    }

    QCoro::Task<> unsubscribeAll() override {
        ++unsubscribeCount;
        co_return;
    }

    // Pushes a quote into the newest stream.
    Concurrency::PushResult push(StreamingQuote quote) { return streams.back()->push(std::move(quote)); }

    std::vector<std::vector<std::string>> requests;
    std::vector<QuoteStream> streams;
    int unsubscribeCount = 0;
};

} // namespace MeanReversionCore::Testing
