#include "SettingsKit/Pages/AboutSettingsPage.h"

#include "SettingsKit/Pages/PageBuilding.h"

#include "SettingsKit/Parts/AppIdentity.h"
#include "SettingsKit/Parts/SettingsDocumentPage.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "platform/Desktop/DesktopOpener.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QUrl>
#include <QDate>
#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace SettingsKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

std::optional<QUrl> aboutReviewURL(const std::optional<QString>& appStoreID) {
    if (!appStoreID) {
        return std::nullopt;
    }
    const QUrl url(QStringLiteral("https://apps.apple.com/app/id") + *appStoreID + QStringLiteral("?action=write-review"),
                   QUrl::StrictMode);
    if (!url.isValid()) {
        return std::nullopt;
    }
    return url;
}

QString websiteLinkText(const QUrl& url) {
    const QString host = url.host(QUrl::FullyEncoded);
    return host.isEmpty() ? url.toString(QUrl::FullyEncoded) : host;
}

QString defaultCopyright(int year, const QString& displayName) {
    return QStringLiteral("\u00A9 %1 %2").arg(QLocale().toString(year).remove(QLocale().groupSeparator()), displayName);
}

AboutIdentity currentAboutIdentity() {
    return {appDisplayName(), appVersionString(), appBuildString(), QDate::currentDate().year()};
}

AboutPageContent aboutPageContent(const SettingsConfiguration& configuration, const AboutIdentity& identity) {
    AboutPageContent content;
    content.displayName = identity.displayName;
    content.versionLine = QObject::tr("Version %1 (%2)").arg(identity.version, identity.build);
    if (const auto& tagline = configuration.aboutTagline(); tagline && !tagline->isEmpty()) {
        content.tagline = *tagline;
    }
    if (const auto& description = configuration.aboutDescription(); description && !description->isEmpty()) {
        content.descriptionTitle = QObject::tr("About %1").arg(identity.displayName);
        content.description = *description;
    }
    if (const auto& website = configuration.aboutWebsiteURL()) {
        content.links.push_back({AboutLinkKind::website, QObject::tr("Website"), websiteLinkText(*website), *website});
    }
    if (configuration.hasPrivacyPolicy()) {
        content.links.push_back({AboutLinkKind::privacyPolicy, QObject::tr("Privacy Policy"), QString(), std::nullopt});
    }
    if (configuration.hasTermsOfService()) {
        content.links.push_back({AboutLinkKind::termsOfService, QObject::tr("Terms of Service"), QString(), std::nullopt});
    }
    if (const auto review = aboutReviewURL(configuration.appStoreID())) {
        content.links.push_back({AboutLinkKind::review, QObject::tr("Rate %1").arg(identity.displayName),
                                 QObject::tr("Write a Review"), *review});
    }
    if (const auto& email = configuration.supportEmail()) {
        content.links.push_back({AboutLinkKind::support, QObject::tr("Support"), QObject::tr("Contact Support"), std::nullopt});
        content.supportMail = SupportMail{*email, identity.displayName + QStringLiteral(" Support Request")};
    }
    content.copyright = configuration.aboutCopyright().value_or(defaultCopyright(identity.year, identity.displayName));
    return content;
}

namespace {

// The application's own icon in a square of `size` points; without one, the
// name's first letter on a tile of the brand colour.
class AppIconView final : public PeloxComponents::Themed<QWidget> {
public:
    AppIconView(int size, QString name, QWidget* parent) : Themed<QWidget>(parent), m_name(std::move(name)) {
        setObjectName(QStringLiteral("aboutAppIcon"));
        setFixedSize(size, size);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QIcon icon = QGuiApplication::windowIcon();
        if (!icon.isNull()) {
            icon.paint(&painter, rect(), Qt::AlignCenter);
            return;
        }
        const double radius = width() * 0.225;
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme().color(ColorRole::brandPrimary));
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
        QFont font = theme().font(FontRole::largeTitle);
        font.setPixelSize(width() / 2);
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        painter.setPen(theme().color(ColorRole::onBrandPrimary));
        painter.drawText(rect(), Qt::AlignCenter, m_name.left(1).toUpper());
    }

private:
    QString m_name;
};

void showDocument(QWidget* parent, const QString& title, std::optional<QUrl> url, std::optional<QString> html) {
    auto* dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->resize(720, 640);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SettingsDocumentPage(std::move(url), std::move(html), title, QString(), dialog));
    dialog->show();
}

} // namespace

AboutSettingsPage::AboutSettingsPage(QWidget* parent)
    : AboutSettingsPage(SettingsConfiguration::shared(), currentAboutIdentity(), parent) {}

AboutSettingsPage::AboutSettingsPage(SettingsConfiguration& configuration, AboutIdentity identity, QWidget* parent)
    : Themed<QWidget>(parent), m_configuration(configuration), m_identity(std::move(identity)),
      m_composer(new SupportMailComposer(this)) {
    setObjectName(QStringLiteral("aboutSettingsPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&m_configuration, &SettingsConfiguration::changed, this, &AboutSettingsPage::rebuild);
    rebuild();
}

void AboutSettingsPage::setOpener(SupportMail::Opener opener) {
    m_opener = opener;
    m_composer->setOpener(std::move(opener));
}

void AboutSettingsPage::activate(AboutLinkKind kind) {
    for (const auto& link : m_content.links) {
        if (link.kind != kind) {
            continue;
        }
        switch (kind) {
        case AboutLinkKind::website:
        case AboutLinkKind::review:
            if (m_opener) {
                m_opener(*link.url);
            } else {
                Desktop::openOrOffer(*link.url, Desktop::pageNotOpened(link.url->toString()), this);
            }
            break;
        case AboutLinkKind::privacyPolicy:
            showDocument(this, link.label, m_configuration.privacyPolicyURL(), m_configuration.privacyPolicyHTML());
            break;
        case AboutLinkKind::termsOfService:
            showDocument(this, link.label, m_configuration.resolvedTermsOfServiceURL(),
                         m_configuration.termsOfServiceHTML());
            break;
        case AboutLinkKind::support: m_composer->setPresented(true); break;
        }
    }
}

void AboutSettingsPage::rebuild() {
    m_content = aboutPageContent(m_configuration, m_identity);
    m_composer->setMail(m_content.supportMail);
    if (m_body) {
        m_body->hide();
        m_body->deleteLater();
    }
    auto* form = makePageForm(this);
    m_body = form;
    layout()->addWidget(form);

    // Header.
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("aboutHeader"));
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 24, 0, 24);
    column->setSpacing(12);
    column->addWidget(new AppIconView(112, m_content.displayName, header), 0, Qt::AlignHCenter);
    column->addSpacing(4);
    auto* name = new SettingsText(m_content.displayName, FontRole::largeTitle, ColorRole::primaryText, header);
    name->setObjectName(QStringLiteral("aboutAppName"));
    name->setWeight(QFont::Bold);
    name->setAlignment(Qt::AlignHCenter);
    column->addWidget(name);
    auto* version = new SettingsText(m_content.versionLine, FontRole::subheadline, ColorRole::secondaryText, header);
    version->setObjectName(QStringLiteral("aboutVersion"));
    version->setAlignment(Qt::AlignHCenter);
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(version);
    if (m_content.tagline) {
        auto* tagline = new SettingsText(*m_content.tagline, FontRole::title3, ColorRole::secondaryText, header);
        tagline->setObjectName(QStringLiteral("aboutTagline"));
        tagline->setAlignment(Qt::AlignHCenter);
        tagline->setWordWrap(true);
        column->addWidget(tagline);
    }
    auto* headerSection = new PageSection(std::nullopt);
    headerSection->addRow(header);
    form->addRow(headerSection);

    if (m_content.description) {
        auto* about = new PageSection(*m_content.descriptionTitle, QString::fromLatin1("info.circle"_symbol));
        auto* text = new SettingsText(*m_content.description, FontRole::body, ColorRole::primaryText);
        text->setObjectName(QStringLiteral("aboutDescription"));
        text->setTextFormat(Qt::MarkdownText);
        text->setWordWrap(true);
        text->setOpenExternalLinks(false);
        text->setTextInteractionFlags(Qt::TextBrowserInteraction);
        connect(text, &QLabel::linkActivated, this,
                [this](const QString& link) { Desktop::openOrOffer(QUrl(link), this); });
        about->addRow(paddedRow(text));
        form->addRow(about);
    }

    if (!m_content.links.empty()) {
        auto* links = new PageSection(tr("Links"), QString::fromLatin1("link"_symbol));
        for (const auto& link : m_content.links) {
            const auto kind = link.kind;
            const bool navigation = kind == AboutLinkKind::privacyPolicy || kind == AboutLinkKind::termsOfService;
            auto* button = new QPushButton(navigation ? tr("Open") : link.text);
            button->setObjectName(QStringLiteral("aboutLink-%1").arg(static_cast<int>(kind)));
            if (kind == AboutLinkKind::website || kind == AboutLinkKind::review) {
                button->setFlat(true);
                button->setCursor(Qt::PointingHandCursor);
            }
            connect(button, &QPushButton::clicked, this, [this, kind] { activate(kind); });
            links->addRow(labeledRow(link.label, button));
        }
        form->addRow(links);
    }

    auto* footer = new PageSection(std::nullopt);
    auto* copyright = new SettingsText(m_content.copyright, FontRole::caption, ColorRole::tertiaryText);
    copyright->setObjectName(QStringLiteral("aboutCopyright"));
    copyright->setTextFormat(Qt::PlainText);
    copyright->setAlignment(Qt::AlignHCenter);
    footer->addRow(paddedRow(copyright));
    form->addRow(footer);
}

} // namespace SettingsKit

#include "moc_AboutSettingsPage.cpp"
