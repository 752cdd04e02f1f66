// An account as the account operations return it: a securities account that
// is a cash or a margin account, chosen by the key "type" ("CASH" or "MARGIN"
// exactly; any other text fails with "The oneOf structure does not contain the
// provided discriminator value '...'."). Each kind is two parts read from the
// same object: the base data (number, flags, positions) and three balance
// snapshots of its own kind; keys only the other kind knows are ignored.
// Encoding writes the payload alone, so "type" is written only when the base
// part holds it.
#pragma once

#include "trader-api/Components/Schemas/SchemaValue.h"
#include "trader-api/Components/Schemas/Instruments.h"
#include "platform/Coding/Discriminated.h"
#include "platform/OpenAPIRuntime/AllOf.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace SchwabTraderAPI::Components::Schemas {

// One holding in an account. Each member is optional, and an empty one differs from 0: it means
// that no value was given. Code that adds up positions has to decide what an empty value counts
// as.
struct Position {
    // Short and long quantities have separate members instead of one signed number, so code that
    // needs the side of a position has to look at both this and longQuantity.
    std::optional<double> shortQuantity;
    std::optional<double> averagePrice;
    std::optional<double> currentDayProfitLoss;
    std::optional<double> currentDayProfitLossPercentage;
    std::optional<double> longQuantity;
    std::optional<double> settledLongQuantity;
    std::optional<double> settledShortQuantity;
    std::optional<double> agedQuantity;
    // The only member that is not a number. It can be empty too, so test it before dereferencing;
    // reading through an empty optional is undefined behaviour.
    std::optional<AccountsInstrument> instrument;
    std::optional<double> marketValue;
    std::optional<double> maintenanceRequirement;
    // The average prices are independent values as far as this type goes: nothing here derives
    // averagePrice from the long and short ones, or checks that they agree.
    std::optional<double> averageLongPrice;
    std::optional<double> averageShortPrice;
    std::optional<double> taxLotAverageLongPrice;
    std::optional<double> taxLotAverageShortPrice;
    std::optional<double> longOpenProfitLoss;
    std::optional<double> shortOpenProfitLoss;
    std::optional<double> previousSessionLongQuantity;
    std::optional<double> previousSessionShortQuantity;
    std::optional<double> currentDayCost;

    static constexpr std::string_view codingTypeName = "Position";
    // Pairs each key with the member that holds its value. A member missing from this table is
    // unknown to code that walks the fields. The table stands after the members because its
    // initializer can name only what is already declared.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("shortQuantity", &Position::shortQuantity),
        Coding::field("averagePrice", &Position::averagePrice),
        Coding::field("currentDayProfitLoss", &Position::currentDayProfitLoss),
        Coding::field("currentDayProfitLossPercentage", &Position::currentDayProfitLossPercentage),
        Coding::field("longQuantity", &Position::longQuantity),
        Coding::field("settledLongQuantity", &Position::settledLongQuantity),
        Coding::field("settledShortQuantity", &Position::settledShortQuantity),
        Coding::field("agedQuantity", &Position::agedQuantity), Coding::field("instrument", &Position::instrument),
        Coding::field("marketValue", &Position::marketValue),
        Coding::field("maintenanceRequirement", &Position::maintenanceRequirement),
        Coding::field("averageLongPrice", &Position::averageLongPrice),
        Coding::field("averageShortPrice", &Position::averageShortPrice),
        Coding::field("taxLotAverageLongPrice", &Position::taxLotAverageLongPrice),
        Coding::field("taxLotAverageShortPrice", &Position::taxLotAverageShortPrice),
        Coding::field("longOpenProfitLoss", &Position::longOpenProfitLoss),
        Coding::field("shortOpenProfitLoss", &Position::shortOpenProfitLoss),
        Coding::field("previousSessionLongQuantity", &Position::previousSessionLongQuantity),
        Coding::field("previousSessionShortQuantity", &Position::previousSessionShortQuantity),
        Coding::field("currentDayCost", &Position::currentDayCost));
};

// The part that cash and margin accounts have in common. It is the first part of both CashAccount
// and MarginAccount, and SecuritiesAccount::base() returns it without the caller knowing the kind.
struct SecuritiesAccountBase {
    enum class _typePayload { CASH, MARGIN };
    // A friend defined inside the class is found through its argument's type, since the enum is
    // nested in this class. The parameter has no name because its type alone matters, not its
    // value.
    friend constexpr auto codingEnumeration(_typePayload) {
        // These texts are the same as those in SecuritiesAccountMapping. A further kind of account
        // needs an entry in both places.
        return Coding::stringEnumeration<_typePayload>(
            "SecuritiesAccountBase._typePayload", {{_typePayload::CASH, "CASH"}, {_typePayload::MARGIN, "MARGIN"}});
    }

    // Holds the kind as data, apart from the variant that decides which account type is present.
    // Nothing in this header keeps the two in step when an account is built in code, so use
    // SecuritiesAccount::get() to tell the kinds apart, and set this member when the encoded
    // object should carry "type".
    std::optional<_typePayload> _type;
    std::optional<std::string> accountNumber;
    // The one integer in these records; quantities and amounts are doubles.
    std::optional<std::int32_t> roundTrips;
    // Testing the optional itself asks whether a value was given, not whether it is true: an
    // optional that holds false still passes a plain if. Compare with true, or use
    // value_or(false). The same goes for the other flags here.
    std::optional<bool> isDayTrader;
    std::optional<bool> isClosingOnlyRestricted;
    std::optional<bool> pfcbFlag;
    // An empty optional and an empty vector are different: the first means that no list was given,
    // the second a list without entries. A loop over the positions must test the optional first.
    std::optional<std::vector<Position>> positions;

    static constexpr std::string_view codingTypeName = "SecuritiesAccountBase";
    // The key "type" belongs to the member _type; in the other rows the key and the member have
    // the same name.
    static constexpr auto codingFields =
        Coding::fields(Coding::field("type", &SecuritiesAccountBase::_type),
                       Coding::field("accountNumber", &SecuritiesAccountBase::accountNumber),
                       Coding::field("roundTrips", &SecuritiesAccountBase::roundTrips),
                       Coding::field("isDayTrader", &SecuritiesAccountBase::isDayTrader),
                       Coding::field("isClosingOnlyRestricted", &SecuritiesAccountBase::isClosingOnlyRestricted),
                       Coding::field("pfcbFlag", &SecuritiesAccountBase::pfcbFlag),
                       Coding::field("positions", &SecuritiesAccountBase::positions));
};

// The opening snapshot of a margin account. It is a separate type from MarginBalance, with no
// common base, so code that reads a name found in both, such as buyingPower, has to handle each
// type by itself.
struct MarginInitialBalance {
    std::optional<double> accruedInterest;
    std::optional<double> availableFundsNonMarginableTrade;
    std::optional<double> bondValue;
    std::optional<double> buyingPower;
    // Distinct from totalCash and marginBalance below; the three are stored side by side and
    // nothing here reconciles them.
    std::optional<double> cashBalance;
    std::optional<double> cashAvailableForTrading;
    std::optional<double> cashReceipts;
    std::optional<double> dayTradingBuyingPower;
    std::optional<double> dayTradingBuyingPowerCall;
    std::optional<double> dayTradingEquityCall;
    std::optional<double> equity;
    std::optional<double> equityPercentage;
    std::optional<double> liquidationValue;
    std::optional<double> longMarginValue;
    std::optional<double> longOptionMarketValue;
    std::optional<double> longStockValue;
    std::optional<double> maintenanceCall;
    std::optional<double> maintenanceRequirement;
    std::optional<double> margin;
    std::optional<double> marginEquity;
    std::optional<double> moneyMarketFund;
    std::optional<double> mutualFundValue;
    std::optional<double> regTCall;
    std::optional<double> shortMarginValue;
    std::optional<double> shortOptionMarketValue;
    std::optional<double> shortStockValue;
    std::optional<double> totalCash;
    // The only flag among the numbers. An optional that holds false is still present, so check the
    // value and not just the optional.
    std::optional<bool> isInCall;
    std::optional<double> unsettledCash;
    std::optional<double> pendingDeposits;
    std::optional<double> marginBalance;
    std::optional<double> shortBalance;
    // Kept apart from liquidationValue above. MarginBalance has no accountValue, so code that
    // compares the opening snapshot with a later one should use liquidationValue, which both types
    // have.
    std::optional<double> accountValue;

    static constexpr std::string_view codingTypeName = "MarginInitialBalance";
    // The 33 rows follow the order of the 33 members, which makes a missing one easy to spot.
    // Nearly all members have the same type, so a row that pairs a key with the wrong member still
    // compiles and puts the number in the wrong place.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("accruedInterest", &MarginInitialBalance::accruedInterest),
        Coding::field("availableFundsNonMarginableTrade", &MarginInitialBalance::availableFundsNonMarginableTrade),
        Coding::field("bondValue", &MarginInitialBalance::bondValue),
        Coding::field("buyingPower", &MarginInitialBalance::buyingPower),
        Coding::field("cashBalance", &MarginInitialBalance::cashBalance),
        Coding::field("cashAvailableForTrading", &MarginInitialBalance::cashAvailableForTrading),
        Coding::field("cashReceipts", &MarginInitialBalance::cashReceipts),
        Coding::field("dayTradingBuyingPower", &MarginInitialBalance::dayTradingBuyingPower),
        Coding::field("dayTradingBuyingPowerCall", &MarginInitialBalance::dayTradingBuyingPowerCall),
        Coding::field("dayTradingEquityCall", &MarginInitialBalance::dayTradingEquityCall),
        Coding::field("equity", &MarginInitialBalance::equity),
        Coding::field("equityPercentage", &MarginInitialBalance::equityPercentage),
        Coding::field("liquidationValue", &MarginInitialBalance::liquidationValue),
        Coding::field("longMarginValue", &MarginInitialBalance::longMarginValue),
        Coding::field("longOptionMarketValue", &MarginInitialBalance::longOptionMarketValue),
        Coding::field("longStockValue", &MarginInitialBalance::longStockValue),
        Coding::field("maintenanceCall", &MarginInitialBalance::maintenanceCall),
        Coding::field("maintenanceRequirement", &MarginInitialBalance::maintenanceRequirement),
        Coding::field("margin", &MarginInitialBalance::margin),
        Coding::field("marginEquity", &MarginInitialBalance::marginEquity),
        Coding::field("moneyMarketFund", &MarginInitialBalance::moneyMarketFund),
        Coding::field("mutualFundValue", &MarginInitialBalance::mutualFundValue),
        Coding::field("regTCall", &MarginInitialBalance::regTCall),
        Coding::field("shortMarginValue", &MarginInitialBalance::shortMarginValue),
        Coding::field("shortOptionMarketValue", &MarginInitialBalance::shortOptionMarketValue),
        Coding::field("shortStockValue", &MarginInitialBalance::shortStockValue),
        Coding::field("totalCash", &MarginInitialBalance::totalCash),
        Coding::field("isInCall", &MarginInitialBalance::isInCall),
        Coding::field("unsettledCash", &MarginInitialBalance::unsettledCash),
        Coding::field("pendingDeposits", &MarginInitialBalance::pendingDeposits),
        Coding::field("marginBalance", &MarginInitialBalance::marginBalance),
        Coding::field("shortBalance", &MarginInitialBalance::shortBalance),
        Coding::field("accountValue", &MarginInitialBalance::accountValue));
};

// Serves for both the current and the projected balances of a margin account, so a member added
// here appears in both snapshots.
struct MarginBalance {
    std::optional<double> availableFunds;
    std::optional<double> availableFundsNonMarginableTrade;
    std::optional<double> buyingPower;
    std::optional<double> buyingPowerNonMarginableTrade;
    std::optional<double> dayTradingBuyingPower;
    std::optional<double> dayTradingBuyingPowerCall;
    std::optional<double> equity;
    // Kept as received: nothing in this header scales or rounds it.
    std::optional<double> equityPercentage;
    std::optional<double> longMarginValue;
    std::optional<double> maintenanceCall;
    std::optional<double> maintenanceRequirement;
    std::optional<double> marginBalance;
    std::optional<double> regTCall;
    std::optional<double> shortBalance;
    std::optional<double> shortMarginValue;
    std::optional<double> sma;
    // As in MarginInitialBalance, an empty value means not given, which is not the same as false.
    std::optional<bool> isInCall;
    std::optional<double> stockBuyingPower;
    std::optional<double> optionBuyingPower;
    // Not in the published schema, but the broker sends it in the current
    // balances of margin and cash accounts alike: the account's value.
    std::optional<double> liquidationValue;

    static constexpr std::string_view codingTypeName = "MarginBalance";
    // The last row covers the member that the published schema lacks; a table rebuilt from that
    // schema alone would lose it.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("availableFunds", &MarginBalance::availableFunds),
        Coding::field("availableFundsNonMarginableTrade", &MarginBalance::availableFundsNonMarginableTrade),
        Coding::field("buyingPower", &MarginBalance::buyingPower),
        Coding::field("buyingPowerNonMarginableTrade", &MarginBalance::buyingPowerNonMarginableTrade),
        Coding::field("dayTradingBuyingPower", &MarginBalance::dayTradingBuyingPower),
        Coding::field("dayTradingBuyingPowerCall", &MarginBalance::dayTradingBuyingPowerCall),
        Coding::field("equity", &MarginBalance::equity),
        Coding::field("equityPercentage", &MarginBalance::equityPercentage),
        Coding::field("longMarginValue", &MarginBalance::longMarginValue),
        Coding::field("maintenanceCall", &MarginBalance::maintenanceCall),
        Coding::field("maintenanceRequirement", &MarginBalance::maintenanceRequirement),
        Coding::field("marginBalance", &MarginBalance::marginBalance),
        Coding::field("regTCall", &MarginBalance::regTCall),
        Coding::field("shortBalance", &MarginBalance::shortBalance),
        Coding::field("shortMarginValue", &MarginBalance::shortMarginValue), Coding::field("sma", &MarginBalance::sma),
        Coding::field("isInCall", &MarginBalance::isInCall),
        Coding::field("stockBuyingPower", &MarginBalance::stockBuyingPower),
        Coding::field("optionBuyingPower", &MarginBalance::optionBuyingPower),
        Coding::field("liquidationValue", &MarginBalance::liquidationValue));
};

// The opening snapshot of a cash account. Sixteen of its eighteen keys also occur in
// MarginInitialBalance; cashAvailableForWithdrawal and cashDebitCallValue are the two that do not.
// The types are still unrelated in C++, so neither converts to the other.
struct CashInitialBalance {
    std::optional<double> accruedInterest;
    std::optional<double> cashAvailableForTrading;
    std::optional<double> cashAvailableForWithdrawal;
    std::optional<double> cashBalance;
    std::optional<double> bondValue;
    std::optional<double> cashReceipts;
    std::optional<double> liquidationValue;
    std::optional<double> longOptionMarketValue;
    std::optional<double> longStockValue;
    std::optional<double> moneyMarketFund;
    std::optional<double> mutualFundValue;
    std::optional<double> shortOptionMarketValue;
    std::optional<double> shortStockValue;
    // The only flag in this snapshot. CashBalance has no such member, so for a cash account this
    // is known from the opening balances alone.
    std::optional<bool> isInCall;
    std::optional<double> unsettledCash;
    std::optional<double> cashDebitCallValue;
    std::optional<double> pendingDeposits;
    std::optional<double> accountValue;

    static constexpr std::string_view codingTypeName = "CashInitialBalance";
    // The rows keep the order of the members above. As in the margin table, a key paired with the
    // wrong number would compile without complaint.
    static constexpr auto codingFields =
        Coding::fields(Coding::field("accruedInterest", &CashInitialBalance::accruedInterest),
                       Coding::field("cashAvailableForTrading", &CashInitialBalance::cashAvailableForTrading),
                       Coding::field("cashAvailableForWithdrawal", &CashInitialBalance::cashAvailableForWithdrawal),
                       Coding::field("cashBalance", &CashInitialBalance::cashBalance),
                       Coding::field("bondValue", &CashInitialBalance::bondValue),
                       Coding::field("cashReceipts", &CashInitialBalance::cashReceipts),
                       Coding::field("liquidationValue", &CashInitialBalance::liquidationValue),
                       Coding::field("longOptionMarketValue", &CashInitialBalance::longOptionMarketValue),
                       Coding::field("longStockValue", &CashInitialBalance::longStockValue),
                       Coding::field("moneyMarketFund", &CashInitialBalance::moneyMarketFund),
                       Coding::field("mutualFundValue", &CashInitialBalance::mutualFundValue),
                       Coding::field("shortOptionMarketValue", &CashInitialBalance::shortOptionMarketValue),
                       Coding::field("shortStockValue", &CashInitialBalance::shortStockValue),
                       Coding::field("isInCall", &CashInitialBalance::isInCall),
                       Coding::field("unsettledCash", &CashInitialBalance::unsettledCash),
                       Coding::field("cashDebitCallValue", &CashInitialBalance::cashDebitCallValue),
                       Coding::field("pendingDeposits", &CashInitialBalance::pendingDeposits),
                       Coding::field("accountValue", &CashInitialBalance::accountValue));
};

// Serves for both the current and the projected balances of a cash account. liquidationValue is
// the one key it shares with MarginBalance, so it is the value that code can read from the current
// balances of either kind.
struct CashBalance {
    std::optional<double> cashAvailableForTrading;
    std::optional<double> cashAvailableForWithdrawal;
    std::optional<double> cashCall;
    std::optional<double> longNonMarginableMarketValue;
    // Not found in CashInitialBalance, which has cashBalance instead; the two snapshots cannot be
    // compared member by member.
    std::optional<double> totalCash;
    std::optional<double> cashDebitCallValue;
    std::optional<double> unsettledCash;
    // Sent by the broker though the published schema omits it (see
    // MarginBalance).
    std::optional<double> liquidationValue;

    static constexpr std::string_view codingTypeName = "CashBalance";
    // Includes liquidationValue for the same reason as the margin table: without its row the
    // member would never be filled from the broker's data.
    static constexpr auto codingFields =
        Coding::fields(Coding::field("cashAvailableForTrading", &CashBalance::cashAvailableForTrading),
                       Coding::field("cashAvailableForWithdrawal", &CashBalance::cashAvailableForWithdrawal),
                       Coding::field("cashCall", &CashBalance::cashCall),
                       Coding::field("longNonMarginableMarketValue", &CashBalance::longNonMarginableMarketValue),
                       Coding::field("totalCash", &CashBalance::totalCash),
                       Coding::field("cashDebitCallValue", &CashBalance::cashDebitCallValue),
                       Coding::field("unsettledCash", &CashBalance::unsettledCash),
                       Coding::field("liquidationValue", &CashBalance::liquidationValue));
};

// The part of a margin account that the base data does not cover. It stands outside MarginAccount
// because that type names it in its base clause, where a struct nested in MarginAccount could not
// be used yet.
struct MarginAccountValue2Payload {
    // Has a type of its own, unlike the two snapshots below, so it cannot be assigned to them or
    // from them.
    std::optional<MarginInitialBalance> initialBalances;
    std::optional<MarginBalance> currentBalances;
    // Has the same type as currentBalances, so the compiler will not notice if the two are mixed
    // up.
    std::optional<MarginBalance> projectedBalances;

    // Spelled as a nested name, which matches the alias MarginAccount::Value2Payload and not the
    // C++ name of this struct.
    static constexpr std::string_view codingTypeName = "MarginAccount.Value2Payload";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("initialBalances", &MarginAccountValue2Payload::initialBalances),
                       Coding::field("currentBalances", &MarginAccountValue2Payload::currentBalances),
                       Coding::field("projectedBalances", &MarginAccountValue2Payload::projectedBalances));
};

// Has the same three keys as the margin payload but other types behind them. The presence of these
// keys therefore cannot tell a cash account from a margin account; that is left to the
// discriminator.
struct CashAccountValue2Payload {
    std::optional<CashInitialBalance> initialBalances;
    std::optional<CashBalance> currentBalances;
    // Optional on its own: one snapshot can be present while another is empty, so check each
    // before reading it.
    std::optional<CashBalance> projectedBalances;

    static constexpr std::string_view codingTypeName = "CashAccount.Value2Payload";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("initialBalances", &CashAccountValue2Payload::initialBalances),
                       Coding::field("currentBalances", &CashAccountValue2Payload::currentBalances),
                       Coding::field("projectedBalances", &CashAccountValue2Payload::projectedBalances));
};

// Joins the base data and the margin balances into one value. Both parts belong to one flat JSON
// object, so "accountNumber" and "initialBalances" are neighbouring keys there, although in C++
// they sit in different parts. The base data is the member value1.
struct MarginAccount : OpenAPIRuntime::AllOf<SecuritiesAccountBase, MarginAccountValue2Payload> {
    using Value2Payload = MarginAccountValue2Payload;
    static constexpr std::string_view codingTypeName = "MarginAccount";
};

// The cash counterpart, with the same first part. That shared first part is what lets
// SecuritiesAccount::base() treat both kinds alike.
struct CashAccount : OpenAPIRuntime::AllOf<SecuritiesAccountBase, CashAccountValue2Payload> {
    using Value2Payload = CashAccountValue2Payload;
    static constexpr std::string_view codingTypeName = "CashAccount";
};

// The discriminator texts, in case order: CASH, then MARGIN.
struct SecuritiesAccountMapping {
    // The same key that SecuritiesAccountBase reads into _type, so one text in the object both
    // picks the kind and is kept as data.
    static constexpr std::string_view key = "type";
    // Ties each text to its account type: an object with "type": "MARGIN" is read as a
    // MarginAccount, while "margin" matches neither entry. Keep the entries in the order of the
    // alternatives of SecuritiesAccount::Value; a new kind is added in both.
    static constexpr auto cases =
        std::make_tuple(Coding::when<CashAccount>("CASH"), Coding::when<MarginAccount>("MARGIN"));
};

// Case 0 CASH (CashAccount) or case 1 MARGIN (MarginAccount).
struct SecuritiesAccount {
    using Value = Coding::Discriminated<SecuritiesAccountMapping, CashAccount, MarginAccount>;

    // The wrapper that knows the mapping. Its own member value is the std::variant, which is why
    // the code below writes value.value.
    Value value;

    // Lets a caller create the object first and have decoding fill it, as readCoding() writes into
    // an existing SecuritiesAccount.
    SecuritiesAccount() = default;
    // Not explicit, so a CashAccount can be passed where a SecuritiesAccount is expected; the same
    // holds for MarginAccount below. The argument is taken by value and moved, so a caller that
    // gives up its account avoids a copy.
    SecuritiesAccount(CashAccount account) : value(std::move(account)) {}
    SecuritiesAccount(MarginAccount account) : value(std::move(account)) {}

    // Asks for one kind, as in get<MarginAccount>(), and returns null when the account is of the
    // other. The pointer leads into this object, so it must not outlive it or be used after
    // another account is assigned. A type that is not one of the alternatives does not compile.
    // Inside this template the name Account means the parameter, not the struct further down.
    template <typename Account>
    const Account* get() const {
        return std::get_if<Account>(&value.value);
    }
    // The base part of either kind.
    const SecuritiesAccountBase& base() const {
        // The return type is written out on purpose: without it the lambda would return a copy,
        // and base() would hand out a reference to a temporary. Both kinds give the same type, as
        // std::visit requires. The reference is valid as long as this object keeps its account.
        return std::visit([](const auto& account) -> const SecuritiesAccountBase& { return account.value1; },
                          value.value);
    }

    // This friend and the ones below are found through their argument's type, which lets the
    // coding code call them without naming this class. Each just forwards to a private member, so
    // the header carries no coding logic.
    friend bool codingDecode(const Coding::Decoder& decoder, SecuritiesAccount& out) {
        return readCoding(decoder, out);
    }
    friend bool codingEncode(Coding::Encoder& encoder, const SecuritiesAccount& account) {
        return writeCoding(encoder, account);
    }
    // The caller chooses how texts are compared here, whereas operator== below has a fixed choice.
    friend bool codingEqual(const SecuritiesAccount& a, const SecuritiesAccount& b, Coding::TextComparison texts) {
        return equalCoding(a, b, texts);
    }
    // Use it with the same text comparison as codingEqual; a hash made under another one may
    // differ for accounts that count as equal.
    friend void codingHashAppend(Coding::Hasher& hasher, const SecuritiesAccount& account,
                                 Coding::TextComparison texts) {
        hashCoding(hasher, account, texts);
    }
    // Fixes the comparison to textComparison. In C++20 the operator != follows from this one and
    // needs no definition.
    friend bool operator==(const SecuritiesAccount& a, const SecuritiesAccount& b) {
        return equalCoding(a, b, textComparison);
    }

private:
    // The coding itself, compiled once in the source file rather than in
    // every file that includes this header.
    static bool readCoding(const Coding::Decoder& decoder, SecuritiesAccount& out);
    // Takes the account by const reference and reports failure through its result, as readCoding()
    // does.
    static bool writeCoding(Coding::Encoder& encoder, const SecuritiesAccount& account);
    static bool equalCoding(const SecuritiesAccount& a, const SecuritiesAccount& b, Coding::TextComparison texts);
    static void hashCoding(Coding::Hasher& hasher, const SecuritiesAccount& account, Coding::TextComparison texts);
};

// The outer object, whose single key wraps the account proper. To reach the account number, code
// passes two optionals: securitiesAccount here and then accountNumber in base(). Both need a
// check.
struct Account {
    std::optional<SecuritiesAccount> securitiesAccount;

    static constexpr std::string_view codingTypeName = "Account";
    // A single row, so any other key beside "securitiesAccount" has no member to go to.
    static constexpr auto codingFields =
        Coding::fields(Coding::field("securitiesAccount", &Account::securitiesAccount));
};

} // namespace SchwabTraderAPI::Components::Schemas

// One entry for each record that Account.cpp instantiates, in the same order. A new record in this
// header needs a line in both lists.
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::Position);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::SecuritiesAccountBase);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::MarginInitialBalance);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::MarginBalance);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::CashInitialBalance);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::CashBalance);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::MarginAccountValue2Payload);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::CashAccountValue2Payload);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::MarginAccount);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::CashAccount);
// Listed with the plain records although it has no field table: its coding comes from the friend
// functions in the class.
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::SecuritiesAccount);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::Account);
