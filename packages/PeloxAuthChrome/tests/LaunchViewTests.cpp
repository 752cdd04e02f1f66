// The launch sequence with its durations scaled down: animated and not, the
// completion called once per sequence, and never once the view is gone.
#include "PeloxAuthChrome/LaunchView.h"

#include "PeloxAuth/AppConfig.h"
#include "platform/AppInfo/PropertyList.h"
#include "testing/WaitUntil.h"

#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using PeloxAuthChrome::LaunchView;

PeloxAuth::AppConfig configWith(bool animate) {
    QJsonObject values;
    values.insert(QStringLiteral("ANIMATE_LOGO_ON_LAUNCH"), animate);
    values.insert(QStringLiteral("LOGO_IMAGE_NAME"), QStringLiteral("NoSuchLogo"));
    return PeloxAuth::AppConfig(AppInfo::PropertyList(values, {}, {}));
}

const PeloxAuthChrome::LaunchTiming fast = PeloxAuthChrome::LaunchTiming{}.scaled(0.02);

TEST(LaunchView, TheSequenceEndsInOneCompletionAnimatedOrNot) {
    for (const bool animate : {true, false}) {
        SCOPED_TRACE(animate ? "animated" : "at once");
        const auto config = configWith(animate);
        int completions = 0;
        LaunchView view(config, [&] { ++completions; }, fast);
        EXPECT_FALSE(view.hasLogoImage()) << "the symbol stands in for a missing logo";
        view.show();
        EXPECT_EQ(view.showProgress(), !animate);
        EXPECT_EQ(view.logoOpacity(), animate ? 0.0 : 1.0);
        ASSERT_TRUE(Testing::waitUntil([&] { return completions > 0; }));
        EXPECT_EQ(view.progressValue(), 1.0);
        EXPECT_EQ(view.logoScale(), 1.0);
        EXPECT_TRUE(view.showProgress());
        ASSERT_TRUE(Testing::waitUntil([&] { return !view.isRunning(); })) << "nothing is left to come";
        EXPECT_EQ(completions, 1);
    }
}

TEST(LaunchView, ASequenceCutShortNeverCompletes) {
    const auto config = configWith(true);
    int completions = 0;
    // The real durations: the run lasts 1.8 s, long enough for the test to see
    // it under way before it completes.
    auto view = std::make_unique<LaunchView>(config, [&] { ++completions; }, PeloxAuthChrome::LaunchTiming{});
    view->show();
    // Shown again mid-run: the second sequence replaces the first.
    ASSERT_TRUE(Testing::waitUntil([&] { return view->progressValue() > 0; }));
    ASSERT_EQ(completions, 0);
    view->hide();
    view->show();
    ASSERT_TRUE(Testing::waitUntil([&] { return completions > 0; }, std::chrono::seconds(15)));
    ASSERT_TRUE(Testing::waitUntil([&] { return !view->isRunning(); })) << "nothing is left to come";
    EXPECT_EQ(completions, 1);

    // Gone before the end: nothing is called afterwards, not even once the
    // sequence's own time has passed.
    view = std::make_unique<LaunchView>(config, [&] { ++completions; }, fast);
    view->start();
    view.reset();
    QTest::qWait(fast.progressDelay + fast.completeAfterRun * 2);
    EXPECT_EQ(completions, 1);
}

} // namespace
