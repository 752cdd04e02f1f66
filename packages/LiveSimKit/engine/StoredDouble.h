// Reading and writing a double that may not be finite, for the experiment and
// optimizer records: a run without losses has an infinite profit factor, and
// its leaderboard must still be stored. A finite value is a JSON number; the
// others are the strings "Infinity", "-Infinity" and "NaN", which read back as
// the same value. Any other string is an error.
#pragma once

#include <string_view>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace LiveSimKit::StoredDouble {

bool encode(Coding::Encoder& encoder, std::string_view key, double value);
bool decode(const Coding::Decoder& decoder, std::string_view key, double& out);

} // namespace LiveSimKit::StoredDouble
