// The back-end-neutral JSON value of the auth package: what crosses between the
// sign-in screens and a back end as free-form data (user metadata, sign-up
// extras, profile metadata). A tagged union of seven cases in a fixed order;
// the order is part of the contract because a value's hash starts with its
// case's position.
//
// An integer and a double are different cases (1 and 1.0 are never equal);
// doubles compare with IEEE equality (NaN equals nothing, 0.0 equals -0.0, and
// both zeros hash alike); objects compare and hash independently of key order.
// Decoding tries null, bool, integer, double, string, array, object in that
// order, so an exact integer reads as integer and booleans never become numbers.
#pragma once

#include "platform/Coding/Json.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace PeloxAuth {

class PeloxJSONValue;
using PeloxJSONObject = std::map<QString, PeloxJSONValue>;
using PeloxJSONArray = std::vector<PeloxJSONValue>;

class PeloxJSONValue {
public:
    enum class Kind { null = 0, boolean = 1, integer = 2, number = 3, string = 4, array = 5, object = 6 };

    PeloxJSONValue() = default;
    PeloxJSONValue(std::nullptr_t) {}
    PeloxJSONValue(bool value) : m_value(value) {}
    PeloxJSONValue(int value) : m_value(static_cast<std::int64_t>(value)) {}
    PeloxJSONValue(std::int64_t value) : m_value(value) {}
    PeloxJSONValue(double value) : m_value(value) {}
    PeloxJSONValue(const char* value) : m_value(QString::fromUtf8(value)) {}
    PeloxJSONValue(QString value) : m_value(std::move(value)) {}
    PeloxJSONValue(PeloxJSONArray value) : m_value(std::make_shared<PeloxJSONArray>(std::move(value))) {}
    PeloxJSONValue(PeloxJSONObject value) : m_value(std::make_shared<PeloxJSONObject>(std::move(value))) {}

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isNull() const { return kind() == Kind::null; }

    std::optional<QString> stringValue() const;
    std::optional<bool> boolValue() const;
    std::optional<std::int64_t> intValue() const;
    // A double, or an integer converted to double.
    std::optional<double> doubleValue() const;
    const PeloxJSONArray* arrayValue() const;
    const PeloxJSONObject* objectValue() const;

    bool operator==(const PeloxJSONValue& other) const;
    std::uint64_t hash() const;

    // Conversion to and from the back end's JSON, case for case.
    static PeloxJSONValue fromJson(const Coding::Json& json);
    Coding::Json toJson() const;
    // Decodes one JSON text; nothing for text that is not JSON ("Unsupported JSON value").
    static std::optional<PeloxJSONValue> decode(const QByteArray& text);
    QByteArray encode() const;

private:
    // Arrays and objects are held behind shared pointers to values that are
    // never changed after construction, so copies stay cheap and values stay values.
    std::variant<std::monostate, bool, std::int64_t, double, QString, std::shared_ptr<const PeloxJSONArray>,
                 std::shared_ptr<const PeloxJSONObject>>
        m_value;
};

PeloxJSONObject toPeloxJSONObject(const Coding::Json& object);
Coding::Json toBackendJSONObject(const PeloxJSONObject& object);

} // namespace PeloxAuth
