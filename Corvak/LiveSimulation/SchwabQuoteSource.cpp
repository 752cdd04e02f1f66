#include "Corvak/LiveSimulation/SchwabQuoteSource.h"

#include "Corvak/Schwab/SchwabStreamingService.h"

namespace Corvak {

SchwabQuoteSource::SchwabQuoteSource(SchwabStreamingService* streaming) : m_streaming(streaming) {}

SchwabQuoteSource::~SchwabQuoteSource() = default;

std::optional<OptionsExpressionKit::LevelOneEquityTick> SchwabQuoteSource::equityTick(const std::string& ticker) const {
    return m_streaming ? m_streaming->equityTick(QString::fromStdString(ticker)) : std::nullopt;
}

bool SchwabQuoteSource::isStreaming(const std::string& ticker) const {
    return m_streaming && m_streaming->isStreaming(QString::fromStdString(ticker));
}

QCoro::Task<> SchwabQuoteSource::subscribeEquity(std::string ticker) {
    QPointer<SchwabStreamingService> streaming = m_streaming;
    if (streaming) {
        co_await streaming->subscribeEquity(QString::fromStdString(ticker));
    }
}

} // namespace Corvak
