/*
 * Describes the feed's address as one settings field with two rules, and hosts a page drawn from
 * that description. Nothing here talks to the updater: the link between them is the setting key
 * they share, under which the page stores the text and the updater looks it up.
 */
#include "Corvak/Updates/UpdateFeedSettingsPane.h"

#include "Corvak/Updates/FeedUpdater.h"

#include "SettingsKit/Content/SettingsPageEntry.h"
#include "SettingsKit/Parts/ModuleSettingsPage.h"

#include "SharedInterfaces/ModuleSettingsCategory.h"

#include "platform/AppInfo/SecureAddress.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;
using SharedInterfaces::ModuleSettingsItem;
using SharedInterfaces::ModuleSettingsItemType;
using SharedInterfaces::ModuleSettingsSection;
using SharedInterfaces::Platform;
using SharedInterfaces::SettingsValidationRule;

namespace {

// The updater's own rule: https anywhere, plain http only on this computer.
// An empty field is allowed: the updater then uses the bundled feed.
SettingsValidationRule secureFeedRule() {
    // Gives the reason for a refusal, or no value when the address is accepted. The rule below
    // tests only whether there is a reason and shows its own sentence; it captures this lambda by
    // value because the rule outlives the function.
    const auto refusal = [](const QString& text) {
        return AppInfo::SecureAddress::refusal(QStringLiteral("The update feed address"),
                                               QUrl(text, QUrl::StrictMode));
    };
    return SettingsValidationRule::custom(
        [refusal](const QString& text) { return text.isEmpty() || !refusal(text).has_value(); },
        QStringLiteral("The update feed address uses http to another computer, which would send it in clear "
                       "text. Use an https address; plain http is only for this computer."));
}

// A feed must name a web server: "feed.json" alone is a relative reference
// the updater cannot fetch.
SettingsValidationRule webAddressRule() {
    return SettingsValidationRule::custom(
        [](const QString& text) {
            if (text.isEmpty()) {
                return true;
            }
            const QUrl url(text, QUrl::StrictMode);
            return url.isValid() && !url.host().isEmpty() &&
                   (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
        },
        QStringLiteral("Must be a web address such as https://example.com/corvak/update.json"));
}

} // namespace

QList<ModuleSettingsSection> updateSettingsSections() {
    ModuleSettingsItem feed(QString::fromLatin1(FeedUpdater::feedSettingKey), QObject::tr("Update Feed"),
                            QObject::tr("Where Corvak looks for newer versions"),
                            ModuleSettingsItemType::textField(
                                QString(), QStringLiteral("https://example.com/corvak/update.json")),
                            QString::fromLatin1("arrow.down.circle"_symbol), {Platform::macOS}, false,
                            {webAddressRule(), secureFeedRule()});
    // A general setting: the category gives the section its icon and place.
    const auto category = SharedInterfaces::ModuleSettingsCategory::general;
    return {ModuleSettingsSection(QObject::tr("Update Feed"),
                                  QObject::tr("Corvak reports newer versions from this feed; install them with your "
                                              "system's package manager. Without an address it uses the feed it "
                                              "was built with."),
                                  SharedInterfaces::icon(category), {std::move(feed)}, {Platform::macOS},
                                  SharedInterfaces::sortOrder(category))};
}

UpdateFeedSettingsPane::UpdateFeedSettingsPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("updateFeedSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The pane is passed as the parent, so Qt deletes the page with it and m_page stays a plain
    // pointer that is not deleted here. The sections are built afresh for each pane.
    m_page = new SettingsKit::ModuleSettingsPage(updateSettingsSections(),
                                                 std::make_shared<SettingsKit::ApplicationSettingsValues>(),
                                                 SettingsKit::namedColor(SettingsKit::NamedColor::green), this);
    layout->addWidget(m_page);
}

} // namespace Corvak

#include "moc_UpdateFeedSettingsPane.cpp"
