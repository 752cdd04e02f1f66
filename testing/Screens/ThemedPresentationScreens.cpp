// Screens of the themed presentations, text and toasts: the fields in their
// states, the labels and texts, the toasts with a stack from a centre of the
// screen's own, and each presentation open over its page.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/Kit/Themed/Presentations/Gallery/ThemedPresentationsGallery.h"
#include "PeloxComponents/Kit/Themed/Presentations/PresentationPreviews.h"
#include "PeloxComponents/Kit/Themed/Toast/ToastCenter.h"

namespace Screens {

namespace {

using PeloxComponents::Kit::ThemedPresentationKind;
using PeloxComponents::Kit::ThemedPresentationsSection;

// Pairs section and presentation values with builders that take a fixture and hand back an owned
// widget, and registers them by name. The two factories capture their enum value by copy, so a
// builder needs nothing from the registration call that made it. Content is created inside the
// callback given to the fixture's panel, under the parent passed in there. Section pages are
// returned at once, while opened presentations settle first. The toasts screen fills its message
// centre before the page that shows it is built.
std::function<std::unique_ptr<QWidget>(ScreenFixture&)> themedPresentationsSection(ThemedPresentationsSection section) {
    return [section](ScreenFixture& fixture) {
        return fixture.panel([section](QWidget* parent) {
            return PeloxComponents::Kit::makeThemedPresentationsSection(section, parent);
        });
    };
}

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> themedPresentationOpen(ThemedPresentationKind kind) {
    return [kind](ScreenFixture& fixture) {
        auto panel = fixture.panel(
            [kind](QWidget* parent) { return PeloxComponents::Kit::makeThemedPresentationOpen(kind, parent); });
        // The page was only just built with its presentation open, so the fixture settles here
        // before the panel is handed back.
        fixture.settle();
        return panel;
    };
}

} // namespace

void registerThemedPresentationScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("themed-presentations-fields"), size,
                themedPresentationsSection(ThemedPresentationsSection::fields));
    screens.add(QStringLiteral("themed-presentations-text"), size,
                themedPresentationsSection(ThemedPresentationsSection::text));
    screens.add(QStringLiteral("themed-presentations-toasts"), size, [](ScreenFixture& fixture) {
        // Sticky toasts from a centre of this screen's own: no timer runs out
        // while the picture is taken.
        auto* centre = new PeloxComponents::Kit::ToastCenter();
        using PeloxComponents::Kit::ToastMessage;
        // All three messages are shown before the page exists, so the page is built over a centre
        // that already holds them.
        centre->show(ToastMessage::success(QObject::tr("Order ticket copied"),
                                           QObject::tr("Paste it into your broker's window")));
        centre->show(ToastMessage::warning(QObject::tr("Spread above 5%"), QObject::tr("Fills may slip")));
        centre->show(ToastMessage::error(QObject::tr("Export failed"), QObject::tr("The folder is read-only")));
        // The centre was created without a parent, so nothing owns it until this callback runs and
        // hands it to the page.
        auto panel = fixture.panel([centre](QWidget* parent) {
            QWidget* page =
                PeloxComponents::Kit::makeThemedPresentationsSection(ThemedPresentationsSection::toasts, parent, centre);
            // The centre lives as long as the page.
            centre->setParent(page);
            return page;
        });
        return panel;
    });
    screens.add(QStringLiteral("themed-presentations-alert"), size, themedPresentationOpen(ThemedPresentationKind::alert));
    screens.add(QStringLiteral("themed-presentations-confirmation-dialog"), size,
                themedPresentationOpen(ThemedPresentationKind::confirmationDialog));
    screens.add(QStringLiteral("themed-presentations-sheet"), size, themedPresentationOpen(ThemedPresentationKind::sheet));
    screens.add(QStringLiteral("themed-presentations-full-screen-cover"), size,
                themedPresentationOpen(ThemedPresentationKind::fullScreenCover));
    screens.add(QStringLiteral("themed-presentations-popover"), size,
                themedPresentationOpen(ThemedPresentationKind::popover));
    screens.add(QStringLiteral("themed-presentations-inspector"), size,
                themedPresentationOpen(ThemedPresentationKind::inspector));
    // The preview pages (the presentations' interactive demos at rest).
    for (const PeloxComponents::Kit::ThemedPreviewEntry& entry : PeloxComponents::Kit::themedPresentationPreviews()) {
        // Seven characters, the length of "themed-", are cut from the front of the id without
        // checking what they are: "themed-sheet" would become
        // "themed-presentations-preview-sheet". An id without that prefix would lose the start of
        // its own name.
        screens.add(QStringLiteral("themed-presentations-preview-") + entry.id.mid(QStringLiteral("themed-").size()), size,
                    [build = entry.build](ScreenFixture& fixture) {
                        return fixture.panel([build](QWidget* parent) {
                            // The stored function takes no parent, so the page starts out unowned
                            // and is attached to the panel's parent right after.
                            QWidget* page = build();
                            page->setParent(parent);
                            return page;
                        });
                    });
    }
}

} // namespace Screens
