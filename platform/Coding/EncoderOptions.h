// What an encoder needs to know about the document it writes: how dates are
// written. The default fits the product's stored records (seconds since
// 2001-01-01). Key order, indentation, slash escaping and number forms belong
// to the text, so they are WriteOptions.
#pragma once

#include "platform/Coding/DateEncodingStrategy.h"

namespace Coding {

struct EncoderOptions {
    DateEncodingStrategy dateStrategy = DateEncodingStrategy::secondsSinceReferenceDate();
};

} // namespace Coding
