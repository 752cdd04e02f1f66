/*
 * Turns a tool's JSON input schema into a flat list of simple argument fields. For each property,
 * schemaKinds() gathers the kinds its schema allows, resolveKind() reduces them to one or gives
 * up, and schemaDefault() converts the declared default to that kind. The remaining functions work
 * on the result of fields(), so a property that resolves to no kind is absent from them too and
 * turns up only in requiredNamesWithoutField() when it is required. Nothing is kept between calls,
 * and fields() is computed anew each time.
 */
#include "RobinhoodKit/RobinhoodArgumentField.h"

#include <algorithm>

namespace RobinhoodKit {

using Kind = RobinhoodArgumentField::Kind;

std::set<Kind> RobinhoodArgumentField::schemaKinds(const RobinhoodValue* schema, int depth) {
    std::set<Kind> kinds;
    // Levels 0 to 3 are read, which bounds the recursion on deeply nested schemas. A missing
    // schema and one that lies too deep both give the empty set, which the array case below reads
    // as "items of no stated kind".
    if (!schema || depth > 3) {
        return kinds;
    }
    // Alternatives are merged with whatever the schema's own type adds below, so a property may
    // end up with several kinds.
    for (const char* combinator : {"anyOf", "oneOf"}) {
        if (const auto* alternatives = schema->memberPointer(combinator); alternatives && alternatives->isArray()) {
            for (const auto& alternative : *alternatives->asArray()) {
                const auto inner = schemaKinds(&alternative, depth + 1);
                kinds.insert(inner.begin(), inner.end());
            }
        }
    }
    std::vector<std::string> typeNames;
    if (const auto* type = schema->memberPointer("type")) {
        if (const auto* single = type->asString()) {
            typeNames.push_back(lowercased(*single));
        } else if (type->isArray()) {
            for (const auto& text : type->scalarTexts()) {
                typeNames.push_back(lowercased(text));
            }
        }
    }
    // Without a type, an enum counts as text. The kinds gathered from the alternatives are still
    // returned.
    if (typeNames.empty()) {
        if (schema->memberPointer("enum")) {
            kinds.insert(Kind::string);
        }
        return kinds;
    }
    for (const auto& typeName : typeNames) {
        if (typeName == "string") {
            kinds.insert(Kind::string);
        } else if (typeName == "number" || typeName == "integer") {
            kinds.insert(Kind::number);
        } else if (typeName == "boolean") {
            kinds.insert(Kind::boolean);
        } else if (typeName == "array") {
            const auto itemKinds = schemaKinds(schema->memberPointer("items"), depth + 1);
            // An array without an items schema is taken as a list of texts, as is one whose items
            // are plain strings. Items that allow numbers, even beside strings, make it
            // unsupported.
            if (itemKinds.empty() || itemKinds == std::set<Kind>{Kind::string}) {
                kinds.insert(Kind::stringList);
            } else {
                kinds.insert(Kind::unsupported);
            }
        } else if (typeName != "null") {
            kinds.insert(Kind::unsupported);
        }
    }
    return kinds;
}

std::optional<Kind> RobinhoodArgumentField::resolveKind(const RobinhoodValue* property) {
    auto kinds = schemaKinds(property, 0);
    // Unsupported alternatives are dropped rather than spoiling the property: string or object
    // leaves string. A property with nothing else is left with an empty set and gets no field, so
    // fields() never yields the unsupported kind.
    kinds.erase(Kind::unsupported);
    // A list that may also be given as a single text is treated as a list. Other mixtures, such as
    // string with number, have no single kind and fall through to nothing.
    if (kinds.count(Kind::stringList) > 0 &&
        std::all_of(kinds.begin(), kinds.end(), [](Kind kind) { return kind == Kind::stringList || kind == Kind::string; })) {
        return Kind::stringList;
    }
    if (kinds.size() == 1) {
        return *kinds.begin();
    }
    return std::nullopt;
}

std::optional<RobinhoodValue> RobinhoodArgumentField::schemaDefault(const RobinhoodValue* property, Kind kind) {
    const RobinhoodValue* value = property ? property->memberPointer("default") : nullptr;
    if (!value) {
        return std::nullopt;
    }
    const auto scalarText = [&]() -> std::optional<std::string> {
        if (value->isBool() || value->isNumber() || value->isString()) {
            return value->displayText();
        }
        return std::nullopt;
    };
    switch (kind) {
    case Kind::string:
        if (auto text = scalarText()) {
            return RobinhoodValue(*text);
        }
        return std::nullopt;
    case Kind::number:
        if (const auto* number = value->asNumber()) {
            return RobinhoodValue(*number);
        }
        // A number written as text is accepted when it parses, so "20" becomes 20; other text
        // leaves the field without a default.
        if (const auto* text = value->asString()) {
            if (auto parsed = parseDecimalWithoutCommas(*text)) {
                return RobinhoodValue(*parsed);
            }
        }
        return std::nullopt;
    case Kind::boolean:
        if (const auto* flag = value->asBool()) {
            return RobinhoodValue(*flag);
        }
        return std::nullopt;
    case Kind::stringList: {
        if (value->isArray()) {
            const auto texts = value->scalarTexts();
            // An empty list counts as no default, not as a default of zero entries.
            if (texts.empty()) {
                return std::nullopt;
            }
            RobinhoodValue::Array list(texts.begin(), texts.end());
            return RobinhoodValue(std::move(list));
        }
        // A lone scalar is wrapped, so a default of "a" for a list field becomes ["a"].
        if (auto text = scalarText()) {
            return RobinhoodValue(RobinhoodValue::Array{RobinhoodValue(*text)});
        }
        return std::nullopt;
    }
    case Kind::unsupported:
        return std::nullopt;
    }
    return std::nullopt;
}

std::vector<RobinhoodArgumentField> RobinhoodArgumentField::fields(const RobinhoodValue& schema) {
    std::vector<RobinhoodArgumentField> result;
    const auto* properties = schema.memberPointer("properties");
    if (!properties || !properties->isObject()) {
        return result;
    }
    std::vector<std::string> required;
    if (const auto* requiredValue = schema.memberPointer("required")) {
        required = requiredValue->scalarTexts();
    }
    for (const auto& [name, property] : *properties->asObject()) { // ascending byte order
        const auto kind = resolveKind(&property);
        if (!kind) {
            continue;
        }
        RobinhoodArgumentField field;
        field.name = name;
        field.kind = *kind;
        // Names are compared exactly, so a different letter case in the "required" list leaves the
        // field optional.
        field.isRequired = std::find(required.begin(), required.end(), name) != required.end();
        field.defaultValue = schemaDefault(&property, *kind);
        result.push_back(std::move(field));
    }
    return result;
}

std::vector<std::string> RobinhoodArgumentField::requiredFields(const RobinhoodValue& schema) {
    std::vector<std::string> names;
    for (const auto& field : fields(schema)) {
        if (field.isRequired) {
            names.push_back(field.name);
        }
    }
    return names;
}

std::vector<std::string> RobinhoodArgumentField::requiredNamesWithoutField(const RobinhoodValue& schema) {
    std::vector<std::string> missing;
    const auto* requiredValue = schema.memberPointer("required");
    if (!requiredValue) {
        return missing;
    }
    const auto made = fields(schema);
    // Catches both properties whose kind could not be resolved and required names that
    // "properties" doesn't declare. A name repeated in "required" is repeated here.
    for (const auto& name : requiredValue->scalarTexts()) {
        const bool hasField = std::any_of(made.begin(), made.end(), [&](const auto& field) { return field.name == name; });
        if (!hasField) {
            missing.push_back(name);
        }
    }
    return missing;
}

std::optional<std::string> RobinhoodArgumentField::paginationArgument(const RobinhoodValue& schema) {
    const auto made = fields(schema);
    // The candidates are tried in this order, whatever the order of the fields: with both "cursor"
    // and "page_token" present, "cursor" wins.
    for (const char* candidate : {"cursor", "next_cursor", "page_token", "pagination_cursor"}) {
        if (std::any_of(made.begin(), made.end(), [&](const auto& field) { return field.name == candidate; })) {
            return std::string(candidate);
        }
    }
    // As a fallback, the first field by name that contains "cursor" in any letter case is taken,
    // so "afterCursor" qualifies. It is returned in the schema's own spelling.
    for (const auto& field : made) {
        if (lowercased(field.name).find("cursor") != std::string::npos) {
            return field.name;
        }
    }
    return std::nullopt;
}

} // namespace RobinhoodKit
