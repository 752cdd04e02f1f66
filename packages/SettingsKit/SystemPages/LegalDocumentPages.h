// The privacy policy and terms of service pages: each hands the document the
// configuration names (an address or HTML) with a fixed empty state to the
// document page. The terms take the configuration's resolved address (its
// own, else none when HTML is given, else the standard licence agreement when
// the configuration uses it). Main thread.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace SettingsKit {

class SettingsConfiguration;

struct LegalDocument {
    std::optional<QUrl> url;
    std::optional<QString> html;
    QString emptyTitle;
    QString emptyMessage;
};
LegalDocument privacyPolicyDocument(const SettingsConfiguration& config);
LegalDocument termsOfServiceDocument(const SettingsConfiguration& config);

// The document page for `document`, filling its parent.
QWidget* makeLegalDocumentPage(const LegalDocument& document, const QString& objectName, QWidget* parent);
QWidget* makePrivacyPolicyPage(const SettingsConfiguration& config, QWidget* parent);
QWidget* makeTermsOfServicePage(const SettingsConfiguration& config, QWidget* parent);

} // namespace SettingsKit
