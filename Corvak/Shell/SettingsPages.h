// The pages Corvak adds to the settings framework's window, in its "Corvak"
// section: Account (the signed-in user, or, without a back end, what working
// locally means and how to sign in), Updates (the update feed's address),
// the framework's Data page, which its default container does not place, and
// its Themes and Display pages, and Widgets (the depth and border of the
// dashboards' cards, drawn from their settings description); Beta Testing (the tester's checklists) in the
// Support group; the framework's pages no built-in list places, each in its
// group: Account Overview (the signed-in user at a glance) under Account,
// Notification Preferences under Preferences and Embedding Model (the
// on-device search models) under Developer Tools;
// the settings framework's built-in pages; and the debug console among the
// surfaces of the Developer page, which F12 shows.
//
// installSettingsPages() registers them with the shared settings
// configuration; registering again replaces them. Account, Updates, Data and
// Themes each need the user's page permission of the same name
// ("settings.account", …), which the window's permission evaluator answers.
//
// configureSettings() hands the product configuration's support address and
// legal documents to the settings configuration: Help & Support, Send
// Feedback and the About page's support row use the address, the privacy
// policy and terms of service pages open the configured addresses, and a
// page without one is not listed (never a platform vendor's licence).
#pragma once

#include <QString>

class QWidget;

namespace SettingsKit {
class SettingsConfiguration;
}

namespace Corvak {

class AppConfiguration;

inline constexpr const char* accountPageID = "corvak.account";
inline constexpr const char* updatesPageID = "corvak.updates";
inline constexpr const char* dataPageID = "corvak.data";
inline constexpr const char* themesPageID = "corvak.themes";
inline constexpr const char* betaTestingPageID = "corvak.betaTesting";
inline constexpr const char* displayPageID = "corvak.display";
inline constexpr const char* widgetSurfacesPageID = "corvak.widgetSurfaces";
inline constexpr const char* accountOverviewPageID = "corvak.accountOverview";
inline constexpr const char* notificationPreferencesPageID = "corvak.notificationPreferences";
inline constexpr const char* embeddingModelPageID = "corvak.embeddingModel";

void installSettingsPages();
void configureSettings(const AppConfiguration& app, SettingsKit::SettingsConfiguration& settings);

// The Sign-In page for the profile source of its window's environment.
QWidget* makeAccountPage(QWidget* parent);
QWidget* makeThemesPage(QWidget* parent);

} // namespace Corvak
