// The groups of screens beyond the app's own windows, each in its own file:
// the design system's styles, the pattern kit's components, screens and
// widgets, the live simulation studio's views and the Robinhood export
// section. registerScreens calls each after the app's windows, in this order.
#pragma once

namespace Screens {

// Names the functions that each add one group of screens to the registry they are given.
// registerScreens passes the same ScreenRegistry to each of them once, and the registry keeps the
// order of adding, so the order of those calls, not of these declarations, is the order of
// drawing. A new group needs both a declaration here and a call there; without the call its
// screens are never added. The registry is only taken by reference, so the forward declaration is
// enough for this header, and the files that add screens include ScreenRegistry.h themselves.
class ScreenRegistry;

void registerDesignStyleScreens(ScreenRegistry& screens);
// Called right after registerReportScreens, so these screens are drawn later than their place here
// suggests.
void registerChartGalleryScreens(ScreenRegistry& screens);
void registerPatternComponentScreens(ScreenRegistry& screens);
void registerWidgetBlockScreens(ScreenRegistry& screens);
void registerInteractiveWidgetScreens(ScreenRegistry& screens);
void registerWidgetTemplateScreens(ScreenRegistry& screens);
void registerShellScreens(ScreenRegistry& screens);
void registerStudioScreens(ScreenRegistry& screens);
void registerMeanReversionScreens(ScreenRegistry& screens);
void registerStraddleScreens(ScreenRegistry& screens);
// Called after registerRobinhoodScreens, not before the options picker's group.
void registerPriceActionScreens(ScreenRegistry& screens);
void registerOptionsPickerScreens(ScreenRegistry& screens);
void registerRobinhoodScreens(ScreenRegistry& screens);
void registerReportScreens(ScreenRegistry& screens);
void registerForensicsScreens(ScreenRegistry& screens);
void registerAlgorithmScreens(ScreenRegistry& screens);
void registerExperimentLogScreens(ScreenRegistry& screens);
void registerGlossaryScreens(ScreenRegistry& screens);
void registerWhatsNewScreens(ScreenRegistry& screens);
void registerSettingsScreens(ScreenRegistry& screens);
void registerOfflineScreens(ScreenRegistry& screens);
void registerSignInScreens(ScreenRegistry& screens);
void registerWelcomeAuthScreens(ScreenRegistry& screens);
void registerAuthTemplateScreens(ScreenRegistry& screens);
void registerAutoResearchScreens(ScreenRegistry& screens);
void registerAuthMediaScreens(ScreenRegistry& screens);
void registerSplitAuthScreens(ScreenRegistry& screens);
void registerStockResearchScreens(ScreenRegistry& screens);
void registerSettingsPartsScreens(ScreenRegistry& screens);
void registerUserManagementScreens(ScreenRegistry& screens);
void registerAdminUsersScreens(ScreenRegistry& screens);
void registerQATestingScreens(ScreenRegistry& screens);
void registerComponentKitScreens(ScreenRegistry& screens);
void registerKitFeedbackScreens(ScreenRegistry& screens);
void registerUnifiedGalleryScreens(ScreenRegistry& screens);
void registerThemedLayoutScreens(ScreenRegistry& screens);
void registerKitCardScreens(ScreenRegistry& screens);
void registerNavigationKitScreens(ScreenRegistry& screens);
void registerDashboardCardScreens(ScreenRegistry& screens);
void registerAdminScreens(ScreenRegistry& screens);
void registerThemeStudioScreens(ScreenRegistry& screens);
void registerCorvakUserAdminScreens(ScreenRegistry& screens);
void registerOutlineScreens(ScreenRegistry& screens);
void registerShowcaseScreens(ScreenRegistry& screens);
void registerThemedControlScreens(ScreenRegistry& screens);
void registerComponentRegistryScreens(ScreenRegistry& screens);
void registerThemedContainerScreens(ScreenRegistry& screens);
void registerThemedPresentationScreens(ScreenRegistry& screens);
void registerDeveloperPageScreens(ScreenRegistry& screens);
void registerDeveloperToolScreens(ScreenRegistry& screens);
// Called from the middle of registerScreens, after the main window's sections and before the
// "demo" and "store-recovery" screens, so these are drawn ahead of all the other groups.
void registerNoSchwabScreens(ScreenRegistry& screens);

} // namespace Screens
