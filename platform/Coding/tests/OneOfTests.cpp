// One-of decoding: alternatives tried in order, the all-fail error with each
// alternative's error, and one-ofs chosen by a discriminator member.
#include "TestRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace CodingTestTypes;
using Kind = Coding::DecodingError::Kind;

// Puts the pets under a key, so that decoding errors have a path with both a member name and an
// index, such as pets.Index 0.
struct Kennel {
    std::vector<Pet> pets;
    static constexpr auto codingFields = Coding::fields(Coding::field("pets", &Kennel::pets));
};

TEST(OneOfTests, TheFirstAlternativeThatDecodesWins) {
    struct Case {
        const char* json;
        std::size_t alternative;
    };
    // The indexes follow the declared order Circle, Square, Label. Members an alternative does not
    // know do not make it fail, which is why several can fit one object. In the fourth row side
    // comes first in the text, yet Circle wins.
    const Case cases[] = {
        {R"({"radius":1})", 0},
        {R"({"side":2})", 1},
        {R"({"text":"x"})", 2},
        {R"({"side":2,"radius":1})", 0}, // both fit: declaration order decides
        {R"({"text":"x","side":2})", 1},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.json);
        const auto shape = Coding::decode<Shape>(testCase.json);
        ASSERT_TRUE(shape.has_value()) << shape.error().message();
        EXPECT_EQ(shape->index(), testCase.alternative);
    }
    const auto circle = Coding::decode<Shape>(R"({"radius":2.5})");
    ASSERT_TRUE(circle.has_value());
    EXPECT_EQ(std::get<Circle>(*circle).radius, 2.5);
}

TEST(OneOfTests, WhenNoAlternativeDecodesTheErrorListsEachAlternativesError) {
    // The first element is valid, so the error has to point at Index 1 rather than at the list as
    // a whole.
    const auto shape = Coding::decode<std::vector<Shape>>(R"([{"radius":1},{"radius":"big"}])");
    ASSERT_FALSE(shape.has_value());
    const auto& error = shape.error();
    EXPECT_EQ(error.kind, Kind::valueNotFound);
    EXPECT_EQ(error.pathText(), "Index 1");
    EXPECT_EQ(error.debugDescription, "The oneOf structure did not decode into any child schema.");
    EXPECT_EQ(error.expectedType, "OneOf<Circle, Square, Label>");
    // The loop below indexes three errors, so a different count must end the test here.
    ASSERT_EQ(error.underlyingErrors.size(), 3u);

    struct Underlying {
        Kind kind;
        std::string path;
        std::string missingKey;
    };
    // One row for each alternative, in the order they were tried. A wrong type is reported at the
    // member itself, Index 1.radius, but a missing key at the object that lacks it, with the key
    // given separately.
    const Underlying expected[] = {
        {Kind::typeMismatch, "Index 1.radius", ""},
        {Kind::keyNotFound, "Index 1", "side"},
        {Kind::keyNotFound, "Index 1", "text"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(error.underlyingErrors[i].kind, expected[i].kind);
        EXPECT_EQ(error.underlyingErrors[i].pathText(), expected[i].path);
        // An error without a missing key is compared through a default key, so the type mismatch
        // row needs no special case and no empty optional is dereferenced.
        EXPECT_EQ(error.underlyingErrors[i].missingKey.value_or(Coding::CodingKey{}).text(), expected[i].missingKey);
    }
}

TEST(OneOfTests, ScalarAlternativesAreTriedOnTheSameValue) {
    using Flexible = std::variant<std::int64_t, double, std::string>;
    struct Case {
        const char* json;
        std::size_t alternative;
    };
    // Order matters for numbers: 7 would also fit double, but the integer is tried first. 7.0 has
    // no fractional part and is taken as an integer too, while 7.5 falls through to double. The
    // quoted "7" is not converted to a number.
    const Case cases[] = {{"7", 0}, {"7.5", 1}, {R"("7")", 2}, {"7.0", 0}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.json);
        const auto value = Coding::decode<Flexible>(testCase.json);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->index(), testCase.alternative);
    }
    // A boolean fits none of the three: it is neither read as 1 nor turned into text.
    const auto none = Coding::decode<Flexible>("true");
    ASSERT_FALSE(none.has_value());
    EXPECT_EQ(none.error().underlyingErrors.size(), 3u);
    EXPECT_EQ(none.error().expectedType, "OneOf<Int64, Double, String>");
}

TEST(OneOfTests, DiscriminatorsChooseTheAlternativeByExactText) {
    struct Case {
        const char* json;
        std::size_t alternative;
    };
    // The discriminator decides, wherever it stands in the object: the third row has it last. The
    // fourth row also carries Dog's bark member and is still a Cat.
    const Case cases[] = {
        {R"({"petType":"Cat","lives":3})", 0},
        {R"({"petType":"Dog","bark":"woof"})", 1},
        {R"({"bark":"yip","petType":"Puppy"})", 1}, // two texts name Dog
        {R"({"petType":"Cat","lives":3,"bark":"woof"})", 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.json);
        const auto pet = Coding::decode<Pet>(testCase.json);
        ASSERT_TRUE(pet.has_value()) << pet.error().message();
        EXPECT_EQ(pet->value.index(), testCase.alternative);
    }
    const auto cat = Coding::decode<Pet>(R"({"petType":"Cat","lives":3})");
    ASSERT_TRUE(cat.has_value());
    EXPECT_EQ(std::get<Cat>(cat->value).lives, 3);
}

TEST(OneOfTests, DiscriminatorProblemsAreReportedAtTheDiscriminatorKey) {
    struct Case {
        const char* name;
        const char* json;
        Kind kind;
        std::string path;
        std::string description;
    };
    // A missing discriminator or an unknown value is reported at the object, while a null or
    // wrongly typed one is reported at petType itself. Matching is case-sensitive, so "cat" is
    // unknown. Once an alternative is chosen, its own error comes through unwrapped: a Dog without
    // bark gives the plain missing key error.
    const Case cases[] = {
        {"unknown value", R"({"pets":[{"petType":"cat"}]})", Kind::keyNotFound, "pets.Index 0",
         "The oneOf structure does not contain the provided discriminator value 'cat'."},
        {"missing discriminator", R"({"pets":[{"lives":3}]})", Kind::keyNotFound, "pets.Index 0",
         "No value associated with key \"petType\"."},
        {"null discriminator", R"({"pets":[{"petType":null}]})", Kind::valueNotFound, "pets.Index 0.petType",
         "Expected String value but found null instead."},
        {"number discriminator", R"({"pets":[{"petType":1}]})", Kind::typeMismatch, "pets.Index 0.petType",
         "Expected to decode String but found a number instead."},
        {"matching alternative fails", R"({"pets":[{"petType":"Dog"}]})", Kind::keyNotFound, "pets.Index 0",
         "No value associated with key \"bark\"."},
        {"not an object", R"({"pets":["Cat"]})", Kind::typeMismatch, "pets.Index 0",
         "Expected to decode Dictionary<String, Any> but found a string instead."},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto kennel = Coding::decode<Kennel>(testCase.json);
        ASSERT_FALSE(kennel.has_value());
        EXPECT_EQ(kennel.error().kind, testCase.kind);
        EXPECT_EQ(kennel.error().pathText(), testCase.path);
        EXPECT_EQ(kennel.error().debugDescription, testCase.description);
        // The Dog row is left out because its missing key is bark, not petType. It is recognized
        // by its name, so renaming that row means changing this condition too. The unknown value
        // row does name petType, although the key is present in its input.
        if (testCase.kind == Kind::keyNotFound && std::string(testCase.name) != "matching alternative fails") {
            ASSERT_TRUE(kennel.error().missingKey.has_value());
            EXPECT_EQ(kennel.error().missingKey->text(), "petType");
        }
    }
}

TEST(OneOfTests, OneOfsEncodeTheirActiveAlternative) {
    // The output holds just the active alternative's own members, with no index or type name
    // around them; a reader has to find the alternative again by trying them in order.
    const std::vector<Shape> shapes = {Circle{1.5}, Square{2}, Label{"x"}};
    const auto text = Coding::encode(shapes);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, R"([{"radius":1.5},{"side":2},{"text":"x"}])");

    // The stored discriminator text is written back as it is: the Dog made with "Puppy" stays
    // "Puppy" and is not normalized to "Dog".
    const std::vector<Pet> pets = {Cat{"Cat", 3}, Dog{"Puppy", "yip"}};
    const auto petText = Coding::encode(pets);
    ASSERT_TRUE(petText.has_value());
    EXPECT_EQ(*petText, R"([{"petType":"Cat","lives":3},{"petType":"Puppy","bark":"yip"}])");
}

} // namespace
