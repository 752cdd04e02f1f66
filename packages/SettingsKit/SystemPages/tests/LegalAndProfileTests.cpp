// The legal document pages hand the configured document (or their empty
// state) to the document page, with the terms' resolved address; the profile
// editor starts empty and reads and writes the document's profile fields in
// place, so two pages see the same values.
#include "SettingsKit/SystemPages/LegalDocumentPages.h"
#include "SettingsKit/SystemPages/ProfileEditorPage.h"

#include "SettingsKit/Parts/ProfileState.h"
#include "SettingsKit/Parts/SettingsDocumentPage.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "SystemPagesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace SystemPagesTests;

class LegalDocumentTest : public ::testing::Test {
protected:
    SettingsConfiguration& config = SettingsConfiguration::shared();
    void TearDown() override {
        config.setLegalDocuments(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        config.setUsesAppleStandardEULA(true);
    }
};

TEST_F(LegalDocumentTest, EachPageGetsItsDocumentOrItsEmptyState) {
    const QUrl terms(QStringLiteral("https://example.com/terms"));
    const QUrl policy(QStringLiteral("https://example.com/privacy"));
    const QString html = QStringLiteral("<p>Terms</p>");
    struct Case {
        std::optional<QUrl> termsURL;
        std::optional<QString> termsHTML;
        bool standard;
        bool expectURL;
        std::optional<QUrl> url; // when expectURL and a fixed address is known
        bool expectHTML;
    };
    const std::vector<Case> cases{
        {std::nullopt, html, true, false, std::nullopt, true},
        {terms, html, true, true, terms, true},
        {std::nullopt, std::nullopt, true, true, std::nullopt, false},
        {std::nullopt, std::nullopt, false, false, std::nullopt, false},
    };
    for (const auto& c : cases) {
        config.setLegalDocuments(std::nullopt, std::nullopt, c.termsURL, c.termsHTML);
        config.setUsesAppleStandardEULA(c.standard);
        const auto document = termsOfServiceDocument(config);
        EXPECT_EQ(document.url.has_value(), c.expectURL);
        if (c.url) {
            EXPECT_EQ(document.url, c.url);
        }
        EXPECT_EQ(document.html.has_value(), c.expectHTML);
        EXPECT_EQ(document.emptyTitle, QStringLiteral("No terms of service configured"));
    }
    EXPECT_EQ(termsOfServiceDocument(config).emptyMessage,
              QStringLiteral("Set termsOfServiceURL or termsOfServiceHTML with configurePrivacyAndLegal, or leave "
                             "usesAppleStandardEULA on to show Apple's Standard License Agreement."));

    auto* page = makeTermsOfServicePage(config, nullptr);
    EXPECT_EQ(static_cast<SettingsDocumentPage*>(page)->content(), DocumentPageContent::empty);
    EXPECT_EQ(page->objectName(), QStringLiteral("termsOfServicePage"));
    delete page;

    const auto empty = privacyPolicyDocument(config);
    EXPECT_FALSE(empty.url || empty.html);
    EXPECT_EQ(empty.emptyTitle, QStringLiteral("No privacy policy configured"));
    EXPECT_EQ(empty.emptyMessage, QStringLiteral("Set privacyPolicyURL or privacyPolicyHTML with configurePrivacyAndLegal "
                                                 "to show the app's privacy policy here."));
    config.setLegalDocuments(policy, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(privacyPolicyDocument(config).url, policy);
}

TEST(ProfileEditorPageTest, StartsEmptyAndSharesTheDocumentsProfileFields) {
    TestStore test;
    ProfileEditorPage first(test.store);
    EXPECT_TRUE(first.editFirstName.isEmpty() && first.editEmail.isEmpty() && first.newPassword.isEmpty());
    EXPECT_FALSE(first.showChangeEmailSheet || first.showChangePasswordSheet || first.showResetPasswordSheet);
    EXPECT_FALSE(first.successMessage || first.saveTask || first.isChoosingPhoto);
    EXPECT_EQ(ProfileEditorPage::avatarSize, 72);
    EXPECT_EQ(first.profileDataProvider(), nullptr);
    EXPECT_FALSE(first.profileConfiguration());
    EXPECT_FALSE(first.profileState().hasProvider());
    EXPECT_EQ(first.bio.value(), "");
    EXPECT_FALSE(first.websiteURL.value());

    ProfileEditorPage second(test.store);
    ASSERT_TRUE(first.bio.set("Options, mostly"));
    ASSERT_TRUE(first.websiteURL.set(std::string("https://example.com")));
    EXPECT_EQ(second.bio.value(), "Options, mostly");
    EXPECT_EQ(second.websiteURL.value(), std::optional<std::string>("https://example.com"));
    EXPECT_EQ(test.store.preferences().profile.bio, "Options, mostly");
}

} // namespace
