// The Auto Research root view and section wiring against the store over the
// real back-end client and the fake back end with the research loop's
// fixture rows.
#include "AutoResearchViewFixture.h"

#include "Corvak/AutoResearch/AutoResearchAccess.h"
#include "Corvak/AutoResearch/AutoResearchAttemptView.h"
#include "Corvak/AutoResearch/AutoResearchRootView.h"
#include "Corvak/AutoResearch/AutoResearchViewTexts.h"
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "PeloxPatternKit/EmptyStateView.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

using namespace AutoResearchViewTesting;

TEST_F(AutoResearchViews, TheRootListsTheNightsAndOpensANightThenAnAttempt) {
    Corvak::AutoResearchRootView root(nullptr, [this] { return std::shared_ptr<Corvak::AutoResearchSource>(source); });
    root.resize(1000, 800);
    root.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return root.hasLoaded() && root.bestRows().size() == 2; }, 10s));
    QCoreApplication::processEvents();
    auto* row = root.findChild<QWidget*>(QStringLiteral("autoResearchNightRow-") + fixture.finishedNight);
    ASSERT_TRUE(row);
    // The best attempts were read without touching the shared store's night.
    EXPECT_FALSE(root.store()->currentTag());
    QTest::mouseClick(row, Qt::LeftButton);
    auto* night = qobject_cast<Corvak::AutoResearchNightView*>(root.currentPage());
    ASSERT_TRUE(night);
    EXPECT_EQ(night->tag(), fixture.finishedNight);
    emit night->attemptRequested(fixture.finishedNight, 20);
    auto* attempt = qobject_cast<Corvak::AutoResearchAttemptView*>(root.currentPage());
    ASSERT_TRUE(attempt);
    EXPECT_EQ(attempt->attempt(), 20);
    root.goBack();
    EXPECT_EQ(root.currentPage(), night);
}

// The window's toolbar holds the one Back button; the section's pages are
// left through the path above them, one step per page underneath.
TEST_F(AutoResearchViews, PushedPagesAreLeftThroughThePathNotASecondBackButton) {
    Corvak::AutoResearchRootView root(nullptr, [this] { return std::shared_ptr<Corvak::AutoResearchSource>(source); });
    root.resize(1000, 800);
    root.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return root.hasLoaded(); }, 10s));
    root.openNight(fixture.finishedNight);
    auto* night = root.currentPage();
    root.openAttempt(fixture.finishedNight, 20);
    QCoreApplication::processEvents();
    for (auto* button : root.findChildren<QPushButton*>()) {
        EXPECT_NE(button->text(), QStringLiteral("Back")) << button->objectName().toStdString();
    }
    auto* list = root.findChild<QPushButton*>(QStringLiteral("autoResearchPathStep-0"));
    auto* nightStep = root.findChild<QPushButton*>(QStringLiteral("autoResearchPathStep-1"));
    ASSERT_TRUE(list && nightStep);
    EXPECT_EQ(list->text(), QStringLiteral("AutoResearch"));
    EXPECT_EQ(nightStep->text(), Corvak::nightTitle(fixture.finishedNight)) << "the night's day, as its title reads";
    nightStep->click();
    EXPECT_EQ(root.currentPage(), night);
    QCoreApplication::processEvents();
    EXPECT_FALSE(root.findChild<QPushButton*>(QStringLiteral("autoResearchPathStep-1")));
    root.findChild<QPushButton*>(QStringLiteral("autoResearchPathStep-0"))->click();
    EXPECT_EQ(root.currentPage()->objectName(), QStringLiteral("autoResearchRootList"));
    EXPECT_TRUE(root.findChild<QWidget*>(QStringLiteral("autoResearchPath"))->isHidden());
}

TEST_F(AutoResearchViews, WithoutABackEndTheRootSaysSoAndMakesNoStore) {
    Corvak::AutoResearchRootView root(nullptr, {});
    EXPECT_FALSE(root.store());
    auto* missing = root.findChild<PeloxPatternKit::EmptyStateView*>(QStringLiteral("autoResearchNotConfigured"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->title(), QStringLiteral("Supabase isn't configured"));
}

// The section in a window: a store made on the signed-in session, none while
// nobody is signed in, and a new one for another user.
TEST_F(AutoResearchViews, TheSectionMakesItsStoreForTheSignedInUserAndDropsItOnAChange) {
    Corvak::FeatureStateStore featureState;
    std::optional<QUuid> user;
    int sources = 0;
    auto access = std::make_shared<Corvak::AutoResearchAccess>([&] { return user; },
                                                                 [&] {
                                                                     ++sources;
                                                                     return std::shared_ptr<Corvak::AutoResearchSource>(source);
                                                                 });
    Corvak::AutoResearchRootView root(&featureState, access.get());
    root.resize(1000, 800);
    root.show();
    EXPECT_FALSE(featureState.autoResearch());
    EXPECT_FALSE(root.findChild<QWidget*>(QStringLiteral("autoResearchNotConfigured")));

    user = QUuid::createUuid();
    access->refresh();
    ASSERT_TRUE(Testing::waitUntil([&] { return featureState.autoResearch() && root.hasLoaded(); }, 10s));
    const auto first = featureState.autoResearch();
    EXPECT_FALSE(first->nights().empty());

    user = QUuid::createUuid();
    access->refresh();
    ASSERT_TRUE(Testing::waitUntil([&] { return featureState.autoResearch() && featureState.autoResearch() != first; }, 10s));
    ASSERT_TRUE(Testing::waitUntil([&] { return root.hasLoaded(); }, 10s));
    EXPECT_EQ(root.store(), featureState.autoResearch());

    user.reset();
    access->refresh();
    ASSERT_TRUE(Testing::waitUntil([&] { return !featureState.autoResearch(); }));
    // Signed out: the list goes and a progress indicator waits for a user.
    EXPECT_TRUE(Testing::waitUntil([&] { return !root.findChild<QWidget*>(QStringLiteral("autoResearchRootList")); }));
    EXPECT_TRUE(root.findChild<QProgressBar*>(QStringLiteral("autoResearchProgress")));
    EXPECT_GE(sources, 2);
}

} // namespace
