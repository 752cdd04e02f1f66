// Every button and link of the app that hands an address or a folder to the
// desktop answers when the desktop takes nothing: with the opener refusing,
// each one offers its address or path to copy instead of staying silent.
#include "Corvak/AutoResearch/AutoResearchWidgets.h"
#include "Corvak/FeatureGuide/FeatureGuideView.h"
#include "Corvak/Persistence/FileRevealer.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedLink.h"
#include "SettingsKit/Pages/PageBuilding.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "platform/Desktop/AddressFallbackDialog.h"
#include "platform/Desktop/DesktopOpener.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace Corvak;

// The fallback dialogs shown anywhere, with the text each offers to copy.
QStringList offered() {
    QStringList texts;
    for (auto* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Desktop::AddressFallbackDialog*>(window)) {
            texts << dialog->text();
        }
    }
    return texts;
}

void closeOffers() {
    // A dialog over a window is a window of its own too: each is found once,
    // then deleted while it still stands.
    QList<QPointer<Desktop::AddressFallbackDialog>> dialogs;
    for (auto* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Desktop::AddressFallbackDialog*>(window)) {
            dialogs.append(dialog);
        }
    }
    for (const auto& dialog : dialogs) {
        delete dialog.data();
    }
}

TEST(DesktopHandOff, WhenTheDesktopTakesNothingEveryHandOffOffersItsAddressToCopy) {
    Testing::TemporaryFolder folder;
    const QString file = folder.filePath(QStringLiteral("experiment-log.md"));
    {
        QFile log(file);
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("# Log\n");
    }
    struct Case {
        const char* name;
        // Builds the control inside `host` and uses it.
        std::function<void(QWidget& host)> use;
        QString offers;
    };
    const QString page = QStringLiteral("https://example.org/keys");
    const Case cases[] = {
        {"the feature guide's web link",
         [&](QWidget& host) {
             auto* guide = new FeatureGuideView(QString::fromLatin1(FeatureGuideView::defaultGuidePath),
                                                OpenWebLinksInBrowser(), &host);
             guide->show();
             emit guide->page()->anchorClicked(QUrl(page));
         },
         page},
        {"a research note's link",
         [&](QWidget& host) {
             auto* prose = researchProse(QStringLiteral("See [the keys](%1).").arg(page),
                                         PeloxComponents::ColorRole::primaryText, &host);
             emit prose->linkActivated(page);
         },
         page},
        {"a settings page footer's \"Get a key\"",
         [&](QWidget& host) {
             auto* section = new SettingsKit::PageSection(std::nullopt, std::nullopt,
                                                          QStringLiteral("A key. [Get a key](%1)").arg(page), true, &host);
             emit section->footer()->linkActivated(page);
         },
         page},
        {"a themed link",
         [&](QWidget& host) {
             auto* link = new PeloxComponents::Kit::ThemedLink(QStringLiteral("Get a key"), QUrl(page), {}, &host);
             link->show();
             link->click();
         },
         page},
        {"Show in File Manager for a folder",
         [&](QWidget& host) { FileRevealer().revealOrOffer(QUrl::fromLocalFile(folder.path()), &host); },
         QDir::toNativeSeparators(folder.path())},
        {"Show in File Manager for a file no file manager shows",
         [&](QWidget& host) {
             FileRevealer(QStringLiteral("org.corvak.tests.NoFileManager")).revealOrOffer(QUrl::fromLocalFile(file), &host);
         },
         QDir::toNativeSeparators(folder.path())},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        QStringList handed;
        Desktop::OpenerOverride refusing([&](const QUrl& url) {
            handed << url.toString();
            return false;
        });
        auto host = std::make_unique<QWidget>();
        host->resize(600, 400);
        host->show();
        sample.use(*host);
        EXPECT_TRUE(Testing::waitUntil([&] { return offered().contains(sample.offers); }))
            << "offered: " << offered().join(QStringLiteral(", ")).toStdString()
            << "; handed: " << handed.join(QStringLiteral(", ")).toStdString();
        EXPECT_FALSE(handed.isEmpty()) << "the address went to the opener";
        closeOffers();
    }
}

} // namespace
