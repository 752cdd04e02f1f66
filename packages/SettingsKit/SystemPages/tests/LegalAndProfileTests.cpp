// The legal document pages hand the configured document (or their empty
// state) to the document page, with the terms' resolved address.
#include "SettingsKit/SystemPages/LegalDocumentPages.h"

#include "SettingsKit/Parts/InAppWebView.h"
#include "SettingsKit/Parts/SettingsDocumentPage.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "SystemPagesTestSupport.h"
#include "platform/WebHost/WebView.h"
#include "testing/ClosedLoopbackPort.h"
#include "testing/WaitUntil.h"
#include "testing/WebEngineSandbox.h"

#include <QVariant>
#include <QWebEngineLoadingInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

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

// The text the page in `page`'s document view shows, once it shows `wanted`.
bool showsText(QWidget& page, const QString& wanted, QString& shown) {
    auto* document = page.findChild<InAppWebView*>();
    if (!document) {
        return false;
    }
    return Testing::waitUntil(
        [&] {
            std::optional<QString> text;
            document->webView()->hostedPage().runJavaScript(
                QStringLiteral("document.body ? document.body.innerText : ''"),
                [&](const QVariant& value) { text = value.toString(); });
            if (!Testing::waitUntil([&] { return text.has_value(); }, std::chrono::seconds(10))) {
                return false;
            }
            shown = *text;
            return shown.contains(wanted);
        },
        std::chrono::seconds(60));
}

// With the policy's address unreachable, its page says why and where; the
// terms, which ship their text beside the address, show that text instead.
TEST_F(LegalDocumentTest, AnUnreachableDocumentSaysWhyOrShowsTheShippedText) {
    Testing::runWebEngineWithoutSandbox();
    const auto port = Testing::closedLoopbackPort();
    ASSERT_TRUE(port);
    const QUrl policy(QStringLiteral("http://127.0.0.1:%1/privacy").arg(*port));
    const QUrl terms(QStringLiteral("http://127.0.0.1:%1/terms").arg(*port));
    config.setLegalDocuments(policy, std::nullopt, terms, QStringLiteral("<p>The terms this copy ships with.</p>"));

    std::unique_ptr<QWidget> policyPage(makePrivacyPolicyPage(config, nullptr));
    policyPage->resize(600, 400);
    policyPage->show();
    QString shown;
    EXPECT_TRUE(showsText(*policyPage,
                          QStringLiteral("Couldn't load %1: %2")
                              .arg(policy.toDisplayString(),
                                   loadFailureReason(QWebEngineLoadingInfo::ConnectionErrorDomain, -102, QString())),
                          shown))
        << shown.toStdString();

    std::unique_ptr<QWidget> termsPage(makeTermsOfServicePage(config, nullptr));
    termsPage->resize(600, 400);
    termsPage->show();
    EXPECT_TRUE(showsText(*termsPage, QStringLiteral("The terms this copy ships with."), shown)) << shown.toStdString();
}

} // namespace
