// Qt defines "slots", "signals" and "emit" as macros in every Qt target, and
// the services that decode broker responses are Qt targets: the coding
// headers must compile, and decode, under those macros.
#define slots
#define signals public
#define emit

#include "TestRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(QtKeywordTests, RecordsDecodeWithQtKeywordMacrosDefined) {
    const auto decoded = Coding::decode<CodingTestTypes::Product>(R"({"name":"n","colors":["red"],"id":7})");
    ASSERT_TRUE(decoded.has_value()) << decoded.error().message();
    EXPECT_EQ(decoded->name, "n");
    EXPECT_EQ(decoded->colors, std::vector<std::string>{"red"});
    EXPECT_EQ(decoded->id, 7);
}

} // namespace
