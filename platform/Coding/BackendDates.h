// Timestamps as a Postgres-backed REST service writes them: ISO 8601 text,
// with or without a fraction of a second. A value that is not such a text is
// a data-corrupted error naming its coding path.
#pragma once

#include "platform/Coding/DateDecodingStrategy.h"

namespace Coding {

DateDecodingStrategy iso8601WithOptionalFraction();

} // namespace Coding
