// What the studio's feeds need of the broker's streaming connection: the
// latest streamed level-one values and a way to ask for a symbol's equity
// quotes. The streaming service of the broker connection provides it; tests
// use a fake. Main thread.
#pragma once

#include "options-expression/StreamerSnapshot.h"

#include <QCoro/QCoroTask>

#include <string>

namespace Corvak {

class StreamingQuoteSource {
public:
    virtual ~StreamingQuoteSource() = default;

    // A copy of the latest streamed values.
    virtual OptionsExpressionKit::StreamerSnapshot snapshot() const = 0;
    // Adds the ticker (trimmed, upper-cased; an empty one is ignored) to the
    // equity subscription, connecting first when needed. Failures are the
    // connection's to report.
    virtual QCoro::Task<> subscribeEquity(std::string ticker) = 0;
};

} // namespace Corvak
