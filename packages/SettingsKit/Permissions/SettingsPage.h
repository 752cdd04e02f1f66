// The names of the settings framework's pages: the eighteen built-in pages
// (their raw value is the English title, also the title's localisation key),
// the page descriptor that stands for a page or for one setting on a page, its
// icon reference, the small results of the older page search, and the request
// with which code asks an open settings window to show a page.
#pragma once

#include "platform/Coding/Enumeration.h"

#include <QHashFunctions>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

class QWidget;

namespace SettingsKit {

// The platform's standard named colours; a window turns them into its palette.
enum class NamedColor { gray, pink, blue, green, orange, purple, teal, indigo, red, yellow, cyan };

struct SettingsPage {
    enum class Name {
        general,
        profile,
        appearance,
        privacySecurity,
        data,
        apiKeys,
        mlxModels,
        developer,
        about,
        componentLibrary,
        notifications,
        permissions,
        privacyPolicy,
        termsOfService,
        dataDeletion,
        helpSupport,
        shareApp,
        rateApp,
    };

    friend constexpr auto codingEnumeration(Name) {
        return Coding::stringEnumeration<Name>("SettingsPage.Name", {
                                                                        {Name::general, "General"},
                                                                        {Name::profile, "Profile"},
                                                                        {Name::appearance, "Appearance"},
                                                                        {Name::privacySecurity, "Privacy & Security"},
                                                                        {Name::data, "Data"},
                                                                        {Name::apiKeys, "API Keys"},
                                                                        {Name::mlxModels, "MLX Models"},
                                                                        {Name::developer, "Developer"},
                                                                        {Name::about, "About"},
                                                                        {Name::componentLibrary, "Component Library"},
                                                                        {Name::notifications, "Notifications"},
                                                                        {Name::permissions, "Permissions"},
                                                                        {Name::privacyPolicy, "Privacy Policy"},
                                                                        {Name::termsOfService, "Terms of Service"},
                                                                        {Name::dataDeletion, "Delete Data"},
                                                                        {Name::helpSupport, "Help & Support"},
                                                                        {Name::shareApp, "Share App"},
                                                                        {Name::rateApp, "Rate This App"},
                                                                    });
    }

    // Where a page's icon comes from: a system symbol (every built-in page), a
    // symbol named by the host, or an image resource named by the host.
    struct IconResource {
        enum class Kind { system, symbol, asset };
        Kind kind = Kind::system;
        QString name;

        static IconResource system(QString symbol) { return {Kind::system, std::move(symbol)}; }
        static IconResource symbol(QString name) { return {Kind::symbol, std::move(name)}; }
        static IconResource asset(QString image) { return {Kind::asset, std::move(image)}; }

        bool operator==(const IconResource&) const = default;
    };

    Name name = Name::general;
    std::optional<NamedColor> baseColor;
    std::optional<IconResource> icon;
    // false: the whole page; true: one setting on that page, named settingName.
    bool isSetting = false;
    QString settingName;

    // The title for a page; title, "-" and the setting's name for a setting.
    QString id() const;

    bool operator==(const SettingsPage&) const = default;
};

using SettingsPageName = SettingsPage::Name;

// The English title (the raw value), which is also the title's localisation key.
QString title(SettingsPageName name);
inline QString titleKey(SettingsPageName name) { return title(name); }
// The page of that exact title (case-sensitive), or nothing.
std::optional<SettingsPageName> pageNamed(const QString& title);
// All eighteen pages in declaration order.
const std::vector<SettingsPageName>& allPageNames();

// The setting entries of a page for the older page search: one per search
// keyword of the page's document section (general, appearance, privacy,
// developer and notifications have one); empty for every other page.
std::vector<SettingsPage> settingEntries(SettingsPageName name);

size_t qHash(const SettingsPage::IconResource& icon, size_t seed = 0) noexcept;
size_t qHash(const SettingsPage& page, size_t seed = 0) noexcept;

struct LegacySettingsSearchResult {
    bool pageFound = false;
    std::vector<SettingsPage> pages;
};

// A page with the setting entries found on it. Equal when the pages are equal;
// the setting lists are not compared.
struct PageAndSettings {
    PageAndSettings(SettingsPage page, std::vector<SettingsPage> settings)
        : id(page.id()), page(std::move(page)), settings(std::move(settings)) {}

    QString id;
    SettingsPage page;
    std::vector<SettingsPage> settings;

    bool operator==(const PageAndSettings& other) const { return page == other.page; }
};

inline size_t qHash(const PageAndSettings& value, size_t seed = 0) noexcept { return qHash(value.id, seed); }

// A request to show the page of `title`; a new id makes a repeated request for
// the same page count again.
struct SettingsPageRequest {
    QString title;
    QUuid id;

    bool operator==(const SettingsPageRequest&) const = default;
};

inline size_t qHash(const SettingsPageRequest& request, size_t seed = 0) noexcept {
    return qHashMulti(seed, request.title, request.id);
}

// The request carried in the widget environment: a host sets it on (or
// above) an open settings window to make it show a page; absent by default.
struct SettingsPageRequestKey {
    using Value = std::optional<SettingsPageRequest>;
    static Value defaultValue() { return std::nullopt; }
};
void setSettingsPageRequest(QWidget* widget, std::optional<SettingsPageRequest> request);
std::optional<SettingsPageRequest> settingsPageRequest(const QWidget* widget);

// The request when there is one that has not been applied yet (its id differs
// from appliedId; no applied id differs from every id).
std::optional<SettingsPageRequest> pendingRequest(const std::optional<SettingsPageRequest>& request,
                                                  const std::optional<QUuid>& appliedId);

} // namespace SettingsKit
