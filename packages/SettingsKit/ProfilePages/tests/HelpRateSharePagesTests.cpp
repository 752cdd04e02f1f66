// The help, rate and share pages: the store name and address rules, the share
// message, and the pages following the configuration (support address, store
// id, share address).
#include "SettingsKit/ProfilePages/HelpRateSharePages.h"

#include "SettingsKit/Parts/SupportMail.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "platform/AppInfo/PropertyList.h"
#include "platform/Desktop/AddressFallbackDialog.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace SettingsKit;

// Each candidate must be a string to count: the number 3 as display name is passed over in favour
// of the bundle name, and an empty list ends at "App".
TEST(StorePagesText, AppNameFallsBackFromDisplayNameToBundleNameToApp) {
    const auto list = [](QJsonObject object) { return AppInfo::PropertyList(std::move(object), {}); };
    EXPECT_EQ(storeAppName(list({{"CFBundleDisplayName", "Corvak Pro"}, {"CFBundleName", "Corvak"}})), "Corvak Pro");
    EXPECT_EQ(storeAppName(list({{"CFBundleDisplayName", 3}, {"CFBundleName", "Corvak"}})), "Corvak");
    EXPECT_EQ(storeAppName(list({})), "App");
}

TEST(StorePagesText, StoreAddressAppendsTheIdToTheAppPath) {
    const auto url = appStoreURL(QStringLiteral("123"));
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme(), "https");
    EXPECT_EQ(url->path(), "/app/id123");
    // Both a missing id and one with a space in it give no address at all, rather than a broken
    // one.
    EXPECT_FALSE(appStoreURL(std::nullopt));
    EXPECT_FALSE(appStoreURL(QStringLiteral("12 3")));
    // The default message is built from the app name; a configured message replaces it whole,
    // without the name being added.
    EXPECT_EQ(shareMessageText(std::nullopt, QStringLiteral("Corvak")), "Check out Corvak!");
    EXPECT_EQ(shareMessageText(QStringLiteral("Try it"), QStringLiteral("Corvak")), "Try it");
}

// Looks through all matches, since a page can hold several widgets of one name with some of them
// hidden. The pages are not shown on screen, so isVisible would be false throughout; isVisibleTo
// tells whether the widget would appear if the page did.
template <typename T>
bool has(QWidget& page, const char* name) {
    for (auto* found : page.findChildren<T*>(QString::fromLatin1(name))) {
        if (found->isVisibleTo(&page)) {
            return true;
        }
    }
    return false;
}

// One page object is checked before and after the address is set, which proves that it follows the
// configuration without being built again.
TEST(StorePages, HelpShowsTheSupportRowsOnlyWithAnAddress) {
    SettingsConfiguration configuration;
    HelpSupportPage page(configuration);
    EXPECT_FALSE(has<QLabel>(page, "supportEmail"));
    EXPECT_FALSE(has<QPushButton>(page, "contactSupport"));
    EXPECT_TRUE(has<QLabel>(page, "appVersion"));
    EXPECT_FALSE(page.composer().mail());

    // The first argument is the support address. The tests below use the third for the share
    // address and the fourth for the store id.
    configuration.setSupportInfo(QStringLiteral("help@example.com"), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(has<QLabel>(page, "supportEmail"));
    EXPECT_TRUE(has<QPushButton>(page, "contactSupport"));
    // Asserted rather than expected, because the next lines dereference the mail.
    ASSERT_TRUE(page.composer().mail());
    EXPECT_EQ(page.composer().mail()->recipient, "help@example.com");
    EXPECT_TRUE(page.composer().mail()->subject.endsWith(QStringLiteral(" Support Request")));
}

// Runs the same click twice, with an opener that reports success and one that reports failure.
// Both runs must try the mailto address once; only the failed one may bring up the dialog.
TEST(StorePages, TheSupportAddressStartsTheMailOrShowsTheAddressToCopy) {
    for (const bool mailProgram : {true, false}) {
        SCOPED_TRACE(mailProgram ? "a mail program takes the mail" : "no mail program");
        std::vector<QUrl> opened;
        // Records the address instead of starting a real mail program. The vector is declared
        // first so that it outlives the callback that refers to it.
        Desktop::OpenerOverride opener([&](const QUrl& url) {
            opened.push_back(url);
            return mailProgram;
        });
        SettingsConfiguration configuration;
        configuration.setSupportInfo(QStringLiteral("help@example.com"), std::nullopt, std::nullopt, std::nullopt);
        // Parent of the page, and the place where the dialog is looked for afterwards.
        QWidget host;
        auto* page = new HelpSupportPage(configuration, &host);
        auto* address = page->findChild<QLabel*>(QStringLiteral("supportEmail"));
        ASSERT_NE(address, nullptr);
        // Emitting the signal takes the place of a click on the link inside the label.
        Q_EMIT address->linkActivated(QStringLiteral("mailto:help@example.com"));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].scheme(), "mailto");
        EXPECT_EQ(opened[0].path(), "help@example.com");
        auto* dialog = host.findChild<Desktop::AddressFallbackDialog*>(QStringLiteral("addressFallbackDialog"));
        // The dialog must exist exactly when the opener returned false.
        ASSERT_EQ(dialog != nullptr, !mailProgram);
        if (dialog) {
            EXPECT_EQ(dialog->text(), "help@example.com");
            EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("addressFallbackText"))->text(),
                      supportAddressFallbackText());
            // Deleting a child also removes it from its parent, so host does not delete it a
            // second time.
            delete dialog;
        }
    }
}

TEST(StorePages, RateOpensTheStorePageOfTheConfiguredId) {
    SettingsConfiguration configuration;
    RateAppPage page(configuration, QStringLiteral("Corvak"));
    std::vector<QUrl> opened;
    // Set before the id is configured, so the button that appears afterwards is already bound to
    // the recording opener.
    page.setOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_FALSE(has<QWidget>(page, "viewOnAppStore"));
    configuration.setSupportInfo(std::nullopt, std::nullopt, std::nullopt, QStringLiteral("42"));
    EXPECT_TRUE(has<QWidget>(page, "viewOnAppStore"));
    // The change of configuration may leave an older button of this name among the children;
    // findChildren lists them in the order they were added, so the last is the newest.
    auto* rate = page.findChildren<QPushButton*>(QStringLiteral("rateApp")).last();
    EXPECT_EQ(rate->text(), "Rate Corvak");
    rate->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path(), "/app/id42");
}

// Without a share address there is no text to share, and a notice takes its place.
TEST(StorePages, ShareCopiesTheMessageAndAddressOrSaysItIsNotConfigured) {
    SettingsConfiguration configuration;
    ShareAppPage page(configuration, QStringLiteral("Corvak"));
    EXPECT_TRUE(has<QWidget>(page, "sharingNotConfigured"));
    EXPECT_FALSE(page.sharedText());
    configuration.setSupportInfo(std::nullopt, std::nullopt, QUrl(QStringLiteral("https://example.com/corvak")),
                                 std::nullopt);
    EXPECT_FALSE(has<QWidget>(page, "sharingNotConfigured"));
    // Message and address are joined by one space. The click below must put this same text on the
    // clipboard.
    EXPECT_EQ(page.sharedText(), std::optional<QString>(QStringLiteral("Check out Corvak! https://example.com/corvak")));
    page.findChildren<QPushButton*>(QStringLiteral("shareApp")).last()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "Check out Corvak! https://example.com/corvak");
}

} // namespace
