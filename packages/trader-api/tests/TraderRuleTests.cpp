// The coding rules of the trader schemas as tables of bodies and outcomes:
// closed enumerations, the cash-or-margin selector, the date-times the broker
// sends, orders in their shared storage, and equality and hashing as the
// de-duplication of fetched history relies on them.
#include "Fixtures.h"

#include "trader-api/Components/Schemas/Account.h"
#include "trader-api/Components/Schemas/Order.h"
#include "trader-api/Components/Schemas/Transaction.h"
#include "trader-api/Components/Schemas/UserPreference.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

using namespace SchwabTraderAPI::Components::Schemas;
using Kind = Coding::DecodingError::Kind;
using TraderFixtures::decode;

TEST(TraderRuleTests, EnumerationsAcceptTheirTextsExactlyAndUnknownIsAnOrdinaryCase) {
    struct Case {
        const char* json;
        bool decodes;
    };
    // A text must match in full and in case: AWAITING_UR_OUT decodes, its lower-case form and the
    // empty text do not. Spelling counts too, so executionType takes CANCELED but not CANCELLED.
    // The last row puts a bad session two orders deep, and it still fails the whole decode.
    const Case orders[] = {
        {R"({"orderType":"UNKNOWN"})", true},
        {R"({"status":"AWAITING_UR_OUT"})", true},
        {R"({"status":"awaiting_ur_out"})", false},
        {R"({"status":""})", false},
        {R"({"specialInstruction":"ALL_OR_NONE_DO_NOT_REDUCE"})", true},
        {R"({"requestedDestination":"C2"})", true},
        {R"({"orderActivityCollection":[{"executionType":"CANCELED"}]})", true},
        {R"({"orderActivityCollection":[{"executionType":"CANCELLED"}]})", false},
        {R"({"orderLegCollection":[{"positionEffect":"opening"}]})", false},
        {R"({"childOrderStrategies":[{"childOrderStrategies":[{"session":"EXTENDED"}]}]})", false},
    };
    for (const auto& testCase : orders) {
        SCOPED_TRACE(testCase.json);
        const auto order = decode<Order>(testCase.json);
        EXPECT_EQ(order.has_value(), testCase.decodes);
        if (!order) {
            EXPECT_EQ(order.error().kind, Kind::dataCorrupted);
        }
    }
    // An order request cannot hold "UNKNOWN" and skips the keys only orders have.
    EXPECT_FALSE(decode<OrderRequest>(R"({"orderType":"UNKNOWN"})").has_value());
    const auto request = decode<OrderRequest>(R"({"orderType":"LIMIT","requestedDestination":"AUTO","tag":"x"})");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(Coding::encode(*request).value(), R"({"orderType":"LIMIT"})");

    // UNKNOWN is a listed value here and does not stand in for unlisted ones: CANCELED, fine for
    // an executionType, is refused as a transaction status.
    EXPECT_EQ(decode<Transaction>(R"({"status":"UNKNOWN"})")->status, Transaction::statusPayload::UNKNOWN);
    EXPECT_FALSE(decode<Transaction>(R"({"status":"CANCELED"})").has_value());
    EXPECT_FALSE(decode<Transaction>(R"({"subAccount":"div"})").has_value());
    // EXTENDED is not among the cases, which is why the last row of the table fails.
    const auto cases = Coding::allCases<session>();
    EXPECT_EQ(std::vector<session>(cases.begin(), cases.end()),
              (std::vector<session>{session::NORMAL, session::AM, session::PM, session::SEAMLESS}));
    // Turning an order's type into a request's goes through its text and can fail: UNKNOWN has no
    // counterpart there and gives nullopt.
    EXPECT_EQ(Coding::fromString<orderTypeRequest>(Coding::toString(orderType::UNKNOWN)), std::nullopt);
}

TEST(TraderRuleTests, TheAccountTypeSelectsCashOrMarginExactly) {
    const auto margin = decode<Account>(R"({"securitiesAccount":{"type":"MARGIN","currentBalances":{"equity":1000}}})");
    ASSERT_TRUE(margin.has_value()) << margin.error().message();
    const auto* account = margin->securitiesAccount->get<MarginAccount>();
    ASSERT_NE(account, nullptr);
    // A margin account is in two parts filled from the same JSON object: value1 has the base with
    // the type, value2 the balances.
    EXPECT_EQ(account->value1._type, SecuritiesAccountBase::_typePayload::MARGIN);
    EXPECT_EQ(account->value2.currentBalances->equity, 1000.0);
    EXPECT_FALSE(account->value2.initialBalances.has_value());

    // Keys that only the other kind's balances know are dropped.
    const auto cash = decode<Account>(R"({"securitiesAccount":{"type":"CASH","currentBalances":{"equity":5,"totalCash":7}}})");
    ASSERT_TRUE(cash.has_value());
    EXPECT_EQ(Coding::encode(*cash).value(),
              R"({"securitiesAccount":{"type":"CASH","currentBalances":{"totalCash":7}}})");

    struct Failure {
        const char* json;
        Kind kind;
        const char* description;
    };
    // The selector is matched exactly, so cash and Cash name no kind. A missing type, a null and a
    // number give three different error kinds. The last row has a valid type but a roundTrips of
    // 2147483648, one above the largest 32-bit signed integer.
    const Failure failures[] = {
        {R"({"securitiesAccount":{"type":"cash"}})", Kind::keyNotFound,
         "The oneOf structure does not contain the provided discriminator value 'cash'."},
        {R"({"securitiesAccount":{"type":"Cash"}})", Kind::keyNotFound,
         "The oneOf structure does not contain the provided discriminator value 'Cash'."},
        {R"({"securitiesAccount":{"accountNumber":"1"}})", Kind::keyNotFound, nullptr},
        {R"({"securitiesAccount":{"type":null}})", Kind::valueNotFound, nullptr},
        {R"({"securitiesAccount":{"type":1}})", Kind::typeMismatch, nullptr},
        {R"({"securitiesAccount":{"type":"CASH","roundTrips":2147483648}})", Kind::dataCorrupted, nullptr},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.json);
        const auto decoded = decode<Account>(failure.json);
        ASSERT_FALSE(decoded.has_value());
        EXPECT_EQ(decoded.error().kind, failure.kind);
        // An unrecognised type and a missing one both count as a key not found: the path stops at
        // securitiesAccount and type is named as the missing key.
        if (failure.kind == Kind::keyNotFound) {
            EXPECT_EQ(decoded.error().pathText(), "securitiesAccount");
            EXPECT_EQ(decoded.error().missingKey->text(), "type");
        }
        // A null description in the table means the text is not checked.
        if (failure.description) {
            EXPECT_EQ(decoded.error().debugDescription, failure.description);
        }
    }
    // The selector is needed just when securitiesAccount is there; without it the account decodes
    // with the member absent.
    EXPECT_FALSE(decode<Account>("{}")->securitiesAccount.has_value());
    // Without its base "type" a margin account is written without one, and cannot be read back.
    const Account untyped{.securitiesAccount = SecuritiesAccount(MarginAccount{})};
    // The encoder does not work out the type from the kind of account held, so a margin account
    // built in code needs its type set by hand to be readable again.
    EXPECT_EQ(Coding::encode(untyped).value(), R"({"securitiesAccount":{}})");
    EXPECT_FALSE(decode<Account>(Coding::encode(untyped).value()).has_value());
}

TEST(TraderRuleTests, DateTimesReadTheFormsTheBrokerSends) {
    const auto expected = Clock::fromEpochSeconds(1'709'649'000).value();
    struct Case {
        const char* text;
        std::int64_t extraMicroseconds;
    };
    // The zone may be Z or an offset with or without its colon; 09:30 at -05:00 is 14:30 UTC.
    // Fractions are parts of a second, so .123 adds 123000 microseconds and .5 adds 500000.
    const Case cases[] = {{"2024-03-05T14:30:00Z", 0},         {"2024-03-05T14:30:00+00:00", 0},
                          {"2024-03-05T14:30:00+0000", 0},     {"2024-03-05T09:30:00-05:00", 0},
                          {"2024-03-05T14:30:00.123Z", 123000}, {"2024-03-05T14:30:00.5+0000", 500000}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        const auto leg = decode<ExecutionLeg>(std::string(R"({"time":")") + testCase.text + "\"}");
        ASSERT_TRUE(leg.has_value()) << leg.error().message();
        EXPECT_EQ(*leg->time, expected + std::chrono::microseconds(testCase.extraMicroseconds));
    }
    // These fail for lacking a time, lacking a zone, having a space in place of the T, and being
    // bare digits. No default zone is assumed.
    for (const char* text : {"2024-03-05", "2024-03-05T14:30:00", "2024-03-05 14:30:00Z", "1709649000"}) {
        SCOPED_TRACE(text);
        const auto leg = decode<ExecutionLeg>(std::string(R"({"time":")") + text + "\"}");
        ASSERT_FALSE(leg.has_value());
        EXPECT_EQ(leg.error().kind, Kind::dataCorrupted);
        EXPECT_EQ(leg.error().debugDescription, "Expected date string to be ISO8601-formatted.");
    }
    // An unquoted number is the wrong type, so the kind differs from that of the quoted digits
    // above.
    EXPECT_EQ(decode<ExecutionLeg>(R"({"time":1709649000})").error().kind, Kind::typeMismatch);
    // Whole seconds are written without a fraction, and the zone as Z.
    EXPECT_EQ(Coding::encode(ExecutionLeg{.time = expected}, SchwabTraderAPI::encoderOptions()).value(),
              R"({"time":"2024-03-05T14:30:00Z"})");
    // A fraction that was read is written back, so a stored order loses nothing.
    EXPECT_EQ(Coding::encode(ExecutionLeg{.time = expected + std::chrono::microseconds(123000)},
                             SchwabTraderAPI::encoderOptions())
                  .value(),
              R"({"time":"2024-03-05T14:30:00.123Z"})");
}

TEST(TraderRuleTests, OrderCopiesShareTheirStorageUntilOneIsChanged) {
    const auto orders = decode<std::vector<Order>>(TraderFixtures::read("orders.json"));
    ASSERT_TRUE(orders.has_value()) << orders.error().message();
    const Order& parent = orders->front();
    ASSERT_EQ(parent->childOrderStrategies->size(), 1u);
    EXPECT_EQ(parent->childOrderStrategies->at(0)->replacingOrderCollection->at(0)->status, status::REPLACED);

    Order copy = parent;
    EXPECT_TRUE(copy.sharesStorageWith(parent));
    // Asking for mutable storage while it is shared gives copy its own first; that is why parent
    // keeps 4.25 below.
    copy.mutableStorage().price = 0.0;
    EXPECT_FALSE(copy.sharesStorageWith(parent));
    EXPECT_EQ(parent->price, 4.25);
    EXPECT_FALSE(copy == parent);
    // Absent and zero differ.
    copy.mutableStorage().price.reset();
    // zero starts out as a copy and parts from it on the next line, leaving copy's price absent.
    Order zero = copy;
    zero.mutableStorage().price = 0.0;
    EXPECT_FALSE(copy == zero);
}

TEST(TraderRuleTests, EqualValuesHashAlikeSoFetchedHistoryDeduplicates) {
    const auto transactions = decode<std::vector<Transaction>>(TraderFixtures::read("transactions.json")).value();
    std::unordered_set<Transaction, SchwabTraderAPI::Hash> unique(transactions.begin(), transactions.end());
    // Inserting the same list again must add nothing. The size check also needs the transactions
    // in the fixture to differ from one another.
    unique.insert(transactions.begin(), transactions.end());
    EXPECT_EQ(unique.size(), transactions.size());

    // 0.0 and -0.0 compare equal but differ in their bits, so a hash of the raw bits would break
    // the rule that equal values hash alike.
    EXPECT_TRUE((Transaction{.netAmount = 0.0}) == (Transaction{.netAmount = -0.0}));
    EXPECT_EQ(SchwabTraderAPI::hashValue(Transaction{.netAmount = 0.0}),
              SchwabTraderAPI::hashValue(Transaction{.netAmount = -0.0}));
    // transferItems is compared in order. The first transaction needs the list present, with
    // contents that change when reversed.
    Transaction reversed = transactions.front();
    std::reverse(reversed.transferItems->begin(), reversed.transferItems->end());
    EXPECT_FALSE(reversed == transactions.front());

    const auto orders = decode<std::vector<Order>>(TraderFixtures::read("orders.json")).value();
    std::unordered_set<Order, SchwabTraderAPI::Hash> orderSet(orders.begin(), orders.end());
    // This order equals one already in the list, so the set does not grow. The two were decoded
    // from different files, so equality rests on content and not on shared storage.
    orderSet.insert(decode<Order>(TraderFixtures::read("order.json")).value());
    EXPECT_EQ(orderSet.size(), orders.size());

    const auto value = decode<CommissionValue>(R"({"value":1.5,"type":"SEC_FEE"})").value();
    EXPECT_EQ(value._type, FeeType::SEC_FEE);
    EXPECT_EQ(Coding::encode(value).value(), R"({"value":1.5,"type":"SEC_FEE"})");
    const auto preference = decode<UserPreferenceAccount>(R"({"accountNumber":"123","type":"BROKERAGE"})").value();
    EXPECT_EQ(preference._type, "BROKERAGE");
    // streamerInfo must be an array; the lone object that the client's preference answer accepts
    // is at the outermost level.
    EXPECT_FALSE(decode<UserPreference>(R"({"streamerInfo":{}})").has_value());
}

} // namespace
