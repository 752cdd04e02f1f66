/*
 * Converts between response bytes, JSON values and Qt texts for the client's parts. Only parse()
 * reports an error; the member readers answer nothing for an unusable value, and the writers fall
 * back to a fixed text.
 */
#include "platform/Backend/JsonText.h"

#include "platform/Coding/Iso8601.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"

namespace Backend::Json {

Result<Value> parse(const QByteArray& bytes) {
    // Writes that return no rows and HEAD requests have no body, so this counts as success, not as
    // a decoding error.
    if (bytes.trimmed().isEmpty()) {
        return Value();
    }
    auto parsed = Coding::parseJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!parsed) {
        return tl::unexpected(BackendError::make(BackendError::Kind::decoding,
                                                 QStringLiteral("The server's answer is not valid JSON.")));
    }
    return std::move(*parsed);
}

QByteArray toBytes(const Value& value) {
    Coding::WriteOptions options;
    options.escapeSlashes = false;
    const auto text = Coding::writeJson(value, options);
    // A value the writer refuses is sent as null; the caller gets no sign of it.
    if (!text) {
        return QByteArrayLiteral("null");
    }
    return QByteArray::fromStdString(*text);
}

std::optional<QString> text(const Value& object, const char* key) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto it = object.find(key);
    // Numbers are not converted: a "code" of 42 gives nothing, while "42" gives the text.
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    return toQt(it->get<std::string>());
}

std::optional<Clock::Instant> parseTime(const QString& text) {
    const auto bytes = text.toStdString();
    if (auto instant = Coding::parseIso8601(bytes, Coding::FractionalSeconds::allowed)) {
        return instant;
    }
    return std::nullopt;
}

std::optional<Clock::Instant> time(const Value& object, const char* key) {
    const auto value = text(object, key);
    if (!value) {
        return std::nullopt;
    }
    return parseTime(*value);
}

QString formatTime(Clock::Instant instant, bool withMilliseconds) {
    // An instant that cannot be formatted gives an empty string.
    return toQt(Coding::formatIso8601(instant, withMilliseconds).value_or(std::string()));
}

} // namespace Backend::Json
