// The What's New view's wiring over the real web host: its state reaches the
// page once it is shown, and a new theme reaches the open page at once.
#include "UpdatesUI/UpdatesView.h"

#include "ChangelogStore/ThemeCSSSerializer.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/tests/TestThemes.h"
#include "UpdatesUI/UpdatesWebController.h"
#include "UpdatesUI/tests/PageScript.h"
#include "platform/WebHost/WebView.h"
#include "testing/WaitUntil.h"
#include "testing/WebEngineSandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

using namespace std::chrono_literals;

class UpdatesViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Testing::runWebEngineWithoutSandbox(); }

    std::optional<QString> pageText(const QString& script) {
        const auto result = UpdatesUITests::evaluate(view.webView().hostedPage(), script);
        return result ? std::optional<QString>(result->toString()) : std::nullopt;
    }

    std::optional<QString> stylesheet() {
        return pageText(QStringLiteral("(document.getElementById('xjq-theme') || {}).textContent || ''"));
    }

    UpdatesUI::UpdatesView view{{{QStringLiteral("1.0"), std::nullopt, ChangelogStore::ChangelogEntry::distantPast(),
                                  {}, true, std::nullopt}},
                                QStringLiteral("What's New"),
                                QStringLiteral("Updates"),
                                QStringLiteral("Everything new.")};
};

TEST_F(UpdatesViewTest, ShowsItsStateAndFollowsANewTheme) {
    const auto first = PeloxComponentsTests::oneColorTheme(QStringLiteral("first"), QColor(0x11, 0x22, 0x33));
    PeloxComponents::setTheme(&view, first);
    view.resize(600, 400);
    view.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return view.controller().pageReady(); }, 30s));
    EXPECT_EQ(pageText(QStringLiteral("document.getElementById('title').textContent")), QStringLiteral("Updates"));
    EXPECT_EQ(stylesheet(), ChangelogStore::ThemeCSSSerializer::css(*first, *first));

    const auto second = PeloxComponentsTests::oneColorTheme(QStringLiteral("second"), QColor(0xAA, 0xBB, 0xCC));
    PeloxComponents::setTheme(&view, second);
    ASSERT_TRUE(Testing::waitUntil([&] { return stylesheet() != ChangelogStore::ThemeCSSSerializer::css(*first, *first); }, 20s));
    EXPECT_EQ(stylesheet(), ChangelogStore::ThemeCSSSerializer::css(*second, *second));

    view.setHeader(QStringLiteral("What's New"), QStringLiteral("Release notes"), QStringLiteral("Everything new."));
    EXPECT_EQ(pageText(QStringLiteral("document.getElementById('title').textContent")),
              QStringLiteral("Release notes"));
}

} // namespace
