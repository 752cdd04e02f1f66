// Record, enumeration and one-of types shared by the coding tests. They are
// declared the way API schemas and stored records declare themselves.
#pragma once

#include "platform/Coding/Coding.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace CodingTestTypes {

enum class PutCall { put, call };
// The parameter is unnamed because only its type matters: it selects the overload for this
// enumeration. The strings are the encoded form and differ from the enumerator names in case.
constexpr auto codingEnumeration(PutCall) {
    return Coding::stringEnumeration<PutCall>("PutCall", {{PutCall::put, "PUT"}, {PutCall::call, "CALL"}});
}

enum class Priority { low, normal, high };
// The encoded numbers are not the enumerators' own values: Priority::high is 2 in C++ but stands
// as 10 in JSON. Reordering the enumerators therefore leaves the encoded form alone.
constexpr auto codingEnumeration(Priority) {
    return Coding::integerEnumeration<Priority>("Priority",
                                                {{Priority::low, 1}, {Priority::normal, 5}, {Priority::high, 10}});
}

// One optional member of every scalar kind.
struct Scalars {
    std::optional<std::int32_t> int32;
    std::optional<std::int64_t> int64;
    std::optional<double> real;
    std::optional<float> single;
    std::optional<bool> flag;
    std::optional<std::string> text;
    std::optional<Coding::Decimal> decimal;
    std::optional<PutCall> putCall;
    std::optional<Priority> priority;
    std::optional<Coding::Json> raw;

    static constexpr std::string_view codingTypeName = "Scalars";
    // Nothing but this list links a member to its key, so a new member needs an entry of its own.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("int32", &Scalars::int32), Coding::field("int64", &Scalars::int64),
        Coding::field("real", &Scalars::real), Coding::field("single", &Scalars::single),
        Coding::field("flag", &Scalars::flag), Coding::field("text", &Scalars::text),
        Coding::field("decimal", &Scalars::decimal), Coding::field("putCall", &Scalars::putCall),
        Coding::field("priority", &Scalars::priority), Coding::field("raw", &Scalars::raw));
};

struct QuoteEquity {
    // A C++ identifier cannot begin with a digit, hence the underscore. The key "52WeekHigh" in
    // the field list is given separately and carries none.
    std::optional<double> _52WeekHigh;
    std::optional<std::int32_t> askSize;
    std::optional<std::string> symbol;
    std::optional<Clock::Instant> tradeTime;

    static constexpr std::string_view codingTypeName = "QuoteEquity";
    static constexpr auto codingFields = Coding::fields(Coding::field("52WeekHigh", &QuoteEquity::_52WeekHigh),
                                                        Coding::field("askSize", &QuoteEquity::askSize),
                                                        Coding::field("symbol", &QuoteEquity::symbol),
                                                        Coding::field("tradeTime", &QuoteEquity::tradeTime));
};

// Required members: name is declared before colors.
struct Product {
    std::string name;
    std::vector<std::string> colors;
    std::optional<std::int64_t> id;

    static constexpr std::string_view codingTypeName = "Product";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("name", &Product::name), Coding::field("colors", &Product::colors),
                       Coding::field("id", &Product::id));
};

// A stored file that gained members over time.
struct Preferences {
    // These initialisers are the only place the default values are given; the defaulted() entries
    // below name just the key and the member. A default-constructed Preferences has version 1,
    // theme "dark" and a watchlist with one entry.
    std::int32_t version = 1;
    std::string theme = "dark";
    std::vector<std::string> watchlist{"SPY"};

    static constexpr auto codingFields =
        Coding::fields(Coding::defaulted("version", &Preferences::version),
                       Coding::defaulted("theme", &Preferences::theme),
                       Coding::defaulted("watchlist", &Preferences::watchlist));
};

// Three levels for coding paths: a.b.Index 2.c
struct Leaf {
    std::int32_t c = 0;
    static constexpr std::string_view codingTypeName = "Leaf";
    static constexpr auto codingFields = Coding::fields(Coding::field("c", &Leaf::c));
};
struct Branch {
    std::vector<Leaf> b;
    static constexpr auto codingFields = Coding::fields(Coding::field("b", &Branch::b));
};
// With {"a":{"b":[{"c":1},{"c":2},{"c":"x"}]}} the text in the third element cannot become an
// integer, and its place is a.b.Index 2.c, since indexes count from zero.
struct Tree {
    Branch a;
    static constexpr auto codingFields = Coding::fields(Coding::field("a", &Tree::a));
};

// Covers maps with scalar values and with record values. The optional around the second map keeps
// a missing map apart from an empty one.
struct Catalog {
    std::map<std::string, std::int32_t> counts;
    std::optional<std::map<std::string, Leaf>> leaves;
    static constexpr auto codingFields =
        Coding::fields(Coding::field("counts", &Catalog::counts), Coding::field("leaves", &Catalog::leaves));
};

struct Lists {
    std::vector<std::int32_t> required;
    // The two optionals mean different things: the outer one is for the whole list, the inner one
    // for a single element. [1,null,3] corresponds to three elements with the middle one empty,
    // not to a list of two.
    std::optional<std::vector<std::optional<std::int32_t>>> gaps;
    static constexpr auto codingFields =
        Coding::fields(Coding::field("required", &Lists::required), Coding::field("gaps", &Lists::gaps));
};

struct Event {
    Clock::Instant at;
    static constexpr auto codingFields = Coding::fields(Coding::field("at", &Event::at));
};

// One-of alternatives.
struct Circle {
    // Circle, Square and Label carry no tag naming the type. Their keys radius, side and text
    // differ, so an object such as {"side":2} has the required key of Square alone. A new
    // alternative should keep its keys distinct in the same way.
    double radius = 0;
    static constexpr std::string_view codingTypeName = "Circle";
    static constexpr auto codingFields = Coding::fields(Coding::field("radius", &Circle::radius));
};
struct Square {
    double side = 0;
    static constexpr std::string_view codingTypeName = "Square";
    static constexpr auto codingFields = Coding::fields(Coding::field("side", &Square::side));
};
struct Label {
    std::string text;
    static constexpr std::string_view codingTypeName = "Label";
    static constexpr auto codingFields = Coding::fields(Coding::field("text", &Label::text));
};
using Shape = std::variant<Circle, Square, Label>;

// petType is an ordinary member as well as the key that selects the case, so code that builds a
// Cat must fill it with the matching name. It has no default, while lives starts at 9.
struct Cat {
    std::string petType;
    std::int32_t lives = 9;
    static constexpr std::string_view codingTypeName = "Cat";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("petType", &Cat::petType), Coding::field("lives", &Cat::lives));
};
struct Dog {
    std::string petType;
    std::string bark;
    static constexpr std::string_view codingTypeName = "Dog";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("petType", &Dog::petType), Coding::field("bark", &Dog::bark));
};
// Maps the value under "petType" to a type. Both "Dog" and "Puppy" lead to Dog, so the type alone
// cannot tell which name was used; Dog::petType holds it. For {"petType":"Puppy","bark":"w"} the
// case is Dog and petType stays "Puppy".
struct PetMapping {
    static constexpr std::string_view key = "petType";
    static constexpr auto cases =
        std::make_tuple(Coding::when<Cat>("Cat"), Coding::when<Dog>("Dog"), Coding::when<Dog>("Puppy"));
};
using Pet = Coding::Discriminated<PetMapping, Cat, Dog>;

// An irregular record: a point written as the array [x, y], with hand-written
// decoding, encoding and hashing.
struct Point {
    double x = 0;
    double y = 0;

    // Compares x and y exactly, with no tolerance, so a round trip has to restore each coordinate
    // in full.
    bool operator==(const Point&) const = default;

    // Reads into a temporary vector and assigns only after both checks, so a failure leaves out
    // unchanged. [1.5,2] gives x = 1.5 and y = 2, while [1,2,3] and [] are reported as corrupted
    // data. When the inner decode fails, its false is passed on without a second report.
    friend bool codingDecode(const Coding::Decoder& decoder, Point& out) {
        std::vector<double> pair;
        if (!decoder.decode(pair)) {
            return false;
        }
        // This check must come before the indexing below, since reading pair[1] from a shorter
        // vector is undefined behaviour.
        if (pair.size() != 2) {
            return decoder.failDataCorrupted("A point needs exactly two coordinates.");
        }
        out.x = pair[0];
        out.y = pair[1];
        return true;
    }
    // Writes x before y, the order codingDecode reads them in; the two must change together.
    friend bool codingEncode(Coding::Encoder& encoder, const Point& value) {
        return encoder.encode(std::vector<double>{value.x, value.y});
    }
    // Feeds in the same members that operator== compares. The text comparison mode is left unnamed
    // and unused because a point holds no text.
    friend void codingHashAppend(Coding::Hasher& hasher, const Point& value, Coding::TextComparison) {
        hasher.combineDouble(value.x);
        hasher.combineDouble(value.y);
    }
};

// A record read member by member through the decoder, with a key that moved.
struct Renamed {
    std::string symbol;
    std::optional<double> last;

    // The field list knows only the current key "symbol"; the older "ticker" appears in
    // codingDecode alone.
    static constexpr auto codingFields =
        Coding::fields(Coding::field("symbol", &Renamed::symbol), Coding::field("last", &Renamed::last));

    friend bool codingDecode(const Coding::Decoder& decoder, Renamed& out) {
        // The older key wins when both are present: {"ticker":"A","symbol":"B"} gives "A". The
        // symbol is read before last, so out.symbol may already be changed when reading last
        // fails.
        if (decoder.find("ticker") != nullptr) {
            return decoder.decode("ticker", out.symbol) && decoder.decode("last", out.last);
        }
        return decoder.decode("symbol", out.symbol) && decoder.decode("last", out.last);
    }
};

// Every supported member type, for round trips.
struct Everything {
    std::string text;
    bool flag = false;
    std::int32_t int32 = 0;
    std::int64_t int64 = 0;
    double real = 0;
    float single = 0;
    Coding::Decimal decimal;
    Clock::Instant instant;
    Coding::Json raw;
    PutCall putCall = PutCall::put;
    Priority priority = Priority::low;
    std::optional<std::string> maybeText;
    std::optional<double> maybeReal;
    std::vector<Leaf> leaves;
    std::map<std::string, double> table;
    // A default-constructed Shape already holds a Circle with radius 0, the first alternative,
    // unlike pet, which has to be given a case before the record can be encoded.
    Shape shape;
    Pet pet;
    Point point;
    std::vector<std::optional<std::int64_t>> gaps;

    static constexpr std::string_view codingTypeName = "Everything";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("text", &Everything::text), Coding::field("flag", &Everything::flag),
        Coding::field("int32", &Everything::int32), Coding::field("int64", &Everything::int64),
        Coding::field("real", &Everything::real), Coding::field("single", &Everything::single),
        Coding::field("decimal", &Everything::decimal), Coding::field("instant", &Everything::instant),
        Coding::field("raw", &Everything::raw), Coding::field("putCall", &Everything::putCall),
        Coding::field("priority", &Everything::priority), Coding::field("maybeText", &Everything::maybeText),
        Coding::field("maybeReal", &Everything::maybeReal), Coding::field("leaves", &Everything::leaves),
        Coding::field("table", &Everything::table), Coding::field("shape", &Everything::shape),
        Coding::field("pet", &Everything::pet), Coding::field("point", &Everything::point),
        Coding::field("gaps", &Everything::gaps));
};

// An Everything that can be encoded (its one-of holds a case), then changed.
template <typename Change>
Everything everythingWith(Change change) {
    // The pet is set before change runs, so change may replace it. change gets the record itself
    // and must take it by reference for its edits to show in the result.
    Everything value;
    value.pet = Cat{"Cat", 1};
    change(value);
    return value;
}

} // namespace CodingTestTypes
