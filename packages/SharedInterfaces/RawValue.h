// Raw values of the package's enumerations as Qt text. The enumerations declare
// their cases once through the coding layer (codingEnumeration), which keeps
// the raw values, their order and the exact, case-sensitive match from text;
// these helpers only carry them across to QString.
#pragma once

#include "platform/Coding/Enumeration.h"

#include <QString>

#include <optional>

namespace SharedInterfaces {

template <Coding::StringEnum E>
QString rawValue(E value) {
    const auto raw = Coding::toString(value);
    return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

// The case whose raw value is exactly `text`, or nothing.
template <Coding::StringEnum E>
std::optional<E> fromRawValue(const QString& text) {
    return Coding::fromString<E>(text.toStdString());
}

} // namespace SharedInterfaces
