// Reads the JSON fixtures that sit beside the tests, and decodes bodies the
// way the trader client does.
#pragma once

#include "platform/Coding/JsonParser.h"
#include "trader-api/Components/Schemas/SchemaValue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace TraderFixtures {

// The folder of the fixtures. It is defined in Fixtures.cpp, the only file
// compiled with the folder's absolute path, so the tests that read fixtures
// compile the same in every checkout folder and the compiler cache shares them.
std::string folder();

inline std::string read(const std::string& name) {
    std::ifstream file(folder() + "/" + name, std::ios::binary);
    EXPECT_TRUE(file.good()) << "missing fixture " << name;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

inline Coding::Json json(const std::string& name) {
    auto parsed = Coding::parseJson(read(name));
    EXPECT_TRUE(parsed.has_value()) << name;
    return parsed ? std::move(*parsed) : Coding::Json();
}

// Decodes with the trader client's options (its date-time forms).
template <typename T>
tl::expected<T, Coding::DecodingError> decode(std::string_view json) {
    return Coding::decode<T>(json, SchwabTraderAPI::decoderOptions());
}

} // namespace TraderFixtures
