// The broker's streaming connection as a quote source of the live readings
// (StreamingQuoteSource): each read asks the connection for the ticker's own
// quote. Without the connection it holds nothing and subscribes nothing; it
// holds the connection weakly. Main thread.
#pragma once

#include "Corvak/LiveSimulation/StreamingQuoteSource.h"

#include <QPointer>

namespace Corvak {

class SchwabStreamingService;

class SchwabQuoteSource final : public StreamingQuoteSource {
public:
    explicit SchwabQuoteSource(SchwabStreamingService* streaming);
    ~SchwabQuoteSource() override;

    std::optional<OptionsExpressionKit::LevelOneEquityTick> equityTick(const std::string& ticker) const override;
    bool isStreaming(const std::string& ticker) const override;
    QCoro::Task<> subscribeEquity(std::string ticker) override;

private:
    QPointer<SchwabStreamingService> m_streaming;
};

} // namespace Corvak
