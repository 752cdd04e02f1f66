// The desktop opener as a test sets it: an address a refusing opener did not
// take shows what happened with the text to copy; one it took shows nothing.
#include "platform/Desktop/AddressFallbackDialog.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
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

// The sentence follows the address: a folder, a file, a mail, a page.
TEST(DesktopOpenerTest, EachAddressIsOfferedWithTheSentenceForWhatItIs) {
    const QString folder = QDir::tempPath();
    struct Case {
        const char* name;
        QUrl url;
        Desktop::OpenFallback expected;
    };
    const Case cases[] = {
        {"a folder", QUrl::fromLocalFile(folder), Desktop::folderNotOpened(folder)},
        {"a file", QUrl::fromLocalFile(folder + QStringLiteral("/no-such-report.pdf")),
         Desktop::fileNotOpened(folder + QStringLiteral("/no-such-report.pdf"))},
        {"a mail", QUrl(QStringLiteral("mailto:support@example.org?subject=Hello")),
         Desktop::mailNotOpened(QStringLiteral("support@example.org"))},
        {"a page", QUrl(QStringLiteral("https://example.org/keys")),
         Desktop::pageNotOpened(QStringLiteral("https://example.org/keys"))},
    };
    Desktop::OpenerOverride refusing([](const QUrl&) { return false; });
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        QWidget host;
        EXPECT_FALSE(Desktop::openOrOffer(sample.url, &host));
        auto* dialog = host.findChild<Desktop::AddressFallbackDialog*>(QStringLiteral("addressFallbackDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), sample.expected.title);
        EXPECT_EQ(dialog->text(), sample.expected.text);
    }
}

// Every hand-off to the desktop goes through the one opener, so a test that
// makes it refuse reaches every button and link: no source of the app calls
// the desktop's URL handler itself or lets a label or browser open links on
// its own.
TEST(DesktopOpenerTest, NoSourceOfTheAppHandsAnAddressToTheDesktopAroundTheOpener) {
    const QString root = QStringLiteral(CORVAK_SOURCE_DIR);
    const QStringList bypasses{QStringLiteral("QDesktopServices::openUrl"), QStringLiteral("setOpenExternalLinks(true)")};
    QStringList found;
    int read = 0;
    for (const auto* folder : {"Corvak", "packages", "platform"}) {
        QDirIterator files(root + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString relative = QDir(root).relativeFilePath(path);
            // The opener itself, and tests, which stand in for the desktop.
            if (relative.startsWith(QLatin1String("platform/Desktop/")) || relative.contains(QLatin1String("/tests/"))) {
                continue;
            }
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
            ++read;
            const QString text = QString::fromUtf8(file.readAll());
            for (const auto& bypass : bypasses) {
                if (text.contains(bypass)) {
                    found << relative + QStringLiteral(": ") + bypass;
                }
            }
        }
    }
    EXPECT_GT(read, 0) << "the sources were found under " << root.toStdString();
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
