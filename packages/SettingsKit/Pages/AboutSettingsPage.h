// The about page: the application's icon, name, version line and optional
// tagline; an "About <name>" section with the configured description (inline
// Markdown); a "Links" section whose rows each show only when configured
// (website, privacy policy, terms of service, the store's review link,
// support mail); and the copyright line (the configured one, an empty text
// included, else "© <year> <name>"). Everything but name, version and build
// comes from the shared settings configuration, and the page rebuilds when it
// changes.
//
// What the page shows is computed by aboutPageContent(); the widget only lays
// it out. The legal documents open in a window of their own. Main thread.
#pragma once

#include "SettingsKit/Parts/SupportMail.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace SettingsKit {

class SettingsConfiguration;

enum class AboutLinkKind { website, privacyPolicy, termsOfService, review, support };

struct AboutLink {
    AboutLinkKind kind;
    QString label;
    // The link's or button's text.
    QString text;
    // The address a website or review link opens.
    std::optional<QUrl> url;
    bool operator==(const AboutLink&) const = default;
};

struct AboutIdentity {
    QString displayName;
    QString version;
    QString build;
    int year = 0;
};

struct AboutPageContent {
    QString displayName;
    QString versionLine;
    std::optional<QString> tagline;
    std::optional<QString> descriptionTitle;
    std::optional<QString> description;
    std::vector<AboutLink> links;
    QString copyright;
    std::optional<SupportMail> supportMail;
};

// "https://apps.apple.com/app/id<id>?action=write-review"; none without an id
// or when the text does not parse.
std::optional<QUrl> aboutReviewURL(const std::optional<QString>& appStoreID);
// The URL's host, percent-encoded; the whole address when it has no host.
QString websiteLinkText(const QUrl& url);
QString defaultCopyright(int year, const QString& displayName);
AboutPageContent aboutPageContent(const SettingsConfiguration& configuration, const AboutIdentity& identity);
// The running application now.
AboutIdentity currentAboutIdentity();

class AboutSettingsPage : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    AboutSettingsPage(SettingsConfiguration& configuration, AboutIdentity identity, QWidget* parent = nullptr);
    // The shared configuration and the running application.
    explicit AboutSettingsPage(QWidget* parent = nullptr);

    const AboutPageContent& content() const { return m_content; }
    SupportMailComposer* composer() const { return m_composer; }
    // Opens a link row's target as a click does.
    void activate(AboutLinkKind kind);

    // How addresses leave the app; by default the desktop opens them.
    void setOpener(SupportMail::Opener opener);

private:
    void rebuild();

    SettingsConfiguration& m_configuration;
    AboutIdentity m_identity;
    AboutPageContent m_content;
    SupportMailComposer* m_composer;
    SupportMail::Opener m_opener;
    QWidget* m_body = nullptr;
};

} // namespace SettingsKit
