/*
 * Checks how sections are named, grouped, hidden and linked to, and how the navigation model moves
 * between them. The model keeps a path for each section and two stacks of entries, an entry being
 * a section with the path it had. Selecting a section or going deeper puts the place left on the
 * back stack; going back moves the current place to the forward stack, and going forward returns
 * it. The access answer for a user decides whether reserved sections show, and the model can drop
 * them from its whole state.
 */
#include "Corvak/Navigation/AdminAccessModel.h"
#include "Corvak/Navigation/AppNavigationModel.h"
#include "Corvak/Navigation/AppRoute.h"
#include "Corvak/Navigation/AppSection.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Corvak;
using Entry = AppNavigationModel::Entry;

namespace {

TEST(AppSection, TableGivesRawValuesTitlesSymbolsGroupsAndReservation) {
    struct Row {
        AppSection section;
        const char* raw;
        const char* title;
        const char* symbol;
        AppSectionGroup group;
        bool reserved;
    };
    // The rows spell out a sample with sections from all three groups, both reserved ones among
    // them. The loop over allCases below covers the remaining sections by round trip only.
    const Row rows[] = {
        {AppSection::optionsPicker, "optionsPicker", "Options Picker", "target", AppSectionGroup::trading, false},
        {AppSection::straddleStrangle, "straddleStrangle", "Straddle/Strangle", "arrow.up.arrow.down",
         AppSectionGroup::research, false},
        {AppSection::autoResearch, "autoResearch", "AutoResearch", "flask", AppSectionGroup::research, true},
        {AppSection::termLibrary, "termLibrary", "Term Library", "text.book.closed", AppSectionGroup::reference, false},
        {AppSection::features, "features", "Features", "book.pages", AppSectionGroup::reference, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(AppSections::rawValue(row.section), QString::fromLatin1(row.raw));
        // The lookup gives an optional, so an unknown raw value compares unequal to the section
        // and fails here.
        EXPECT_EQ(AppSections::fromRawValue(QString::fromLatin1(row.raw)), row.section);
        EXPECT_EQ(AppSections::title(row.section), QString::fromUtf8(row.title));
        EXPECT_EQ(AppSections::systemImage(row.section), QString::fromLatin1(row.symbol));
        EXPECT_EQ(AppSections::group(row.section), row.group);
        EXPECT_EQ(AppSections::requiresSuperAdmin(row.section), row.reserved);
    }
    // A new section changes this count and also the visible and sidebar counts in the availability
    // test.
    EXPECT_EQ(AppSections::allCases.size(), 14u);
    // Going to the raw value and back for each section exposes a raw value that two sections share
    // or that the lookup does not know.
    for (const auto section : AppSections::allCases) {
        EXPECT_EQ(AppSections::fromRawValue(AppSections::rawValue(section)), section);
    }
}

TEST(AppSection, RawValuesAndGroupTitlesMatchExactly) {
    // The lookup takes raw values, not titles, and is case-sensitive: "TermLibrary" differs from a
    // valid value in its first letter alone. Group raw values start with a capital, so "Research"
    // is found and "research" is not.
    EXPECT_FALSE(AppSections::fromRawValue(QStringLiteral("Straddle/Strangle")));
    EXPECT_FALSE(AppSections::fromRawValue(QStringLiteral("TermLibrary")));
    EXPECT_FALSE(AppSections::fromRawValue(QString()));
    EXPECT_EQ(AppSections::groupFromRawValue(QStringLiteral("Research")), AppSectionGroup::research);
    EXPECT_FALSE(AppSections::groupFromRawValue(QStringLiteral("research")));
}

TEST(AppSection, ReservedSectionsAreAvailableOnlyWhenGranted) {
    // While the answer is still awaited, reserved sections stay hidden exactly as they do after a
    // refusal.
    for (const auto access : {AdminAccess::checking, AdminAccess::denied}) {
        EXPECT_FALSE(AppSections::isAvailable(AppSection::features, access));
        EXPECT_FALSE(AppSections::isAvailable(AppSection::autoResearch, access));
        EXPECT_TRUE(AppSections::isAvailable(AppSection::account, access));
        // Of the 14 sections two are reserved, which leaves 12. The sidebar groups below add up to
        // the same number: 7 + 3 + 2.
        EXPECT_EQ(AppSections::visibleSections(access).size(), 12);
        EXPECT_EQ(AppSections::visibleSections(access).first(), AppSection::optionsPicker);
        EXPECT_EQ(AppSections::sidebarSections(AppSectionGroup::research, access).size(), 7);
        EXPECT_EQ(AppSections::sidebarSections(AppSectionGroup::trading, access).size(), 3);
        EXPECT_EQ(AppSections::sidebarSections(AppSectionGroup::reference, access).size(), 2);
    }
    EXPECT_EQ(AppSections::visibleSections(AdminAccess::granted).size(), 14);
    // Once access is granted the groups add up to 8 + 3 + 3 = 14. Research and reference each gain
    // one section at their end, and trading stays at three.
    const auto research = AppSections::sidebarSections(AppSectionGroup::research, AdminAccess::granted);
    const auto reference = AppSections::sidebarSections(AppSectionGroup::reference, AdminAccess::granted);
    EXPECT_EQ(research.size(), 8);
    EXPECT_EQ(research.last(), AppSection::autoResearch);
    EXPECT_EQ(reference.size(), 3);
    EXPECT_EQ(reference.last(), AppSection::features);
    EXPECT_EQ(AppSections::sidebarSections(AppSectionGroup::trading, AdminAccess::granted),
              (QList<AppSection>{AppSection::optionsPicker, AppSection::account, AppSection::robinhood}));
}

TEST(AppSection, OpenSectionLinksAreReadExactly) {
    struct Case {
        const char* url;
        std::optional<AppSection> section;
    };
    // The host has to be "open" and the first path part a raw section name; further path parts,
    // the query and the fragment are ignored. "corvak:open/termLibrary" lacks the two slashes, so
    // its "open" belongs to the path and the URL has no host.
    const Case cases[] = {
        {"corvak://open/termLibrary", AppSection::termLibrary},
        {"corvak://open/termLibrary/extra?x=1#top", AppSection::termLibrary},
        {"corvak://open/features", AppSection::features},
        {"corvak://open/TermLibrary", std::nullopt},
        {"corvak://open/", std::nullopt},
        {"corvak://open", std::nullopt},
        {"corvak://schwab/termLibrary", std::nullopt},
        // Schemes are case-insensitive (RFC 3986); URLs keep them in lower case.
        {"Corvak://open/termLibrary", AppSection::termLibrary},
        {"https://open/termLibrary", std::nullopt},
        {"corvak:open/termLibrary", std::nullopt},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(AppSections::sectionFromURL(QUrl(QString::fromLatin1(testCase.url))), testCase.section)
            << testCase.url;
    }
    // This section's title contains a slash, which would split into two path parts in a link made
    // from the title. The round trip shows that the link survives being read back.
    EXPECT_EQ(AppSections::sectionFromURL(AppSections::openLink(AppSection::straddleStrangle)),
              AppSection::straddleStrangle);
}

TEST(AppRoute, EqualityComparesCaseAndSection) {
    EXPECT_EQ(AppRoute::toSection(AppSection::account), AppRoute::toSection(AppSection::account));
    EXPECT_NE(AppRoute::toSection(AppSection::account), AppRoute::toSection(AppSection::robinhood));
    EXPECT_NE(AppRoute::toSection(AppSection::account), AppRoute::settings());
    EXPECT_EQ(AppRoute::settings(), AppRoute::settings());
    EXPECT_NE(AppRoute::settings(), AppRoute::profile());
    // Equal routes must hash alike to work as keys. Unequal ones are not checked, since a
    // collision between them is allowed.
    EXPECT_EQ(qHash(AppRoute::toSection(AppSection::account)), qHash(AppRoute::toSection(AppSection::account)));
}

TEST(AppNavigationModel, StartsOnAlgorithmStudioWithNoHistory) {
    AppNavigationModel model;
    EXPECT_EQ(model.selectedSection(), AppSection::algorithmStudio);
    EXPECT_TRUE(model.paths().isEmpty());
    // With both stacks empty, going back or forward has to leave the selection as it is.
    model.goBack();
    model.goForward();
    EXPECT_EQ(model.selectedSection(), AppSection::algorithmStudio);
    EXPECT_FALSE(model.canGoBack());
    EXPECT_FALSE(model.canGoForward());
}

TEST(AppNavigationModel, SelectingSectionsRecordsTheSectionsLeft) {
    AppNavigationModel model;
    QSignalSpy selections(&model, &AppNavigationModel::selectedSectionChanged);
    model.setSelectedSection(AppSection::priceAction);
    model.setSelectedSection(AppSection::account);
    // The stack runs from the oldest place to the newest. The current section, account, is not on
    // it until it is left.
    EXPECT_EQ(model.history().backStack,
              (QList<Entry>{{AppSection::algorithmStudio, {}}, {AppSection::priceAction, {}}}));
    EXPECT_TRUE(model.history().forwardStack.isEmpty());
    // Selecting the section already shown is no move: the signal count stays at 2 and so does the
    // back stack.
    model.setSelectedSection(AppSection::account);
    EXPECT_EQ(selections.count(), 2);
    EXPECT_EQ(model.history().backStack.size(), 2);

    // Going back takes priceAction off the back stack, from 2 entries to 1, and puts account on
    // the forward stack.
    model.goBack();
    EXPECT_EQ(model.selectedSection(), AppSection::priceAction);
    EXPECT_EQ(model.history().backStack.size(), 1);
    EXPECT_EQ(model.history().forwardStack, (QList<Entry>{{AppSection::account, {}}}));

    model.goForward();
    EXPECT_EQ(model.selectedSection(), AppSection::account);
    EXPECT_EQ(model.history().backStack.last(), (Entry{AppSection::priceAction, {}}));
    EXPECT_TRUE(model.history().forwardStack.isEmpty());

    // Account is on the forward stack again after this step. Choosing a new section then starts
    // another branch, so that entry is dropped and can no longer be reached by going forward.
    model.goBack();
    model.setSelectedSection(AppSection::termLibrary);
    EXPECT_TRUE(model.history().forwardStack.isEmpty());
}

TEST(AppNavigationModel, OnlyAnEntryEqualToTheTopIsSkipped) {
    AppNavigationModel model;
    model.setSelectedSection(AppSection::experimentLog);
    model.setSelectedSection(AppSection::algorithmStudio);
    model.setSelectedSection(AppSection::experimentLog);
    // The visits run studio, log, studio, log. The studio is recorded twice because a new entry is
    // compared with the top of the stack, not with older entries.
    EXPECT_EQ(model.history().backStack,
              (QList<Entry>{{AppSection::algorithmStudio, {}},
                            {AppSection::experimentLog, {}},
                            {AppSection::algorithmStudio, {}}}));
    // The history is driven directly here, because the model ignores a repeated selection before
    // it could record the same entry twice in a row.
    NavigationHistory<Entry> history;
    history.record({AppSection::account, {}});
    history.record({AppSection::account, {}});
    EXPECT_EQ(history.backStack.size(), 1);
}

TEST(AppNavigationModel, GoingDeeperRecordsAndGoingBackUpDoesNot) {
    AppNavigationModel model;
    QSignalSpy paths(&model, &AppNavigationModel::pathsChanged);
    const NavigationPath deeper{AppRoute::toSection(AppSection::termLibrary)};
    // The entry recorded is the place left, so it carries the empty path and not the deeper one.
    model.setPath(deeper, AppSection::algorithmStudio);
    EXPECT_EQ(model.history().backStack, (QList<Entry>{{AppSection::algorithmStudio, {}}}));
    model.setPath({}, AppSection::algorithmStudio);
    EXPECT_EQ(model.history().backStack.size(), 1);
    // The count is remembered rather than written as a number, so the check is only that setting
    // an unchanged path sends nothing more.
    const auto notified = paths.count();
    model.setPath({}, AppSection::algorithmStudio);
    EXPECT_EQ(paths.count(), notified);
    EXPECT_EQ(model.history().backStack.size(), 1);

    // Back to an entry of the same section only changes that section's path.
    model.setPath(deeper, AppSection::algorithmStudio);
    // Before the second move deeper the place was again the studio with an empty path, equal to
    // the entry on top, so it needed no second entry. Going back returns to that entry, and the
    // forward entry keeps the deeper path that goForward() restores below.
    model.goBack();
    EXPECT_EQ(model.selectedSection(), AppSection::algorithmStudio);
    EXPECT_TRUE(model.path(AppSection::algorithmStudio).isEmpty());
    EXPECT_EQ(model.history().forwardStack, (QList<Entry>{{AppSection::algorithmStudio, deeper}}));
    model.goForward();
    EXPECT_EQ(model.path(AppSection::algorithmStudio), deeper);
}

TEST(AppNavigationModel, RemovingReservedSectionsLeavesNoTraceAndRecordsNothing) {
    AppNavigationModel model;
    // These steps put reserved sections everywhere the model can hold one: in the back stack with
    // and without a path, in the stored paths and, at the end, as the current selection.
    model.setSelectedSection(AppSection::autoResearch);
    model.setPath({AppRoute::settings()}, AppSection::autoResearch);
    model.setSelectedSection(AppSection::account);
    model.setSelectedSection(AppSection::autoResearch);
    model.goBack();
    model.setSelectedSection(AppSection::features);
    auto history = model.history();
    // Selecting features has just emptied the forward stack, so the reserved entry there has to be
    // put in by hand through setHistory().
    history.forwardStack.append({AppSection::autoResearch, {}});
    model.setHistory(history);

    // The argument is the section to fall back to. It is selected here because the current one,
    // features, is itself reserved.
    model.removeSuperAdminSections(AppSection::algorithmStudio);
    EXPECT_EQ(model.selectedSection(), AppSection::algorithmStudio);
    for (const auto& stack : {model.history().backStack, model.history().forwardStack}) {
        for (const auto& entry : stack) {
            EXPECT_FALSE(AppSections::requiresSuperAdmin(entry.section));
        }
    }
    EXPECT_FALSE(model.paths().contains(AppSection::autoResearch));
    // Leaving features through an ordinary selection would put it on top of the back stack, and
    // going back would then open a section the user may no longer see.
    EXPECT_NE(model.history().backStack.last().section, AppSection::features);
}

TEST(AppNavigationModel, RestoreSelectsOnCleanStacks) {
    AppNavigationModel model;
    model.setSelectedSection(AppSection::account);
    model.setPath({AppRoute::settings()}, AppSection::account);
    // Unlike a selection, a restore records nothing and also discards the paths and both stacks,
    // so the restored section is where the history begins.
    model.restore(AppSection::termLibrary);
    EXPECT_EQ(model.selectedSection(), AppSection::termLibrary);
    EXPECT_TRUE(model.paths().isEmpty());
    EXPECT_FALSE(model.canGoBack());
    EXPECT_FALSE(model.canGoForward());
}

TEST(AdminAccessModel, AccessFollowsTheAnswerForThatUser) {
    const auto alice = QUuid::createUuid();
    const auto bob = QUuid::createUuid();
    AdminAccessModel model;
    // No answer has been given yet: a known user is still being checked, while having no user at
    // all counts as denied at once.
    EXPECT_EQ(model.access(alice), AdminAccess::checking);
    EXPECT_EQ(model.access(std::nullopt), AdminAccess::denied);

    QSignalSpy changes(&model, &AdminAccessModel::answerChanged);
    model.setAnswer(AdminAccessModel::Answer{alice, true});
    EXPECT_EQ(model.access(alice), AdminAccess::granted);
    // An answer holds for the user it names. Another user goes on being checked, so a grant does
    // not carry over when the account changes.
    EXPECT_EQ(model.access(bob), AdminAccess::checking);
    EXPECT_EQ(model.access(std::nullopt), AdminAccess::denied);
    model.setAnswer(AdminAccessModel::Answer{alice, false});
    EXPECT_EQ(model.access(alice), AdminAccess::denied);
    model.setAnswer(AdminAccessModel::Answer{alice, false});
    // The third answer equals the second and is still announced. Listeners therefore cannot take
    // the signal as proof that access has changed.
    EXPECT_EQ(changes.count(), 3);
}

} // namespace
