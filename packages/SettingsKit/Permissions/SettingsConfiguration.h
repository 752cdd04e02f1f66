// What the settings window offers: which built-in pages are defined (colour,
// icon, visibility, switch), the host's own pages and replacement views, the
// legal documents, support and sharing details, the About texts, the profile
// source whose administrator flags decide administrator pages, the system
// permissions the permissions page lists, and a hook run after the user has
// deleted the application's data.
//
// It persists nothing: every launch starts from the defaults and the host sets
// it in code. One shared instance lives for the whole process. Every write of
// a listed property emits changed(), also when the value is the same, so the
// settings views redraw. Main thread only.
#pragma once

#include "SettingsKit/Permissions/CustomSettingsPage.h"
#include "SettingsKit/Permissions/SettingsPage.h"
#include "SettingsKit/Permissions/SystemPermissions.h"

#include "SharedInterfaces/AnyView.h"
#include "SharedInterfaces/SettingsVisibility.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace SharedInterfaces {
class PermissionEvaluating;
class ProfileDataProvider;
} // namespace SharedInterfaces

namespace SettingsKit {

// One built-in page as the window lists it; its id is the page's title.
struct SettingsPageDefinition {
    SettingsPageDefinition(SettingsPageName page, bool isEnabled, NamedColor baseColor,
                           SettingsPage::IconResource icon, SharedInterfaces::SettingsVisibility visibility)
        : id(title(page)), page(page), isEnabled(isEnabled), baseColor(baseColor), icon(std::move(icon)),
          visibility(visibility) {}

    QString id;
    SettingsPageName page;
    bool isEnabled;
    NamedColor baseColor;
    SettingsPage::IconResource icon;
    SharedInterfaces::SettingsVisibility visibility;

    bool operator==(const SettingsPageDefinition&) const = default;
};

class SettingsConfiguration : public QObject {
    Q_OBJECT
public:
    using DataDeletedHook = std::function<QCoro::Task<>()>;
    using ViewBuilder = std::function<SharedInterfaces::AnyView()>;

    explicit SettingsConfiguration(QObject* parent = nullptr);

    static SettingsConfiguration& shared();
    // The seventeen built-in definitions (no Component Library), all enabled,
    // for everyone.
    static const std::vector<SettingsPageDefinition>& defaultPageDefinitions();
    // The vendor's standard end-user licence agreement.
    static const QUrl& standardEULAURL();

    // Built-in pages.
    const std::vector<SettingsPageDefinition>& pageDefinitions() const { return m_pageDefinitions; }
    void setPageDefinitions(std::vector<SettingsPageDefinition> definitions);
    // Rebuilds the definitions from the built-in list, enabling the pages named.
    void setEnabledPages(const std::vector<SettingsPageName>& pages);
    // Switches the first definition of that page; none: nothing changes.
    void setPage(SettingsPageName page, bool enabled);
    // Enabled definitions the current user may see, with the MLX and developer
    // switches applied.
    std::vector<SettingsPageDefinition> visiblePageDefinitions() const;
    // The listing rule: the first visible definition of the page exists and the
    // page's own condition holds (Component Library is never listed).
    bool isPageAvailable(SettingsPageName page) const;
    // The first visible definition of the page (its colour and icon).
    std::optional<SettingsPageDefinition> firstVisibleDefinition(SettingsPageName page) const;

    bool showMLXModels() const { return m_showMLXModels; }
    void setShowMLXModels(bool show);
    bool showDeveloperSettings() const { return m_showDeveloperSettings; }
    void setShowDeveloperSettings(bool show);
    void toggleDeveloperSettings();
    bool enableNotifications() const { return m_enableNotifications; }
    void setEnableNotifications(bool enable);
    bool showProfileInList() const { return m_showProfileInList; }
    void setShowProfileInList(bool show);
    bool showAppearance() const { return m_showAppearance; }
    void setShowAppearance(bool show);
    bool showsSendFeedback() const { return m_showsSendFeedback; }
    void setShowsSendFeedback(bool show);

    // The signed-in user's profile source (not owned; absent: no administrator).
    SharedInterfaces::ProfileDataProvider* profileProvider() const { return m_profileProvider; }
    void setProfileProvider(SharedInterfaces::ProfileDataProvider* provider);
    bool isAdmin() const;
    bool isSuperAdmin() const;

    // Legal documents.
    const std::optional<QUrl>& privacyPolicyURL() const { return m_privacyPolicyURL; }
    void setPrivacyPolicyURL(std::optional<QUrl> url);
    const std::optional<QString>& privacyPolicyHTML() const { return m_privacyPolicyHTML; }
    void setPrivacyPolicyHTML(std::optional<QString> html);
    const std::optional<QUrl>& termsOfServiceURL() const { return m_termsOfServiceURL; }
    void setTermsOfServiceURL(std::optional<QUrl> url);
    const std::optional<QString>& termsOfServiceHTML() const { return m_termsOfServiceHTML; }
    void setTermsOfServiceHTML(std::optional<QString> html);
    bool usesAppleStandardEULA() const { return m_usesStandardEULA; }
    void setUsesAppleStandardEULA(bool uses);
    void setLegalDocuments(std::optional<QUrl> privacyPolicyURL, std::optional<QString> privacyPolicyHTML,
                           std::optional<QUrl> termsOfServiceURL, std::optional<QString> termsOfServiceHTML);
    bool hasPrivacyPolicy() const { return m_privacyPolicyURL || m_privacyPolicyHTML; }
    std::optional<QUrl> resolvedTermsOfServiceURL() const;
    bool hasTermsOfService() const { return resolvedTermsOfServiceURL() || m_termsOfServiceHTML; }

    // Runs after the data-deletion page has deleted the application's files.
    const DataDeletedHook& onDataDeleted() const { return m_onDataDeleted; }
    void setOnDataDeleted(DataDeletedHook hook) { m_onDataDeleted = std::move(hook); }

    // Support and sharing.
    const std::optional<QString>& supportEmail() const { return m_supportEmail; }
    void setSupportEmail(std::optional<QString> email);
    const std::optional<QString>& shareMessage() const { return m_shareMessage; }
    void setShareMessage(std::optional<QString> message);
    const std::optional<QUrl>& shareURL() const { return m_shareURL; }
    void setShareURL(std::optional<QUrl> url);
    const std::optional<QString>& appStoreID() const { return m_appStoreID; }
    void setAppStoreID(std::optional<QString> id);
    void setSupportInfo(std::optional<QString> email, std::optional<QString> shareMessage, std::optional<QUrl> shareURL,
                        std::optional<QString> appStoreID);
    std::optional<QUrl> resolvedShareURL() const;
    bool canShareApp() const { return resolvedShareURL().has_value(); }
    bool hasSupportEmail() const { return m_supportEmail.has_value(); }
    bool hasAppStoreID() const { return m_appStoreID.has_value(); }

    // About page.
    const std::optional<QString>& aboutTagline() const { return m_aboutTagline; }
    const std::optional<QString>& aboutDescription() const { return m_aboutDescription; }
    const std::optional<QUrl>& aboutWebsiteURL() const { return m_aboutWebsiteURL; }
    const std::optional<QString>& aboutCopyright() const { return m_aboutCopyright; }
    void setAboutInfo(std::optional<QString> tagline, std::optional<QString> description,
                      std::optional<QUrl> websiteURL, std::optional<QString> copyright);

    // System permissions listed on the permissions page.
    const std::vector<PermissionCheckerProvider>& permissionProviders() const { return m_permissionProviders; }
    // Stores the list as given (repeated kinds included).
    void assignPermissionProviders(std::vector<PermissionCheckerProvider> providers);
    // Stores the list keeping the first provider of each kind.
    void setPermissionProviders(const std::vector<PermissionCheckerProvider>& providers);
    // Builds providers from keys: only "notifications" is known.
    void configurePermissions(const QSet<QString>& keys);
    bool hasPermissionProviders() const { return !m_permissionProviders.empty(); }
    QSet<QString> configuredPermissionKeys() const;

    // Custom pages and replacement views.
    const std::vector<CustomSettingsPage>& customPages() const { return m_customPages; }
    // Stores the list unchanged (no sorting, no duplicate check).
    void setCustomPages(std::vector<CustomSettingsPage> pages);
    const QHash<QString, SharedInterfaces::AnyView>& customPageViews() const { return m_customPageViews; }
    // Adds or replaces the page and its view; keeps the list sorted by order.
    QString registerCustomPage(const CustomSettingsPage& page, const ViewBuilder& content);
    QString registerCustomPage(const QString& id, const QString& name, const QString& icon, NamedColor color,
                               std::optional<QString> section, int order,
                               SharedInterfaces::SettingsVisibility visibility,
                               std::optional<QString> requiredPermission, const ViewBuilder& content);
    void unregisterCustomPage(const QString& id);
    void setCustomPage(const QString& id, bool enabled);
    std::vector<CustomSettingsPage> visibleCustomPages() const;
    std::vector<CustomSettingsPage> visibleCustomPages(const SharedInterfaces::PermissionEvaluating* evaluator) const;
    std::vector<CustomPageSection>
    customPageSections(const SharedInterfaces::PermissionEvaluating* evaluator) const;
    std::optional<SharedInterfaces::AnyView> customView(const QString& key) const;
    bool hasCustomView(const QString& key) const { return m_customPageViews.contains(key); }
    void setCustomView(SettingsPageName page, const ViewBuilder& content);

signals:
    void changed();

private:
    bool admits(SharedInterfaces::SettingsVisibility visibility) const;
    bool customPageShows(const CustomSettingsPage& page) const;

    std::vector<SettingsPageDefinition> m_pageDefinitions;
    std::vector<CustomSettingsPage> m_customPages;
    QHash<QString, SharedInterfaces::AnyView> m_customPageViews;
    bool m_showMLXModels = true;
    bool m_showDeveloperSettings = false;
    SharedInterfaces::ProfileDataProvider* m_profileProvider = nullptr;
    std::optional<QUrl> m_privacyPolicyURL;
    std::optional<QString> m_privacyPolicyHTML;
    std::optional<QUrl> m_termsOfServiceURL;
    std::optional<QString> m_termsOfServiceHTML;
    bool m_usesStandardEULA = true;
    DataDeletedHook m_onDataDeleted;
    std::optional<QString> m_supportEmail;
    std::optional<QString> m_shareMessage;
    std::optional<QUrl> m_shareURL;
    std::optional<QString> m_appStoreID;
    bool m_showsSendFeedback = true;
    std::optional<QString> m_aboutTagline;
    std::optional<QString> m_aboutDescription;
    std::optional<QUrl> m_aboutWebsiteURL;
    std::optional<QString> m_aboutCopyright;
    bool m_enableNotifications = false;
    std::vector<PermissionCheckerProvider> m_permissionProviders;
    bool m_showProfileInList = true;
    bool m_showAppearance = true;
};

} // namespace SettingsKit
