/*
 * Holds the settings window's page definitions, switches and host-supplied details, and derives
 * from them what can be shown. Nothing derived is cached: queries recompute from the current
 * fields and the profile provider's flags, and changed() tells views to ask again. Built-in pages
 * pass through visiblePageDefinitions(), then firstVisibleDefinition(), then isPageAvailable(),
 * which adds each page's own condition. Custom pages pass through customPageShows(), then a
 * permission check, then grouping into sections. Their views share one hash with the replacement
 * views of built-in pages. Setters that take several values emit between fields, so a directly
 * connected listener can see a half-updated state.
 */
#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "SharedInterfaces/PermissionEvaluating.h"
#include "SharedInterfaces/ProfileDataProvider.h"

#include <QThread>

#include <algorithm>

namespace SettingsKit {

namespace {

using SharedInterfaces::SettingsVisibility;

// The store's web page for an app is this address followed by "/app/id" and
// the app's identifier.
constexpr auto appStoreBase = "https://apps.apple.com";
constexpr auto standardEULAAddress = "https://www.apple.com/legal/internet-services/itunes/dev/stdeula/";

SettingsPageDefinition builtIn(SettingsPageName page, NamedColor color, const char* symbol) {
    return SettingsPageDefinition(page, true, color, SettingsPage::IconResource::system(QString::fromLatin1(symbol)),
                                  SettingsVisibility::everyone);
}

} // namespace

// Copies the default list, so later edits to this instance leave the shared defaults as they were.
SettingsConfiguration::SettingsConfiguration(QObject* parent)
    : QObject(parent), m_pageDefinitions(defaultPageDefinitions()) {}

SettingsConfiguration& SettingsConfiguration::shared() {
    // Held through a pointer that is not deleted, so no destructor runs at exit while other static
    // objects may still refer to the instance. The first caller's thread becomes the object's
    // thread, which customPageShows() asserts against.
    static SettingsConfiguration* const instance = new SettingsConfiguration();
    return *instance;
}

const std::vector<SettingsPageDefinition>& SettingsConfiguration::defaultPageDefinitions() {
    using Name = SettingsPageName;
    // The order here is the order in which visiblePageDefinitions() lists the pages until the host
    // sets its own list. Ids are taken from the page titles once, when the list is first built.
    static const std::vector<SettingsPageDefinition> definitions{
        builtIn(Name::general, NamedColor::gray, "gearshape"),
        builtIn(Name::appearance, NamedColor::pink, "paintbrush"),
        builtIn(Name::profile, NamedColor::blue, "person.crop.circle.fill"),
        builtIn(Name::privacySecurity, NamedColor::green, "hand.raised.fill"),
        builtIn(Name::data, NamedColor::green, "externaldrive.fill"),
        builtIn(Name::apiKeys, NamedColor::orange, "key.fill"),
        builtIn(Name::mlxModels, NamedColor::purple, "brain"),
        builtIn(Name::developer, NamedColor::pink, "hammer.fill"),
        builtIn(Name::about, NamedColor::gray, "info.circle.fill"),
        builtIn(Name::notifications, NamedColor::teal, "bell.badge.fill"),
        builtIn(Name::permissions, NamedColor::blue, "lock.shield"),
        builtIn(Name::privacyPolicy, NamedColor::indigo, "doc.text"),
        builtIn(Name::termsOfService, NamedColor::indigo, "doc.text.fill"),
        builtIn(Name::dataDeletion, NamedColor::red, "trash"),
        builtIn(Name::helpSupport, NamedColor::blue, "envelope.fill"),
        builtIn(Name::shareApp, NamedColor::green, "square.and.arrow.up"),
        builtIn(Name::rateApp, NamedColor::yellow, "star.fill"),
    };
    return definitions;
}

const QUrl& SettingsConfiguration::standardEULAURL() {
    static const QUrl url(QString::fromLatin1(standardEULAAddress));
    return url;
}

void SettingsConfiguration::setPageDefinitions(std::vector<SettingsPageDefinition> definitions) {
    m_pageDefinitions = std::move(definitions);
    emit changed();
}

// Starts from the defaults, not from the current list, so colours, icons, visibilities and order
// given earlier to setPageDefinitions() are lost. A named page without a default definition, such
// as componentLibrary, is ignored; an empty list disables all the built-in pages.
void SettingsConfiguration::setEnabledPages(const std::vector<SettingsPageName>& pages) {
    std::vector<SettingsPageDefinition> rebuilt;
    rebuilt.reserve(defaultPageDefinitions().size());
    for (const auto& definition : defaultPageDefinitions()) {
        const bool enabled = std::find(pages.begin(), pages.end(), definition.page) != pages.end();
        rebuilt.emplace_back(definition.page, enabled, definition.baseColor, definition.icon, definition.visibility);
    }
    setPageDefinitions(std::move(rebuilt));
}

void SettingsConfiguration::setPage(SettingsPageName page, bool enabled) {
    const auto found = std::find_if(m_pageDefinitions.begin(), m_pageDefinitions.end(),
                                    [&](const SettingsPageDefinition& definition) { return definition.page == page; });
    if (found == m_pageDefinitions.end()) {
        return;
    }
    *found = SettingsPageDefinition(found->page, enabled, found->baseColor, found->icon, found->visibility);
    // Reached only when a definition was found; an unknown page returns above without a signal.
    emit changed();
}

bool SettingsConfiguration::admits(SettingsVisibility visibility) const {
    switch (visibility) {
    case SettingsVisibility::everyone:
        return true;
    case SettingsVisibility::adminOnly:
        // A super administrator passes even when the provider's isAdmin() is false, so the
        // provider need not set both flags.
        return isAdmin() || isSuperAdmin();
    case SettingsVisibility::superAdminOnly:
        return isSuperAdmin();
    }
    // Reached only by a value outside the enumeration, which is then hidden rather than shown.
    return false;
}

// Applies the filters that hold for a definition itself: its switch, its visibility and the two
// flags below. Conditions such as a missing support email are left to isPageAvailable(), so a page
// can be in this result and still not be available.
std::vector<SettingsPageDefinition> SettingsConfiguration::visiblePageDefinitions() const {
    std::vector<SettingsPageDefinition> visible;
    for (const auto& definition : m_pageDefinitions) {
        if (!definition.isEnabled || !admits(definition.visibility)) {
            continue;
        }
        if (definition.page == SettingsPageName::mlxModels && !m_showMLXModels) {
            continue;
        }
        // Only the developer page is dropped here. The API keys and MLX pages stay in this result
        // while developer settings are off; isPageAvailable() is what refuses them.
        if (definition.page == SettingsPageName::developer && !m_showDeveloperSettings) {
            continue;
        }
        visible.push_back(definition);
    }
    return visible;
}

// Searches the filtered list, so with two definitions of one page, the first disabled and the
// second enabled, the second is returned. setPage() in contrast switches the first one, visible or
// not.
std::optional<SettingsPageDefinition> SettingsConfiguration::firstVisibleDefinition(SettingsPageName page) const {
    for (const auto& definition : visiblePageDefinitions()) {
        if (definition.page == page) {
            return definition;
        }
    }
    return std::nullopt;
}

bool SettingsConfiguration::isPageAvailable(SettingsPageName page) const {
    using Name = SettingsPageName;
    // componentLibrary is refused even if the host has added a visible definition for it. For
    // other pages this test comes first, so the conditions below can only narrow the result.
    if (page == Name::componentLibrary || !firstVisibleDefinition(page)) {
        return false;
    }
    switch (page) {
    case Name::profile:
        return m_showProfileInList;
    case Name::appearance:
        return m_showAppearance;
    case Name::apiKeys:
    case Name::mlxModels:
    case Name::developer:
        // The MLX page needs both flags, since showMLXModels was already required by the visible
        // definition. With the defaults (MLX on, developer off) it is in visiblePageDefinitions()
        // but not available.
        return m_showDeveloperSettings;
    case Name::notifications:
        return m_enableNotifications;
    case Name::permissions:
        return hasPermissionProviders();
    case Name::privacyPolicy:
        return hasPrivacyPolicy();
    case Name::termsOfService:
        return hasTermsOfService();
    case Name::helpSupport:
        return hasSupportEmail();
    case Name::shareApp:
        return canShareApp();
    case Name::rateApp:
        return hasAppStoreID();
    // Pages without a condition of their own, such as general or about, need only a visible
    // definition.
    default:
        return true;
    }
}

void SettingsConfiguration::setShowMLXModels(bool show) {
    m_showMLXModels = show;
    emit changed();
}

void SettingsConfiguration::setShowDeveloperSettings(bool show) {
    m_showDeveloperSettings = show;
    emit changed();
}

// Goes through the setter so that the switch also emits changed().
void SettingsConfiguration::toggleDeveloperSettings() { setShowDeveloperSettings(!m_showDeveloperSettings); }

// Affects only isPageAvailable() for the notifications page; the page's definition stays in
// visiblePageDefinitions() either way.
void SettingsConfiguration::setEnableNotifications(bool enable) {
    m_enableNotifications = enable;
    emit changed();
}

void SettingsConfiguration::setShowProfileInList(bool show) {
    m_showProfileInList = show;
    emit changed();
}

void SettingsConfiguration::setShowAppearance(bool show) {
    m_showAppearance = show;
    emit changed();
}

void SettingsConfiguration::setShowsSendFeedback(bool show) {
    m_showsSendFeedback = show;
    emit changed();
}

// The provider must outlive its use here: isAdmin() and isSuperAdmin() call through this pointer
// until it is replaced or set to null.
void SettingsConfiguration::setProfileProvider(SharedInterfaces::ProfileDataProvider* provider) {
    m_profileProvider = provider;
    emit changed();
}

// Asks the provider at each call. A change of the flags inside the provider therefore takes effect
// at the next query, but does not itself emit changed() from here.
bool SettingsConfiguration::isAdmin() const { return m_profileProvider && m_profileProvider->isAdmin(); }

bool SettingsConfiguration::isSuperAdmin() const { return m_profileProvider && m_profileProvider->isSuperAdmin(); }

void SettingsConfiguration::setPrivacyPolicyURL(std::optional<QUrl> url) {
    m_privacyPolicyURL = std::move(url);
    emit changed();
}

void SettingsConfiguration::setPrivacyPolicyHTML(std::optional<QString> html) {
    m_privacyPolicyHTML = std::move(html);
    emit changed();
}

void SettingsConfiguration::setTermsOfServiceURL(std::optional<QUrl> url) {
    m_termsOfServiceURL = std::move(url);
    emit changed();
}

void SettingsConfiguration::setTermsOfServiceHTML(std::optional<QString> html) {
    m_termsOfServiceHTML = std::move(html);
    emit changed();
}

void SettingsConfiguration::setUsesAppleStandardEULA(bool uses) {
    m_usesStandardEULA = uses;
    emit changed();
}

// Overwrites all four fields, so an absent argument clears the earlier value. The calls emit
// changed() four times, and the standard licence switch is left alone.
void SettingsConfiguration::setLegalDocuments(std::optional<QUrl> privacyPolicyURL,
                                              std::optional<QString> privacyPolicyHTML,
                                              std::optional<QUrl> termsOfServiceURL,
                                              std::optional<QString> termsOfServiceHTML) {
    setPrivacyPolicyURL(std::move(privacyPolicyURL));
    setPrivacyPolicyHTML(std::move(privacyPolicyHTML));
    setTermsOfServiceURL(std::move(termsOfServiceURL));
    setTermsOfServiceHTML(std::move(termsOfServiceHTML));
}

// Order of preference: the host's own address, then its HTML, then the standard licence. With
// nothing set, the standard licence applies because its switch starts on, so the terms page is
// available by default.
std::optional<QUrl> SettingsConfiguration::resolvedTermsOfServiceURL() const {
    if (m_termsOfServiceURL) {
        return m_termsOfServiceURL;
    }
    if (m_termsOfServiceHTML) {
        // No address is returned because the host's HTML is to be shown; falling through would put
        // the standard licence in its place.
        return std::nullopt;
    }
    if (m_usesStandardEULA) {
        return standardEULAURL();
    }
    return std::nullopt;
}

void SettingsConfiguration::setSupportEmail(std::optional<QString> email) {
    m_supportEmail = std::move(email);
    emit changed();
}

void SettingsConfiguration::setShareMessage(std::optional<QString> message) {
    m_shareMessage = std::move(message);
    emit changed();
}

void SettingsConfiguration::setShareURL(std::optional<QUrl> url) {
    m_shareURL = std::move(url);
    emit changed();
}

void SettingsConfiguration::setAppStoreID(std::optional<QString> id) {
    m_appStoreID = std::move(id);
    emit changed();
}

// Replaces all four values, so an absent argument clears what was set before; each call emits
// changed() separately.
void SettingsConfiguration::setSupportInfo(std::optional<QString> email, std::optional<QString> shareMessage,
                                           std::optional<QUrl> shareURL, std::optional<QString> appStoreID) {
    setSupportEmail(std::move(email));
    setShareMessage(std::move(shareMessage));
    setShareURL(std::move(shareURL));
    setAppStoreID(std::move(appStoreID));
}

std::optional<QUrl> SettingsConfiguration::resolvedShareURL() const {
    if (m_shareURL) {
        return m_shareURL;
    }
    if (!m_appStoreID) {
        return std::nullopt;
    }
    // Strict parsing makes an identifier with characters not allowed in a URL, such as a space,
    // yield an invalid address, which becomes nothing below; the tolerant default would try to
    // repair it.
    const QUrl url(QString::fromLatin1(appStoreBase) + QStringLiteral("/app/id") + *m_appStoreID, QUrl::StrictMode);
    if (!url.isValid()) {
        return std::nullopt;
    }
    return url;
}

void SettingsConfiguration::setAboutInfo(std::optional<QString> tagline, std::optional<QString> description,
                                         std::optional<QUrl> websiteURL, std::optional<QString> copyright) {
    m_aboutTagline = std::move(tagline);
    emit changed();
    m_aboutDescription = std::move(description);
    emit changed();
    m_aboutWebsiteURL = std::move(websiteURL);
    emit changed();
    m_aboutCopyright = std::move(copyright);
    emit changed();
}

void SettingsConfiguration::assignPermissionProviders(std::vector<PermissionCheckerProvider> providers) {
    m_permissionProviders = std::move(providers);
    emit changed();
}

// For the kinds notifications, notifications the second provider is dropped and the rest keep
// their order. The filtered list is stored with a single changed().
void SettingsConfiguration::setPermissionProviders(const std::vector<PermissionCheckerProvider>& providers) {
    std::vector<PermissionCheckerProvider> kept;
    QSet<int> taken;
    for (const auto& provider : providers) {
        const int kind = static_cast<int>(provider.permission);
        if (taken.contains(kind)) {
            continue;
        }
        taken.insert(kind);
        kept.push_back(provider);
    }
    assignPermissionProviders(std::move(kept));
}

// Replaces the current list rather than adding to it: a set without a known key leaves no
// providers, which also makes the permissions page unavailable.
void SettingsConfiguration::configurePermissions(const QSet<QString>& keys) {
    std::vector<PermissionCheckerProvider> providers;
    if (keys.contains(QStringLiteral("notifications"))) {
        providers.push_back(PermissionCheckerProvider::notifications());
    }
    setPermissionProviders(providers);
}

// Being a set, the result can be smaller than the provider list when assignPermissionProviders()
// stored a repeated kind.
QSet<QString> SettingsConfiguration::configuredPermissionKeys() const {
    QSet<QString> keys;
    for (const auto& provider : m_permissionProviders) {
        keys.insert(AppPermissions::rawValue(provider.permission));
    }
    return keys;
}

// Custom pages.

void SettingsConfiguration::setCustomPages(std::vector<CustomSettingsPage> pages) {
    m_customPages = std::move(pages);
    emit changed();
}

// Removes any page and view with this id before adding the new ones, so an id registered this way
// occurs once. Each step emits changed(), so direct listeners also see the moments when the page
// is gone, or is listed without its view.
QString SettingsConfiguration::registerCustomPage(const CustomSettingsPage& page, const ViewBuilder& content) {
    std::erase_if(m_customPages, [&](const CustomSettingsPage& existing) { return existing.id == page.id; });
    emit changed();
    m_customPageViews.remove(page.id);
    emit changed();
    m_customPages.push_back(page);
    emit changed();
    // The builder runs now, once, and its result is kept. Without a builder an empty view is
    // stored, so hasCustomView() is still true for this id.
    m_customPageViews.insert(page.id, content ? content() : SharedInterfaces::AnyView());
    emit changed();
    // The stable sort keeps pages of equal order in the order they were added. Registering a page
    // again moves it behind its equals: A and B, both of order 10, become B, A after A is
    // registered anew.
    std::stable_sort(m_customPages.begin(), m_customPages.end(),
                     [](const CustomSettingsPage& a, const CustomSettingsPage& b) { return a.order < b.order; });
    emit changed();
    return page.id;
}

QString SettingsConfiguration::registerCustomPage(const QString& id, const QString& name, const QString& icon,
                                                  NamedColor color, std::optional<QString> section, int order,
                                                  SettingsVisibility visibility,
                                                  std::optional<QString> requiredPermission,
                                                  const ViewBuilder& content) {
    // The page starts enabled; setCustomPage() can switch it off later.
    return registerCustomPage(CustomSettingsPage{id, name, icon, color, std::move(section), order, true, visibility,
                                                 std::move(requiredPermission)},
                              content);
}

// Both signals are emitted even when the id is unknown. The view is removed by key alone, so a
// replacement view stored under the same text goes too.
void SettingsConfiguration::unregisterCustomPage(const QString& id) {
    std::erase_if(m_customPages, [&](const CustomSettingsPage& page) { return page.id == id; });
    emit changed();
    m_customPageViews.remove(id);
    emit changed();
}

void SettingsConfiguration::setCustomPage(const QString& id, bool enabled) {
    const auto found = std::find_if(m_customPages.begin(), m_customPages.end(),
                                    [&](const CustomSettingsPage& page) { return page.id == id; });
    if (found == m_customPages.end()) {
        return;
    }
    found->isEnabled = enabled;
    emit changed();
}

bool SettingsConfiguration::customPageShows(const CustomSettingsPage& page) const {
    // Checked only in builds with assertions on, and only when there is a custom page to test.
    Q_ASSERT(QThread::currentThread() == thread());
    return page.isEnabled && admits(page.visibility);
}

// Does not look at requiredPermission; use the overload with an evaluator when that should count.
std::vector<CustomSettingsPage> SettingsConfiguration::visibleCustomPages() const {
    std::vector<CustomSettingsPage> visible;
    for (const auto& page : m_customPages) {
        if (customPageShows(page)) {
            visible.push_back(page);
        }
    }
    return visible;
}

std::vector<CustomSettingsPage>
SettingsConfiguration::visibleCustomPages(const SharedInterfaces::PermissionEvaluating* evaluator) const {
    std::vector<CustomSettingsPage> visible;
    for (const auto& page : m_customPages) {
        if (!customPageShows(page)) {
            continue;
        }
        // Without an evaluator the required permission is not tested and the page stays in the
        // list. A page that names no permission needs none.
        if (page.requiredPermission && evaluator && !evaluator->hasPermission(*page.requiredPermission)) {
            continue;
        }
        visible.push_back(page);
    }
    return visible;
}

// Sections appear in the order of their first page, and pages keep their order within each: pages
// in sections A, B, A give A with the first and third, then B with the second. Pages without a
// section gather under an empty name.
std::vector<CustomPageSection>
SettingsConfiguration::customPageSections(const SharedInterfaces::PermissionEvaluating* evaluator) const {
    std::vector<CustomPageSection> sections;
    for (auto& page : visibleCustomPages(evaluator)) {
        const QString name = page.section.value_or(QString());
        auto group = std::find_if(sections.begin(), sections.end(),
                                  [&](const CustomPageSection& section) { return section.section == name; });
        if (group == sections.end()) {
            sections.push_back(CustomPageSection{name, {}});
            // push_back may have moved the vector's storage, so the iterator is taken anew before
            // it is used.
            group = std::prev(sections.end());
        }
        // The pages are copies made by visibleCustomPages(), so moving them out leaves the stored
        // list intact.
        group->pages.push_back(std::move(page));
    }
    return sections;
}

// Nothing means that no view is stored under the key; a stored empty view is returned as a value.
// The key is a custom page's id or a built-in page's title.
std::optional<SharedInterfaces::AnyView> SettingsConfiguration::customView(const QString& key) const {
    const auto found = m_customPageViews.constFind(key);
    if (found == m_customPageViews.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

void SettingsConfiguration::setCustomView(SettingsPageName page, const ViewBuilder& content) {
    // Keyed by title, the same text as the definition's id, so customView() finds it from a
    // definition. A custom page whose id equals that title would share this entry.
    m_customPageViews.insert(title(page), content ? content() : SharedInterfaces::AnyView());
    emit changed();
}

} // namespace SettingsKit

#include "moc_SettingsConfiguration.cpp"
