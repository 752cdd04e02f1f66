// Every trader schema decodes a fixture that fills each of its members,
// encodes back to the same JSON and decodes again to an equal value with an
// equal hash; the empty object is the value with every member absent.
#include "Fixtures.h"

#include "trader-api/Components/Schemas/Account.h"
#include "trader-api/Components/Schemas/Order.h"
#include "trader-api/Components/Schemas/Transaction.h"
#include "trader-api/Components/Schemas/UserPreference.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace SchwabTraderAPI::Components::Schemas;
using SchwabTraderAPI::decoderOptions;
using SchwabTraderAPI::encoderOptions;

// Takes one schema through decode, encode and decode again, comparing along the way. The name the
// type reports for itself is the key of its fixture. Pass emptyDecodes as false for a schema with
// a required member, which must refuse an empty object.
template <typename T>
void roundTrip(const Coding::Json& fixtures, std::set<std::string>& tested, bool emptyDecodes = true) {
    const std::string name(T::codingTypeName);
    SCOPED_TRACE(name);
    // Recorded before the first assertion, so a schema that fails below is not also reported as
    // untested at the end.
    tested.insert(name);
    // An ASSERT leaves just this function, so one broken schema does not keep the next from being
    // checked.
    ASSERT_TRUE(fixtures.contains(name));
    const Coding::Json& fixture = fixtures.at(name);

    const auto decoded = Coding::decodeJson<T>(fixture, decoderOptions());
    ASSERT_TRUE(decoded.has_value()) << decoded.error().message();
    const auto encoded = Coding::encodeJson(*decoded, encoderOptions());
    ASSERT_TRUE(encoded.has_value()) << encoded.error().debugDescription;
    // A member that decoding skips or encoding misnames shows up here as a difference from the
    // fixture.
    EXPECT_TRUE(Coding::equal(*encoded, fixture)) << encoded->dump();
    const auto again = Coding::decodeJson<T>(*encoded, decoderOptions());
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(*again == *decoded);
    // Though decoded separately, the two values must hash alike, or equal values could be stored
    // twice in a hash set.
    EXPECT_EQ(SchwabTraderAPI::hashValue(*again), SchwabTraderAPI::hashValue(*decoded));
    // Guards the fixture itself: an empty object would pass the checks above without exercising a
    // single member.
    EXPECT_FALSE(*decoded == T{});

    const auto empty = Coding::decode<T>("{}", decoderOptions());
    // This is an ASSERT because the checks that follow dereference empty, which is right only when
    // it holds a value.
    ASSERT_EQ(empty.has_value(), emptyDecodes);
    if (emptyDecodes) {
        EXPECT_TRUE(*empty == T{});
        // Absent members are left out, not written as null.
        EXPECT_EQ(Coding::encode(*empty, encoderOptions()).value(), "{}");
    }
}

TEST(TraderRoundTripTests, EverySchemaSurvivesADecodeEncodeRoundTrip) {
    const auto fixtures = TraderFixtures::json("schemas.json");
    std::set<std::string> tested;
    roundTrip<OrderStrategy>(fixtures, tested);
    roundTrip<OrderLeg>(fixtures, tested);
    roundTrip<OrderBalance>(fixtures, tested);
    roundTrip<OrderValidationResult>(fixtures, tested);
    roundTrip<OrderValidationDetail>(fixtures, tested);
    roundTrip<CommissionAndFee>(fixtures, tested);
    roundTrip<Commission>(fixtures, tested);
    roundTrip<CommissionLeg>(fixtures, tested);
    roundTrip<CommissionValue>(fixtures, tested);
    roundTrip<Fees>(fixtures, tested);
    roundTrip<FeeLeg>(fixtures, tested);
    roundTrip<FeeValue>(fixtures, tested);
    roundTrip<Order>(fixtures, tested);
    roundTrip<OrderRequest>(fixtures, tested);
    roundTrip<PreviewOrder>(fixtures, tested);
    roundTrip<OrderLegCollection>(fixtures, tested);
    roundTrip<OrderActivity>(fixtures, tested);
    roundTrip<ExecutionLeg>(fixtures, tested);
    roundTrip<Account>(fixtures, tested);
    roundTrip<SecuritiesAccountBase>(fixtures, tested);
    roundTrip<MarginInitialBalance>(fixtures, tested);
    roundTrip<MarginBalance>(fixtures, tested);
    roundTrip<CashInitialBalance>(fixtures, tested);
    roundTrip<CashBalance>(fixtures, tested);
    roundTrip<MarginAccountValue2Payload>(fixtures, tested);
    roundTrip<CashAccountValue2Payload>(fixtures, tested);
    roundTrip<MarginAccount>(fixtures, tested);
    roundTrip<CashAccount>(fixtures, tested);
    roundTrip<Position>(fixtures, tested);
    roundTrip<UserPreference>(fixtures, tested);
    roundTrip<UserPreferenceAccount>(fixtures, tested);
    roundTrip<StreamerInfo>(fixtures, tested);
    roundTrip<Offer>(fixtures, tested);
    roundTrip<AccountNumberHash>(fixtures, tested);
    roundTrip<ServiceError>(fixtures, tested);
    roundTrip<DateParam>(fixtures, tested);
    // The base instruments require their asset type.
    roundTrip<TransactionBaseInstrument>(fixtures, tested, false);
    roundTrip<AccountsBaseInstrument>(fixtures, tested, false);
    roundTrip<AccountAPIOptionDeliverable>(fixtures, tested);
    roundTrip<TransactionAPIOptionDeliverable>(fixtures, tested);
    roundTrip<Transaction>(fixtures, tested);
    roundTrip<UserDetails>(fixtures, tested);
    roundTrip<TransferItem>(fixtures, tested);

    // Compared with the names tested, this catches a fixture that is not decoded; the reverse, a
    // type without a fixture, has already failed inside roundTrip. A new schema needs both its
    // fixture and its call above.
    std::set<std::string> all;
    for (const auto& [name, value] : fixtures.items()) {
        all.insert(name);
    }
    EXPECT_EQ(tested, all) << "a fixture schema has no round trip";
}

TEST(TraderRoundTripTests, ResponseBodiesRoundTripWhole) {
    // The type appears in no parameter, so it cannot be deduced and the calls below have to name
    // it through operator().
    auto check = []<typename T>(const std::string& bytes) {
        const auto decoded = Coding::decode<T>(bytes, decoderOptions());
        EXPECT_TRUE(decoded.has_value()) << decoded.error().message();
        // Returning false also fails the caller's check, and keeps an error from being
        // dereferenced.
        if (!decoded) {
            return false;
        }
        const auto again = Coding::decode<T>(Coding::encode(*decoded, encoderOptions()).value(), decoderOptions());
        // Compares values rather than text, so key order and spacing in the files do not matter.
        return again.has_value() && *again == *decoded;
    };
    EXPECT_TRUE(check.operator()<std::vector<Account>>(TraderFixtures::read("accounts.json")));
    EXPECT_TRUE(check.operator()<std::vector<Order>>(TraderFixtures::read("orders.json")));
    EXPECT_TRUE(check.operator()<std::vector<Transaction>>(TraderFixtures::read("transactions.json")));
    // Here the file is decoded as a bare list, without the values wrapper that the client's answer
    // has.
    EXPECT_TRUE(check.operator()<std::vector<UserPreference>>(TraderFixtures::read("user-preference.json")));
    EXPECT_TRUE(check.operator()<PreviewOrder>(TraderFixtures::read("preview.json")));
}

} // namespace
