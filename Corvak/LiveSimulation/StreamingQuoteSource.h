// What the studio's feeds need of the broker's streaming connection: the
// latest streamed level-one values of one equity, whether they still stream,
// and a way to ask for a symbol's equity quotes. The streaming service of the
// broker connection provides it (SchwabQuoteSource); tests use a fake. Main
// thread.
#pragma once

#include "options-expression/StreamerSnapshot.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <string>

namespace Corvak {

class StreamingQuoteSource {
public:
    virtual ~StreamingQuoteSource() = default;

    // The latest streamed tick of the ticker (trimmed, upper-cased) itself;
    // absent before its first one. Never another symbol's tick: the connection
    // is shared, and its underlying is whichever equity ticked last.
    virtual std::optional<OptionsExpressionKit::LevelOneEquityTick> equityTick(const std::string& ticker) const = 0;
    // Whether the ticker's quote streams now: a held tick stays readable after
    // the connection goes, but it is the last price, not a current one.
    virtual bool isStreaming(const std::string& ticker) const = 0;
    // Adds the ticker (trimmed, upper-cased; an empty one is ignored) to the
    // equity subscription, connecting first when needed. Failures are the
    // connection's to report.
    virtual QCoro::Task<> subscribeEquity(std::string ticker) = 0;
};

} // namespace Corvak
