// Small bridges between the back end's JSON (Coding::Json) and Qt's texts and
// bytes, shared by the back-end client's parts and its callers.
#pragma once

#include "platform/Backend/BackendError.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/Json.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Backend::Json {

using Value = Coding::Json;

// Parses a body; an empty body is null. Bad JSON is a decoding error.
Result<Value> parse(const QByteArray& bytes);
// Compact JSON text without escaped slashes.
QByteArray toBytes(const Value& value);

inline std::string toStd(const QString& text) { return text.toStdString(); }
inline QString toQt(const std::string& text) { return QString::fromStdString(text); }

// The member's text when it is a string; nothing otherwise (missing, null, another kind).
std::optional<QString> text(const Value& object, const char* key);
// An RFC 3339 time stamp with or without fractional seconds.
std::optional<Clock::Instant> time(const Value& object, const char* key);
std::optional<Clock::Instant> parseTime(const QString& text);
// "2025-01-31T09:30:00Z" or, with milliseconds, "2025-01-31T09:30:00.123Z".
QString formatTime(Clock::Instant instant, bool withMilliseconds = false);

} // namespace Backend::Json
