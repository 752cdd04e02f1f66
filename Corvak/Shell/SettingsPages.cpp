/*
 * Fills the shared settings configuration with Corvak's pages and the developer surfaces, and
 * builds the few pages that are put together here. Registration stores factories, so a page or
 * gallery is created only when its factory is called with a parent widget. The Sign-In page picks
 * its content at that moment from the profile provider it finds, and the theme generator's models
 * are gathered then too. installSettingsPages() works on the shared configuration, whereas
 * configureSettings() writes the support and legal addresses to the one it is given. The system
 * pages are registered last but for the profile pages and the admin console, after the permission
 * providers and notifications are set.
 */
#include "Corvak/Shell/SettingsPages.h"

#include "Corvak/Account/AccountSettingsPane.h"
#include "Corvak/Admin/AdminConsoleAccess.h"
#include "Corvak/DebugLog/DebugConsoleSheetContent.h"
#include "Corvak/QATesting/CorvakQATestingPage.h"
#include "Corvak/Shell/AppConfiguration.h"
#include "Corvak/Theme/CorvakTheme.h"
#include "Corvak/Theme/WidgetSurfaceSettings.h"
#include "Corvak/UserAdmin/CorvakAccess.h"
#include "Corvak/Shell/DeveloperToolSurfaces.h"
#include "Corvak/Shell/KitGallerySurfaces.h"
#include "Corvak/Shell/SignInFlowSurface.h"
#include "Corvak/Shell/SettingsFrameworkSampleSurface.h"
#include "Corvak/Shell/SignInPackageSurface.h"
#include "Corvak/Shell/ThemeGeneratorModels.h"
#include "Corvak/Updates/UpdateFeedSettingsPane.h"

#include "QATestingKit/Views/QATestingCardGallery.h"
#include "PeloxComponents/Kit/Gallery/KitGallery.h"
#include "PeloxComponents/Kit/UnifiedGallery/UnifiedComponentGallery.h"
#include "PeloxComponents/Kit/Feedback/Gallery/KitFeedbackGallery.h"
#include "PeloxComponents/ComponentRegistry/ComponentRegistration.h"
#include "PeloxComponents/ComponentRegistry/ComponentRegistry.h"
#include "PeloxComponents/ComponentRegistry/ComponentRegistryPage.h"
#include "PeloxComponents/Kit/Cards/KitCardGallery.h"
#include "PeloxComponents/Kit/Navigation/Gallery/KitNavigationGallery.h"
#include "PeloxComponents/Showcase/DesignSystemShowcase.h"
#include "PeloxComponents/Kit/Themed/Controls/Gallery/ThemedControlsGallery.h"
#include "PeloxComponents/Kit/Themed/Layout/Gallery/ThemedWrapperGallery.h"
#include "PeloxComponents/Kit/Themed/Containers/Gallery/ThemedContainerGallery.h"
#include "PeloxComponents/Kit/Themed/Presentations/Gallery/ThemedPresentationsGallery.h"
#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviewBrowser.h"
#include "CardGridKit/Cards/CardCatalogueView.h"
#include "CardGridKit/Cards/CardDataHostExample.h"
#include "CardGridKit/Cards/CardSamples.h"
#include "CardGridKit/Views/SampleDashboard.h"
#include "platform/Clock/SystemClock.h"

#include "PeloxComponents/ThemeScreens/AIThemeGeneratorView.h"
#include "PeloxComponents/ThemeScreens/ThemeEntryPoints.h"
#include "PeloxComponents/ThemeScreens/ThemeMarketplaceView.h"
#include "PeloxComponents/ThemeScreens/ThemePreviewRenderer.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"

#include "SettingsKit/Content/SettingsPageEntry.h"
#include "SettingsKit/Pages/APIKeyStorage.h"
#include "CardGridKit/Overview/Views/CatalogueSamples.h"
#include "CardGridKit/Overview/Views/OverviewCards.h"
#include "ChartComponents/Views/Facilities/FacilityGallery.h"
#include "ChartComponents/Views/Gallery/PlotsGallery.h"
#include "PeloxComponents/Kit/Outline/View/OutlineShowcase.h"

#include "SettingsKit/Pages/BuiltInPages.h"
#include "SettingsKit/Pages/DataSettingsPage.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "SettingsKit/Pages/RichAppearancePage.h"
#include "SettingsKit/Pages/ThemeToolsPages.h"
#include "SettingsKit/ProfilePages/ProfilePages.h"
#include "SettingsKit/ProfilePages/ThemeManagementPage.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SettingsKit/SystemPages/AppNotificationPreferencesPage.h"
#include "SettingsKit/SystemPages/EmbeddingModelSettingsPage.h"
#include "SettingsKit/SystemPages/PermissionSettingsPage.h"
#include "SettingsKit/SystemPages/SystemPages.h"

#include "SharedInterfaces/AnyView.h"
#include "SharedInterfaces/ProfileDataProvider.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;

namespace {

// The generator's models (ThemeGeneratorModels.h): the canned sample replies,
// the chat-completions service and the on-device model.
QList<PeloxComponents::ThemeGeneratorBackendOption> themeGeneratorBackends() {
    // One network manager serves every generator view and is created on the first call. Its parent
    // is the application object, which must exist by then for the manager to be deleted with it.
    static auto* network = new QNetworkAccessManager(QCoreApplication::instance());
    // The qualified name reaches the two-argument function of the Corvak namespace, which ordinary
    // lookup would not find behind this function's own name. The setup is read again on each call;
    // only the network manager is kept.
    return Corvak::themeGeneratorBackends(themeGeneratorSetup(), network);
}

// Without a back end there is no sign-in: the user works locally.
QWidget* localAccountPage(QWidget* parent) {
    // `parent` owns the page, and the page owns its labels, so the caller has nothing to delete.
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("localAccount"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* headline = new QLabel(QObject::tr("Working locally"), page);
    QFont bold;
    bold.setBold(true);
    headline->setFont(bold);
    layout->addWidget(headline);
    auto* text = new QLabel(QObject::tr("Sign-in to the hosted back end is off, so Corvak works for a local user: "
                                        "your research, settings and keys stay on this computer."),
                            page);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* how = new QLabel(QObject::tr("To sign in, set EnableSupabase to YES and the back end's address in "
                                       "~/.config/Corvak/Info.json, then start Corvak again."),
                           page);
    how->setObjectName(QStringLiteral("localAccountHowTo"));
    how->setWordWrap(true);
    // Takes the muted colour from the palette by role, not as a fixed colour, so the hint follows
    // a change between light and dark.
    how->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(how);
    return page;
}

// The token file of the current theme: Corvak's own, or the marketplace's entry of that id.
std::optional<PeloxComponents::DesignTokenFile> currentThemeTokenFile() {
    // Reads the theme anew on each call, so a caller that keeps the function and not its result
    // follows a theme change. No current theme gives no file.
    const auto theme = PeloxComponents::ThemeManager::shared().currentTheme();
    if (!theme) {
        return std::nullopt;
    }
    // Tested before the marketplace, so Corvak's own theme gets its file even if the registry has
    // no entry for it, and its own file wins if there is one.
    if (theme->id() == CorvakTheme::id()) {
        return CorvakTheme::tokenFile();
    }
    if (const auto entry = PeloxComponents::ThemeMarketplaceRegistry::shared().entry(theme->id())) {
        return entry->tokenFile;
    }
    // A current theme that is neither Corvak's own nor listed in the registry has no token file to
    // offer, so callers must handle the empty result.
    return std::nullopt;
}

} // namespace

// The installed and saved themes, below the ways to get more: the marketplace
// and the theme generator (each opens in a window of its own).
QWidget* makeThemesPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("corvakThemes"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The generator is built by the inner function, with its models gathered at that point.
    // Opening the Themes page alone therefore does not create the network manager.
    auto* more = new PeloxComponents::ThemeSettingsSection({}, [](QWidget* owner) -> QWidget* {
        return new PeloxComponents::AIThemeGeneratorView(themeGeneratorBackends(),
                                                         PeloxComponents::ThemeGeneratorServices::shared(), owner);
    }, page);
    more->setObjectName(QStringLiteral("corvakThemeSources"));
    layout->addWidget(more);
    // The stretch of 1 gives the list of themes the height that the section above it does not
    // need.
    layout->addWidget(new SettingsKit::ThemeManagementPage(page), 1);
    return page;
}

// Chooses between the sign-in pane and the local page by whether a provider can be found from
// `parent`. The choice is made once per built page: a provider set later does not change a page
// that already exists.
QWidget* makeAccountPage(QWidget* parent) {
    if (auto provider = SharedInterfaces::profileDataProvider(parent)) {
        // The pane takes over this function's hold on the provider, so the variable must not be
        // used after this line.
        return new AccountSettingsPane(std::move(provider), parent);
    }
    return localAccountPage(parent);
}

// Copies the app's addresses into the given configuration. The configuration is a parameter, not
// the shared instance, so the same rules can be applied to a separate one.
void configureSettings(const AppConfiguration& app, SettingsKit::SettingsConfiguration& settings) {
    // A blank address would list Help & Support with nowhere to write to.
    const auto email = app.supportEmail.trimmed();
    // An address of spaces only is trimmed to nothing and stored as no address at all; one with
    // spaces around it is stored without them.
    settings.setSupportEmail(email.isEmpty() ? std::nullopt : std::optional<QString>(email));
    // Corvak has its own terms: without an address the page is not listed.
    settings.setUsesAppleStandardEULA(false);
    // Unlike the support address, both URLs are handed over as they are, without trimming or a
    // test for blanks.
    settings.setPrivacyPolicyURL(app.privacyPolicyURL);
    settings.setTermsOfServiceURL(app.termsOfServiceURL);
}

// Registers Corvak's settings pages, the developer surfaces and the framework's own pages. It only
// hands over descriptions and factories, apart from the card samples, the overview cards and the
// permission and notification settings, which are installed directly.
void installSettingsPages() {
    using SettingsKit::NamedColor;
    using SharedInterfaces::AnyView;
    using SharedInterfaces::SettingsVisibility;
    // A reference to the one shared instance: the pages registered through it are seen by
    // everything that reads the shared configuration, and a copy would lose them.
    auto& configuration = SettingsKit::SettingsConfiguration::shared();
    // Pages of this section carry the numbers 0 to 5 with none used twice: Sign-In 0, Updates 1,
    // Data 2, Themes 3, Display 4 and Widgets 5. Data is registered further down, which is why 2
    // seems to be left out here. Another page in the section would take 6.
    const auto corvak = QStringLiteral("Corvak");
    // The key before the factory ties the page to an entry of Corvak's page catalogue. Sign-In,
    // Updates, Themes and Data have one; the other pages registered here pass std::nullopt and so
    // name no catalogue entry.
    configuration.registerCustomPage(QString::fromLatin1(accountPageID), QObject::tr("Sign-In"),
                                     QString::fromLatin1("person.crop.circle"_symbol), NamedColor::blue, corvak, 0,
                                     SettingsVisibility::everyone, SettingsKit::key(CorvakPage::settingsAccount),
                                     [] { return AnyView(&makeAccountPage); });
    // `AnyView::of` suits a page that is a plain widget class. The pages that need a choice or
    // some assembly, such as Sign-In and Themes, pass a function that takes the parent instead.
    configuration.registerCustomPage(QString::fromLatin1(updatesPageID), QObject::tr("Updates"),
                                     QString::fromLatin1("arrow.down.circle"_symbol), NamedColor::green, corvak, 1,
                                     SettingsVisibility::everyone, SettingsKit::key(CorvakPage::settingsUpdates),
                                     [] { return AnyView::of<UpdateFeedSettingsPane>(); });
    // Where the user picks, imports and deletes themes.
    configuration.registerCustomPage(QString::fromLatin1(themesPageID), QObject::tr("Themes"),
                                     QString::fromLatin1("paintpalette"_symbol), NamedColor::purple, corvak, 3,
                                     SettingsVisibility::everyone, SettingsKit::key(CorvakPage::settingsThemes),
                                     [] { return AnyView(&makeThemesPage); });
    // The beta-test checklists, under Support.
    configuration.registerCustomPage(QString::fromLatin1(betaTestingPageID), QObject::tr("Beta Testing"),
                                     QString::fromLatin1("testtube.2"_symbol), NamedColor::orange,
                                     QStringLiteral("Support"), 0, SettingsVisibility::everyone, std::nullopt,
                                     [] { return AnyView(&makeQATestingPage); });
    // Beside the framework's Appearance page (light or dark): the theme, text
    // scale, background and effects, with a preview.
    configuration.registerCustomPage(QString::fromLatin1(displayPageID), QObject::tr("Display"),
                                     QString::fromLatin1("textformat.size"_symbol), NamedColor::indigo, corvak, 4,
                                     SettingsVisibility::everyone, std::nullopt,
                                     [] { return AnyView::of<SettingsKit::RichAppearancePage>(); });
    // Registered through a function, like Sign-In and Themes, since the page comes ready-made from
    // the widget theme's code and has no class named here.
    configuration.registerCustomPage(QString::fromLatin1(widgetSurfacesPageID), QObject::tr("Widgets"),
                                     QString::fromLatin1("square.grid.2x2"_symbol), NamedColor::teal, corvak, 5,
                                     SettingsVisibility::everyone, std::nullopt,
                                     [] { return AnyView(&makeWidgetSurfaceSettingsPage); });
    // The framework's pages no built-in list places, in the groups they belong to.
    configuration.registerCustomPage(QString::fromLatin1(accountOverviewPageID), QObject::tr("Account Overview"),
                                     QString::fromLatin1("person.text.rectangle"_symbol), NamedColor::blue,
                                     QStringLiteral("Account"), 1, SettingsVisibility::everyone, std::nullopt,
                                     [] { return AnyView(&SettingsKit::makeAccountOverviewPage); });
    // Stands in the "Preferences" group, so its number 0 does not clash with the 0 of Sign-In in
    // Corvak's own section. The numbers need to differ only within one group.
    configuration.registerCustomPage(QString::fromLatin1(notificationPreferencesPageID),
                                     QObject::tr("Notification Preferences"), QString::fromLatin1("bell"_symbol),
                                     NamedColor::red, QStringLiteral("Preferences"), 0, SettingsVisibility::everyone,
                                     std::nullopt,
                                     [] { return AnyView::of<SettingsKit::AppNotificationPreferencesPage>(); });
    // The section name is the framework's own constant and not a literal, so the page stays in
    // that group if the framework renames it.
    configuration.registerCustomPage(QString::fromLatin1(embeddingModelPageID), QObject::tr("Embedding Model"),
                                     QString::fromLatin1("text.magnifyingglass"_symbol), NamedColor::purple,
                                     QString::fromLatin1(SettingsKit::developerToolsSection), 0,
                                     SettingsVisibility::everyone, std::nullopt,
                                     [] { return AnyView::of<SettingsKit::EmbeddingModelSettingsPage>(); });
    // The framework's built-in pages are installed once, here, after Corvak's custom pages above
    // and before the Data page below.
    SettingsKit::installBuiltInSettingsPages();
    // The framework's default container places no Data page; Corvak lists it
    // in its own section under the catalogue's name.
    for (const auto& definition : SettingsKit::SettingsConfiguration::defaultPageDefinitions()) {
        // The loop looks for the framework's definition of the Data page to borrow its icon and
        // colour, with the title taken from the same page name, so the entry matches the
        // catalogue. If no definition names the page, nothing is registered.
        if (definition.page == SettingsKit::SettingsPageName::data) {
            // The number 2 puts Data between Updates with 1 and Themes with 3, although it is
            // registered after both.
            configuration.registerCustomPage(QString::fromLatin1(dataPageID), SettingsKit::title(definition.page),
                                             definition.icon.name, definition.baseColor, corvak, 2,
                                             SettingsVisibility::everyone, SettingsKit::key(CorvakPage::settingsData),
                                             [] { return AnyView::of<SettingsKit::DataSettingsPage>(); });
        }
    }
    // Each surface consists of an id, a title, a description, a symbol and a factory. The id
    // identifies the entry: registering the same id again replaces the earlier surface, so every
    // new one needs an id not used elsewhere, including in the install functions called further
    // down.
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.debugConsole"), QObject::tr("Debug Console"),
                                      QObject::tr("The app's log, filtered by level and source"),
                                      QString::fromLatin1("terminal"_symbol), [](QWidget* parent) -> QWidget* {
                                          auto* console = new DebugConsoleSheetContent({}, parent);
                                          // The minimum size is set on this instance and not in
                                          // the console's class, so other places that show the
                                          // console keep their own size. The surfaces below that
                                          // set a size do so for the same reason.
                                          console->setMinimumSize(900, 560);
                                          return console;
                                      }});
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.qaCards"), QObject::tr("Beta-Test Cards"),
                                      QObject::tr("The testing cards and progress indicators of the beta-test screens"),
                                      QString::fromLatin1("testtube.2"_symbol), [](QWidget* parent) -> QWidget* {
                                          // The gallery belongs to the parent passed in by whoever
                                          // opens the surface; the factory keeps no pointer, so
                                          // opening it twice gives two independent galleries.
                                          auto* gallery = new QATestingKit::QATestingCardGallery(parent);
                                          gallery->setMinimumSize(900, 620);
                                          return gallery;
                                      }});
    // The prefix "pelox." marks a few surfaces of the component library among the "corvak." ones.
    // It is part of the id, so changing it would make a different entry and not rename this one.
    SettingsKit::addDeveloperSurface({QStringLiteral("pelox.unifiedComponentGallery"),
                                      QObject::tr("Unified Component Gallery"),
                                      QObject::tr("Every kit component under the current theme, with theme chips "
                                                  "and live design tokens"),
                                      QString::fromLatin1("square.grid.3x3"_symbol), [](QWidget* parent) {
                                          return new PeloxComponents::Kit::UnifiedComponentGallery(nullptr, parent);
                                      }});
    // makeKitGallery() returns the finished gallery, so the factory only hands on the parent and
    // sets no size. The three kit surfaces that follow have the same form.
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.componentKit"), QObject::tr("Component Kit"),
                                      QObject::tr("Buttons, chips, tags, rating, backgrounds and artwork in their states"),
                                      QString::fromLatin1("square.grid.2x2"_symbol),
                                      [](QWidget* parent) { return PeloxComponents::Kit::makeKitGallery(parent); }});
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.kitContainersFeedback"), QObject::tr("Kit Containers and Feedback"),
         QObject::tr("Containers, messages, badges, ratings, timeline rows, empty states and the weather effects"),
         QString::fromLatin1("square.stack"_symbol),
         [](QWidget* parent) { return PeloxComponents::Kit::makeKitFeedbackGallery(parent); }});
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.kitCalendarsCards"), QObject::tr("Kit Calendars and Cards"),
                                      QObject::tr("The month picker, the weekly calendar and every kit card in its states"),
                                      QString::fromLatin1("calendar"_symbol),
                                      [](QWidget* parent) { return PeloxComponents::Kit::makeKitCardGallery(parent); }});
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.kitNavigationSearch"), QObject::tr("Kit Navigation and Search"),
         QObject::tr("Sheets, sidebars, tab views, the vertical pager, search fields and the PDF viewer"),
         QString::fromLatin1("sidebar.left"_symbol),
         [](QWidget* parent) { return PeloxComponents::Kit::makeKitNavigationGallery(parent); }});
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.designSystemShowcase"), QObject::tr("Design System Showcase"),
                                      QObject::tr("The design language section by section, drawn in the current theme"),
                                      QString::fromLatin1("paintpalette"_symbol), [](QWidget* parent) -> QWidget* {
                                          // The showcase is given the standard content when it is
                                          // opened, so nothing of it is built during installation.
                                          auto* showcase = new PeloxComponents::Showcase::DesignSystemShowcase(
                                              PeloxComponents::Showcase::DesignSystemShowcaseContent::standard(), parent);
                                          showcase->setMinimumSize(1000, 640);
                                          return showcase;
                                      }});
    // The themed wrappers are spread over four surfaces: the controls here, then layout,
    // containers and presentations further down. The preview browser after them covers the areas
    // together.
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.themedControls"), QObject::tr("Themed Wrappers: Controls"),
         QObject::tr("Buttons, menus, checkboxes, radio groups, toggles, sliders, steppers, links, pickers and share links"),
         QString::fromLatin1("slider.horizontal.3"_symbol),
         [](QWidget* parent) { return PeloxComponents::Kit::makeThemedControlsGallery(parent); }});
    // The kit's self-description: its component records, queried, previewed
    // and exported as JSON, and the generic table with each of its cells.
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.componentRegistry"), QObject::tr("Component Registry"),
                                      QObject::tr("Every kit component's record, searchable, with its preview and the JSON export"),
                                      QString::fromLatin1("list.bullet"_symbol), [](QWidget* parent) -> QWidget* {
                                          // The page's own registry, filled on its first query by the
                                          // kit's built-in registration, the same records as the shared one.
                                          auto* registry = new PeloxComponents::ComponentRegistry(
                                              [](PeloxComponents::ComponentRegistry& self) {
                                                  PeloxComponents::ComponentRegistration::registerAll(self);
                                              });
                                          // The page takes the registry by reference, so the
                                          // registry must exist first and must live at least as
                                          // long as the page.
                                          auto* page = new PeloxComponents::ComponentRegistryPage(*registry, parent);
                                          // The registry had to be created before there was a page
                                          // to own it, so it gets its parent only now. As a child
                                          // it is deleted after the page's own destructor has run,
                                          // which keeps the page's reference valid until then.
                                          // Without this line each opening would leave a registry
                                          // behind.
                                          registry->setParent(page);
                                          page->setMinimumSize(960, 620);
                                          return page;
                                      }});
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.genericTable"), QObject::tr("Generic Table"),
                                      QObject::tr("The kit's generic table with a column of each cell kind"),
                                      QString::fromLatin1("list.bullet"_symbol), [](QWidget* parent) -> QWidget* {
                                          // The time is read when the page opens, not at
                                          // installation, so a program left running for days still
                                          // passes the current moment.
                                          auto* page = new PeloxComponents::GenericTableDemoPage(
                                              QDateTime::currentDateTime(), parent);
                                          page->setMinimumSize(960, 420);
                                          return page;
                                      }});
    // The id, like the title, names all three areas of this one gallery. Splitting the gallery
    // would need new ids, as one id can stand for only one surface.
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.themedLayoutMediaNavigation"), QObject::tr("Themed Wrappers: Layout, Media and Navigation"),
         QObject::tr("Stacks, dividers, insets, indicators, spinners, progress, images, photo pickers, links and tabs"),
         QString::fromLatin1("square.stack.3d.up"_symbol),
         [](QWidget* parent) { return PeloxComponents::Kit::makeThemedWrapperGallery(parent); }});
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.themedContainers"), QObject::tr("Themed Wrappers: Containers"),
         QObject::tr("Stacks, grids, lists, tables, outlines, forms, sections, empty states, gauges and timelines"),
         QString::fromLatin1("square.stack"_symbol),
         [](QWidget* parent) { return PeloxComponents::Kit::makeThemedContainerGallery(parent); }});
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.themedPresentationsText"), QObject::tr("Themed Wrappers: Presentations and Text"),
         QObject::tr("Text fields, secure fields, editors, labels and texts; each presentation; the toasts"),
         QString::fromLatin1("text.bubble"_symbol),
         [](QWidget* parent) { return PeloxComponents::Kit::makeThemedPresentationsGallery(parent); }});
    // Every preview page of the themed wrappers, by area, with a search.
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.themedPreviews"), QObject::tr("Themed Previews"),
                                      QObject::tr("Every preview page of the themed wrappers by area, with a search"),
                                      QString::fromLatin1("magnifyingglass"_symbol), [](QWidget* parent) -> QWidget* {
                                          // No size is set here, so the browser opens with
                                          // whatever its own layout asks for.
                                          return new PeloxComponents::Kit::ThemedPreviewBrowser(parent);
                                      }});
    // The dashboard cards: every catalog card at every size, a sample
    // dashboard of them, and the two ways a card gets live data.
    CardGridCards::installCardSamples();
    // The card samples were installed just above, once for all card surfaces. Doing it inside the
    // factories would repeat it each time one of them is opened.
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.dashboardCards"), QObject::tr("Dashboard Cards"),
                                      QObject::tr("Every dashboard card at every size, with its sample data"),
                                      QString::fromLatin1("square.grid.2x2"_symbol), [](QWidget* parent) -> QWidget* {
                                          auto* catalogue = CardGridOverview::makeCardCatalogue(parent);
                                          // A catalogue of cards at every size needs room, hence
                                          // the larger minimum of 1000 x 640, which the sample
                                          // dashboard below uses as well.
                                          catalogue->setMinimumSize(1000, 640);
                                          return catalogue;
                                      }});
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.sampleDashboard"), QObject::tr("Sample Dashboard"),
                                      QObject::tr("A card grid of catalog cards, to arrange and resize"),
                                      QString::fromLatin1("square.grid.2x2"_symbol), [](QWidget* parent) -> QWidget* {
                                          // Each opening builds a new dashboard, so two open ones
                                          // are separate widgets and can be arranged
                                          // independently.
                                          QWidget* dashboard = CardGridViews::makeCustomizableSampleDashboard(parent);
                                          dashboard->setMinimumSize(1000, 640);
                                          return dashboard;
                                      }});
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.cardDataHosts"), QObject::tr("Card Data Host Examples"),
         QObject::tr("A card loading its data through the grid's data host, with Refresh"),
         QString::fromLatin1("arrow.triangle.2.circlepath"_symbol), [](QWidget* parent) -> QWidget* {
             auto* pair = new QWidget(parent);
             auto* row = new QHBoxLayout(pair);
             // Both examples are created without a parent. The layout already belongs to `pair`,
             // so adding them makes them its children, and they are deleted with it. Each gets the
             // system clock, passed in so that the card does not fetch a clock itself.
             row->addWidget(new CardGridCards::AccountCardDataHostExample(Clock::SystemClock::shared()));
             row->addWidget(new CardGridCards::WholeCardDataHostExample(Clock::SystemClock::shared()));
             return pair;
         }});
    SettingsKit::addDeveloperSurface({QStringLiteral("pelox.themeMarketplace"), QObject::tr("Theme Marketplace"),
                                      QObject::tr("Browse, preview, export and apply the installed themes"),
                                      QString::fromLatin1("paintbrush.pointed"_symbol), [](QWidget* parent) -> QWidget* {
                                          // Shows the shared marketplace registry, the same one
                                          // currentThemeTokenFile() searches, so a theme applied
                                          // from here can be found again by its id when its
                                          // variations are asked for.
                                          auto* view = new PeloxComponents::ThemeMarketplaceView(PeloxComponents::ThemeMarketplaceRegistry::shared(), nullptr, parent);
                                          view->setMinimumSize(760, 560);
                                          return view;
                                      }});
    SettingsKit::addDeveloperSurface({QStringLiteral("pelox.themePreviewCards"), QObject::tr("Theme Preview Cards"),
                                      QObject::tr("Every installed theme as a small sample page, side by side"),
                                      QString::fromLatin1("paintbrush.pointed"_symbol), [](QWidget* parent) -> QWidget* {
                                          // Reads the same shared registry as the marketplace
                                          // surface above, so both list the same themes.
                                          return new PeloxComponents::ThemePreviewCardGallery(PeloxComponents::ThemeMarketplaceRegistry::shared(), parent);
                                      }});
    SettingsKit::addDeveloperSurface({QStringLiteral("pelox.themeGenerator"), QObject::tr("AI Theme Generator"),
                                      QObject::tr("Create a custom theme from a text prompt"),
                                      QString::fromLatin1("sparkles"_symbol), [](QWidget* parent) -> QWidget* {
                                          // Uses the same models and shared services as the
                                          // generator opened from the Themes page, so the two
                                          // offer the same choices. The models are gathered at
                                          // opening, and the network manager behind them is
                                          // reused.
                                          auto* view = new PeloxComponents::AIThemeGeneratorView(
                                              themeGeneratorBackends(), PeloxComponents::ThemeGeneratorServices::shared(), parent);
                                          view->setMinimumSize(640, 560);
                                          return view;
                                      }});
    // The desktop token files: load one, see what it resolves to and what the validator says.
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.desktopTokens"), QObject::tr("Desktop Token Files"),
                                      QObject::tr("Load a desktop token file and see its resolved values and "
                                                  "validation messages"),
                                      QString::fromLatin1("doc.text"_symbol), [](QWidget* parent) -> QWidget* {
                                          // The inspector gets no token file from here; it starts
                                          // with only its parent, and the user loads a file in it.
                                          auto* inspector = new SettingsKit::DesktopTokenInspector(parent);
                                          inspector->setMinimumSize(640, 560);
                                          return inspector;
                                      }});
    // Variants of the current theme, each one click from being the theme.
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.themeVariations"), QObject::tr("Theme Variations"),
                                      QObject::tr("Dark, light, high-contrast and seasonal variants of the current theme"),
                                      QString::fromLatin1("paintpalette"_symbol), [](QWidget* parent) -> QWidget* {
                                          // Passes the function itself, not its result, so the
                                          // page can ask again after a variation has become the
                                          // current theme. With a fixed file it would go on
                                          // working from the theme that was current when it was
                                          // opened. The function may return nothing, for a theme
                                          // without a token file.
                                          auto* page = new SettingsKit::ThemeVariationsPage(&currentThemeTokenFile, parent);
                                          page->setMinimumSize(640, 420);
                                          return page;
                                      }});
    // Registers the overview cards for the whole program, not just for the gallery below, so it
    // stands outside the factory and runs once per installation.
    CardGridOverview::registerOverviewCards();
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.overviewCards"), QObject::tr("Overview Cards"),
                                      QObject::tr("The dashboard's overview cards at every size, and the sky behind them"),
                                      QString::fromLatin1("cloud.sun.fill"_symbol), [](QWidget* parent) -> QWidget* {
                                          return new CardGridOverview::OverviewCardGallery(parent);
                                      }});
    // The two chart galleries share the prefix "corvak.chartGallery" and differ in the last part.
    // With equal ids the plots gallery would replace this one.
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.chartGallery.facilities"), QObject::tr("Chart Gallery: Facilities"),
                                      QObject::tr("Map, bars, heatmap and distributions over 3,674 solar facilities"),
                                      QString::fromLatin1("chart.bar"_symbol), [](QWidget* parent) -> QWidget* {
                                          return new ChartComponents::FacilityGallery(parent);
                                      }});
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.chartGallery.plots"), QObject::tr("Chart Gallery: Plots and Gauges"),
                                      QObject::tr("Function plots, rings, gauges, the donut and score cards"),
                                      QString::fromLatin1("chart.pie"_symbol), [](QWidget* parent) -> QWidget* {
                                          return new ChartComponents::PlotsGallery(parent);
                                      }});
    // Symbols may repeat where ids may not: this one also marks the Component Registry and the
    // Generic Table.
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.outline"), QObject::tr("Outline"),
                                      QObject::tr("Research notes grouped by date, with filters, sorting and the inspector"),
                                      QString::fromLatin1("list.bullet"_symbol),
                                      [](QWidget* parent) { return PeloxComponents::Outline::makeOutlineShowcase(parent); }});
    // The kit galleries that no other page shows.
    installKitGallerySurfaces();
    // This and the installers around it add their surfaces from their own source files. Their ids
    // share one space with those above, so check them too before choosing a new one.
    installDeveloperToolSurfaces();
    // The package's sign-in flows over a preview session of their own.
    installSignInFlowSurface();
    // The framework's sample settings window over settings of its own.
    installSettingsFrameworkSampleSurface();
    installSignInPackageSurface();
    // The desktop's permissions, unless the host set its own.
    if (!configuration.hasPermissionProviders()) {
        // Assigned before the system pages are registered below, so the providers are already in
        // the configuration at that point. A host that wants its own has to set them before this
        // function runs to keep the desktop ones out.
        configuration.assignPermissionProviders(SettingsKit::desktopPermissionProviders());
    }
    // Set without a test, unlike the providers above: a value the host chose earlier is
    // overwritten by this call.
    configuration.setEnableNotifications(true);
    // Comes after the permission providers and the notification switch, so that both are settled
    // in the shared configuration when the system pages are registered. Keep this order when
    // adding further settings they may read.
    SettingsKit::registerSystemSettingsPages();
    SettingsKit::registerProfileSettingsPages();
    // The admin console, shown only to a super administrator.
    AdminConsoleAccess::installSettingsPage();
}

} // namespace Corvak
