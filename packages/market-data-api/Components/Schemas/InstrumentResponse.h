// One tradable instrument as the instrument operations return it: its
// identification at the top level and again, decoded independently, in
// instrumentInfo and bondInstrumentInfo, with bond terms and 58 fundamental
// figures. The member _type has the JSON key "type". bondFactor and
// bondMultiplier are texts, never converted to numbers; the fundamental dates
// are texts carried as received. FundamentalInst is not the quote side's
// Fundamental: several like-named members have other types there.
#pragma once

#include "market-data-api/Components/Schemas/SchemaValue.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Components::Schemas {

// The smallest of the three shapes that identify an instrument: no bond terms and no nested
// records. It must be defined before InstrumentResponse, which holds it in a std::optional and
// therefore needs the complete type. Every member starts empty, so a default-constructed
// Instrument says nothing about any instrument.
struct Instrument {
    // Nested and scoped, so this is a different type from the assetTypePayload of Bond and of
    // InstrumentResponse even though the names and their order agree. A value does not convert
    // from one record's enumeration to another's: code that copies it needs a cast or a mapping,
    // and a cast holds only while the lists keep the same order (BOND is 0 and UNKNOWN is 12 in
    // each).
    enum class assetTypePayload {
        BOND,
        EQUITY,
        ETF,
        EXTENDED,
        FOREX,
        FUTURE,
        FUTURE_OPTION,
        FUNDAMENTAL,
        INDEX,
        INDICATOR,
        MUTUAL_FUND,
        OPTION,
        UNKNOWN
    };
    // The parameter has no name because only its type matters: it selects this table for
    // assetTypePayload. Being a friend defined inside the struct, the function is found through
    // argument-dependent lookup, so a call must pass a value of the enumeration. The table is
    // written by hand, so a new enumerator needs a row here as well as its name above. UNKNOWN is
    // an ordinary row for the text "UNKNOWN"; the table does not mark it as a substitute for
    // unlisted texts.
    friend constexpr auto codingEnumeration(assetTypePayload) {
        return Coding::stringEnumeration<assetTypePayload>("Instrument.assetTypePayload",
                                                           {{assetTypePayload::BOND, "BOND"},
                                                            {assetTypePayload::EQUITY, "EQUITY"},
                                                            {assetTypePayload::ETF, "ETF"},
                                                            {assetTypePayload::EXTENDED, "EXTENDED"},
                                                            {assetTypePayload::FOREX, "FOREX"},
                                                            {assetTypePayload::FUTURE, "FUTURE"},
                                                            {assetTypePayload::FUTURE_OPTION, "FUTURE_OPTION"},
                                                            {assetTypePayload::FUNDAMENTAL, "FUNDAMENTAL"},
                                                            {assetTypePayload::INDEX, "INDEX"},
                                                            {assetTypePayload::INDICATOR, "INDICATOR"},
                                                            {assetTypePayload::MUTUAL_FUND, "MUTUAL_FUND"},
                                                            {assetTypePayload::OPTION, "OPTION"},
                                                            {assetTypePayload::UNKNOWN, "UNKNOWN"}});
    }

    // Repeats the names of assetTypePayload as a type of its own, which gives "type" a separate
    // table and keeps the compiler from accepting one member's value for the other. The leading
    // underscore followed by a small letter is a permitted name inside a class but is reserved at
    // global scope, so the enumeration should stay nested.
    enum class _typePayload {
        BOND,
        EQUITY,
        ETF,
        EXTENDED,
        FOREX,
        FUTURE,
        FUTURE_OPTION,
        FUNDAMENTAL,
        INDEX,
        INDICATOR,
        MUTUAL_FUND,
        OPTION,
        UNKNOWN
    };
    // Overloads the function above: the two differ in their parameter type alone, so passing a
    // _typePayload picks this table and its own label, "Instrument._typePayload". A text added to
    // one table is not added to the other.
    friend constexpr auto codingEnumeration(_typePayload) {
        return Coding::stringEnumeration<_typePayload>("Instrument._typePayload",
                                                       {{_typePayload::BOND, "BOND"},
                                                        {_typePayload::EQUITY, "EQUITY"},
                                                        {_typePayload::ETF, "ETF"},
                                                        {_typePayload::EXTENDED, "EXTENDED"},
                                                        {_typePayload::FOREX, "FOREX"},
                                                        {_typePayload::FUTURE, "FUTURE"},
                                                        {_typePayload::FUTURE_OPTION, "FUTURE_OPTION"},
                                                        {_typePayload::FUNDAMENTAL, "FUNDAMENTAL"},
                                                        {_typePayload::INDEX, "INDEX"},
                                                        {_typePayload::INDICATOR, "INDICATOR"},
                                                        {_typePayload::MUTUAL_FUND, "MUTUAL_FUND"},
                                                        {_typePayload::OPTION, "OPTION"},
                                                        {_typePayload::UNKNOWN, "UNKNOWN"}});
    }

    // Text, not a number, so an identifier such as "012345678" keeps its leading zero and one
    // containing letters can be held. The struct has no constructor, which lets callers fill it by
    // position; a member inserted between these would shift the values of such initializers.
    std::optional<std::string> cusip;
    std::optional<std::string> symbol;
    std::optional<std::string> description;
    std::optional<std::string> exchange;
    // An empty optional and an engaged UNKNOWN are two different states: the first holds no value
    // at all, the second holds the listed text "UNKNOWN". Code that treats them alike has to test
    // for both.
    std::optional<assetTypePayload> assetType;
    // Held independently of assetType. Nothing in the struct makes the two agree or fills one from
    // the other, so a reader must choose which of them it relies on.
    std::optional<_typePayload> _type;

    // The bare record name, without the namespace. It is static, so it adds nothing to the size of
    // an object, and it views a string literal, which lives as long as the program.
    static constexpr std::string_view codingTypeName = "Instrument";
    // Pairs each JSON key with a pointer to the member that holds it. The list has to follow the
    // members, because the initializer of a static member can name only what is already declared.
    // Key and member name are independent: renaming a member leaves the JSON unchanged, while
    // editing the quoted text changes the wire form. Nothing here checks that every member is
    // listed, so a new one must be added by hand.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("cusip", &Instrument::cusip), Coding::field("symbol", &Instrument::symbol),
        Coding::field("description", &Instrument::description), Coding::field("exchange", &Instrument::exchange),
        Coding::field("assetType", &Instrument::assetType), Coding::field("type", &Instrument::_type));
};

// Has all the members of Instrument plus bondFactor, bondMultiplier and bondPrice, but does not
// derive from it. A Bond therefore cannot be passed where an Instrument is expected, and a change
// to the shared members has to be made in both structs, and in InstrumentResponse if it applies
// there too.
struct Bond {
    // Declared again inside Bond, so Bond::assetTypePayload::EQUITY is a valid value: the type
    // does not restrict a Bond to BOND, and no code here checks that it says so.
    enum class assetTypePayload {
        BOND,
        EQUITY,
        ETF,
        EXTENDED,
        FOREX,
        FUTURE,
        FUTURE_OPTION,
        FUNDAMENTAL,
        INDEX,
        INDICATOR,
        MUTUAL_FUND,
        OPTION,
        UNKNOWN
    };
    // Labelled "Bond.assetTypePayload", which tells this table apart from the two like-named ones.
    // The row texts equal the enumerator names, but they are separate literals: renaming an
    // enumerator does not change the text it stands for.
    friend constexpr auto codingEnumeration(assetTypePayload) {
        return Coding::stringEnumeration<assetTypePayload>("Bond.assetTypePayload",
                                                           {{assetTypePayload::BOND, "BOND"},
                                                            {assetTypePayload::EQUITY, "EQUITY"},
                                                            {assetTypePayload::ETF, "ETF"},
                                                            {assetTypePayload::EXTENDED, "EXTENDED"},
                                                            {assetTypePayload::FOREX, "FOREX"},
                                                            {assetTypePayload::FUTURE, "FUTURE"},
                                                            {assetTypePayload::FUTURE_OPTION, "FUTURE_OPTION"},
                                                            {assetTypePayload::FUNDAMENTAL, "FUNDAMENTAL"},
                                                            {assetTypePayload::INDEX, "INDEX"},
                                                            {assetTypePayload::INDICATOR, "INDICATOR"},
                                                            {assetTypePayload::MUTUAL_FUND, "MUTUAL_FUND"},
                                                            {assetTypePayload::OPTION, "OPTION"},
                                                            {assetTypePayload::UNKNOWN, "UNKNOWN"}});
    }

    // The third of six enumerations in this header with the same thirteen names. A name added to
    // one is unknown to the other five, so a value that can appear in several places needs an edit
    // in each of them.
    enum class _typePayload {
        BOND,
        EQUITY,
        ETF,
        EXTENDED,
        FOREX,
        FUTURE,
        FUTURE_OPTION,
        FUNDAMENTAL,
        INDEX,
        INDICATOR,
        MUTUAL_FUND,
        OPTION,
        UNKNOWN
    };
    // Each row carries its enumerator explicitly, so reordering the enumeration does not change
    // which text belongs to which value. It does change the underlying integers, which matters to
    // any code that casts or stores them.
    friend constexpr auto codingEnumeration(_typePayload) {
        return Coding::stringEnumeration<_typePayload>("Bond._typePayload",
                                                       {{_typePayload::BOND, "BOND"},
                                                        {_typePayload::EQUITY, "EQUITY"},
                                                        {_typePayload::ETF, "ETF"},
                                                        {_typePayload::EXTENDED, "EXTENDED"},
                                                        {_typePayload::FOREX, "FOREX"},
                                                        {_typePayload::FUTURE, "FUTURE"},
                                                        {_typePayload::FUTURE_OPTION, "FUTURE_OPTION"},
                                                        {_typePayload::FUNDAMENTAL, "FUNDAMENTAL"},
                                                        {_typePayload::INDEX, "INDEX"},
                                                        {_typePayload::INDICATOR, "INDICATOR"},
                                                        {_typePayload::MUTUAL_FUND, "MUTUAL_FUND"},
                                                        {_typePayload::OPTION, "OPTION"},
                                                        {_typePayload::UNKNOWN, "UNKNOWN"}});
    }

    std::optional<std::string> cusip;
    std::optional<std::string> symbol;
    std::optional<std::string> description;
    std::optional<std::string> exchange;
    // Sits between the descriptive texts and the bond terms, with _type last. The order matters to
    // positional initialization: in Bond the sixth value is bondFactor, whereas in Instrument it
    // is _type.
    std::optional<assetTypePayload> assetType;
    std::optional<std::string> bondFactor;
    std::optional<std::string> bondMultiplier;
    // The one bond term held as a number. Arithmetic that combines it with bondFactor or
    // bondMultiplier has to parse those texts first and decide what to do when a text is not
    // numeric or is absent.
    std::optional<double> bondPrice;
    std::optional<_typePayload> _type;

    static constexpr std::string_view codingTypeName = "Bond";
    // Lists the nine members in declaration order. The key "type" leads to _type, the one entry
    // whose key differs from the member name. bondFactor and bondMultiplier have the same C++
    // type, so exchanging their pointers would compile and silently swap the two values.
    static constexpr auto codingFields =
        Coding::fields(Coding::field("cusip", &Bond::cusip), Coding::field("symbol", &Bond::symbol),
                       Coding::field("description", &Bond::description), Coding::field("exchange", &Bond::exchange),
                       Coding::field("assetType", &Bond::assetType), Coding::field("bondFactor", &Bond::bondFactor),
                       Coding::field("bondMultiplier", &Bond::bondMultiplier),
                       Coding::field("bondPrice", &Bond::bondPrice), Coding::field("type", &Bond::_type));
};

// A flat record of figures with no enumeration and no nested record, so no unlisted text can arise
// here. Each figure is optional on its own: a dividendAmount of 0.0 is a stated zero, while an
// empty one means that no figure is held. Replacing an empty figure by 0.0 loses that difference.
struct FundamentalInst {
    std::optional<std::string> symbol;
    // high52 and low52 are independent numbers. The struct neither orders them nor guarantees that
    // both are present, so a range computed from them must first test each one.
    std::optional<double> high52;
    std::optional<double> low52;
    std::optional<double> dividendAmount;
    std::optional<double> dividendYield;
    // One of six date members held as text. Comparing two of them compares characters, not days:
    // "9/1" sorts after "10/1" because '9' is greater than '1'. Code that needs an order in time
    // must parse them first.
    std::optional<std::string> dividendDate;
    // The ratios are taken as given and never recomputed from eps, bookValuePerShare or another
    // member here, so they need not agree with a value the caller works out from those.
    std::optional<double> peRatio;
    std::optional<double> pegRatio;
    std::optional<double> pbRatio;
    std::optional<double> prRatio;
    std::optional<double> pcfRatio;
    // The margins come in TTM and MRQ pairs of the same type. A mix-up between the two halves of a
    // pair compiles without complaint, so check the suffix in the key, the pointer and the reader
    // together.
    std::optional<double> grossMarginTTM;
    std::optional<double> grossMarginMRQ;
    std::optional<double> netProfitMarginTTM;
    std::optional<double> netProfitMarginMRQ;
    std::optional<double> operatingMarginTTM;
    std::optional<double> operatingMarginMRQ;
    std::optional<double> returnOnEquity;
    std::optional<double> returnOnAssets;
    std::optional<double> returnOnInvestment;
    std::optional<double> quickRatio;
    std::optional<double> currentRatio;
    std::optional<double> interestCoverage;
    std::optional<double> totalDebtToCapital;
    std::optional<double> ltDebtToEquity;
    std::optional<double> totalDebtToEquity;
    std::optional<double> epsTTM;
    std::optional<double> epsChangePercentTTM;
    std::optional<double> epsChangeYear;
    std::optional<double> epsChange;
    std::optional<double> revChangeYear;
    std::optional<double> revChangeTTM;
    std::optional<double> revChangeIn;
    // A double, although it is a count. Whole numbers are exact up to 9,007,199,254,740,992 (2 to
    // the power 53); above that, neighbouring integers can fall on the same double. Convert to an
    // integer only after checking presence and range.
    std::optional<double> sharesOutstanding;
    // marketCapFloat and marketCap are two separate figures, not two precisions of one: "Float" in
    // the name says nothing about the C++ type, and both are doubles.
    std::optional<double> marketCapFloat;
    std::optional<double> marketCap;
    std::optional<double> bookValuePerShare;
    std::optional<double> shortIntToFloat;
    std::optional<double> shortIntDayToCover;
    std::optional<double> divGrowthRate3Year;
    std::optional<double> dividendPayAmount;
    std::optional<std::string> dividendPayDate;
    std::optional<double> beta;
    // Three averages as doubles, beside three similarly named integers that follow (vol10DayAvg
    // and avg10DaysVolume, for instance). Neither set fills the other, so one can be present while
    // its neighbour is empty, and a reader that wants a fallback has to write it.
    std::optional<double> vol1DayAvg;
    std::optional<double> vol10DayAvg;
    std::optional<double> vol3MonthAvg;
    // 64 bits wide because a share count can pass the 32-bit limit of 2,147,483,647; 3,000,000,000
    // fits here and would not fit in an int32_t. The order is 10 days, 1 day, 3 months, unlike the
    // three doubles above, which start with 1 day.
    std::optional<std::int64_t> avg10DaysVolume;
    std::optional<std::int64_t> avg1DayVolume;
    std::optional<std::int64_t> avg3MonthVolume;
    std::optional<std::string> declarationDate;
    // The only 32-bit integer of the record; the four volume counts around it are 64-bit. Being an
    // integer, it has no place for a fraction such as 0.5.
    std::optional<std::int32_t> dividendFreq;
    // Separate from epsTTM, with its own key. Neither stands in for the other when one is empty.
    std::optional<double> eps;
    std::optional<std::string> corpactionDate;
    std::optional<std::int64_t> dtnVolume;
    std::optional<std::string> nextDividendPayDate;
    std::optional<std::string> nextDividendDate;
    // A signed floating-point value, so the type admits negative and fractional factors as well as
    // whole ones. An empty optional is not a factor of 1; a caller that wants such a default must
    // supply it.
    std::optional<double> fundLeverageFactor;
    std::optional<std::string> fundStrategy;

    static constexpr std::string_view codingTypeName = "FundamentalInst";
    // Follows the member order, which makes the long list easy to check against the declarations.
    // Most members share one type, so the compiler cannot catch a wrong pairing: "peRatio" with
    // the pointer to pegRatio would compile and put the value in the wrong place. When adding a
    // figure, add the member and its entry at the same position.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("symbol", &FundamentalInst::symbol), Coding::field("high52", &FundamentalInst::high52),
        Coding::field("low52", &FundamentalInst::low52),
        Coding::field("dividendAmount", &FundamentalInst::dividendAmount),
        Coding::field("dividendYield", &FundamentalInst::dividendYield),
        Coding::field("dividendDate", &FundamentalInst::dividendDate),
        Coding::field("peRatio", &FundamentalInst::peRatio), Coding::field("pegRatio", &FundamentalInst::pegRatio),
        Coding::field("pbRatio", &FundamentalInst::pbRatio), Coding::field("prRatio", &FundamentalInst::prRatio),
        Coding::field("pcfRatio", &FundamentalInst::pcfRatio),
        Coding::field("grossMarginTTM", &FundamentalInst::grossMarginTTM),
        Coding::field("grossMarginMRQ", &FundamentalInst::grossMarginMRQ),
        Coding::field("netProfitMarginTTM", &FundamentalInst::netProfitMarginTTM),
        Coding::field("netProfitMarginMRQ", &FundamentalInst::netProfitMarginMRQ),
        Coding::field("operatingMarginTTM", &FundamentalInst::operatingMarginTTM),
        Coding::field("operatingMarginMRQ", &FundamentalInst::operatingMarginMRQ),
        Coding::field("returnOnEquity", &FundamentalInst::returnOnEquity),
        Coding::field("returnOnAssets", &FundamentalInst::returnOnAssets),
        Coding::field("returnOnInvestment", &FundamentalInst::returnOnInvestment),
        Coding::field("quickRatio", &FundamentalInst::quickRatio),
        Coding::field("currentRatio", &FundamentalInst::currentRatio),
        Coding::field("interestCoverage", &FundamentalInst::interestCoverage),
        Coding::field("totalDebtToCapital", &FundamentalInst::totalDebtToCapital),
        Coding::field("ltDebtToEquity", &FundamentalInst::ltDebtToEquity),
        Coding::field("totalDebtToEquity", &FundamentalInst::totalDebtToEquity),
        Coding::field("epsTTM", &FundamentalInst::epsTTM),
        Coding::field("epsChangePercentTTM", &FundamentalInst::epsChangePercentTTM),
        Coding::field("epsChangeYear", &FundamentalInst::epsChangeYear),
        Coding::field("epsChange", &FundamentalInst::epsChange),
        Coding::field("revChangeYear", &FundamentalInst::revChangeYear),
        Coding::field("revChangeTTM", &FundamentalInst::revChangeTTM),
        Coding::field("revChangeIn", &FundamentalInst::revChangeIn),
        Coding::field("sharesOutstanding", &FundamentalInst::sharesOutstanding),
        Coding::field("marketCapFloat", &FundamentalInst::marketCapFloat),
        Coding::field("marketCap", &FundamentalInst::marketCap),
        Coding::field("bookValuePerShare", &FundamentalInst::bookValuePerShare),
        Coding::field("shortIntToFloat", &FundamentalInst::shortIntToFloat),
        Coding::field("shortIntDayToCover", &FundamentalInst::shortIntDayToCover),
        Coding::field("divGrowthRate3Year", &FundamentalInst::divGrowthRate3Year),
        Coding::field("dividendPayAmount", &FundamentalInst::dividendPayAmount),
        Coding::field("dividendPayDate", &FundamentalInst::dividendPayDate),
        Coding::field("beta", &FundamentalInst::beta), Coding::field("vol1DayAvg", &FundamentalInst::vol1DayAvg),
        Coding::field("vol10DayAvg", &FundamentalInst::vol10DayAvg),
        Coding::field("vol3MonthAvg", &FundamentalInst::vol3MonthAvg),
        Coding::field("avg10DaysVolume", &FundamentalInst::avg10DaysVolume),
        Coding::field("avg1DayVolume", &FundamentalInst::avg1DayVolume),
        Coding::field("avg3MonthVolume", &FundamentalInst::avg3MonthVolume),
        Coding::field("declarationDate", &FundamentalInst::declarationDate),
        Coding::field("dividendFreq", &FundamentalInst::dividendFreq), Coding::field("eps", &FundamentalInst::eps),
        Coding::field("corpactionDate", &FundamentalInst::corpactionDate),
        Coding::field("dtnVolume", &FundamentalInst::dtnVolume),
        Coding::field("nextDividendPayDate", &FundamentalInst::nextDividendPayDate),
        Coding::field("nextDividendDate", &FundamentalInst::nextDividendDate),
        Coding::field("fundLeverageFactor", &FundamentalInst::fundLeverageFactor),
        Coding::field("fundStrategy", &FundamentalInst::fundStrategy));
};

// The outermost record, and the only one here that holds others. Every level is optional, so
// reading a nested figure takes two tests: first that fundamental is engaged, then that its
// peRatio is. Dereferencing an empty optional is undefined behaviour, and value() throws
// std::bad_optional_access instead.
struct InstrumentResponse {
    // The type of the top-level assetType alone. Comparing it directly with
    // instrumentInfo->assetType does not compile, because that is Instrument::assetTypePayload;
    // compare the texts or map one enumeration to the other.
    enum class assetTypePayload {
        BOND,
        EQUITY,
        ETF,
        EXTENDED,
        FOREX,
        FUTURE,
        FUTURE_OPTION,
        FUNDAMENTAL,
        INDEX,
        INDICATOR,
        MUTUAL_FUND,
        OPTION,
        UNKNOWN
    };
    // A separate overload for the outer record's enumeration. The nested Instrument and Bond use
    // their own tables, so extending this one changes what the top-level key accepts and nothing
    // below it.
    friend constexpr auto codingEnumeration(assetTypePayload) {
        return Coding::stringEnumeration<assetTypePayload>("InstrumentResponse.assetTypePayload",
                                                           {{assetTypePayload::BOND, "BOND"},
                                                            {assetTypePayload::EQUITY, "EQUITY"},
                                                            {assetTypePayload::ETF, "ETF"},
                                                            {assetTypePayload::EXTENDED, "EXTENDED"},
                                                            {assetTypePayload::FOREX, "FOREX"},
                                                            {assetTypePayload::FUTURE, "FUTURE"},
                                                            {assetTypePayload::FUTURE_OPTION, "FUTURE_OPTION"},
                                                            {assetTypePayload::FUNDAMENTAL, "FUNDAMENTAL"},
                                                            {assetTypePayload::INDEX, "INDEX"},
                                                            {assetTypePayload::INDICATOR, "INDICATOR"},
                                                            {assetTypePayload::MUTUAL_FUND, "MUTUAL_FUND"},
                                                            {assetTypePayload::OPTION, "OPTION"},
                                                            {assetTypePayload::UNKNOWN, "UNKNOWN"}});
    }

    // The last of the repeated lists. Like the others it belongs to one key of one record, here
    // the outer "type".
    enum class _typePayload {
        BOND,
        EQUITY,
        ETF,
        EXTENDED,
        FOREX,
        FUTURE,
        FUTURE_OPTION,
        FUNDAMENTAL,
        INDEX,
        INDICATOR,
        MUTUAL_FUND,
        OPTION,
        UNKNOWN
    };
    // Builds its table in a constexpr function, so it can be evaluated at compile time and needs
    // no start-up initialization or registration call.
    friend constexpr auto codingEnumeration(_typePayload) {
        return Coding::stringEnumeration<_typePayload>("InstrumentResponse._typePayload",
                                                       {{_typePayload::BOND, "BOND"},
                                                        {_typePayload::EQUITY, "EQUITY"},
                                                        {_typePayload::ETF, "ETF"},
                                                        {_typePayload::EXTENDED, "EXTENDED"},
                                                        {_typePayload::FOREX, "FOREX"},
                                                        {_typePayload::FUTURE, "FUTURE"},
                                                        {_typePayload::FUTURE_OPTION, "FUTURE_OPTION"},
                                                        {_typePayload::FUNDAMENTAL, "FUNDAMENTAL"},
                                                        {_typePayload::INDEX, "INDEX"},
                                                        {_typePayload::INDICATOR, "INDICATOR"},
                                                        {_typePayload::MUTUAL_FUND, "MUTUAL_FUND"},
                                                        {_typePayload::OPTION, "OPTION"},
                                                        {_typePayload::UNKNOWN, "UNKNOWN"}});
    }

    std::optional<std::string> cusip;
    std::optional<std::string> symbol;
    std::optional<std::string> description;
    std::optional<std::string> exchange;
    std::optional<assetTypePayload> assetType;
    std::optional<std::string> bondFactor;
    std::optional<std::string> bondMultiplier;
    // Appears here and again in bondInstrumentInfo, as do bondFactor and bondMultiplier. The two
    // copies are not reconciled, so either can be present without the other and they can differ.
    std::optional<double> bondPrice;
    // An engaged record can still have all its figures empty. Testing this member alone shows that
    // a FundamentalInst is held, not that any particular figure is.
    std::optional<FundamentalInst> fundamental;
    // Held by value, so copying the response copies the nested record and its strings too. Its
    // cusip, symbol and the rest do not replace empty top-level members; a reader that wants such
    // a fallback must do it itself.
    std::optional<Instrument> instrumentInfo;
    // Not tied to assetType: the struct does not require it when assetType is BOND, nor forbid it
    // otherwise. Test this member itself rather than inferring its presence from the type.
    std::optional<Bond> bondInstrumentInfo;
    std::optional<_typePayload> _type;

    static constexpr std::string_view codingTypeName = "InstrumentResponse";
    // The entries for fundamental, instrumentInfo and bondInstrumentInfo point at whole records,
    // whose own codingFields describe the inner keys. The same key text, such as "symbol", can
    // therefore occur at several levels without clashing, since each list covers one object.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("cusip", &InstrumentResponse::cusip), Coding::field("symbol", &InstrumentResponse::symbol),
        Coding::field("description", &InstrumentResponse::description),
        Coding::field("exchange", &InstrumentResponse::exchange),
        Coding::field("assetType", &InstrumentResponse::assetType),
        Coding::field("bondFactor", &InstrumentResponse::bondFactor),
        Coding::field("bondMultiplier", &InstrumentResponse::bondMultiplier),
        Coding::field("bondPrice", &InstrumentResponse::bondPrice),
        Coding::field("fundamental", &InstrumentResponse::fundamental),
        Coding::field("instrumentInfo", &InstrumentResponse::instrumentInfo),
        Coding::field("bondInstrumentInfo", &InstrumentResponse::bondInstrumentInfo),
        Coding::field("type", &InstrumentResponse::_type));
};

} // namespace SchwabMarketDataAPI::Components::Schemas

// Each of these lines has a CODING_INSTANTIATE_RECORD line for the same record in
// InstrumentResponse.cpp; a record added here needs both. They stand after the namespace is
// closed, so each name is written in full, and after the structs, so each type is complete.
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::Instrument);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::Bond);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::FundamentalInst);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::InstrumentResponse);
