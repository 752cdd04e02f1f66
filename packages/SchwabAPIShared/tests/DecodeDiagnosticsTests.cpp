// The orders-reply check: which values of a raw reply fall outside the trader
// schema's vocabulary.
#include "SchwabAPIShared/DecodeDiagnostics.h"

#include <gtest/gtest.h>

namespace {

using SchwabAPIShared::DecodeDiagnostics::inspectOrders;

TEST(DecodeDiagnosticsTests, AnythingButAnArrayOfObjectsGetsOneLine) {
    // One object, an array of numbers, broken text and no text at all share a single message, so
    // the line does not tell these cases apart.
    for (const char* bytes : {R"({"orderId":1})", "[1,2]", "not json", ""}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(inspectOrders(bytes), std::vector<std::string>{"[DecodeDiag] Not a JSON array of objects"});
    }
    // An empty array counts as a valid array of objects and gets the count line alone.
    EXPECT_EQ(inspectOrders("[]"), std::vector<std::string>{"[DecodeDiag] Array has 0 orders"});
}

// The first order has only listed values and yields just its keys line. In the second, "limit" is
// reported because matching is case-sensitive, and a time with a fraction fails the parse that the
// plain form passes. The numeric closeTime gets no line.
TEST(DecodeDiagnosticsTests, EachOrderListsItsKeysAndItsUnlistedValues) {
    const auto lines = inspectOrders(R"([
        {"status":"FILLED","session":"NORMAL","enteredTime":"2024-03-05T14:30:00Z"},
        {"status":"PARTIAL","orderType":"limit","enteredTime":"2024-03-05T14:30:00.123Z","closeTime":5,
         "orderLegCollection":[{"instrument":{"assetType":"FUTURE"},"instruction":"BUY"},
                               {"instrument":{"assetType":"EQUITY"},"instruction":"HOLD"}]}])");
    const std::vector<std::string> expected = {
        "[DecodeDiag] Array has 2 orders",
        R"([DecodeDiag] Order[0] keys: ["enteredTime", "session", "status"])",
        R"([DecodeDiag] Order[1] keys: ["closeTime", "enteredTime", "orderLegCollection", "orderType", "status"])",
        "[DecodeDiag] \u26a0\ufe0f Order[1].orderType = \"limit\" \u2014 NOT in spec enum!",
        "[DecodeDiag] \u26a0\ufe0f Order[1].status = \"PARTIAL\" \u2014 NOT in spec enum!",
        "[DecodeDiag] \u26a0\ufe0f Order[1].enteredTime = \"2024-03-05T14:30:00.123Z\" \u2014 failed ISO8601 parse",
        "[DecodeDiag] \u26a0\ufe0f Order[1].legs[0].instrument.assetType = \"FUTURE\" \u2014 NOT in spec!",
        "[DecodeDiag] \u26a0\ufe0f Order[1].legs[1].instruction = \"HOLD\" \u2014 NOT in spec!",
    };
    // Comparing whole lists also fixes the order: keys sorted by name, then orderType before
    // status although the reply has them the other way round, then times, then legs.
    EXPECT_EQ(lines, expected);
}

} // namespace
