/*
 * Checks how a transaction's net cash is divided among its option legs. The cases are built with
 * the shared fixtures, passed through allocateOptionCashFlows and compared leg by leg, and the
 * shares must add up to the net amount whenever one is given. A separate test covers weightBasis,
 * the divisor for the shares, with its fallbacks for legs without cash or quantity.
 */
#include "TradeForensicsKit/TradeForensicsFinancials.h"

#include "ForensicsFixtures.h"

#include <gtest/gtest.h>

namespace TradeForensicsKit {
namespace {

using namespace Fixtures;

// The index counts all transfer items of the transaction, fee lines and equity legs included, not
// just the option legs.
struct LegExpectation {
    int transferIndex;
    double gross;
    double net;
};

struct AllocationCase {
    const char* name;
    SchwabCachedTransaction transaction;
    std::vector<LegExpectation> legs;
};

TEST(Financials, SplitsNetCashOverOptionLegsWithTheRemainderOnTheLast) {
    // Gross is price times quantity times 100, negative for a buy. In the second case the gross
    // sum is -100 and the net -101.30, so -1.30 is spread: the first leg takes 200/300 of it and
    // ends near -200.87, and the last gets the remainder, about 99.57. Without cost or price, -90
    // splits 1:2 by quantity into -30 and -60.
    const AllocationCase cases[] = {
        {"one leg bought takes the whole net amount",
         trade(1, "2024-05-01T14:00:00Z", -151.30, {optionLeg(1, 1.50)}),
         {{0, -150.0, -151.30}}},
        {"fees spread by gross size, the last leg takes the rest",
         trade(2, "2024-05-01T14:00:00Z", -101.30, {optionLeg(1, 2.00), optionLeg(-1, 1.00)}),
         {{0, -200.0, -200.0 - 1.30 * 200.0 / 300.0}, {1, 100.0, -101.30 - (-200.0 - 1.30 * 200.0 / 300.0)}}},
        {"fee lines and equity legs are no candidates but keep their indexes",
         trade(3, "2024-05-01T14:00:00Z", 98.70, {feeLine(-0.65), equityLeg(10, 5), optionLeg(-1, 1.00)}),
         {{2, 100.0, 98.70}}},
        {"without a net amount every leg keeps its gross",
         trade(4, "2024-05-01T14:00:00Z", std::nullopt, {optionLeg(2, 1.25), optionLeg(-1, 0.5)}),
         {{0, -250.0, -250.0}, {1, 50.0, 50.0}}},
        {"a stated cost wins over price times quantity",
         trade(5, "2024-05-01T14:00:00Z", -120.0, {optionLeg(1, 1.50, -119.0)}),
         {{0, -119.0, -120.0}}},
        {"legs without cost or price share the net amount by quantity",
         trade(6, "2024-05-01T14:00:00Z", -90.0, {optionLeg(1, std::nullopt), optionLeg(2, std::nullopt)}),
         {{0, 0.0, -30.0}, {1, 0.0, -60.0}}},
        {"a near-zero amount is no leg",
         trade(7, "2024-05-01T14:00:00Z", -10.0, {optionLeg(0.00005, 1.0), optionLeg(1, 0.1)}),
         {{1, -10.0, -10.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto allocated = TradeForensicsFinancials::allocateOptionCashFlows(c.transaction);
        ASSERT_TRUE(allocated.has_value());
        ASSERT_EQ(allocated->size(), c.legs.size());
        double total = 0;
        for (std::size_t i = 0; i < c.legs.size(); ++i) {
            EXPECT_EQ((*allocated)[i].transferIndex, c.legs[i].transferIndex);
            EXPECT_NEAR((*allocated)[i].grossCashFlow, c.legs[i].gross, 1e-9);
            EXPECT_NEAR((*allocated)[i].netCashFlow, c.legs[i].net, 1e-9);
            // The result points into the transaction's own items and holds no copies, so the
            // transaction must outlive it.
            EXPECT_EQ((*allocated)[i].item, &(*c.transaction.transferItems)[c.legs[i].transferIndex]);
            total += (*allocated)[i].netCashFlow;
        }
        // Giving the last leg the remainder is what keeps this sum equal to the net amount.
        if (c.transaction.netAmount) {
            EXPECT_NEAR(total, *c.transaction.netAmount, 1e-9);
        }
    }
}

TEST(Financials, TransactionWithoutOptionLegGivesNothing) {
    EXPECT_FALSE(TradeForensicsFinancials::allocateOptionCashFlows(
                     trade(1, "2024-05-01T14:00:00Z", -500.0, {equityLeg(10, 50), feeLine(-1)}))
                     .has_value());
    // Neither transfer items nor a net amount are set here; that too gives an empty optional and
    // not an empty list.
    SchwabCachedTransaction empty;
    EXPECT_FALSE(TradeForensicsFinancials::allocateOptionCashFlows(empty).has_value());
}

TEST(Financials, WeightBasisFallsBackFromGrossToAmountsToCount) {
    const auto withAmount = optionLeg(3, std::nullopt);
    SchwabCachedTransferItem withoutAmount;
    using Candidate = TradeForensicsFinancials::Candidate;
    // Gross sizes are summed without sign: 200 + 100 = 300. With no gross, the quantities count,
    // here 3 and nothing for the missing one. With neither, each candidate weighs 1; the gross of
    // 0.00001 is small enough to count as zero. No candidates give 0.
    const std::vector<Candidate> gross{{0, &withAmount, -200}, {1, &withAmount, 100}};
    const std::vector<Candidate> amounts{{0, &withAmount, 0}, {1, &withoutAmount, 0}};
    const std::vector<Candidate> count{{0, &withoutAmount, 0}, {1, &withoutAmount, 0.00001}};
    EXPECT_EQ(TradeForensicsFinancials::weightBasis(gross), 300.0);
    EXPECT_EQ(TradeForensicsFinancials::weightBasis(amounts), 3.0);
    EXPECT_EQ(TradeForensicsFinancials::weightBasis(count), 2.0);
    EXPECT_EQ(TradeForensicsFinancials::weightBasis({}), 0.0);
}

} // namespace
} // namespace TradeForensicsKit
