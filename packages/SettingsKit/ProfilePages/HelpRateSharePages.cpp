#include "SettingsKit/ProfilePages/HelpRateSharePages.h"

#include "SettingsKit/Parts/AppIdentity.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/Parts/SupportMail.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SettingsKit/SystemPages/PageParts.h"

#include "platform/AppInfo/PropertyList.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QClipboard>
#include <QLabel>
#include <QGuiApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// The page's body, made again on every configuration change.
QWidget* freshBody(QWidget* page, QWidget*& body) {
    if (!page->layout()) {
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    if (body) {
        body->hide();
        body->deleteLater();
    }
    body = new QWidget(page);
    page->layout()->addWidget(body);
    body->show();
    return body;
}

SettingsText* calloutText(const QString& text, QWidget* parent) {
    auto* label = new SettingsText(text, FontRole::callout, ColorRole::secondaryText, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

QString storeAppName(const AppInfo::PropertyList& list) {
    if (auto name = list.string(QStringLiteral("CFBundleDisplayName"))) {
        return *name;
    }
    if (auto name = list.string(QStringLiteral("CFBundleName"))) {
        return *name;
    }
    return QStringLiteral("App");
}

QString storeAppName() {
    return storeAppName(AppInfo::PropertyList::main());
}

std::optional<QUrl> appStoreURL(const std::optional<QString>& appStoreID) {
    if (!appStoreID) {
        return std::nullopt;
    }
    const QUrl url(QStringLiteral("https://apps.apple.com/app/id") + *appStoreID, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

QString shareMessageText(const std::optional<QString>& configured, const QString& appName) {
    return configured ? *configured : QStringLiteral("Check out ") + appName + QStringLiteral("!");
}

// Help & Support.

HelpSupportPage::HelpSupportPage(QWidget* parent) : HelpSupportPage(SettingsConfiguration::shared(), parent) {}

HelpSupportPage::HelpSupportPage(SettingsConfiguration& configuration, QWidget* parent)
    : QWidget(parent), m_configuration(configuration), m_composer(new SupportMailComposer(this)) {
    setObjectName(QStringLiteral("helpSupportPage"));
    connect(&m_configuration, &SettingsConfiguration::changed, this, &HelpSupportPage::rebuild);
    rebuild();
}

void HelpSupportPage::contactSupport() {
    m_composer->setPresented(true);
}

void HelpSupportPage::rebuild() {
    auto* body = freshBody(this, m_body);
    auto* form = makeLaidOutPageForm(body);
    const auto email = m_configuration.supportEmail();
    const auto context = SupportMailContext::current();
    m_composer->setMail(email ? std::optional<SupportMail>(SupportMail{*email, appDisplayName() +
                                                                                   QStringLiteral(" Support Request")})
                              : std::nullopt);

    auto* contact = new SettingsSection(tr("Contact Information"), form);
    if (email) {
        // Shown as a link, and it acts as one: it starts the same mail as
        // Contact Support, or shows the address to copy where no mail
        // program is set up.
        auto* address = new SettingsText(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(email->toHtmlEscaped()),
                                         FontRole::body, ColorRole::brandPrimary, contact);
        address->setObjectName(QStringLiteral("supportEmail"));
        address->setTextFormat(Qt::RichText);
        address->setTextInteractionFlags(Qt::TextBrowserInteraction);
        address->setOpenExternalLinks(false);
        address->setToolTip(tr("Write to %1").arg(*email));
        connect(address, &QLabel::linkActivated, this, &HelpSupportPage::contactSupport);
        contact->addRow(labelledRow(tr("Support Email"), address, contact));
    }
    const auto value = [contact](const QString& text, const QString& name) {
        auto* label = new SettingsText(text, FontRole::body, ColorRole::secondaryText, contact);
        label->setObjectName(name);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    contact->addRow(labelledRow(tr("App Version"),
                                value(context.version + QStringLiteral(" (") + context.build + QStringLiteral(")"),
                                      QStringLiteral("appVersion")),
                                contact));
    contact->addRow(labelledRow(tr("Device"), value(context.device, QStringLiteral("device")), contact));
    contact->addRow(labelledRow(tr("OS Version"), value(context.operatingSystem, QStringLiteral("osVersion")), contact));
    form->addRow(contact);
    form->addRow(noteText(tr("These details are included in your message so we can help faster."),
                          ColorRole::secondaryText, form));

    if (email) {
        auto* help = new SettingsSection(tr("Get Help"), form);
        help->setObjectName(QStringLiteral("getHelp"));
        auto* button = new QPushButton(tr("Contact Support"), help);
        button->setObjectName(QStringLiteral("contactSupport"));
        connect(button, &QPushButton::clicked, this, &HelpSupportPage::contactSupport);
        help->addRow(paddedRow(button, help));
        form->addRow(help);
        form->addRow(noteText(tr("Having trouble? Write to us and we'll get back to you as soon as we can."),
                              ColorRole::secondaryText, form));
    }
}

// Rate This App.

RateAppPage::RateAppPage(QWidget* parent) : RateAppPage(SettingsConfiguration::shared(), storeAppName(), parent) {}

RateAppPage::RateAppPage(SettingsConfiguration& configuration, const QString& appName, QWidget* parent)
    : QWidget(parent), m_configuration(configuration), m_appName(appName),
      m_open([this](const QUrl& url) { return Desktop::openOrOffer(url, this); }) {
    setObjectName(QStringLiteral("rateAppPage"));
    connect(&m_configuration, &SettingsConfiguration::changed, this, &RateAppPage::rebuild);
    rebuild();
}

void RateAppPage::rate() {
    if (const auto url = appStoreURL(m_configuration.appStoreID()); url && m_open) {
        m_open(*url);
    }
}

void RateAppPage::rebuild() {
    auto* body = freshBody(this, m_body);
    auto* form = makeLaidOutPageForm(body);
    auto* section = new SettingsSection(tr("Rate This App"), form);
    section->addRow(paddedRow(calloutText(tr("If you enjoy using %1, please take a moment to rate it. Your feedback "
                                             "helps us improve and reach more people.")
                                              .arg(m_appName),
                                          section),
                              section));
    const auto url = appStoreURL(m_configuration.appStoreID());
    auto* rateButton = new QPushButton(tr("Rate %1").arg(m_appName), section);
    rateButton->setObjectName(QStringLiteral("rateApp"));
    rateButton->setEnabled(url.has_value());
    connect(rateButton, &QPushButton::clicked, this, &RateAppPage::rate);
    section->addRow(paddedRow(rateButton, section));
    if (url) {
        auto* link = new SettingsActionRow(tr("View on App Store"), std::nullopt, QStringLiteral("arrow.up.right.square"),
                                           QColor(), [this, url] { m_open(*url); }, section);
        link->setObjectName(QStringLiteral("viewOnAppStore"));
        section->addRow(link);
    }
    form->addRow(section);
}

// Share App.

ShareAppPage::ShareAppPage(QWidget* parent) : ShareAppPage(SettingsConfiguration::shared(), storeAppName(), parent) {}

ShareAppPage::ShareAppPage(SettingsConfiguration& configuration, const QString& appName, QWidget* parent)
    : QWidget(parent), m_configuration(configuration), m_appName(appName) {
    setObjectName(QStringLiteral("shareAppPage"));
    connect(&m_configuration, &SettingsConfiguration::changed, this, &ShareAppPage::rebuild);
    rebuild();
}

std::optional<QString> ShareAppPage::sharedText() const {
    const auto url = m_configuration.resolvedShareURL();
    if (!url) {
        return std::nullopt;
    }
    return shareMessageText(m_configuration.shareMessage(), m_appName) + QLatin1Char(' ') +
           url->toString(QUrl::FullyEncoded);
}

void ShareAppPage::share() {
    if (const auto text = sharedText()) {
        QGuiApplication::clipboard()->setText(*text);
        if (m_copied) {
            m_copied->setText(tr("Copied the link to the clipboard."));
            m_copied->show();
        }
    }
}

void ShareAppPage::rebuild() {
    auto* body = freshBody(this, m_body);
    auto* form = makeLaidOutPageForm(body);
    auto* section = new SettingsSection(tr("Share with Friends"), form);
    m_copied = nullptr;
    if (!m_configuration.resolvedShareURL()) {
        auto* empty = new QWidget(section);
        empty->setObjectName(QStringLiteral("sharingNotConfigured"));
        auto* layout = new QVBoxLayout(empty);
        layout->setContentsMargins(16, 16, 16, 16);
        auto* title = new SettingsText(tr("Sharing Not Configured"), FontRole::headline, ColorRole::secondaryText, empty);
        title->setAlignment(Qt::AlignCenter);
        auto* text = new SettingsText(tr("The share URL has not been configured for this app."), FontRole::caption,
                                      ColorRole::secondaryText, empty);
        text->setAlignment(Qt::AlignCenter);
        layout->addWidget(title);
        layout->addWidget(text);
        section->addRow(empty);
    } else {
        section->addRow(paddedRow(
            calloutText(tr("Enjoying %1? Share it with your friends and help us grow!").arg(m_appName), section),
            section));
        auto* button = new QPushButton(tr("Share %1").arg(m_appName), section);
        button->setObjectName(QStringLiteral("shareApp"));
        button->setToolTip(tr("Copies the link and its message to the clipboard"));
        connect(button, &QPushButton::clicked, this, &ShareAppPage::share);
        section->addRow(paddedRow(button, section));
        auto* copied = noteText(QString(), ColorRole::success, section);
        copied->setObjectName(QStringLiteral("shareCopied"));
        copied->hide();
        m_copied = copied;
        section->addRow(paddedRow(copied, section));
    }
    form->addRow(section);
}

} // namespace SettingsKit

#include "moc_HelpRateSharePages.cpp"
