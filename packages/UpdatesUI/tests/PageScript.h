// Runs a script in a hosted page and waits for its result, for tests that
// read back what a page did with what it was sent.
#pragma once

#include "platform/WebHost/WebPage.h"
#include "testing/WaitUntil.h"

#include <chrono>
#include <optional>

namespace UpdatesUITests {

// The script's result, or none when the page gave none within 20 seconds.
inline std::optional<QVariant> evaluate(WebHost::WebPage& page, const QString& script) {
    std::optional<QVariant> result;
    page.runJavaScript(script, [&](const QVariant& value) { result = value; });
    if (!Testing::waitUntil([&] { return result.has_value(); }, std::chrono::seconds(20))) {
        return std::nullopt;
    }
    return result;
}

} // namespace UpdatesUITests
