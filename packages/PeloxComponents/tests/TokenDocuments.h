// Small token documents for the design-token tests: the least valid file
// (id, name and the 18 required colours as system colours), built as JSON so
// a test changes exactly the member it is about, and helpers that run the
// production decoder and loader on it.
#pragma once

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"
#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"

#include <QByteArray>
#include <QString>

namespace PeloxComponentsTests {

using Coding::Json;

inline Json minimalDocument() {
    Json colors = Json::object();
    for (const QString& slot : PeloxComponents::TokenColors::requiredSlotKeys()) {
        colors[slot.toStdString()] = "systemBlue";
    }
    Json document = Json::object();
    document["id"] = "ocean";
    document["name"] = "Ocean";
    document["colors"] = colors;
    return document;
}

inline QByteArray bytes(const Json& document) {
    return QByteArray::fromStdString(*Coding::writeJson(document));
}

inline PeloxComponents::DesignTokenFile decoded(const Json& document) {
    auto file = PeloxComponents::decodeDesignTokenFile(document);
    if (!file) {
        throw std::runtime_error("test document does not decode: " + file.error().message());
    }
    return *file;
}

inline Json pairJson(const char* light, const char* dark) {
    return Json{{"light", light}, {"dark", dark}};
}

} // namespace PeloxComponentsTests
