// How a client codes values: the date format of date-time values (in JSON
// bodies and in URI values) and the JSON text of request bodies.
//
// The default is what both broker clients use: ISO 8601 internet date-times to
// the second ("2024-03-05T14:30:00Z", written in UTC) and request bodies
// pretty-printed with sorted keys and escaped slashes. A client may read dates
// with another strategy (the trader client accepts fractional seconds).
#pragma once

#include "platform/Coding/DecoderOptions.h"
#include "platform/Coding/EncoderOptions.h"
#include "platform/Coding/JsonWriter.h"

namespace OpenAPIRuntime {

struct Configuration {
    Coding::DecoderOptions decoder{.dateStrategy = Coding::DateDecodingStrategy::iso8601()};
    Coding::EncoderOptions encoder{.dateStrategy = Coding::DateEncodingStrategy::iso8601()};
    Coding::WriteOptions writer{.keyOrder = Coding::WriteOptions::KeyOrder::sorted, .pretty = true};
};

} // namespace OpenAPIRuntime
