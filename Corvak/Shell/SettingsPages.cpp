#include "Corvak/Shell/SettingsPages.h"

#include "Corvak/Account/AccountSettingsPane.h"
#include "Corvak/DebugLog/DebugConsoleSheetContent.h"
#include "Corvak/QATesting/CorvakQATestingPage.h"
#include "Corvak/Updates/UpdateFeedSettingsPane.h"

#include "QATestingKit/Views/QATestingCardGallery.h"
#include "PeloxComponents/Kit/Gallery/KitGallery.h"
#include "PeloxComponents/Kit/Outline/View/OutlineShowcase.h"

#include "SettingsKit/Pages/BuiltInPages.h"
#include "SettingsKit/Pages/DataSettingsPage.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "SettingsKit/ProfilePages/ProfilePages.h"
#include "SettingsKit/ProfilePages/ThemeManagementPage.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SettingsKit/SystemPages/PermissionSettingsPage.h"
#include "SettingsKit/SystemPages/SystemPages.h"

#include "SharedInterfaces/AnyView.h"
#include "SharedInterfaces/ProfileDataProvider.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;

namespace {

// Without a back end there is no sign-in: the user works locally.
QWidget* localAccountPage(QWidget* parent) {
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
    how->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(how);
    return page;
}

} // namespace

QWidget* makeAccountPage(QWidget* parent) {
    if (auto provider = SharedInterfaces::profileDataProvider(parent)) {
        return new AccountSettingsPane(std::move(provider), parent);
    }
    return localAccountPage(parent);
}

void installSettingsPages() {
    using SettingsKit::NamedColor;
    using SharedInterfaces::AnyView;
    using SharedInterfaces::SettingsVisibility;
    auto& configuration = SettingsKit::SettingsConfiguration::shared();
    const auto corvak = QStringLiteral("Corvak");
    configuration.registerCustomPage(QString::fromLatin1(accountPageID), QObject::tr("Account"),
                                     QString::fromLatin1("person.crop.circle"_symbol), NamedColor::blue, corvak, 0,
                                     SettingsVisibility::everyone, std::nullopt,
                                     [] { return AnyView(&makeAccountPage); });
    configuration.registerCustomPage(QString::fromLatin1(updatesPageID), QObject::tr("Updates"),
                                     QString::fromLatin1("arrow.down.circle"_symbol), NamedColor::green, corvak, 1,
                                     SettingsVisibility::everyone, std::nullopt,
                                     [] { return AnyView::of<UpdateFeedSettingsPane>(); });
    // Where the user picks, imports and deletes themes.
    configuration.registerCustomPage(QString::fromLatin1(themesPageID), QObject::tr("Themes"),
                                     QString::fromLatin1("paintpalette"_symbol), NamedColor::purple, corvak, 3,
                                     SettingsVisibility::everyone, std::nullopt,
                                     [] { return AnyView::of<SettingsKit::ThemeManagementPage>(); });
    // The beta-test checklists, under Support.
    configuration.registerCustomPage(QString::fromLatin1(betaTestingPageID), QObject::tr("Beta Testing"),
                                     QString::fromLatin1("testtube.2"_symbol), NamedColor::orange,
                                     QStringLiteral("Support"), 0, SettingsVisibility::everyone, std::nullopt,
                                     [] { return AnyView(&makeQATestingPage); });
    SettingsKit::installBuiltInSettingsPages();
    // The framework's default container places no Data page; Corvak lists it
    // in its own section under the catalogue's name.
    for (const auto& definition : SettingsKit::SettingsConfiguration::defaultPageDefinitions()) {
        if (definition.page == SettingsKit::SettingsPageName::data) {
            configuration.registerCustomPage(QString::fromLatin1(dataPageID), SettingsKit::title(definition.page),
                                             definition.icon.name, definition.baseColor, corvak, 2,
                                             SettingsVisibility::everyone, std::nullopt,
                                             [] { return AnyView::of<SettingsKit::DataSettingsPage>(); });
        }
    }
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.debugConsole"), QObject::tr("Debug Console"),
                                      QObject::tr("The app's log, filtered by level and source"),
                                      QString::fromLatin1("terminal"_symbol), [](QWidget* parent) -> QWidget* {
                                          auto* console = new DebugConsoleSheetContent({}, parent);
                                          console->setMinimumSize(900, 560);
                                          return console;
                                      }});
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.qaCards"), QObject::tr("Beta-Test Cards"),
                                      QObject::tr("The testing cards and progress indicators of the beta-test screens"),
                                      QString::fromLatin1("testtube.2"_symbol), [](QWidget* parent) -> QWidget* {
                                          auto* gallery = new QATestingKit::QATestingCardGallery(parent);
                                          gallery->setMinimumSize(900, 620);
                                          return gallery;
                                      }});
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.componentKit"), QObject::tr("Component Kit"),
                                      QObject::tr("Buttons, chips, tags, rating, backgrounds and artwork in their states"),
                                      QString::fromLatin1("square.grid.2x2"_symbol),
                                      [](QWidget* parent) { return PeloxComponents::Kit::makeKitGallery(parent); }});
    SettingsKit::addDeveloperSurface({QStringLiteral("corvak.outline"), QObject::tr("Outline"),
                                      QObject::tr("Research notes grouped by date, with filters, sorting and the inspector"),
                                      QString::fromLatin1("list.bullet"_symbol),
                                      [](QWidget* parent) { return PeloxComponents::Outline::makeOutlineShowcase(parent); }});
    // The desktop's permissions, unless the host set its own.
    if (!configuration.hasPermissionProviders()) {
        configuration.assignPermissionProviders(SettingsKit::desktopPermissionProviders());
    }
    configuration.setEnableNotifications(true);
    SettingsKit::registerSystemSettingsPages();
    SettingsKit::registerProfileSettingsPages();
}

} // namespace Corvak
