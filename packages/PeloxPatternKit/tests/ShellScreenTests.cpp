// Wiring of the screen patterns and shells: the edit sheet's Cancel and Save
// (with a save that runs off the UI thread), the onboarding flow's buttons,
// the sidebar and tab shells' selection rules, and the list-detail and
// data-table screens' search, placeholders and selection upkeep. What the
// rules compute is tested in ScreenRuleTests; here widgets are found by
// object name.
#include "PeloxPatternKit/DataTableScreen.h"
#include "PeloxPatternKit/DataTableSource.h"
#include "PeloxPatternKit/EditSheet.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "PeloxPatternKit/FloatingSidebarPanel.h"
#include "PeloxPatternKit/ListDetailScreen.h"
#include "PeloxPatternKit/LoadingStateView.h"
#include "PeloxPatternKit/NativeSidebarList.h"
#include "PeloxPatternKit/OnboardingFlow.h"
#include "PeloxPatternKit/PageHeader.h"
#include "PeloxPatternKit/PageSection.h"
#include "PeloxPatternKit/SidebarAppShell.h"
#include "PeloxPatternKit/SidebarDisclosureButton.h"
#include "PeloxPatternKit/TabAppShell.h"
#include "PeloxPatternKit/ValidatedForm.h"

#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxDesignSystem/FieldStyles.h"
#include "testing/WaitUntil.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>

namespace PeloxPatternKit {
namespace {

// The user's text size is the design theme's body size: 28 of the standard
// 17 points is the first accessibility size, 23 the largest standard one.
constexpr double accessibilityScale = 28.0 / 17;
constexpr double largestStandardScale = 23.0 / 17;

// Rescales the text of everything under the host by installing a changed copy of its theme. The
// scale applies to the default body size, not the current one, so repeated calls don't compound: a
// call with 28/17 followed by 23/17 ends at 23/17 of the default.
void setTextScale(QWidget* host, double scale) {
    auto theme = PeloxDesignSystem::designTheme(host);
    theme.typography.bodySize =
        PeloxDesignSystem::defaultPointSize(PeloxDesignSystem::DesignTextStyle::body) * scale;
    PeloxDesignSystem::installDesignTheme(host, theme);
}

// ---- Edit sheet

struct Idea {
    QString title;
    QString ticker;
};

// Checks the title before the ticker, which fixes the order of the messages. An empty list means
// the draft is valid and may be saved.
QStringList validateIdea(const Idea& idea) {
    QStringList messages;
    for (const auto& [text, name] : {std::pair{idea.title, "Title"}, std::pair{idea.ticker, "Ticker"}}) {
        for (const std::string& message : FieldValidation::required(text.toStdString(), name)) {
            messages.append(QString::fromStdString(message));
        }
    }
    return messages;
}

// Builds the two inputs from the draft's current values and writes each edit back through the
// binding. The connections use the returned widget as their context, so they end with it.
QWidget* ideaFields(DraftBinding<Idea> draft) {
    auto* fields = new QWidget;
    auto* title = new QLineEdit(draft.value().title, fields);
    title->setObjectName(QStringLiteral("titleField"));
    // The binding is captured by value because the parameter is gone once this function returns,
    // while edits come later.
    QObject::connect(title, &QLineEdit::textChanged, fields,
                     [draft](const QString& text) { draft.modify([&](Idea& idea) { idea.title = text; }); });
    auto* ticker = new QLineEdit(draft.value().ticker, fields);
    ticker->setObjectName(QStringLiteral("tickerField"));
    // There is no layout here, so without the move both fields would lie on top of each other at
    // the origin.
    ticker->move(0, 40);
    QObject::connect(ticker, &QLineEdit::textChanged, fields,
                     [draft](const QString& text) { draft.modify([&](Idea& idea) { idea.ticker = text; }); });
    return fields;
}

// A save whose outcomes the test hands out one by one, counting its calls.
struct ScriptedSave {
    // Atomic because the save runs on another thread while the test reads the count, and shared so
    // that the returned function can outlive this struct.
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<QStringList> outcomes = std::make_shared<QStringList>();

    EditSheet<Idea>::Save function() const {
        // The counter is shared but the outcomes are copied here, so a test must fill them in
        // before it calls function().
        return [calls = calls, outcomes = *outcomes](const Idea&) -> tl::expected<void, QString> {
            // fetch_add returns the value before the increment, which serves as the index. With
            // two outcomes, calls 0 and 1 fail with their texts, and call 2 runs past the end and
            // succeeds.
            const int call = calls->fetch_add(1);
            const QString outcome = call < outcomes.size() ? outcomes[call] : QString();
            if (outcome.isEmpty()) {
                return {};
            }
            return tl::unexpected(outcome);
        };
    }
};

// Reads the texts from the row widgets instead of the form's list, so it checks what the user
// would see. Each row has to contain a label, as its text is read without a check.
QStringList shownMessages(const EditSheetBase& sheet) {
    QStringList texts;
    for (auto* row : sheet.findChildren<QWidget*>(QStringLiteral("validationMessage"))) {
        texts.append(row->findChild<QLabel*>()->text());
    }
    return texts;
}

TEST(EditSheetTest, ValidationDrivesMessagesAndSave) {
    ScriptedSave save;
    EditSheet<Idea> sheet(QStringLiteral("New Idea"), Idea{}, validateIdea, save.function(), ideaFields);
    sheet.show();
    auto* saveButton = sheet.findChild<QPushButton*>(QStringLiteral("saveButton"));
    EXPECT_EQ(sheet.form()->messages(), (QStringList{"Title is required.", "Ticker is required."}));
    EXPECT_FALSE(saveButton->isEnabled());
    // Return in a dialog can trigger its default button, so the keyboard must not get round the
    // disabled Save button.
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(*save.calls, 0);

    // Each setText runs through textChanged into the draft and validation at once, so the checks
    // below need no waiting.
    sheet.findChild<QLineEdit*>(QStringLiteral("titleField"))->setText(QStringLiteral("Fade the open"));
    sheet.findChild<QLineEdit*>(QStringLiteral("tickerField"))->setText(QStringLiteral("SPY"));
    EXPECT_TRUE(sheet.form()->messages().isEmpty());
    // isHidden asks whether the widget itself was hidden; isVisible would also be false if one of
    // its parents were.
    EXPECT_TRUE(sheet.findChild<QWidget*>(QStringLiteral("validationMessages"))->isHidden());
    EXPECT_TRUE(saveButton->isEnabled());
    EXPECT_EQ(sheet.draft().title, QStringLiteral("Fade the open"));
}

TEST(EditSheetTest, FailedSavesKeepTheSheetOpenAndSuccessClosesIt) {
    ScriptedSave save;
    *save.outcomes = {QStringLiteral("The disk is full."), QStringLiteral("The store is locked.")};
    // The draft starts out valid, so Save is enabled and any failure below comes from the scripted
    // save.
    EditSheet<Idea> sheet(QStringLiteral("New Idea"), Idea{"Fade", "SPY"}, validateIdea, save.function(), ideaFields);
    sheet.show();
    auto* saveButton = sheet.findChild<QPushButton*>(QStringLiteral("saveButton"));
    QSignalSpy saved(&sheet, &EditSheetBase::saved);

    saveButton->click();
    // A click just starts the save. Its result comes back through the event loop, so the messages
    // mean nothing until isSaving turns false.
    ASSERT_TRUE(Testing::waitUntil([&] { return !sheet.isSaving(); }));
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(shownMessages(sheet), QStringList{"The disk is full."});
    EXPECT_TRUE(saveButton->isEnabled());

    // An edit that leaves the draft invalid keeps the save error last.
    sheet.findChild<QLineEdit*>(QStringLiteral("tickerField"))->setText(QString());
    EXPECT_EQ(shownMessages(sheet), (QStringList{"Ticker is required.", "The disk is full."}));
    // The draft must be valid again before the next click, since click() does nothing on a
    // disabled button.
    sheet.findChild<QLineEdit*>(QStringLiteral("tickerField"))->setText(QStringLiteral("QQQ"));

    saveButton->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !sheet.isSaving(); }));
    // The new error replaces the earlier one; the two don't pile up.
    EXPECT_EQ(shownMessages(sheet), QStringList{"The store is locked."});

    // The third call is past the end of the script and so succeeds.
    saveButton->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !sheet.isVisible(); }));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(saved.count(), 1);
    // Two failures and one success make three calls, but saved was emitted for the success alone.
    EXPECT_EQ(*save.calls, 3);
}

TEST(EditSheetTest, SaveRunsOffTheUiThreadWithProgressAndCannotBeCancelledMidway) {
    // Holds the save midway for as long as the test needs. Both objects are shared with the
    // lambda, so they stay alive while the other thread uses them.
    auto release = std::make_shared<QSemaphore>();
    auto savedOn = std::make_shared<std::atomic<QThread*>>(nullptr);
    EditSheet<Idea>::Save slowSave = [release, savedOn](const Idea&) -> tl::expected<void, QString> {
        // Stored before blocking, so the thread is on record by the time the sheet can close.
        savedOn->store(QThread::currentThread());
        release->acquire();
        return {};
    };
    EditSheet<Idea> sheet(QStringLiteral("New Idea"), Idea{"Fade", "SPY"}, validateIdea, slowSave, ideaFields);
    sheet.show();
    sheet.findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
    // Safe to check right after the click: the save cannot finish before the semaphore is released
    // below.
    ASSERT_TRUE(sheet.isSaving());
    EXPECT_TRUE(sheet.findChild<QProgressBar*>(QStringLiteral("saveProgress"))->isVisible());
    EXPECT_FALSE(sheet.findChild<QPushButton*>(QStringLiteral("saveButton"))->isEnabled());
    // Escape normally rejects a dialog; while a save is running, the sheet has to ignore it.
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_TRUE(sheet.isVisible());
    // Lets the save finish. Up to here it was blocked, so all the checks above saw the sheet in
    // mid-save.
    release->release();
    ASSERT_TRUE(Testing::waitUntil([&] { return !sheet.isVisible(); }));
    EXPECT_NE(savedOn->load(), QThread::currentThread());
}

TEST(EditSheetTest, CancelAndEscapeCloseWithoutSaving) {
    for (const bool escape : {false, true}) {
        ScriptedSave save;
        // The draft is valid, so a call count of zero later is down to cancelling and not to
        // failed validation.
        EditSheet<Idea> sheet(QStringLiteral("New Idea"), Idea{"Fade", "SPY"}, validateIdea, save.function(),
                              ideaFields);
        sheet.show();
        if (escape) {
            QTest::keyClick(&sheet, Qt::Key_Escape);
        } else {
            sheet.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        }
        EXPECT_FALSE(sheet.isVisible()) << escape;
        EXPECT_EQ(sheet.result(), QDialog::Rejected);
        EXPECT_EQ(*save.calls, 0);
    }
}

TEST(ValidatedFormTest, EqualMessagesEachGetARow) {
    ValidatedForm form(new QWidget);
    form.setMessages({QStringLiteral("Same."), QStringLiteral("Same.")});
    EXPECT_EQ(form.findChildren<QWidget*>(QStringLiteral("validationMessage")).size(), 2);
    form.setMessages({});
    // The rows have to be out of the widget tree at once; rows that were merely hidden would still
    // be found.
    EXPECT_TRUE(form.findChildren<QWidget*>(QStringLiteral("validationMessage")).isEmpty());
}

// ---- Onboarding

struct OnboardingHarness {
    // Declared before the flow, so it is set up before the flow's callback could count in it, and
    // is destroyed after the flow.
    int completions = 0;
    OnboardingFlow flow;
    // The completion callback captures this, so a harness must stay where it was built and not be
    // copied or moved. Each page becomes a label showing its own name, which page() reads back.
    explicit OnboardingHarness(QStringList pages)
        : flow(std::move(pages), QStringLiteral("Start trading research"), [this] { ++completions; },
               [](const QString& page) { return new QLabel(page); }) {
        flow.show();
    }
    QPushButton* back() const { return flow.findChild<QPushButton*>(QStringLiteral("onboardingBack")); }
    QPushButton* advance() const { return flow.findChild<QPushButton*>(QStringLiteral("onboardingAdvance")); }
    // Gives an empty string when there is no current page, since casting a null pointer yields
    // null.
    QString page() const {
        auto* page = qobject_cast<QLabel*>(flow.currentPage());
        return page != nullptr ? page->text() : QString();
    }
    QString step() const { return flow.findChild<QLabel*>(QStringLiteral("onboardingStep"))->text(); }
};

TEST(OnboardingFlowTest, BackContinueAndFinish) {
    OnboardingHarness h({"broker", "data", "alerts"});
    EXPECT_FALSE(h.back()->isEnabled());
    EXPECT_EQ(h.advance()->text(), QStringLiteral("Continue"));
    EXPECT_EQ(h.step(), QStringLiteral("Step 1 of 3"));
    EXPECT_EQ(h.page(), QStringLiteral("broker"));

    // The key goes straight to the button: Return has to advance just as a click does.
    QTest::keyClick(h.advance(), Qt::Key_Return);
    EXPECT_EQ(h.page(), QStringLiteral("data"));
    EXPECT_TRUE(h.back()->isEnabled());
    h.advance()->click();
    EXPECT_EQ(h.advance()->text(), QStringLiteral("Start trading research"));
    auto* progress = h.flow.findChild<QProgressBar*>(QStringLiteral("onboardingProgress"));
    EXPECT_EQ(progress->value(), progress->maximum());

    // Each click on the last page calls the completion again, and the flow stays on that page. It
    // neither guards against a second call nor closes itself.
    h.advance()->click();
    h.advance()->click();
    EXPECT_EQ(h.completions, 2);
    EXPECT_EQ(h.page(), QStringLiteral("alerts"));

    h.back()->click();
    EXPECT_EQ(h.page(), QStringLiteral("data"));
}

TEST(OnboardingFlowTest, PageListChangesAndEmptyList) {
    OnboardingHarness h({"a", "b", "c", "d"});
    h.advance()->click();
    h.advance()->click();
    // The flow was at index 2, which no longer exists among two pages, so it falls back to index
    // 1, "b".
    h.flow.setPages({"a", "b"});
    EXPECT_EQ(h.page(), QStringLiteral("b"));
    // The position is kept by index and not by page name: none of the new pages was there before,
    // yet index 1 stays and shows "y".
    h.flow.setPages({"x", "y", "z"});
    EXPECT_EQ(h.page(), QStringLiteral("y"));

    OnboardingHarness empty({});
    EXPECT_TRUE(empty.page().isEmpty());
    EXPECT_FALSE(empty.back()->isEnabled());
    EXPECT_EQ(empty.advance()->text(), QStringLiteral("Start trading research"));
    // With no pages there is nothing to step through, so the first click already completes the
    // flow.
    empty.advance()->click();
    EXPECT_EQ(empty.completions, 1);
}

// ---- Placeholders

TEST(PlaceholderTest, TextsAreVerbatimAndActionsOptional) {
    EmptyStateView bare(QStringLiteral("%@ items"), QStringLiteral("tray"), QStringLiteral("Nothing yet"));
    // The title must come through as typed, without being read as a format string.
    EXPECT_EQ(bare.title(), QStringLiteral("%@ items"));
    // Leaving out the action gives a null action and no button at all, not a hidden or disabled
    // one.
    EXPECT_EQ(bare.action(), nullptr);
    EXPECT_TRUE(bare.findChildren<QAbstractButton*>().isEmpty());
    EmptyStateView withAction(QStringLiteral("No runs"), QStringLiteral("tray"), QString(),
                              new QPushButton(QStringLiteral("Start a run")));
    EXPECT_EQ(withAction.findChildren<QPushButton*>().size(), 1);

    // Without a translation the key itself is the label.
    LoadingStateView loading("Loading option chains");
    EXPECT_EQ(qobject_cast<QLabel*>(loading.label())->text(), QStringLiteral("Loading option chains"));
}

// ---- Sidebar shells

QList<SidebarDestination> deskDestinations() {
    // Each entry is an id, a title and a symbol. The ids are what the shells select and push, and
    // what the groups in the tests below list.
    return {{"watch", "Watchlist", "star"}, {"chain", "Option chain", "tablecells"},
            {"flow", "Order flow", "chart.bar"}, {"notes", "Notes", "note.text"}};
}

// The label's text is the destination id itself, so a test can read from the page which
// destination it was built for.
QWidget* labelDetail(const QString& id) {
    auto* label = new QLabel(id);
    label->setObjectName(QStringLiteral("detail-") + id);
    return label;
}

// Reads the root page whichever kind it is: the id for a detail made by labelDetail, the title for
// the placeholder, and an empty string for anything else.
QString rootText(const SidebarAppShell& shell) {
    if (auto* label = qobject_cast<QLabel*>(shell.rootDetail())) {
        return label->text();
    }
    if (auto* empty = qobject_cast<EmptyStateView*>(shell.rootDetail())) {
        return empty->title();
    }
    return {};
}

TEST(SidebarAppShellTest, PlaceholderWithoutSelectionAndOwnPathResetOnSelection) {
    SidebarAppShell shell(QStringLiteral("Desk"), deskDestinations(), labelDetail);
    EXPECT_EQ(rootText(shell), QStringLiteral("Choose a section"));
    shell.setSelection(QStringLiteral("chain"));
    EXPECT_EQ(rootText(shell), QStringLiteral("chain"));
    shell.push(QStringLiteral("notes"));
    // No external path is given here, so the shell keeps its own, and the selection change below
    // empties it.
    EXPECT_EQ(shell.path(), QStringList{"notes"});
    shell.setSelection(QStringLiteral("flow"));
    EXPECT_TRUE(shell.path().isEmpty());
    EXPECT_EQ(rootText(shell), QStringLiteral("flow"));
}

TEST(SidebarAppShellTest, CallersPathIsWrittenOnlyUnderTheStacksSelection) {
    // Declared before the shell because both halves of the binding refer to it, and it must
    // outlive them.
    QStringList callerPath;
    SidebarShellOptions options;
    options.externalPath = NavigationPathBinding{[&] { return callerPath; },
                                                 [&](const QStringList& path) { callerPath = path; }};
    SidebarAppShell shell(QStringLiteral("Desk"), deskDestinations(), labelDetail, options);
    shell.setSelection(QStringLiteral("chain"));
    // The push travels through the binding's setter, which is how the caller's list comes to hold
    // "notes".
    shell.push(QStringLiteral("notes"));
    EXPECT_EQ(callerPath, QStringList{"notes"});
    // A selection change never resets the caller's path, and the new stack shows it.
    shell.setSelection(QStringLiteral("flow"));
    EXPECT_EQ(callerPath, QStringList{"notes"});
    EXPECT_EQ(shell.path(), QStringList{"notes"});
}

TEST(SidebarAppShellTest, FloatingSelectionOpensEveryGroupHoldingTheDestination) {
    SidebarShellOptions options;
    options.presentation = SidebarPresentation::floating;
    // "flow" is in two groups and "notes" in none, and the last flag opens only "desk" at the
    // start.
    options.groups = {{"research", "Research", {"chain", "flow"}, std::nullopt, {}, false},
                      {"tape", "Tape", {"flow"}, std::nullopt, {}, false},
                      {"desk", "Desk", {"watch"}, std::nullopt, {}, true}};
    SidebarAppShell shell(QStringLiteral("Desk"), deskDestinations(), labelDetail, options);
    EXPECT_EQ(shell.expandedGroups(), QSet<QString>{"desk"});
    // "notes" is in no group and so has no row.
    EXPECT_EQ(shell.findChild<QWidget*>(QStringLiteral("sidebar-destination-notes")), nullptr);
    // A closed group has no row widgets at all, so the lookup finds nothing instead of a hidden
    // row.
    EXPECT_EQ(shell.findChild<QWidget*>(QStringLiteral("sidebar-destination-flow")), nullptr);

    shell.setSelection(QStringLiteral("flow"));
    // Both groups holding "flow" open, and "desk" stays open although it does not hold it.
    EXPECT_EQ(shell.expandedGroups(), (QSet<QString>{"desk", "research", "tape"}));
    ASSERT_NE(shell.findChild<QWidget*>(QStringLiteral("sidebar-destination-flow")), nullptr);

    // Closing the group of the selected destination leaves the selection alone.
    auto* heading = shell.findChild<SidebarDisclosureButton*>(QStringLiteral("sidebar-group-research"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->chevronSymbol(), QStringLiteral("chevron.up"));
    // The click closes one group. "tape", which also holds the selected destination, is not
    // touched.
    heading->click();
    EXPECT_FALSE(shell.expandedGroups().contains(QStringLiteral("research")));
    EXPECT_EQ(shell.selection(), QStringLiteral("flow"));

    // This row exists because "desk" has been open since the start; clicking it selects its
    // destination.
    auto* row = shell.findChild<QAbstractButton*>(QStringLiteral("sidebar-destination-watch"));
    ASSERT_NE(row, nullptr);
    row->click();
    EXPECT_EQ(shell.selection(), QStringLiteral("watch"));
}

TEST(SidebarAppShellTest, NativeGroupedListAndAccessibilitySizes) {
    SidebarShellOptions options;
    // The one group takes "chain" and "flow", leaving "watch" and "notes" for the ungrouped
    // section looked up below.
    options.groups = {{"research", "Research", {"chain", "flow"}, std::nullopt, {}, false}};
    QWidget host;
    // The shell is a child of the host, so the host deletes it and the text size set on the host
    // reaches it.
    auto* shell = new SidebarAppShell(QStringLiteral("Desk"), deskDestinations(), labelDetail, options, &host);
    auto* list = shell->findChild<NativeSidebarList*>();
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->itemWithIdentifier(QStringLiteral("sidebar.group.sidebar-ungrouped")), nullptr);
    EXPECT_NE(list->itemWithIdentifier(QStringLiteral("sidebar.group.research")), nullptr);
    QTreeWidgetItem* row = list->itemWithIdentifier(QStringLiteral("sidebar.row.flow"));
    ASSERT_NE(row, nullptr);
    // Changing the tree's current item has to reach the shell's selection, just as a user's choice
    // would.
    list->tree()->setCurrentItem(row);
    EXPECT_EQ(shell->selection(), QStringLiteral("flow"));

    EXPECT_TRUE(shell->sidebarVisible());
    setTextScale(&host, accessibilityScale);
    // The host is never shown, so sidebarVisible reports the shell's own choice and not what is on
    // screen.
    EXPECT_FALSE(shell->sidebarVisible());
    setTextScale(&host, largestStandardScale);
    // Going back below the accessibility sizes brings the sidebar back by itself.
    EXPECT_TRUE(shell->sidebarVisible());
}

TEST(NativeSidebarListTest, CollapsibleSectionsAndDisclosuresFollowTheExpandedSet) {
    // The flag at the end makes "saved" collapsible as a section, while "tools" is not, so its row
    // sits under a separate disclosure item. Both start closed.
    NativeSidebarList list({{"tools", "Tools", {{"7", "Scanner", "magnifyingglass"}}, NativeSidebarDisclosure{"Tools", "wrench"}, false},
                            {"saved", "Saved", {{"8", "Presets", "star"}}, NativeSidebarDisclosure{"Hidden", "star"}, true}});
    QSignalSpy expanded(&list, &NativeSidebarList::expandedGroupsChanged);
    QTreeWidgetItem* scanner = list.itemWithIdentifier(QStringLiteral("sidebar.row.7"));
    ASSERT_NE(scanner, nullptr);
    // In the section that isn't collapsible, the row's parent is the disclosure item and not the
    // section heading.
    QTreeWidgetItem* disclosure = scanner->parent();
    EXPECT_EQ(disclosure->data(0, Qt::AccessibleTextRole).toString(), QStringLiteral("Tools navigation"));
    // The spoken description puts the disclosure's title in lower case, while the name above keeps
    // it as written.
    EXPECT_EQ(disclosure->data(0, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Shows or hides tools"));
    EXPECT_FALSE(disclosure->isExpanded());
    // A collapsible section shows its rows directly, without its disclosure.
    EXPECT_EQ(list.itemWithIdentifier(QStringLiteral("sidebar.row.8"))->parent()->data(0, NativeSidebarList::identifierRole),
              QStringLiteral("sidebar.group.saved"));
    disclosure->setExpanded(true);
    EXPECT_EQ(list.expandedGroups(), QSet<QString>{"tools"});
    // A collapsible section opens and closes through its own heading item, but both kinds are
    // recorded in the same set of expanded groups.
    list.itemWithIdentifier(QStringLiteral("sidebar.group.saved"))->setExpanded(true);
    list.itemWithIdentifier(QStringLiteral("sidebar.group.saved"))->setExpanded(false);
    EXPECT_EQ(list.expandedGroups(), QSet<QString>{"tools"});
    // Opening "tools", opening "saved" and closing "saved" make one notification each.
    EXPECT_EQ(expanded.count(), 3);
}

TEST(TabAppShellTest, DeselectingKeepsTheDestinationAndEachKeepsItsOwnPath) {
    // Holds one path per destination. It is declared before the tabs because their bindings refer
    // to it.
    QHash<QString, QStringList> paths;
    TabAppShell tabs(deskDestinations(), QStringLiteral("Desk"), QStringLiteral("watch"),
                     [&](const QString& id) {
                         // The id is copied into both lambdas, which ties each binding to its own
                         // destination even after the selection has moved on. Reading an id
                         // without an entry gives an empty path and adds nothing to the hash.
                         return NavigationPathBinding{[&paths, id] { return paths.value(id); },
                                                      [&paths, id](const QStringList& path) { paths[id] = path; }};
                     },
                     {}, labelDetail);
    tabs.shell()->push(QStringLiteral("notes"));
    EXPECT_EQ(paths.value(QStringLiteral("watch")), QStringList{"notes"});

    // The tab shell refuses to have no destination, and the inner shell has to be put back to
    // "watch" as well, or the two would disagree.
    tabs.shell()->setSelection(std::nullopt);
    EXPECT_EQ(tabs.selection(), QStringLiteral("watch"));
    EXPECT_EQ(tabs.shell()->selection(), QStringLiteral("watch"));

    tabs.shell()->setSelection(QStringLiteral("chain"));
    EXPECT_EQ(tabs.selection(), QStringLiteral("chain"));
    // Nothing was pushed under "chain", so its path is empty while that of "watch" waits in the
    // hash.
    EXPECT_TRUE(tabs.shell()->path().isEmpty());
    tabs.shell()->setSelection(QStringLiteral("watch"));
    // Coming back shows the path pushed before the switch, since changing the selection doesn't
    // reset paths held outside the shell.
    EXPECT_EQ(tabs.shell()->path(), QStringList{"notes"});
}

// ---- Page header and section

TEST(PageLayoutTest, HeaderAndSectionRestackWithoutRebuildingTheAccessory) {
    QWidget host;
    auto* accessory = new QPushButton(QStringLiteral("Export"));
    auto* header = new PageHeader(QStringLiteral("Night runs"), std::nullopt, accessory, &host);
    auto* section = new PageSection(QStringLiteral("Candidates"), QStringLiteral("Ranked by edge"),
                                    PageSectionAction{QStringLiteral("Show all"), [] {}}, new QWidget, &host);
    // Without a subtitle no label is created, so no empty line takes up room in the header.
    EXPECT_EQ(header->findChild<QLabel*>(QStringLiteral("pageHeaderSubtitle")), nullptr);
    EXPECT_FALSE(header->isStacked());
    // The header and section already exist, so they have to rearrange themselves when the host's
    // theme changes.
    setTextScale(&host, accessibilityScale);
    EXPECT_TRUE(header->isStacked());
    EXPECT_TRUE(section->isStacked());
    // The same pointer means the caller's button was moved into the new arrangement, keeping its
    // state and connections.
    EXPECT_EQ(header->accessory(), accessory);
    auto* action = section->findChild<PageSectionActionButton*>();
    ASSERT_NE(action, nullptr);
    // Once stacked, the button shows no text, so the accessible name is what tells a screen reader
    // its purpose.
    EXPECT_EQ(action->accessibleName(), QStringLiteral("Show all"));
    EXPECT_TRUE(action->text().isEmpty());
}

TEST(PageLayoutTest, ChevronAndSpacingFollowDensity) {
    for (const auto density : {PeloxDesignSystem::DesignDensity::comfortable, PeloxDesignSystem::DesignDensity::compact}) {
        // A fresh host for each density, so nothing carries over from the previous round. The
        // theme goes in before the section is built.
        QWidget host;
        auto theme = PeloxDesignSystem::designTheme(&host);
        theme.density = density;
        PeloxDesignSystem::installDesignTheme(&host, theme);
        // The action counts by reference, so this has to outlive the section's use of it, which
        // ends within the same round.
        int calls = 0;
        auto* section = new PageSection(QStringLiteral("Runs"), std::nullopt,
                                        PageSectionAction{QStringLiteral("Open"), [&] { ++calls; }}, new QWidget, &host);
        auto* action = section->findChild<PageSectionActionButton*>();
        const bool compact = density == PeloxDesignSystem::DesignDensity::compact;
        EXPECT_EQ(action->chevronSize(), compact ? 16 : 24);
        EXPECT_EQ(section->layout()->spacing(), compact ? 10 : 12);
        action->click();
        EXPECT_EQ(calls, 1);
    }
}

TEST(PageLayoutTest, ChevronPointsTowardTheTrailingEdge) {
    // The button drawn over its parent's background, left to right and right to
    // left, in one light theme over that theme's canvas: the process's own scheme
    // (the desktop's, or one an earlier test chose) must not decide how far
    // apart the two drawings are.
    const auto theme = PeloxDesignSystem::DesignTheme::ovalyn(PeloxComponents::ColorScheme::light);
    const auto draw = [&theme](Qt::LayoutDirection direction) {
        QWidget host;
        PeloxDesignSystem::installDesignTheme(&host, theme);
        // A grabbed host paints its background from the Window colour, so that is set to the
        // theme's canvas to keep the desktop's palette out of the image.
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, theme.canvas);
        host.setPalette(palette);
        host.setLayoutDirection(direction);
        auto* button = new PageSectionActionButton(PageSectionAction{QStringLiteral("Open"), [] {}}, &host);
        // The host is made exactly as large as the button, so the button fills the image and no
        // margin on one side upsets the mirror comparison.
        button->resize(button->sizeHint());
        host.resize(button->size());
        // One fixed pixel format makes the two images comparable whatever format the platform
        // grabs in.
        return host.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage leftToRight = draw(Qt::LeftToRight);
    const QImage rightToLeft = draw(Qt::RightToLeft);
    ASSERT_FALSE(leftToRight.isNull());
    // Antialiased edges may land a shade apart; every pixel matches its mirror image within that.
    const auto largestDifference = [](const QImage& a, const QImage& b) {
        // The greatest difference in any one colour channel over all pixels, not an average, so a
        // single wrong pixel counts. Pixels (10, 20, 30) and (12, 90, 30) differ by 70.
        int largest = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                largest = std::max({largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                    std::abs(p.blue() - q.blue())});
            }
        }
        return largest;
    };
    // The comparison walks the first image's size and reads the second at the same coordinates, so
    // the sizes have to agree first.
    ASSERT_EQ(leftToRight.size(), rightToLeft.size());
    // mirrored(true, false) flips left and right only.
    EXPECT_LE(largestDifference(leftToRight.mirrored(true, false), rightToLeft), 8);
    // Guards the check above: a blank or symmetrical drawing would also equal its mirror image,
    // but it would not differ this much between the two directions.
    EXPECT_GT(largestDifference(leftToRight, rightToLeft), 64);
}

// ---- List-detail

QList<ListDetailItem> ideas() {
    // Each item starts with the id that the tests select by; the accented name is there for the
    // search test.
    return {{"1", "Bond yield curve", "Bond yield curve", "", "doc.text"},
            {"2", "ETF basket", "ETF basket", "", "doc.text"},
            {"3", "Café au lait spread", "Café au lait spread", "", "doc.text"}};
}

// Gives the id shown by labelDetail's label, or the title of the placeholder when nothing is
// selected or the page cannot be found.
QString detailTitle(const ListDetailScreen& screen) {
    if (auto* label = qobject_cast<QLabel*>(screen.currentDetail())) {
        return label->text();
    }
    if (auto* empty = qobject_cast<EmptyStateView*>(screen.currentDetail())) {
        return empty->title();
    }
    return {};
}

TEST(ListDetailScreenTest, SearchHidesRowsButNotTheSelection) {
    ListDetailScreen screen(QStringLiteral("Ideas"), ideas(), ListDetailPresentation::standalone, labelDetail);
    auto* search = screen.findChild<QLineEdit*>(QStringLiteral("listDetailSearch"));
    EXPECT_EQ(search->placeholderText(), QStringLiteral("Search Ideas"));
    EXPECT_EQ(detailTitle(screen), QStringLiteral("Select an item"));
    screen.setSelection(QStringLiteral("1"));
    // The query is trimmed and accents are ignored, so " cafe " finds "Café au lait spread", item
    // 3, and hides the selected item 1.
    search->setText(QStringLiteral(" cafe "));
    EXPECT_EQ(screen.listedIds(), QStringList{"3"});
    EXPECT_EQ(screen.selection(), QStringLiteral("1"));
    EXPECT_EQ(detailTitle(screen), QStringLiteral("1"));
    // No item contains these words in this order as one run, so the list gives way to the state
    // for a search without hits.
    search->setText(QStringLiteral("car red"));
    ASSERT_NE(screen.emptyState(), nullptr);
    EXPECT_EQ(screen.emptyState()->objectName(), QStringLiteral("searchUnavailable"));
}

TEST(ListDetailScreenTest, ChoosingARowAndRemovingTheSelectedItem) {
    ListDetailScreen screen(QStringLiteral("Ideas"), ideas(), ListDetailPresentation::standalone, labelDetail);
    QSignalSpy changes(&screen, &ListDetailScreen::selectionChanged);
    auto* list = screen.findChild<QListView*>(QStringLiteral("listDetailList"));
    // Row 1 is the second item, whose id is "2"; setting the current index stands in for a user's
    // choice.
    list->setCurrentIndex(list->model()->index(1, 0));
    EXPECT_EQ(screen.selection(), QStringLiteral("2"));
    // No item has the id "99". The push still deepens the path, and the placeholder fills the
    // page.
    screen.push(QStringLiteral("99"));
    EXPECT_EQ(screen.pathDepth(), 1);
    EXPECT_EQ(detailTitle(screen), QStringLiteral("Select an item"));

    auto reordered = ideas();
    // The order becomes 3, 2, 1. The selection is tracked by id, so it survives without a
    // notification.
    std::reverse(reordered.begin(), reordered.end());
    screen.setItems(reordered);
    EXPECT_EQ(screen.selection(), QStringLiteral("2"));

    // Index 1 is still item "2" after the reversal, which makes this the removal of the selected
    // item.
    reordered.removeAt(1);
    screen.setItems(reordered);
    EXPECT_EQ(screen.selection(), std::nullopt);
    // The pushed page belonged to the removed selection, so the path is emptied along with it.
    EXPECT_EQ(screen.pathDepth(), 0);
    EXPECT_EQ(detailTitle(screen), QStringLiteral("Select an item"));
    // One change for choosing "2" and one for losing it.
    EXPECT_EQ(changes.count(), 2);

    screen.setItems({});
    ASSERT_NE(screen.emptyState(), nullptr);
    EXPECT_EQ(qobject_cast<EmptyStateView*>(screen.emptyState())->title(), QStringLiteral("No items yet"));
    // Spaces alone count as a search here, although they trim to an empty query: the empty list
    // now shows the search state and no longer "No items yet".
    screen.findChild<QLineEdit*>(QStringLiteral("listDetailSearch"))->setText(QStringLiteral("  "));
    EXPECT_EQ(screen.emptyState()->objectName(), QStringLiteral("searchUnavailable"));
}

// ---- Data table

struct OptionPosition {
    QString id;
    QString symbol;
    double strike = 0;
    int quantity = 0;
};

DataTableItems<OptionPosition>* positionSource(QObject* parent) {
    // Each column has a title, a function for the cell's text and a comparison. Comparing the
    // values and not the texts keeps numbers in numeric order: as text, "10" would come before
    // "5".
    std::vector<DataTableColumn<OptionPosition>> columns{
        {"Symbol", [](const OptionPosition& p) { return p.symbol; },
         [](const OptionPosition& a, const OptionPosition& b) { return threeWay(a.symbol, b.symbol); }},
        {"Strike", [](const OptionPosition& p) { return QString::number(p.strike); },
         [](const OptionPosition& a, const OptionPosition& b) { return threeWay(a.strike, b.strike); }},
        {"Qty", [](const OptionPosition& p) { return QString::number(p.quantity); },
         [](const OptionPosition& a, const OptionPosition& b) { return threeWay(a.quantity, b.quantity); }}};
    auto* source = new DataTableItems<OptionPosition>(
        columns,
        {[](const OptionPosition& p) { return p.id; }, [](const OptionPosition& p) { return p.symbol; },
         [](const OptionPosition& p) { return p.symbol; }, {}},
        parent);
    // "a" and "c" share quantity 2, so sorting by quantity needs the strike to decide between
    // them.
    source->setItems({{"a", "SPY 450C", 450, 2}, {"b", "QQQ 380P", 380, 1}, {"c", "SPY 440P", 440, 2},
                      {"d", "Ünited 10C", 10, 5}});
    return source;
}

TEST(DataTableScreenTest, SearchHeaderClicksAndSelectionUpkeep) {
    QWidget host;
    auto* source = positionSource(&host);
    auto* screen = new DataTableScreen(source, &host);
    QSignalSpy sorts(screen, &DataTableScreen::sortOrderChanged);
    EXPECT_EQ(screen->visibleIds(), (QStringList{"a", "b", "c", "d"}));
    auto* header = screen->findChild<QTableView*>(QStringLiteral("data-table-columns"))->horizontalHeader();
    // Emits the header's own signal in place of a mouse click. Section numbers are column numbers,
    // so 2 is Qty and 1 is Strike.
    header->sectionClicked(2);
    header->sectionClicked(1);
    EXPECT_EQ(screen->sortOrder(), (TableSortOrder{{1, true}, {2, true}}));
    EXPECT_EQ(sorts.count(), 2);
    // The first of these clicks moves Qty back to the front ascending, ahead of Strike; the second
    // flips it to descending.
    header->sectionClicked(2);
    header->sectionClicked(2);
    // Quantity descending, ties by strike ascending.
    EXPECT_EQ(screen->visibleIds(), (QStringList{"d", "c", "a", "b"}));

    screen->setSelection(QStringLiteral("b"));
    auto* search = screen->findChild<QLineEdit*>(QStringLiteral("data-table-search"));
    search->setText(QStringLiteral("united"));
    EXPECT_EQ(screen->visibleIds(), QStringList{"d"});
    // Filtering hides the row of "b" but leaves it selected; just removing the item itself, as
    // below, clears the selection.
    EXPECT_EQ(screen->selection(), QStringLiteral("b"));
    search->setText(QStringLiteral("iwm"));
    EXPECT_EQ(screen->emptyState()->objectName(), QStringLiteral("searchUnavailable"));
    search->setText(QString());

    // The new list lacks "b", so its selection is dropped.
    source->setItems({{"a", "SPY 450C", 450, 2}, {"c", "SPY 440P", 440, 2}});
    EXPECT_EQ(screen->selection(), std::nullopt);
    source->setItems({});
    EXPECT_EQ(qobject_cast<EmptyStateView*>(screen->emptyState())->title(), QStringLiteral("No items yet"));
}

TEST(DataTableScreenTest, CompactRowsAtAccessibilitySizesAndReturnKeepsTheQuery) {
    QWidget host;
    auto* screen = new DataTableScreen(positionSource(&host), &host);
    // Needed for the visibility checks, since a child of a window that isn't shown reports itself
    // as not visible.
    host.show();
    auto* table = screen->findChild<QTableView*>(QStringLiteral("data-table-columns"));
    auto* compact = screen->findChild<QListView*>(QStringLiteral("data-table-compact"));
    // The largest standard size still gets the full table; the next step up swaps it for the
    // compact list.
    setTextScale(&host, largestStandardScale);
    EXPECT_TRUE(table->isVisible());
    setTextScale(&host, accessibilityScale);
    EXPECT_TRUE(compact->isVisible());
    EXPECT_FALSE(table->isVisible());

    auto* search = screen->findChild<PeloxDesignSystem::BrandSearchField*>(QStringLiteral("data-table-search"));
    // The clear button may take a while to go, so its absence is waited for and not checked
    // straight away.
    ASSERT_TRUE(Testing::waitUntil([&] { return !search->hasClearButton(); }));
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("spy"));
    EXPECT_TRUE(search->hasClearButton());
    QTest::keyClick(search, Qt::Key_Return);
    // Return ends typing: it gives up the focus but keeps the query and its filter.
    EXPECT_EQ(screen->query(), QStringLiteral("spy"));
    EXPECT_FALSE(search->hasFocus());

    // Return took the focus away, so it is set again; otherwise the focus check after the clear
    // click would prove nothing.
    search->setFocus();
    search->clearButton()->click();
    EXPECT_TRUE(screen->query().isEmpty());
    EXPECT_FALSE(search->hasFocus());
    EXPECT_TRUE(Testing::waitUntil([&] { return !search->hasClearButton(); }));
}

} // namespace
} // namespace PeloxPatternKit
