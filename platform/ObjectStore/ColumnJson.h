// Nested values of a record (lists, maps, nested records, Coding's Json) are
// kept in one TEXT column as compact JSON written and read by platform/Coding,
// with dates as seconds since 2001-01-01 (the coding layer's default for stored
// records). A value that cannot be written, such as a non-finite number, fails
// the save that carries it; a stored text that does not decode fails the fetch
// that reads it, naming the coding path.
#pragma once

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/JsonWriter.h"
#include "platform/ObjectStore/Column.h"
#include "platform/ObjectStore/Link.h"

namespace ObjectStore {

namespace detail {

template <typename T>
struct IsOptionalColumn : std::false_type {};
template <typename T>
struct IsOptionalColumn<std::optional<T>> : std::true_type {};

} // namespace detail

// Scalars have their own mappings (Column.h); everything else nests as JSON.
template <typename T>
concept NestedValue = !std::is_enum_v<T> && !detail::IsOptionalColumn<T>::value && !IsLink<T>::value;

template <NestedValue T>
struct Column<T> {
    static constexpr ColumnType type = ColumnType::text;
    static constexpr bool nullable = false;
    static bool write(ValueSink& sink, const T& value, std::string& error) {
        Coding::WriteOptions options;
        options.escapeSlashes = false;
        auto text = Coding::encode(value, Coding::EncoderOptions{}, options);
        if (!text) {
            error = text.error().debugDescription;
            if (!text.error().pathText().empty()) {
                error += " (at " + text.error().pathText() + ")";
            }
            return false;
        }
        sink.text(*text);
        return true;
    }
    static bool read(const Cell& cell, T& out, std::string& error) {
        if (cell.isNull()) {
            return detail::failNull(error);
        }
        auto value = Coding::decode<T>(cell.text());
        if (!value) {
            error = "the stored JSON does not decode: " + value.error().message();
            return false;
        }
        out = std::move(*value);
        return true;
    }
};

} // namespace ObjectStore
