// The tip store's state in temporary settings, and the term tips'
// configuration: set up once, reset, and failures reported on standard output.
#include "Corvak/Glossary/TermTipConfiguration.h"
#include "Corvak/Glossary/TipStore.h"
#include "GlossaryKit/TermTip.h"
#include "testing/TemporarySettings.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

using Corvak::TipStore;
namespace TermTipConfiguration = Corvak::TermTipConfiguration;

const QString tipId = QString::fromUtf8(GlossaryKit::TermTip::id.data(), GlossaryKit::TermTip::id.size());

TEST(TipStore, KeepsShownAndDismissedStateInSettingsUntilReset) {
    // Declared before the store, so that the QSettings objects the store creates work on the
    // temporary settings.
    Testing::TemporarySettings settings;
    TipStore store;
    // Nothing has been dismissed yet; the answer is false because the store is not configured.
    EXPECT_FALSE(store.shouldDisplay(tipId));
    ASSERT_TRUE(store.configure({}));
    EXPECT_TRUE(store.shouldDisplay(tipId));
    store.markShown(tipId);
    store.invalidate(tipId);
    EXPECT_TRUE(store.wasShown(tipId));
    // Dismissing a tip hides it even though the store stays configured.
    EXPECT_FALSE(store.shouldDisplay(tipId));
    // Another store over the same settings sees the recorded state.
    EXPECT_TRUE(TipStore().wasShown(tipId));
    EXPECT_EQ(QSettings().value(QStringLiteral("Tips/displayFrequency")).toString(), QStringLiteral("immediate"));

    ASSERT_TRUE(store.resetDatastore());
    EXPECT_FALSE(store.wasShown(tipId));
    EXPECT_FALSE(store.isConfigured());
    // A reset lets configure() succeed again, and the earlier dismissal no longer counts.
    ASSERT_TRUE(store.configure({}));
    EXPECT_TRUE(store.shouldDisplay(tipId));
}

TEST(TermTipConfiguration, ConfiguresOnceAndReportsALaterFailureOnStandardOutput) {
    Testing::TemporarySettings settings;
    TipStore store;
    testing::internal::CaptureStdout();
    // Waiting ensures that the worker has written its output before the capture ends, and that it
    // is done with the local store.
    TermTipConfiguration::configure(store).waitForFinished();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(store.isConfigured());

    testing::internal::CaptureStdout();
    TermTipConfiguration::configure(store).waitForFinished();
    const auto output = testing::internal::GetCapturedStdout();
    // A search from position 0 backwards can match only at the very start, so a result of 0 means
    // that the output begins with this prefix.
    EXPECT_EQ(output.rfind("Failed to configure TipKit: ", 0), 0u) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1);
    // The refused second call leaves the first configuration in force.
    EXPECT_TRUE(store.isConfigured());

    store.markShown(tipId);
    TermTipConfiguration::resetTips(store).waitForFinished();
    EXPECT_FALSE(store.wasShown(tipId));
}

} // namespace
