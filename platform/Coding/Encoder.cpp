/*
 * Writes the values that can fail or need conversion, namely doubles, floats and dates, and keeps
 * the error when one cannot be written. The templates in Encoder.h walk a value and call these
 * functions at its leaves; a false result stops the walk, with the reason left in the shared
 * context. The entry points then collect that reason through takeError, or turn a caught exception
 * into an error without a path.
 */
#include "platform/Coding/Encoder.h"

#include "platform/Coding/Iso8601.h"

#include <charconv>

namespace Coding::detail {

namespace {

// NaN fails the comparison with zero, so it never gets a sign; negative infinity with type
// "Double" gives "-Double.infinity".
std::string nonFiniteName(double value, std::string_view type) {
    std::string name = value < 0 ? "-" : "";
    name += type;
    name += std::isnan(value) ? ".nan" : ".infinity";
    return name;
}

} // namespace

// Moves the error out of the context, so call it once, after a failure. The general text covers a
// hook or custom date function that returned false without recording an error.
EncodingError takeError(EncodingContext& context) {
    if (context.error) {
        return std::move(*context.error);
    }
    EncodingError error;
    error.debugDescription = "The value could not be encoded.";
    return error;
}

EncodingError encodingErrorFromException(const std::exception& exception) {
    EncodingError error;
    error.debugDescription = std::string("Encoding stopped: ") + exception.what();
    return error;
}

// Always returns false so that callers can return its result directly. The path is copied into the
// error here because its nodes are locals of the calls still running and vanish as they return. A
// later failure replaces an earlier one.
bool failInvalidValue(std::string description, const CodingPathNode* path, EncodingContext& context) {
    EncodingError error;
    error.codingPath = materializeCodingPath(path);
    error.debugDescription = std::move(description);
    context.error = std::move(error);
    return false;
}

bool encodeDouble(double value, Json& out, const CodingPathNode* path, EncodingContext& context) {
    if (!std::isfinite(value)) [[unlikely]] {
        return failInvalidValue("Unable to encode " + nonFiniteName(value, "Double") + " directly in JSON.", path,
                                context);
    }
    out = value;
    return true;
}

bool encodeFloat(float value, Json& out, const CodingPathNode* path, EncodingContext& context) {
    if (!std::isfinite(value)) [[unlikely]] {
        return failInvalidValue("Unable to encode " + nonFiniteName(value, "Float") + " directly in JSON.", path,
                                context);
    }
    // The float's own shortest text read as a double, so 0.1f is written as
    // 0.1 and not as the double nearest to the float (0.10000000149011612).
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0;
    std::from_chars(buffer, written.ptr, widened);
    out = widened;
    return true;
}

bool encodeInstant(Clock::Instant value, Json& out, const CodingPathNode* path, EncodingContext& context) {
    const auto& strategy = context.options.dateStrategy;
    using Kind = DateEncodingStrategy::Kind;
    switch (strategy.kind()) {
    case Kind::iso8601:
    case Kind::iso8601WithFractionalSeconds: {
        auto text = formatIso8601(value, strategy.kind() == Kind::iso8601WithFractionalSeconds);
        if (!text) {
            return failInvalidValue("The date lies outside the years 0000-9999 and has no ISO 8601 form.", path,
                                    context);
        }
        out = std::move(*text);
        return true;
    }
    case Kind::secondsSince1970:
        out = Clock::toEpochSeconds(value);
        return true;
    case Kind::millisecondsSince1970:
        // Dividing as a double keeps the part below a millisecond: 1500 microseconds become 1.5.
        out = static_cast<double>(Clock::toEpochMicroseconds(value)) / 1000.0;
        return true;
    case Kind::secondsSinceReferenceDate:
        out = Clock::toReferenceDateSeconds(value);
        return true;
    case Kind::formatted:
        if (!strategy.pattern()) {
            return failInvalidValue("The formatted date strategy has no pattern.", path, context);
        }
        out = strategy.pattern()->format(value);
        return true;
    case Kind::custom: {
        if (!strategy.customFunction()) {
            return failInvalidValue("The custom date strategy has no function.", path, context);
        }
        // The function writes through an encoder at the date's own position, so its errors carry
        // the same path, and its result decides success.
        Encoder encoder(out, path, context);
        return strategy.customFunction()(encoder, value);
    }
    }
    return failInvalidValue("Unknown date strategy.", path, context);
}

} // namespace Coding::detail
