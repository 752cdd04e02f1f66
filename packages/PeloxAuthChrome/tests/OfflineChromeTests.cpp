// The offline banner's text (cut after two lines, spoken whole) and the
// offline screen's wiring: the retry button is there only with a retry action
// and runs it.
#include "PeloxAuthChrome/OfflineStatusBanner.h"
#include "PeloxAuthChrome/OfflineUnauthenticatedView.h"

#include <QFont>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using PeloxAuthChrome::OfflineStatusBanner;

TEST(OfflineStatusBanner, TheMessageIsCutAfterTheSecondLineButSpokenWhole) {
    QFont font;
    // A size in pixels, so the measured widths do not depend on the screen's resolution.
    font.setPixelSize(13);
    const QString shortMessage = QStringLiteral("Working offline");
    const QString longMessage =
        QStringLiteral("Working offline — changes sync when you reconnect. The connection to the back end was lost "
                       "a while ago and every edit waits in the local store until it is back.");
    // The width is measured from the message's own opening words, so the wrapping works out alike
    // whichever font the machine supplies.
    const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("Working offline — changes sync"));
    const QStringList longLines = OfflineStatusBanner::visibleLines(longMessage, font, width);
    ASSERT_EQ(longLines.size(), 2);
    EXPECT_TRUE(longLines.last().endsWith(QChar(0x2026)));
    // The first line must be the message's unchanged beginning. Only the last visible line may end
    // in the ellipsis, U+2026.
    EXPECT_TRUE(longMessage.startsWith(longLines.first()));
    for (const auto& line : longLines) {
        // The ellipsis counts towards the width too, so the cut has to leave room for it.
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), width);
    }
    EXPECT_EQ(OfflineStatusBanner::visibleLines(shortMessage, font, width), QStringList{shortMessage});

    OfflineStatusBanner banner(longMessage);
    EXPECT_EQ(banner.accessibleName(), longMessage);
    banner.setMessage(shortMessage);
    // The spoken name has to follow setMessage and not stay as the constructor set it.
    EXPECT_EQ(banner.accessibleName(), shortMessage);
}

TEST(OfflineUnauthenticatedView, TheRetryButtonIsThereOnlyWithAnActionAndRunsIt) {
    PeloxAuthChrome::OfflineUnauthenticatedView withoutRetry;
    // Without an action the button is not created at all, so the lookup by object name gives null
    // and not a hidden button.
    EXPECT_EQ(withoutRetry.findChild<QPushButton*>(QStringLiteral("checkConnectionButton")), nullptr);
    for (const char* name : {"offlineBadge", "offlineMessage", "offlineSpinner"}) {
        EXPECT_NE(withoutRetry.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }

    int retries = 0;
    PeloxAuthChrome::OfflineUnauthenticatedView withRetry([&] { ++retries; });
    auto* button = withRetry.findChild<QPushButton*>(QStringLiteral("checkConnectionButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Check Connection"));
    button->click();
    button->click();
    // click() does nothing on a disabled button, so two runs also show that the button stays
    // usable after the first click.
    EXPECT_EQ(retries, 2);
}

} // namespace
