/*
 * Registers seven developer surfaces, each as an id, a title, a description, a symbol name and a
 * function that builds the page under a given parent. The widgets are made inside that function,
 * not at registration. Five surfaces go through tabbedGallery, which turns a list of titles and
 * page builders into tabs; the backdrops and the term tips set up their single page themselves.
 * screenSample adapts samples that come as widgets without a parent to the same builder shape.
 */
#include "Corvak/Shell/KitGallerySurfaces.h"

#include "Corvak/Glossary/TermNavigationStack.h"
#include "Corvak/Glossary/TermTipGallery.h"
#include "PDFLayoutEngine/Gallery/ReportGallery.h"
#include "PeloxDesignSystem/Gallery/DesignStyleGallery.h"
#include "PeloxComponents/Showcase/BackdropGallery.h"
#include "PeloxPatternKit/Gallery/InteractiveWidgetGallery.h"
#include "PeloxPatternKit/Gallery/PatternComponentGallery.h"
#include "PeloxPatternKit/Gallery/PatternShellGallery.h"
#include "PeloxPatternKit/Gallery/WidgetBlockGallery.h"
#include "PeloxPatternKit/Gallery/WidgetTemplateGallery.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QObject>
#include <QScrollArea>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Corvak {

using namespace Symbols::Literals;

namespace {

using PageBuilder = std::function<QWidget*(QWidget* parent)>;

// A page of tabs, each a scrolling gallery page built when the surface opens.
QWidget* tabbedGallery(QWidget* parent, const QString& objectName, const std::vector<std::pair<QString, PageBuilder>>& pages) {
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(objectName);
    // All the pages are built in this loop, not when their tab is first chosen, so opening a
    // surface costs the sum of its galleries. The tabs keep the order of the list.
    for (const auto& [title, build] : pages) {
        auto* scroll = new QScrollArea(tabs);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // The scroll area becomes the page's owner, so a builder must return a widget that nothing
        // else will delete.
        scroll->setWidget(build(scroll));
        tabs->addTab(scroll, title);
    }
    tabs->setMinimumSize(1100, 720);
    return tabs;
}

// A screen sample that is a top-level widget of its own, placed in a tab.
PageBuilder screenSample(std::unique_ptr<QWidget> (*build)()) {
    // The closure keeps only the function pointer, so each call makes a new sample and nothing is
    // built while the list of pages is put together.
    return [build](QWidget* parent) {
        // release() ends the unique_ptr's ownership; from setParent on, the Qt parent deletes the
        // screen. With both as owners it would be deleted twice.
        QWidget* screen = build().release();
        // setParent also clears the window flag, which is what lets a top-level widget lie inside
        // the tab.
        screen->setParent(parent);
        return screen;
    };
}

} // namespace

// The surface builders capture nothing, so they depend on no state of this function once it has
// returned and can run again for a further page.
void installKitGallerySurfaces() {
    using namespace PeloxPatternKit;
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.patternComponents"), QObject::tr("Pattern Kit: Components"),
         QObject::tr("The timeline stepper, content cards and rows, toast messages, the progress tracker and the rating"),
         QString::fromLatin1("square.on.square"_symbol), [](QWidget* parent) {
             // These gallery functions take just the parent and return the page, so their
             // addresses serve as page builders as they are.
             return tabbedGallery(parent, QStringLiteral("patternComponentsGallery"),
                                  {{QObject::tr("Timeline"), &makePatternTimelineGallery},
                                   {QObject::tr("Content"), &makePatternContentGallery},
                                   {QObject::tr("Progress and Rating"), &makePatternProgressRatingGallery},
                                   {QObject::tr("Toast Messages"), &makePatternToastMessageGallery},
                                   {QObject::tr("Toasts, Code Entry and Charts"), &makePatternToastsEntryAndChartsGallery},
                                   {QObject::tr("Toast Windows and Loading"), &makePatternToastWindowsGallery}});
         }});
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.patternWidgets"), QObject::tr("Pattern Kit: Widgets and Templates"),
         QObject::tr("The widget board, the widget blocks, the interactive widgets and every widget template at its "
                     "design size"),
         QString::fromLatin1("square.grid.2x2"_symbol), [](QWidget* parent) {
             // The two template galleries need a time source besides the parent, so lambdas add it
             // to the call. tabbedGallery runs them before it returns, while the captured
             // reference is still in scope.
             const Clock::TimeSource& clock = Clock::SystemClock::shared();
             return tabbedGallery(
                 parent, QStringLiteral("patternWidgetsGallery"),
                 {{QObject::tr("Board"), &makeWidgetBoardGallery},
                  {QObject::tr("Blocks"), &makeWidgetBlocksGallery},
                  {QObject::tr("Interactive"), &makeInteractiveWidgetsGallery},
                  {QObject::tr("Templates"), [&clock](QWidget* page) { return makeWidgetTemplatesGallery(clock, page); }},
                  {QObject::tr("Lists and Calendars"),
                   [&clock](QWidget* page) { return makeWidgetTemplateListsGallery(clock, page); }}});
         }});
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.patternScreens"), QObject::tr("Pattern Kit: Screens and Shells"),
         QObject::tr("The list-detail and data-table screens, the edit sheet, the overview page, both app shells and "
                     "the onboarding flow"),
         QString::fromLatin1("sidebar.left"_symbol), [](QWidget* parent) {
             // These samples take no parent and hand back a unique_ptr, so each goes through
             // screenSample; the bare address, as used for the other galleries, would not fit
             // PageBuilder.
             return tabbedGallery(parent, QStringLiteral("patternScreensGallery"),
                                  {{QObject::tr("List and Detail"), screenSample(&makePatternListDetailSample)},
                                   {QObject::tr("Data Table"), screenSample(&makePatternDataTableSample)},
                                   {QObject::tr("Edit Sheet"), screenSample(&makePatternEditSheetSample)},
                                   {QObject::tr("Overview Page"), screenSample(&makePatternOverviewPageSample)},
                                   {QObject::tr("Sidebar Shell"), screenSample(&makePatternSidebarShellSample)},
                                   {QObject::tr("Tab Shell"), screenSample(&makePatternTabShellSample)},
                                   {QObject::tr("Onboarding"), screenSample(&makePatternOnboardingSample)}});
         }});
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.designStyles"), QObject::tr("Design System Styles"),
         QObject::tr("Card, list, field and progress styles, and the design kit's standard controls"),
         QString::fromLatin1("textformat.size"_symbol), [](QWidget* parent) {
             using namespace PeloxDesignSystem;
             return tabbedGallery(parent, QStringLiteral("designStylesGallery"),
                                  {{QObject::tr("Cards"), &makeDesignCardsGallery},
                                   {QObject::tr("Lists"), &makeDesignListsGallery},
                                   {QObject::tr("Fields"), &makeDesignFieldsGallery},
                                   {QObject::tr("Progress"), &makeDesignProgressGallery},
                                   {QObject::tr("Kit Controls"), &makeDesignKitControlsGallery}});
         }});
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.kitBackdrops"), QObject::tr("Kit Backdrops and Effects"),
         QObject::tr("The Lorenz attractor, backgrounds, brand gradients, the card style, shimmer, press effect, glow, "
                     "themed text styles and the theme picker"),
         QString::fromLatin1("paintpalette"_symbol), [](QWidget* parent) -> QWidget* {
             // A single page needs no tab bar, so the surface is the scroll area itself, set up
             // like those in tabbedGallery and with the same minimum of 1100 by 720.
             auto* scroll = new QScrollArea(parent);
             scroll->setObjectName(QStringLiteral("kitBackdrops"));
             scroll->setWidgetResizable(true);
             scroll->setFrameShape(QFrame::NoFrame);
             scroll->setWidget(PeloxComponents::Showcase::makeBackdropGallery(scroll));
             scroll->setMinimumSize(1100, 720);
             return scroll;
         }});
    // The glossary's term tips as a presenter shows them; no trading screen
    // presents them yet.
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.termTips"), QObject::tr("Glossary Term Tips"),
         QObject::tr("The thirteen term tips with their message and Learn More, which opens the term's page"),
         QString::fromLatin1("lightbulb"_symbol), [](QWidget* parent) -> QWidget* {
             // The returned stack is the page itself: no tabs or scroll area are put around it
             // here, and its minimum is 900 by 620 rather than the 1100 by 720 of the other
             // surfaces.
             TermNavigationStack* stack = TermTipGallery::section(parent);
             stack->setMinimumSize(900, 620);
             return stack;
         }});
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.reportGallery"), QObject::tr("Report Charts and Pages"),
         QObject::tr("The five report charts, and a sample report's pages as the PDF writer draws them"),
         QString::fromLatin1("doc.richtext"_symbol), [](QWidget* parent) {
             // Both report galleries take the parent alone, so they fit tabbedGallery directly;
             // their names are written in full because PDFLayoutEngine's namespace is not opened
             // here.
             return tabbedGallery(parent, QStringLiteral("reportGallery"),
                                  {{QObject::tr("Charts"), &PDFLayoutEngine::makeReportChartsGallery},
                                   {QObject::tr("Report Pages"), &PDFLayoutEngine::makeReportPagesGallery}});
         }});
}

} // namespace Corvak
