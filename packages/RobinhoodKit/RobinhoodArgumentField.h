// The simple argument fields of a tool's JSON input schema: text, number,
// switch and list of texts. A tool whose required arguments are not all simple
// fields is never called. Every keyword lookup goes through
// RobinhoodValue::member, so "AnyOf" serves as "anyOf"; property names match
// exactly. Every operation is pure and total.
#pragma once

#include "RobinhoodKit/RobinhoodValue.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace RobinhoodKit {

struct RobinhoodArgumentField {
    enum class Kind { string, number, boolean, stringList, unsupported };

    std::string name;
    Kind kind = Kind::string;
    bool isRequired = false;
    std::optional<RobinhoodValue> defaultValue;

    bool operator==(const RobinhoodArgumentField&) const = default;

    // One field per property that resolves to a kind, ascending by name.
    static std::vector<RobinhoodArgumentField> fields(const RobinhoodValue& schema);
    static std::vector<std::string> requiredFields(const RobinhoodValue& schema);
    // The "required" names, in schema order, for which fields() made no field.
    static std::vector<std::string> requiredNamesWithoutField(const RobinhoodValue& schema);
    static std::optional<std::string> paginationArgument(const RobinhoodValue& schema);

    static std::optional<Kind> resolveKind(const RobinhoodValue* property);
    static std::set<Kind> schemaKinds(const RobinhoodValue* schema, int depth);
    static std::optional<RobinhoodValue> schemaDefault(const RobinhoodValue* property, Kind kind);
};

} // namespace RobinhoodKit
