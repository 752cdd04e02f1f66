/*
 * Reads, compares, hashes and converts the tagged JSON value. Text enters through decode(), which
 * parses it and hands the tree to fromJson(); encode() goes the other way through toJson(). Both
 * conversions recurse into arrays and objects, the objects by way of the two free functions at the
 * end. Comparison and hashing branch on kind(), which is the variant's index, so the variant's
 * alternatives and the Kind enumerators have to stay in the same order.
 */
#include "PeloxAuth/PeloxJSONValue.h"

#include "platform/Coding/Hasher.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"

#include <limits>

namespace PeloxAuth {

std::optional<QString> PeloxJSONValue::stringValue() const {
    if (const auto* value = std::get_if<QString>(&m_value)) {
        return *value;
    }
    return std::nullopt;
}

std::optional<bool> PeloxJSONValue::boolValue() const {
    if (const auto* value = std::get_if<bool>(&m_value)) {
        return *value;
    }
    return std::nullopt;
}

std::optional<std::int64_t> PeloxJSONValue::intValue() const {
    if (const auto* value = std::get_if<std::int64_t>(&m_value)) {
        return *value;
    }
    return std::nullopt;
}

std::optional<double> PeloxJSONValue::doubleValue() const {
    if (const auto* value = std::get_if<double>(&m_value)) {
        return *value;
    }
    // Integers beyond 2^53 can be rounded here: 9007199254740993 reads as 9007199254740992.0.
    if (const auto* value = std::get_if<std::int64_t>(&m_value)) {
        return static_cast<double>(*value);
    }
    return std::nullopt;
}

// The pointer is borrowed from the shared array and must not be used once the last value holding
// that array is gone. Null means the value is of another kind.
const PeloxJSONArray* PeloxJSONValue::arrayValue() const {
    if (const auto* value = std::get_if<std::shared_ptr<const PeloxJSONArray>>(&m_value)) {
        return value->get();
    }
    return nullptr;
}

const PeloxJSONObject* PeloxJSONValue::objectValue() const {
    if (const auto* value = std::get_if<std::shared_ptr<const PeloxJSONObject>>(&m_value)) {
        return value->get();
    }
    return nullptr;
}

bool PeloxJSONValue::operator==(const PeloxJSONValue& other) const {
    // The branches below dereference the other side's payload as this side's kind, so they depend
    // on this test.
    if (kind() != other.kind()) {
        return false;
    }
    switch (kind()) {
    case Kind::null: return true;
    case Kind::boolean: return *boolValue() == *other.boolValue();
    case Kind::integer: return *intValue() == *other.intValue();
    case Kind::number: return std::get<double>(m_value) == std::get<double>(other.m_value);
    case Kind::string: return std::get<QString>(m_value) == std::get<QString>(other.m_value);
    // Compares contents, not the shared pointers, so two arrays built separately can be equal. The
    // vector's comparison calls back into this operator for its elements.
    case Kind::array: return *arrayValue() == *other.arrayValue();
    case Kind::object: return *objectValue() == *other.objectValue();
    }
    return false;
}

std::uint64_t PeloxJSONValue::hash() const {
    Coding::Hasher hasher;
    hasher.combineUInt8(static_cast<std::uint8_t>(kind()));
    switch (kind()) {
    case Kind::null: break;
    case Kind::boolean: hasher.combineUInt8(*boolValue() ? 1 : 0); break;
    case Kind::integer: hasher.combineInt64(*intValue()); break;
    case Kind::number: hasher.combineDouble(std::get<double>(m_value)); break;
    case Kind::string: hasher.combineText(std::get<QString>(m_value).toStdString()); break;
    case Kind::array:
        // The length and then the element hashes go in by position, so [1,2] and [2,1] feed the
        // hasher different sequences.
        hasher.combineUInt64(arrayValue()->size());
        for (const auto& element : *arrayValue()) {
            hasher.combineUInt64(element.hash());
        }
        break;
    case Kind::object: {
        // Entries are combined with a sum, so the order they are visited in does not matter.
        std::uint64_t sum = 0;
        for (const auto& [key, value] : *objectValue()) {
            // Key and value are bound together in a hasher of their own before the sum. Otherwise
            // {"a":1,"b":2} and {"a":2,"b":1} would add up the same parts.
            Coding::Hasher entry;
            entry.combineText(key.toStdString());
            entry.combineUInt64(value.hash());
            // Unsigned addition wraps on overflow, which is well defined and still gives the same
            // sum in any order.
            sum += entry.finalize();
        }
        hasher.combineUInt64(objectValue()->size());
        hasher.combineUInt64(sum);
        break;
    }
    }
    return hasher.finalize();
}

// Recurses once per nesting level, so stack use grows with the depth of the document.
PeloxJSONValue PeloxJSONValue::fromJson(const Coding::Json& json) {
    switch (json.type()) {
    case Coding::Json::value_t::null: return {};
    case Coding::Json::value_t::boolean: return json.get<bool>();
    case Coding::Json::value_t::number_integer: return json.get<std::int64_t>();
    case Coding::Json::value_t::number_unsigned: {
        const auto value = json.get<std::uint64_t>();
        // 9223372036854775807 still fits the integer case; 9223372036854775808 and above become
        // doubles, which may round them.
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(value);
        }
        return static_cast<double>(value);
    }
    case Coding::Json::value_t::number_float: return json.get<double>();
    case Coding::Json::value_t::string: return QString::fromStdString(json.get<std::string>());
    case Coding::Json::value_t::array: {
        PeloxJSONArray array;
        for (const auto& element : json) {
            array.push_back(fromJson(element));
        }
        return array;
    }
    case Coding::Json::value_t::object: return toPeloxJSONObject(json);
    // The remaining type tags, such as binary, become null.
    default: return {};
    }
}

Coding::Json PeloxJSONValue::toJson() const {
    switch (kind()) {
    case Kind::null: return nullptr;
    case Kind::boolean: return *boolValue();
    case Kind::integer: return *intValue();
    case Kind::number: return std::get<double>(m_value);
    case Kind::string: return std::get<QString>(m_value).toStdString();
    case Kind::array: {
        // Starts as an explicit array so that an empty one converts to [] and not to null.
        Coding::Json array = Coding::Json::array();
        for (const auto& element : *arrayValue()) {
            array.push_back(element.toJson());
        }
        return array;
    }
    case Kind::object: return toBackendJSONObject(*objectValue());
    }
    return nullptr;
}

std::optional<PeloxJSONValue> PeloxJSONValue::decode(const QByteArray& text) {
    Coding::ParseOptions options;
    options.preserveNumberPrecision = false;
    auto parsed = Coding::parseJson(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), options);
    if (!parsed) {
        return std::nullopt;
    }
    return fromJson(*parsed);
}

QByteArray PeloxJSONValue::encode() const {
    Coding::WriteOptions options;
    options.escapeSlashes = false;
    // If the writer yields nothing, the result is the text null, which a caller cannot tell from
    // an encoded null value.
    return QByteArray::fromStdString(Coding::writeJson(toJson(), options).value_or("null"));
}

PeloxJSONObject toPeloxJSONObject(const Coding::Json& object) {
    PeloxJSONObject out;
    // Anything but an object, including null, gives an empty map, the same result as for {}.
    if (!object.is_object()) {
        return out;
    }
    for (const auto& [key, value] : object.items()) {
        out.emplace(QString::fromStdString(key), PeloxJSONValue::fromJson(value));
    }
    return out;
}

Coding::Json toBackendJSONObject(const PeloxJSONObject& object) {
    // A default-constructed Json is null, so without the explicit object an empty map would
    // convert to null and not to {}.
    Coding::Json out = Coding::Json::object();
    for (const auto& [key, value] : object) {
        out[key.toStdString()] = value.toJson();
    }
    return out;
}

} // namespace PeloxAuth
