// The about page's content from the configuration (which parts show, the
// review address, the link text of a website, the copyright line), and its
// "Contact Support" button opening the support mail once.
#include "SettingsKit/Pages/AboutSettingsPage.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "platform/Desktop/AddressFallbackDialog.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QPushButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;

const AboutIdentity notes{QStringLiteral("Notes"), QStringLiteral("1.0"), QStringLiteral("1"), 2026};

std::vector<AboutLinkKind> kinds(const AboutPageContent& content) {
    std::vector<AboutLinkKind> result;
    for (const auto& link : content.links) {
        result.push_back(link.kind);
    }
    return result;
}

TEST(AboutPage, AnEmptyConfigurationShowsOnlyTheHeaderAndTheCopyright) {
    SettingsConfiguration configuration;
    configuration.setUsesAppleStandardEULA(false);
    const auto content = aboutPageContent(configuration, notes);
    EXPECT_EQ(content.displayName, QStringLiteral("Notes"));
    EXPECT_EQ(content.versionLine, QStringLiteral("Version 1.0 (1)"));
    EXPECT_FALSE(content.tagline.has_value());
    EXPECT_FALSE(content.description.has_value());
    EXPECT_TRUE(content.links.empty());
    EXPECT_EQ(content.copyright, QStringLiteral("\u00A9 2026 Notes"));
    EXPECT_FALSE(content.supportMail.has_value());

    configuration.setUsesAppleStandardEULA(true);
    EXPECT_EQ(kinds(aboutPageContent(configuration, notes)), std::vector{AboutLinkKind::termsOfService})
        << "the standard licence agreement counts as terms";
}

TEST(AboutPage, EachConfiguredPartShowsInItsPlace) {
    SettingsConfiguration configuration;
    configuration.setAboutInfo(QStringLiteral("Write it down"), QStringLiteral("A **notes** app."),
                               QUrl(QStringLiteral("https://notes.example.com/about")), QString());
    configuration.setPrivacyPolicyHTML(QStringLiteral("<p>Policy</p>"));
    configuration.setSupportInfo(QStringLiteral("help@example.com"), std::nullopt, std::nullopt, QStringLiteral("123"));
    const auto content = aboutPageContent(configuration, notes);
    EXPECT_EQ(content.tagline, QStringLiteral("Write it down"));
    EXPECT_EQ(content.descriptionTitle, QStringLiteral("About Notes"));
    EXPECT_EQ(kinds(content), (std::vector{AboutLinkKind::website, AboutLinkKind::privacyPolicy,
                                           AboutLinkKind::termsOfService, AboutLinkKind::review, AboutLinkKind::support}));
    EXPECT_EQ(content.links[0].text, QStringLiteral("notes.example.com"));
    EXPECT_EQ(content.links[3].label, QStringLiteral("Rate Notes"));
    EXPECT_EQ(content.links[3].text, QStringLiteral("Write a Review"));
    EXPECT_EQ(content.links[4].text, QStringLiteral("Contact Support"));
    EXPECT_EQ(content.copyright, QString()) << "an empty copyright is shown empty";
    ASSERT_TRUE(content.supportMail.has_value());
    EXPECT_EQ(content.supportMail->recipient, QStringLiteral("help@example.com"));
    EXPECT_EQ(content.supportMail->subject, QStringLiteral("Notes Support Request"));

    configuration.setAboutInfo(QString(), QString(), std::nullopt, std::nullopt);
    const auto cleared = aboutPageContent(configuration, notes);
    EXPECT_FALSE(cleared.tagline.has_value()) << "an empty tagline is a missing one";
    EXPECT_FALSE(cleared.description.has_value());
}

TEST(AboutPage, TheReviewAddressAndTheWebsiteText) {
    const auto review = aboutReviewURL(QStringLiteral("123"));
    ASSERT_TRUE(review.has_value());
    EXPECT_EQ(review->scheme(), QStringLiteral("https"));
    EXPECT_EQ(review->path(), QStringLiteral("/app/id123"));
    EXPECT_EQ(QUrlQuery(*review).queryItemValue(QStringLiteral("action")), QStringLiteral("write-review"));
    ASSERT_TRUE(aboutReviewURL(QString()).has_value()) << "an empty id still parses";
    EXPECT_EQ(aboutReviewURL(QString())->path(), QStringLiteral("/app/id"));
    EXPECT_FALSE(aboutReviewURL(std::nullopt).has_value());
    EXPECT_FALSE(aboutReviewURL(QStringLiteral("1 2")).has_value());

    EXPECT_EQ(websiteLinkText(QUrl(QStringLiteral("https://b\u00fccher.example/x"))), QStringLiteral("xn--bcher-kva.example"));
    EXPECT_EQ(websiteLinkText(QUrl(QStringLiteral("mailto:team@example.com"))), QStringLiteral("mailto:team@example.com"));
    EXPECT_EQ(defaultCopyright(2026, QStringLiteral("Notes")), QStringLiteral("\u00A9 2026 Notes"));
}

TEST(AboutPage, ContactSupportOpensTheMailOnce) {
    SettingsConfiguration configuration;
    configuration.setSupportEmail(QStringLiteral("help@example.com"));
    AboutSettingsPage page(configuration, notes);
    std::vector<QUrl> opened;
    page.setOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    auto buttons = page.findChildren<QPushButton*>(QStringLiteral("aboutLink-%1").arg(static_cast<int>(AboutLinkKind::support)));
    ASSERT_EQ(buttons.size(), 1);
    buttons[0]->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(opened[0].path(), QStringLiteral("help@example.com"));
    EXPECT_FALSE(page.composer()->isPresented());

    configuration.setAboutInfo(QStringLiteral("Tagline"), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(page.content().tagline, QStringLiteral("Tagline")) << "the page follows the configuration";
}

TEST(AboutPage, AWebsiteNoBrowserTakesIsOfferedToCopy) {
    SettingsConfiguration configuration;
    configuration.setAboutInfo(std::nullopt, std::nullopt, QUrl(QStringLiteral("https://notes.example.com/about")),
                               std::nullopt);
    for (const bool browser : {true, false}) {
        SCOPED_TRACE(browser ? "a browser takes the page" : "no browser");
        std::vector<QUrl> handed;
        Desktop::OpenerOverride opener([&](const QUrl& url) {
            handed.push_back(url);
            return browser;
        });
        AboutSettingsPage page(configuration, notes);
        auto buttons =
            page.findChildren<QPushButton*>(QStringLiteral("aboutLink-%1").arg(static_cast<int>(AboutLinkKind::website)));
        ASSERT_EQ(buttons.size(), 1);
        buttons[0]->click();
        EXPECT_EQ(handed, std::vector{QUrl(QStringLiteral("https://notes.example.com/about"))});
        const auto dialogs = page.findChildren<Desktop::AddressFallbackDialog*>();
        ASSERT_EQ(dialogs.size(), browser ? 0 : 1);
        if (!browser) {
            EXPECT_EQ(dialogs[0]->text(), QStringLiteral("https://notes.example.com/about"));
        }
        qDeleteAll(dialogs);
    }
}

} // namespace
