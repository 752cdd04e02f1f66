// What a decoder needs to know about the document it reads: how dates are
// written and how deep the parser may nest. The defaults fit the product's
// stored records (dates as seconds since 2001-01-01); each broker client sets
// the strategy its API uses.
#pragma once

#include "platform/Coding/DateDecodingStrategy.h"
#include "platform/Coding/JsonParser.h"

namespace Coding {

struct DecoderOptions {
    DateDecodingStrategy dateStrategy = DateDecodingStrategy::secondsSinceReferenceDate();
    ParseOptions parse;
};

} // namespace Coding
