// The JSON value every part of the coding layer works on. Objects keep their
// members in insertion order, so a record encodes its members in declaration
// order and a parsed document keeps the order it arrived in.
#pragma once

#include <nlohmann/json.hpp>

namespace Coding {

using Json = nlohmann::ordered_json;

} // namespace Coding
