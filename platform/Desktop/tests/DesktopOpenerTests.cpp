// The desktop opener as a test sets it: an address a refusing opener did not
// take shows what happened with the text to copy; one it took shows nothing.
#include "platform/Desktop/AddressFallbackDialog.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(DesktopOpenerTest, AnOverrideTakesTheAddressesUntilItGoesAndOverridesNest) {
    std::vector<QUrl> outer;
    std::vector<QUrl> inner;
    {
        Desktop::OpenerOverride first([&](const QUrl& url) {
            outer.push_back(url);
            return true;
        });
        EXPECT_TRUE(Desktop::open(QUrl(QStringLiteral("https://example.org/a"))));
        {
            Desktop::OpenerOverride second([&](const QUrl& url) {
                inner.push_back(url);
                return false;
            });
            EXPECT_FALSE(Desktop::open(QUrl(QStringLiteral("https://example.org/b"))));
        }
        EXPECT_TRUE(Desktop::open(QUrl(QStringLiteral("https://example.org/c"))));
    }
    EXPECT_EQ(outer, (std::vector<QUrl>{QUrl(QStringLiteral("https://example.org/a")),
                                        QUrl(QStringLiteral("https://example.org/c"))}));
    EXPECT_EQ(inner, std::vector<QUrl>{QUrl(QStringLiteral("https://example.org/b"))});
}

TEST(DesktopOpenerTest, WhatNothingOpenedIsShownWithTheTextToCopy) {
    struct Case {
        const char* name;
        QUrl url;
        bool opens;
        bool reachesOpener;
    };
    const Case cases[] = {
        {"taken", QUrl::fromLocalFile(QStringLiteral("/tmp/report.pdf")), true, true},
        {"refused", QUrl::fromLocalFile(QStringLiteral("/tmp/report.pdf")), false, true},
        {"no address", QUrl(), true, false},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        int calls = 0;
        Desktop::OpenerOverride opener([&](const QUrl&) {
            ++calls;
            return sample.opens;
        });
        QWidget host;
        const auto fallback = Desktop::fileNotOpened(QStringLiteral("/tmp/report.pdf"));
        const bool opened = Desktop::openOrOffer(sample.url, fallback, &host);
        EXPECT_EQ(calls, sample.reachesOpener ? 1 : 0);
        EXPECT_EQ(opened, sample.opens && sample.reachesOpener);
        auto* dialog = host.findChild<Desktop::AddressFallbackDialog*>(QStringLiteral("addressFallbackDialog"));
        ASSERT_EQ(dialog != nullptr, !opened);
        if (dialog == nullptr) {
            continue;
        }
        EXPECT_EQ(dialog->windowTitle(), fallback.title);
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("addressFallbackText"))->text(), fallback.message);
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("addressFallbackValue"))->text(),
                  QStringLiteral("/tmp/report.pdf"));
        QApplication::clipboard()->clear();
        dialog->findChild<QPushButton*>(QStringLiteral("addressFallbackCopy"))->click();
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("/tmp/report.pdf"));
        delete dialog;
    }
}

} // namespace
