// The legal document pages hand the configured document (or their empty
// state) to the document page, with the terms' resolved address.
#include "SettingsKit/SystemPages/LegalDocumentPages.h"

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

} // namespace
