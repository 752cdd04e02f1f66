// Trader bodies as the live broker writes them, beside the documented forms:
// the user preference as one object rather than an array, option instruments
// of positions and order legs with their option details, and transactions
// whose "orderId" is text and whose "tradeDate" is a date alone.
#include "Fixtures.h"

#include "trader-api/Components/Schemas/Account.h"
#include "trader-api/Components/Schemas/Order.h"
#include "trader-api/Components/Schemas/Transaction.h"
#include "trader-api/Components/Schemas/UserPreference.h"

#include <gtest/gtest.h>

namespace {

using namespace SchwabTraderAPI::Components::Schemas;
using Kind = Coding::DecodingError::Kind;
using TraderFixtures::decode;

// Both shapes of the answer end in the same list of values, so the code that uses the preferences
// need not know which one arrived.
TEST(LiveShapeTests, ThePreferencesReadAsOneObjectOrAsAnArray) {
    // A single object becomes a list with one entry.
    const auto object = decode<UserPreferences>(R"({"streamerInfo":[{"schwabClientChannel":"N9"}]})");
    ASSERT_TRUE(object.has_value()) << object.error().message();
    ASSERT_EQ(object->values.size(), 1u);
    EXPECT_EQ(object->values[0].streamerInfo->at(0).schwabClientChannel, "N9");

    const auto array = decode<UserPreferences>(TraderFixtures::read("user-preference.json"));
    ASSERT_TRUE(array.has_value()) << array.error().message();
    ASSERT_EQ(array->values.size(), 1u);
    EXPECT_EQ(array->values[0].accounts->at(0).accountNumber, "12345678");
    // An empty array is a valid answer without preferences, not an error.
    EXPECT_TRUE(decode<UserPreferences>("[]")->values.empty());

    // Written in the documented form, which reads back the same.
    const auto written = Coding::encode(*object).value();
    // The value came from a bare object but is written inside an array, the one form used for
    // writing.
    EXPECT_EQ(written, R"([{"streamerInfo":[{"schwabClientChannel":"N9"}]}])");
    EXPECT_TRUE(decode<UserPreferences>(written).value() == *object);
    // A text is neither an object nor an array and fails as a type mismatch.
    EXPECT_EQ(decode<UserPreferences>(R"("preferences")").error().kind, Kind::typeMismatch);
}

// One option body for the three places where it is tested: alone, in a position and in an order
// leg. The line breaks within the raw string are whitespace between JSON members, so they do not
// change the value.
constexpr const char* liveOption = R"({"assetType":"OPTION","cusip":"0SPY..FI40545000","symbol":"SPY   240621C00545000",
    "description":"SPDR S&P 500 06/21/2024 545.00 C","netChange":0.24,"type":"VANILLA","putCall":"CALL",
    "underlyingSymbol":"SPY","optionMultiplier":100,
    "optionDeliverables":[{"symbol":"SPY","deliverableUnits":100,"apiCurrencyType":"USD","assetType":"EQUITY"}]})";

// Checks the base record in value1 and the option details in value2. A failed ASSERT leaves only
// this function, so the calling test goes on with its next line.
void expectOptionDetails(const AccountsInstrument& instrument) {
    const auto* option = instrument.get<AccountOption>();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->value1.symbol, "SPY   240621C00545000");
    EXPECT_EQ(option->value2.putCall, "CALL");
    EXPECT_EQ(option->value2.underlyingSymbol, "SPY");
    // The JSON key "type" is held in the member _type.
    EXPECT_EQ(option->value2._type, "VANILLA");
    EXPECT_EQ(option->value2.optionMultiplier, 100.0);
    ASSERT_EQ(option->value2.optionDeliverables->size(), 1u);
    EXPECT_EQ(option->value2.optionDeliverables->at(0).deliverableUnits, 100.0);
    // The asset type of a deliverable is read into an enum, whereas putCall and the type above are
    // compared as text.
    EXPECT_EQ(option->value2.optionDeliverables->at(0).assetType, assetType::EQUITY);
}

// Decodes the option by itself first, then inside a position and inside an order leg, because each
// of these outer types has to pass the details on.
TEST(LiveShapeTests, OptionPositionsAndLegsKeepTheirOptionDetails) {
    const auto instrument = decode<AccountsInstrument>(liveOption);
    ASSERT_TRUE(instrument.has_value()) << instrument.error().message();
    expectOptionDetails(*instrument);
    const auto written = Coding::encodeJson(*instrument).value();
    // Compares the complete object, so this also covers the fields that expectOptionDetails leaves
    // out, such as description, cusip and netChange.
    EXPECT_TRUE(Coding::equal(written, Coding::Json::parse(liveOption))) << written.dump();

    const auto position = decode<Position>(std::string(R"({"longQuantity":2,"instrument":)") + liveOption + "}");
    ASSERT_TRUE(position.has_value()) << position.error().message();
    expectOptionDetails(*position->instrument);

    const auto order = decode<Order>(std::string(R"({"orderId":1,"orderLegCollection":[{"legId":1,"instrument":)") +
                                     liveOption + "}]}");
    ASSERT_TRUE(order.has_value()) << order.error().message();
    expectOptionDetails(*order.value()->orderLegCollection->at(0).instrument);

    // Equal base records with different details are different instruments.
    auto other = *instrument;
    // Changes a copy from CALL to PUT and leaves value1 alone, so equality has to take value2 into
    // account.
    std::get<AccountOption>(other.value).value2.putCall = "PUT";
    EXPECT_FALSE(other == *instrument);
}

// Covers the accepted forms first, then forms that must still fail with the right error and path,
// and last a list that mixes both styles.
TEST(LiveShapeTests, ATransactionsOrderIdAndTradeDateReadInTheirLiveForms) {
    // An empty optional means that the field must be absent after decoding.
    struct Case {
        const char* json;
        std::optional<std::int64_t> orderId;
        std::optional<const char*> tradeDate;
    };
    // The number 1004512345 and the text "1004512345" give the same id, and null gives none. A
    // date alone becomes midnight UTC of that day. An offset of +0000 with zero milliseconds is
    // the same instant as the form ending in Z.
    const Case cases[] = {
        {R"({"orderId":1004512345})", 1004512345, std::nullopt},
        {R"({"orderId":"1004512345"})", 1004512345, std::nullopt},
        {R"({"orderId":null})", std::nullopt, std::nullopt},
        {R"({"tradeDate":"2024-06-14"})", std::nullopt, "2024-06-14T00:00:00Z"},
        {R"({"tradeDate":"2024-06-14T14:30:00.000+0000"})", std::nullopt, "2024-06-14T14:30:00Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto transaction = decode<Transaction>(c.json);
        ASSERT_TRUE(transaction.has_value()) << transaction.error().message();
        EXPECT_EQ(transaction->orderId, c.orderId);
        if (c.tradeDate) {
            // The expected texts have no fraction of a second, so they are parsed with fractions
            // forbidden.
            EXPECT_EQ(transaction->tradeDate, Coding::parseIso8601(*c.tradeDate, Coding::FractionalSeconds::forbidden));
        } else {
            EXPECT_FALSE(transaction->tradeDate.has_value());
        }
    }

    struct Failure {
        const char* json;
        Kind kind;
        const char* path;
    };
    // Text counts as an order id only if all of it is a number that fits: "ORD-1" and the leading
    // space in " 12" fail, and twenty nines exceed the 64-bit maximum of 9223372036854775807.
    // February 30 has the right form but is no calendar day. The last row shows that a position
    // id, unlike an order id, is not read from text.
    const Failure failures[] = {
        {R"({"orderId":"ORD-1"})", Kind::typeMismatch, "orderId"},
        {R"({"orderId":" 12"})", Kind::typeMismatch, "orderId"},
        {R"({"orderId":"99999999999999999999"})", Kind::typeMismatch, "orderId"},
        {R"({"tradeDate":"2024-02-30"})", Kind::dataCorrupted, "tradeDate"},
        {R"({"tradeDate":"14/06/2024"})", Kind::dataCorrupted, "tradeDate"},
        // Only the trade date reads a date alone.
        {R"({"settlementDate":"2024-06-17"})", Kind::dataCorrupted, "settlementDate"},
        {R"({"positionId":"12"})", Kind::typeMismatch, "positionId"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.json);
        const auto transaction = decode<Transaction>(f.json);
        ASSERT_FALSE(transaction.has_value());
        EXPECT_EQ(transaction.error().kind, f.kind);
        // The path names the field at fault, so a failure in another field with the same kind of
        // error would not pass.
        EXPECT_EQ(transaction.error().pathText(), f.path);
    }

    // One such transaction no longer fails its window, and it is written back
    // in the documented form.
    const auto window = decode<std::vector<Transaction>>(R"([
        {"activityId":1,"type":"TRADE","orderId":1001,"tradeDate":"2024-06-13T15:00:00Z"},
        {"activityId":2,"type":"TRADE","orderId":"1002","tradeDate":"2024-06-14","netAmount":-154.66}])");
    ASSERT_TRUE(window.has_value()) << window.error().message();
    ASSERT_EQ(window->size(), 2u);
    EXPECT_EQ(window->at(1).orderId, 1002);
    // The id "1002" is written as a number and the date as a full UTC time. The fields come out in
    // the order of the schema and not of the input, so tradeDate stands before orderId here.
    EXPECT_EQ(Coding::encode(window->at(1), SchwabTraderAPI::encoderOptions()).value(),
              R"({"activityId":2,"type":"TRADE","tradeDate":"2024-06-14T00:00:00Z","orderId":1002,"netAmount":-154.66})");
}

} // namespace
