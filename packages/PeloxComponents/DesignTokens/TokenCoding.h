// How the design-token records meet the coding layer. The records hold Qt
// texts, so QString gets its coding hooks here (a JSON string, UTF-8), and so
// do maps keyed by text (JSON objects). Token documents are parsed with plain
// numbers.
//
// The hooks live in the global namespace, where argument-dependent lookup
// finds them for QString; include this header before decoding or encoding a
// record that holds texts.
#pragma once

#include "platform/Coding/Coding.h"

#include <QMap>
#include <QString>

#include <string>
#include <string_view>

bool codingDecode(const Coding::Decoder& decoder, QString& out);
bool codingEncode(Coding::Encoder& encoder, const QString& value);

// A map keyed by text is a JSON object: every member decodes into an entry,
// with the member's own coding path; writing goes in key order.
template <typename T>
bool codingDecode(const Coding::Decoder& decoder, QMap<QString, T>& out) {
    const Coding::Json& json = decoder.json();
    if (!json.is_object()) {
        return decoder.failTypeMismatch("Dictionary<String, Any>");
    }
    out.clear();
    for (const auto& [key, value] : json.get_ref<const Coding::Json::object_t&>()) {
        (void)value;
        T entry{};
        if (!decoder.decode(std::string_view(key), entry)) {
            return false;
        }
        out.insert(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())), std::move(entry));
    }
    return true;
}

template <typename T>
bool codingEncode(Coding::Encoder& encoder, const QMap<QString, T>& map) {
    encoder.json() = Coding::Json::object();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const std::string key = it.key().toStdString();
        if (!encoder.encode(std::string_view(key), it.value())) {
            return false;
        }
    }
    return true;
}

namespace PeloxComponents::TokenCoding {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Token documents are parsed without exact-decimal preservation: every number
// is a plain JSON number, as the platform's JSON reader gives it.
Coding::DecoderOptions decoderOptions();
Coding::ParseOptions parseOptions();

} // namespace PeloxComponents::TokenCoding
