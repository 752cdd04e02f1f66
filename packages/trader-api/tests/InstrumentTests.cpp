// Instruments: the asset type selects the case; a kind that no case can hold
// is kept unlisted instead of failing the body; FUTURE and INDEX end in a
// value without reading their object again.
#include "Fixtures.h"

#include "trader-api/Components/Schemas/Account.h"
#include "trader-api/Components/Schemas/Order.h"
#include "trader-api/Components/Schemas/Transaction.h"

#include <gtest/gtest.h>

namespace {

using namespace SchwabTraderAPI::Components::Schemas;
using Kind = Coding::DecodingError::Kind;
using TraderFixtures::decode;

// Reads a small instrument of each kind, checks which alternative of the variant it lands in, and
// sends it through encoding and decoding once more to show that nothing needed for equality is
// lost.
TEST(InstrumentTests, AccountInstrumentsSelectTheirCaseOrAreKeptUnlisted) {
    struct Case {
        const char* assetType;
        std::size_t alternative;
    };
    // Alternatives 0 to 4 are the kinds with a case of their own, and 5 is the unlisted one.
    // INDEX, CURRENCY, COLLECTIVE_INVESTMENT and FUTURE all land in 5. So does "equity", because
    // the asset type is matched with its exact case.
    const Case cases[] = {{"CASH_EQUIVALENT", 0}, {"EQUITY", 1},         {"FIXED_INCOME", 2},
                          {"MUTUAL_FUND", 3},     {"OPTION", 4},         {"INDEX", 5},
                          {"CURRENCY", 5},        {"COLLECTIVE_INVESTMENT", 5}, {"equity", 5},
                          {"FUTURE", 5}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.assetType);
        // The same body is used for every kind, so putCall, which is an option detail, also
        // reaches the other kinds and must not make them fail.
        const std::string json =
            std::string(R"({"assetType":")") + testCase.assetType + R"(","symbol":"SPY","putCall":"CALL"})";
        const auto instrument = decode<AccountsInstrument>(json);
        ASSERT_TRUE(instrument.has_value()) << instrument.error().message();
        EXPECT_EQ(instrument->value.index(), testCase.alternative);
        // The index says nothing more than "unlisted" for half of the rows, so the original text
        // has to survive: "CURRENCY" must come back as "CURRENCY".
        EXPECT_EQ(instrument->assetTypeText(), testCase.assetType);
        EXPECT_EQ(instrument->symbol(), "SPY");
        const auto again = decode<AccountsInstrument>(Coding::encode(*instrument).value());
        ASSERT_TRUE(again.has_value());
        EXPECT_TRUE(*again == *instrument);
    }
    // The asset type alone is enough for an equity; a missing symbol becomes an empty optional and
    // not an error.
    const auto equity = decode<AccountsInstrument>(R"({"assetType":"EQUITY"})").value();
    ASSERT_NE(equity.get<AccountEquity>(), nullptr);
    EXPECT_EQ(equity.get<AccountEquity>()->value1.assetType, AccountsBaseInstrument::assetTypePayload::EQUITY);
    EXPECT_FALSE(equity.get<AccountEquity>()->value1.symbol.has_value());
}

// One position or leg of an unlisted kind must not make the whole body fail, since that would take
// the readable accounts or orders with it.
TEST(InstrumentTests, AnUnusualPositionOrLegHidesNoAccountAndNoOrder) {
    const auto accounts = decode<std::vector<Account>>(TraderFixtures::read("accounts.json"));
    ASSERT_TRUE(accounts.has_value()) << accounts.error().message();
    ASSERT_EQ(accounts->size(), 2u);
    const auto& positions = *accounts->front().securitiesAccount->base().positions;
    // Stops the test on a wrong size, because the lines below index into the list without a check.
    ASSERT_EQ(positions.size(), 4u);
    EXPECT_NE(positions[0].instrument->get<AccountOption>(), nullptr);
    // The index position keeps its kind and symbol as text although accounts have no case for it.
    EXPECT_EQ(positions[2].instrument->assetTypeText(), "INDEX");
    EXPECT_EQ(positions[2].instrument->symbol(), "$SPX");
    EXPECT_NE(positions[3].instrument->get<UnlistedInstrument>(), nullptr);

    // Order legs follow the same rule as positions, shown with a leg whose instrument is an INDEX.
    const auto order = decode<Order>(
        R"({"orderId":1,"orderLegCollection":[{"legId":1,"instrument":{"assetType":"INDEX","symbol":"$SPX"}}]})");
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(order.value()->orderLegCollection->at(0).instrument->assetTypeText(), "INDEX");
}

// Marks the limit of the tolerance: an unknown text is kept as unlisted, but an asset type that is
// missing, null or no text is an error, as is a bad field in a known kind.
TEST(InstrumentTests, AnInstrumentWithoutATextAssetTypeStillFails) {
    struct Case {
        const char* json;
        Kind kind;
    };
    // A missing key, a null and a number each give their own kind of error, and a bare string in
    // place of the object is a type mismatch. The last row has a valid asset type but fails on
    // 1.5, which is no whole number.
    const Case cases[] = {{R"({"symbol":"SPY"})", Kind::keyNotFound},
                          {R"({"assetType":null})", Kind::valueNotFound},
                          {R"({"assetType":7})", Kind::typeMismatch},
                          {R"("EQUITY")", Kind::typeMismatch},
                          {R"({"assetType":"EQUITY","instrumentId":1.5})", Kind::dataCorrupted}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.json);
        const auto accountInstrument = decode<AccountsInstrument>(testCase.json);
        ASSERT_FALSE(accountInstrument.has_value());
        EXPECT_EQ(accountInstrument.error().kind, testCase.kind);
        // Transaction instruments have different alternatives but must report the same kind of
        // error for the same body.
        const auto transactionInstrument = decode<TransactionInstrument>(testCase.json);
        ASSERT_FALSE(transactionInstrument.has_value());
        EXPECT_EQ(transactionInstrument.error().kind, testCase.kind);
    }
    // The error path starts at the decoded value, so a symbol of 5 inside a position is reported
    // as "instrument.symbol" and not just "symbol".
    const auto position = decode<Position>(R"({"instrument":{"assetType":"EQUITY","symbol":5}})");
    ASSERT_FALSE(position.has_value());
    EXPECT_EQ(position.error().pathText(), "instrument.symbol");
}

// Does for transactions what the first test does for accounts, and also compares the written JSON
// with the input and the hashes of equal values.
TEST(InstrumentTests, TransactionInstrumentsEndInAValueForEveryKind) {
    struct Case {
        const char* assetType;
        std::size_t alternative;
    };
    // The numbers are positions in the variant, so reordering its alternatives breaks this table.
    // FUTURE and INDEX have cases here, at 6 and 7, unlike in accounts. FOREX, PRODUCT and CRYPTO
    // share 11, the unlisted one. No row covers 5 or 10.
    const Case cases[] = {{"CASH_EQUIVALENT", 0}, {"COLLECTIVE_INVESTMENT", 1}, {"CURRENCY", 2}, {"EQUITY", 3},
                          {"FIXED_INCOME", 4},    {"FUTURE", 6},                {"INDEX", 7},    {"MUTUAL_FUND", 8},
                          {"OPTION", 9},          {"FOREX", 11},                {"PRODUCT", 11}, {"CRYPTO", 11}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.assetType);
        const std::string json = std::string(R"({"assetType":")") + testCase.assetType +
                                 R"(","symbol":"S","description":"d","instrumentId":42})";
        const auto instrument = decode<TransactionInstrument>(json);
        ASSERT_TRUE(instrument.has_value()) << instrument.error().message();
        EXPECT_EQ(instrument->index(), testCase.alternative);
        EXPECT_EQ(instrument->assetTypeText(), testCase.assetType);
        EXPECT_EQ(instrument->description(), "d");
        const auto encoded = Coding::encode(*instrument).value();
        // Compares parsed values and not text, so the encoder is free in how it formats the
        // object, but no field may be lost or added.
        EXPECT_TRUE(Coding::equal(Coding::parseJson(encoded).value(), Coding::parseJson(json).value())) << encoded;
        const auto again = decode<TransactionInstrument>(encoded);
        ASSERT_TRUE(again.has_value());
        EXPECT_TRUE(*again == *instrument);
        // Equal instruments must have equal hashes, or a hashed container would treat them as
        // different.
        EXPECT_EQ(SchwabTraderAPI::hashValue(*again), SchwabTraderAPI::hashValue(*instrument));
    }
    // A Future holds another TransactionInstrument in value1. Reading the same object for it would
    // select FUTURE again and never end, so the nested value is an UnlistedInstrument that keeps
    // the text "FUTURE". The symbol can still be asked of the outer value.
    const auto future = decode<TransactionInstrument>(R"({"assetType":"FUTURE","symbol":"/ESH24"})").value();
    ASSERT_NE(future.get<Future>(), nullptr);
    const auto& nested = future.get<Future>()->value1;
    ASSERT_NE(nested.get<UnlistedInstrument>(), nullptr);
    EXPECT_EQ(nested.get<UnlistedInstrument>()->assetType, "FUTURE");
    EXPECT_EQ(future.symbol(), "/ESH24");
}

// The fixture mixes an option, a future, an index and a journal entry with unlisted kinds; all
// four transactions have to be read.
TEST(InstrumentTests, AnUnusualTransactionItemHidesNoTransaction) {
    const auto transactions = decode<std::vector<Transaction>>(TraderFixtures::read("transactions.json"));
    ASSERT_TRUE(transactions.has_value()) << transactions.error().message();
    ASSERT_EQ(transactions->size(), 4u);
    EXPECT_NE(transactions->at(1).transferItems->at(0).instrument->get<Future>(), nullptr);
    EXPECT_NE(transactions->at(2).transferItems->at(0).instrument->get<Index>(), nullptr);
    const auto& journal = *transactions->at(3).transferItems;
    EXPECT_EQ(journal[0].instrument->assetTypeText(), "FOREX");
    EXPECT_EQ(journal[1].instrument->assetTypeText(), "PRODUCT");
    // A listed kind that follows two unlisted ones in the same list still gets its own case.
    EXPECT_NE(journal[2].instrument->get<CollectiveInvestment>(), nullptr);
    const auto& option = *transactions->at(0).transferItems->at(0).instrument;
    EXPECT_NE(option.get<TransactionOption>(), nullptr);
    // The three spaces fill the root "SPY" up to six characters and belong to the symbol, so they
    // must not be trimmed.
    EXPECT_EQ(option.symbol(), "SPY   240315C00450000");
}

// The C++ case and the asset type in the base record can disagree, and nothing brings them into
// line when a value is built. Equality looks at the case, while encoding writes the record.
TEST(InstrumentTests, TheCaseAndItsBaseRecordAreIndependentValues) {
    TransactionBaseInstrument base{.assetType = TransactionBaseInstrument::assetTypePayload::OPTION};
    base.symbol = "X";
    const TransactionInstrument asEquity(TransactionEquity{{base}});
    const TransactionInstrument asOption(TransactionOption{{base}});
    EXPECT_FALSE(asEquity == asOption);
    // The equity was built from a base that says OPTION, so its JSON says OPTION and reading it
    // back gives the option case: such a mixed value does not survive a round trip.
    const auto reread = decode<TransactionInstrument>(Coding::encode(asEquity).value()).value();
    EXPECT_NE(reread.get<TransactionOption>(), nullptr);

    // A Future writes the fields of the instrument inside it and adds no mark of its own, so one
    // that wraps an equity is written as a plain EQUITY.
    const TransactionInstrument future(Future{{TransactionInstrument(TransactionEquity{
        {TransactionBaseInstrument{.assetType = TransactionBaseInstrument::assetTypePayload::EQUITY}}})}});
    EXPECT_EQ(Coding::encode(future).value(), R"({"assetType":"EQUITY"})");
    EXPECT_TRUE(TransactionInstrument() == TransactionInstrument());
}

} // namespace
