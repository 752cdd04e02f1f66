// The updates pill: its texts, padding, dot and bounce by table, and the
// button's wiring (the action runs on a click, the state reaches the widget's
// tooltip and accessibility texts, the bounce stops with the dot).
#include "UpdatesUI/UpdatesPillButton.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using UpdatesUI::UpdatesPillLook;
using UpdatesUI::updatesPillLook;

TEST(UpdatesPillLook, FollowsLabelAndUpdateState) {
    const std::vector<std::tuple<QString, bool, UpdatesPillLook>> cases{
        {QString(), false,
         {QStringLiteral("What's new"), QStringLiteral("What's New"), QStringLiteral("Opens the Updates page"), 8,
          false, false, false}},
        {QString(), true,
         {QStringLiteral("What's new"), QStringLiteral("What's New"), QStringLiteral("Opens the Updates page"), 8,
          false, true, true}},
        {QStringLiteral("What's New"), false,
         {QStringLiteral("What's New — see the latest updates"), QStringLiteral("What's New"),
          QStringLiteral("Opens the Updates page"), 10, true, false, false}},
        {QStringLiteral("Release notes"), true,
         {QStringLiteral("Release notes — see the latest updates"), QStringLiteral("Release notes"),
          QStringLiteral("Opens the Updates page"), 10, true, true, true}},
    };
    for (const auto& [label, updateAvailable, look] : cases) {
        SCOPED_TRACE(label.toStdString() + (updateAvailable ? " with update" : ""));
        EXPECT_EQ(updatesPillLook(label, updateAvailable), look);
    }
}

TEST(UpdatesPillButton, ClickRunsTheActionAndStateReachesTheWidget) {
    UpdatesUI::UpdatesPillButton pill(QStringLiteral("What's New"), false);
    pill.show();
    QSignalSpy clicks(&pill, &QAbstractButton::clicked);
    QTest::mouseClick(&pill, Qt::LeftButton, {}, pill.rect().center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(pill.toolTip(), QStringLiteral("What's New — see the latest updates"));
    EXPECT_EQ(pill.accessibleName(), QStringLiteral("What's New"));
    EXPECT_FALSE(pill.isBouncing());

    const QSize withLabel = pill.sizeHint();
    pill.setUpdateAvailable(true);
    EXPECT_TRUE(pill.isBouncing());
    pill.setLabel(QString());
    EXPECT_EQ(pill.toolTip(), QStringLiteral("What's new"));
    EXPECT_LT(pill.sizeHint().width(), withLabel.width());

    pill.setUpdateAvailable(false);
    EXPECT_FALSE(pill.isBouncing());
}

} // namespace
