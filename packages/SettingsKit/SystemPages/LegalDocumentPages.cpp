#include "SettingsKit/SystemPages/LegalDocumentPages.h"

#include "SettingsKit/Parts/SettingsDocumentPage.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"

namespace SettingsKit {

LegalDocument privacyPolicyDocument(const SettingsConfiguration& config) {
    return {config.privacyPolicyURL(), config.privacyPolicyHTML(), QObject::tr("No privacy policy configured"),
            QObject::tr("Set privacyPolicyURL or privacyPolicyHTML with configurePrivacyAndLegal to show the app's "
                        "privacy policy here.")};
}

LegalDocument termsOfServiceDocument(const SettingsConfiguration& config) {
    return {config.resolvedTermsOfServiceURL(), config.termsOfServiceHTML(), QObject::tr("No terms of service configured"),
            QObject::tr("Set termsOfServiceURL or termsOfServiceHTML with configurePrivacyAndLegal, or leave "
                        "usesAppleStandardEULA on to show Apple's Standard License Agreement.")};
}

QWidget* makeLegalDocumentPage(const LegalDocument& document, const QString& objectName, QWidget* parent) {
    auto* page = new SettingsDocumentPage(document.url, document.html, document.emptyTitle, document.emptyMessage, parent);
    page->setObjectName(objectName);
    return page;
}

QWidget* makePrivacyPolicyPage(const SettingsConfiguration& config, QWidget* parent) {
    return makeLegalDocumentPage(privacyPolicyDocument(config), QStringLiteral("privacyPolicyPage"), parent);
}

QWidget* makeTermsOfServicePage(const SettingsConfiguration& config, QWidget* parent) {
    return makeLegalDocumentPage(termsOfServiceDocument(config), QStringLiteral("termsOfServicePage"), parent);
}

} // namespace SettingsKit
