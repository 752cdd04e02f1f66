/*
 * Runs a table of addresses through SecureAddress::refusal() and checks both the decision and the
 * start of the sentence.
 */
#include "platform/AppInfo/SecureAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(SecureAddress, ClearTextIsAcceptedOnlyForThisComputer) {
    struct Case {
        const char* address;
        bool accepted;
    };
    // The near misses matter most: 127.0.0.1.example.com and localhost.example.com only begin like
    // a loopback host, and [::2] is one off ::1. The last row has a scheme that refusal() does not
    // judge, so it counts as accepted.
    const Case cases[] = {
        {"https://api.schwabapi.com", true},
        {"wss://realtime.example.com/socket", true},
        {"http://127.0.0.1:54321", true},
        {"http://127.10.20.30/feed.json", true},
        {"ws://[::1]:8080/realtime/v1/websocket", true},
        {"http://LocalHost:9000", true},
        {"HTTP://api.schwabapi.com", false},
        {"http://example.com/token", false},
        {"ws://10.0.0.5/socket", false},
        {"http://127.0.0.1.example.com", false},
        {"http://localhost.example.com", false},
        {"http://[::2]/", false},
        {"http:///no-host", false},
        {"corvak://schwab/callback", true},
    };
    for (const auto& item : cases) {
        const QUrl url(QString::fromLatin1(item.address));
        const auto refusal = AppInfo::SecureAddress::refusal(QStringLiteral("SETTING"), url);
        EXPECT_EQ(!refusal.has_value(), item.accepted) << item.address;
        // Accepted rows have no sentence to check, and reading the empty optional would be
        // undefined.
        if (refusal) {
            EXPECT_TRUE(refusal->startsWith(QStringLiteral("SETTING uses "))) << refusal->toStdString();
        }
    }
}

} // namespace
