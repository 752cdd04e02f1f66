/*
 * Checks how a tool's JSON schema is turned into input fields. Each property is first resolved to
 * a kind, and one without a usable kind gets no field. Fields come out sorted by name, with
 * defaults converted to their kind, and required names that have no field are reported separately.
 * The last test picks the argument that carries a page cursor. The schemas are literal JSON, so no
 * server or shared state is involved.
 */
#include "RobinhoodKit/RobinhoodArgumentField.h"
#include "TestValues.h"

#include <gtest/gtest.h>

namespace RobinhoodKit {
namespace {

using Kind = RobinhoodArgumentField::Kind;
using TestSupport::json;

std::optional<Kind> kindOf(std::string_view propertySchema) {
    // Kept in a local because resolveKind takes a pointer, which must stay valid during the call.
    const auto property = json(propertySchema);
    return RobinhoodArgumentField::resolveKind(&property);
}

TEST(RobinhoodArgumentField, ResolvesKindsFromTypesCombinatorsAndEnums) {
    // "null" beside another type is ignored, while string with number is ambiguous and gives no
    // kind. An integer array is refused directly, yet under three nested anyOf levels it comes out
    // as stringList, just as an array without items does.
    const std::vector<std::pair<std::string, std::optional<Kind>>> cases{
        {R"({"type":["string","null"]})", Kind::string},
        {R"({"anyOf":[{"type":"string"},{"type":"null"}]})", Kind::string},
        {R"({"type":"Integer"})", Kind::number},
        {R"({"anyOf":[{"type":"string"},{"type":"number"}]})", std::nullopt},
        {R"({"enum":["a","b"]})", Kind::string},
        {R"({"type":"array","items":{"type":"string"}})", Kind::stringList},
        {R"({"type":"array"})", Kind::stringList},
        {R"({"type":"array","items":{"type":"integer"}})", std::nullopt},
        {R"({"type":["string","array"],"items":{"type":"string"}})", Kind::stringList},
        {R"({"type":"object"})", std::nullopt},
        {R"({"type":["object","string"]})", Kind::string},
        {R"({"type":"array","items":{"type":"array"}})", std::nullopt},
        {R"({"anyOf":[{"anyOf":[{"anyOf":[{"type":"array","items":{"type":"integer"}}]}]}]})", Kind::stringList},
        {R"({"type":"boolean"})", Kind::boolean},
        {R"({})", std::nullopt},
    };
    for (const auto& [schema, kind] : cases) {
        EXPECT_EQ(kindOf(schema), kind) << schema;
    }
}

TEST(RobinhoodArgumentField, FieldsAreSortedAndCarryRequiredAndDefaults) {
    const auto schema = json(R"({"properties":{
        "symbol":{"type":"string"},"Account":{"type":"string","default":5},"limit":{"type":"number","default":"1,250.5"},
        "flag":{"type":"boolean","default":"true"},"tags":{"type":"array","default":["a",2,null]},
        "blob":{"type":"object"}},
      "required":[" symbol ","blob","missing"]})");
    const auto fields = RobinhoodArgumentField::fields(schema);
    std::vector<std::string> names;
    for (const auto& field : fields) names.push_back(field.name);
    // "blob" is absent because an object has no kind. The indexes below rely on this order.
    EXPECT_EQ(names, (std::vector<std::string>{"Account", "flag", "limit", "symbol", "tags"}));
    // The number 5 becomes the text "5" because the field is a string; in the same way "1,250.5"
    // becomes 1250.5 for the number field.
    EXPECT_EQ(fields[0].defaultValue, RobinhoodValue("5"));
    EXPECT_FALSE(fields[1].defaultValue); // a text is no Boolean default
    EXPECT_EQ(fields[2].defaultValue, RobinhoodValue(1250.5));
    EXPECT_TRUE(fields[3].isRequired);
    // The 2 is turned into text and the null is dropped.
    EXPECT_EQ(fields[4].defaultValue, json(R"(["a","2"])"));
    // " symbol " matches its property once the spaces are trimmed. "blob" has a property but no
    // field, and "missing" has no property, so both land in the second list.
    EXPECT_EQ(RobinhoodArgumentField::requiredFields(schema), std::vector<std::string>{"symbol"});
    EXPECT_EQ(RobinhoodArgumentField::requiredNamesWithoutField(schema), (std::vector<std::string>{"blob", "missing"}));
}

TEST(RobinhoodArgumentField, SchemaWithoutPropertiesReportsEveryRequiredName) {
    // Here "properties" is an array instead of an object, which counts as having none.
    const auto schema = json(R"({"properties":[],"required":["a"]})");
    EXPECT_TRUE(RobinhoodArgumentField::fields(schema).empty());
    EXPECT_FALSE(RobinhoodArgumentField::paginationArgument(schema));
    EXPECT_EQ(RobinhoodArgumentField::requiredNamesWithoutField(schema), std::vector<std::string>{"a"});
}

TEST(RobinhoodArgumentField, PaginationArgumentPrefersKnownNames) {
    // "cursor" wins although "page_token" is written first. A name such as "orderCursor" is
    // accepted when neither is present, and "limit" is not.
    EXPECT_EQ(RobinhoodArgumentField::paginationArgument(
                  json(R"({"properties":{"page_token":{"type":"string"},"cursor":{"type":"string"}}})")), "cursor");
    EXPECT_EQ(RobinhoodArgumentField::paginationArgument(
                  json(R"({"properties":{"a":{"type":"string"},"orderCursor":{"type":"string"}}})")), "orderCursor");
    EXPECT_FALSE(RobinhoodArgumentField::paginationArgument(json(R"({"properties":{"limit":{"type":"number"}}})")));
}

} // namespace
} // namespace RobinhoodKit
