// The fixture of the tests over a real Qt WebEngine, offscreen: a web view,
// and the test's hands on it (run a script and wait for its answer, wait for
// the page's ready message, click an element as the user would).
#pragma once

#include "platform/WebHost/WebPage.h"
#include "platform/WebHost/WebView.h"
#include "testing/WaitUntil.h"

#include <QPoint>
#include <QString>
#include <QTest>
#include <QUrl>
#include <QVariant>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>

// Readable addresses in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QUrl& url, std::ostream* out) {
    *out << url.toString().toStdString();
}
QT_END_NAMESPACE

namespace WebHostTesting {

// Runs a script in a page and waits for its result; nothing when none came.
inline std::optional<QVariant> evaluate(WebHost::WebPage& page, const QString& script) {
    std::optional<QVariant> result;
    page.runJavaScript(script, [&](const QVariant& value) { result = value; });
    if (!Testing::waitUntil([&] { return result.has_value(); }, std::chrono::seconds(20))) {
        return std::nullopt;
    }
    return result;
}

// Chromium will not start its sandbox as root, and tests run as root.
class WebViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        }
    }

    // Runs a script and waits for its result.
    std::optional<QVariant> evaluate(const QString& script) { return WebHostTesting::evaluate(view.hostedPage(), script); }

    void show(const QString& body) {
        view.hostedPage().setHtml(QStringLiteral("<!doctype html><html><body>%1</body></html>").arg(body),
                                  QUrl(QStringLiteral("qrc:/WebHostTests/page.html")));
    }

    bool waitUntilReady() {
        return Testing::waitUntil([&] { return view.hostedPage().isReady(); }, std::chrono::seconds(30));
    }

    // Clicks an element of the page with the mouse, as the user would.
    bool click(const char* id) {
        if (!view.isVisible()) {
            view.resize(800, 600);
            view.show();
        }
        const auto centre = evaluate(QStringLiteral("(function () {"
                                                    "  const box = document.getElementById('%1').getBoundingClientRect();"
                                                    "  return [box.left + box.width / 2, box.top + box.height / 2];"
                                                    "})()")
                                         .arg(QLatin1String(id)));
        if (!centre || centre->toList().size() != 2 || !view.focusProxy()) {
            return false;
        }
        const auto point = centre->toList();
        QTest::mouseClick(view.focusProxy(), Qt::LeftButton, {},
                          QPoint(qRound(point[0].toDouble()), qRound(point[1].toDouble())));
        return true;
    }

    // Clicks again while the click has no effect: the first clicks after a
    // page shows may reach the engine before it takes input.
    bool clickUntil(const char* id, const std::function<bool()>& done) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (!click(id)) {
                return false;
            }
            if (Testing::waitUntil(done, std::chrono::seconds(3))) {
                return true;
            }
        }
        return false;
    }

    // Gives an element of the page the focus and presses Return in the view,
    // until `done`: the first key presses after a page shows may reach the
    // engine before it takes input, and a click that reached it late may
    // have moved the focus since.
    bool pressReturnOn(const char* id, const std::function<bool()>& done) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const auto focused = evaluate(QStringLiteral("document.getElementById('%1').focus(); document.activeElement.id")
                                              .arg(QLatin1String(id)));
            if (!focused || focused->toString() != QLatin1String(id)) {
                return false;
            }
            QTest::keyClick(view.focusProxy(), Qt::Key_Return);
            if (Testing::waitUntil(done, std::chrono::seconds(3))) {
                return true;
            }
        }
        return false;
    }

    // Adds an anchor at the page's top and follows it with clicks until the page moves to it.
    bool waitUntilClicksReachThePage() {
        const auto added = evaluate(QStringLiteral(
            "(function () {"
            "  const link = document.createElement('a');"
            "  link.id = 'probe'; link.href = '#probe-target'; link.textContent = 'probe';"
            "  link.style = 'position: fixed; right: 0; bottom: 0; width: 60px; height: 20px; display: block';"
            "  document.body.appendChild(link);"
            "  const target = document.createElement('div');"
            "  target.id = 'probe-target';"
            "  document.body.appendChild(target);"
            "  return true;"
            "})()"));
        if (!added) {
            return false;
        }
        return clickUntil("probe", [&] {
            const auto hash = evaluate(QStringLiteral("location.hash"));
            return hash && hash->toString() == QStringLiteral("#probe-target");
        });
    }

    WebHost::WebView view;
};

} // namespace WebHostTesting
