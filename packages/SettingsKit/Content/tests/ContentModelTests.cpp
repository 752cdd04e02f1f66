// The content model: blocks and their nodes, content ids, node equality and
// accessors, the view registry and turning a node back into a page.
#include "ContentFixture.h"

#include "SettingsKit/Content/CustomSettingsGroup.h"
#include "SettingsKit/Content/SettingsGroup.h"
#include "SettingsKit/Content/SettingsNodeViewRegistry.h"

#include <QLabel>
#include <QWidget>

namespace SettingsKit::Testing {
namespace {

using B = SettingsContentBuilder;

// Each row pairs a builder form with the titles it must yield. A plain view yields no node
// although it can be shown, and nested blocks add no level: A, then B and C from two inner blocks,
// then D come out as one flat list.
TEST_F(ContentTest, BlocksYieldTheirItemsNodesInStatementOrder) {
    const std::vector<int> none;
    const std::vector<int> three{1, 2, 3};
    const auto number = [](int n) { return item(QStringLiteral("Item %1").arg(n)); };
    struct Row {
        const char* name;
        SettingsContentPointer content;
        QStringList titles;
    };
    const std::vector<Row> rows = {
        {"empty block", B::block(), {}},
        {"if false", B::optional(false, [] { return item("Hidden"); }), {}},
        {"if true", B::optional(true, [] { return item("Shown"); }), {"Shown"}},
        {"else branch", B::either(false, [] { return item("First"); }, [] { return item("Second"); }), {"Second"}},
        {"plain view", B::expression(pageView("Text")), {}},
        {"loop over nothing", B::array(none, number), {}},
        {"loop over three", B::array(three, number), {"Item 1", "Item 2", "Item 3"}},
        {"nested blocks flatten", B::block({item("A"), B::block({item("B"), B::block({item("C")})}), item("D")}),
         {"A", "B", "C", "D"}},
    };
    const auto context = SettingsContext::defaults();
    for (const auto& row : rows) {
        // The row's name is printed on failure, since all the rows share this one line.
        EXPECT_EQ(titles(row.content->makeNodes(context)), row.titles) << row.name;
    }
}

// Content with nothing to show returns null instead of an empty widget, which is what lets callers
// leave out the row.
TEST_F(ContentTest, EmptyContentShowsNothingAndPlainViewsShowInPlace) {
    // Declared on the stack as the parent, so widgets built under it are deleted when the test
    // ends.
    QWidget parent;
    const auto context = SettingsContext::defaults();
    EXPECT_EQ(B::block()->makeWidget(context, &parent), nullptr);
    EXPECT_EQ(B::optional(false, [] { return item("Hidden"); })->makeWidget(context, &parent), nullptr);
    QWidget* shown = B::block({B::expression(pageView("Text")), B::empty()})->makeWidget(context, &parent);
    ASSERT_NE(shown, nullptr);
    // findChild searches below the widget only, so this also shows that a block returns a widget
    // wrapped around its views and not the view itself.
    EXPECT_NE(shown->findChild<QLabel*>("page:Text"), nullptr);
}

// A loop adds no level of its own, but a group does: the three items sit under the group's single
// node and not beside it.
TEST_F(ContentTest, AGroupWithALoopReportsOneNodeWithTheLoopsItemsAsChildren) {
    const std::vector<QString> names{"One", "Two", "Three"};
    const auto group =
        navigationGroup("Numbers", {B::array(names, [](const QString& name) { return item(name); })});
    const auto nodes = group->makeNodes(SettingsContext::defaults());
    // Has to stop the test on failure, because the lines below index nodes[0].
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_TRUE(nodes[0].isGroup());
    EXPECT_EQ(titles(nodes[0].children()), (QStringList{"One", "Two", "Three"}));
}

// Both trees are built from scratch, so equal ids can only come from the fields and not from a
// shared object. The child's id is compared as well as the group's.
TEST_F(ContentTest, IdsAreStableWithinTheRunAndFollowTheIdentifyingFields) {
    const auto context = SettingsContext::defaults();
    const auto first = navigationGroup("General", {item("Sounds")})->makeNodes(context);
    const auto again = navigationGroup("General", {item("Sounds")})->makeNodes(context);
    EXPECT_EQ(first[0].id(), again[0].id());
    EXPECT_EQ(first[0].children()[0].id(), again[0].children()[0].id());

    // Eight hash bytes, then eight zero bytes.
    const QByteArray bytes = first[0].id().toRfc4122();
    EXPECT_EQ(bytes.mid(8), QByteArray(8, '\0'));
    // Guards against an id that is zero throughout, which would pass the check on the second half.
    EXPECT_NE(bytes.left(8), QByteArray(8, '\0'));
    // Fixes the byte order: the highest byte of the hash comes first, so 0x01 leads and 0x08 is
    // the eighth byte.
    EXPECT_EQ(SettingsContentIdentity::idFromHash(0x0102030405060708ULL).toRfc4122(),
              QByteArray::fromHex("01020304050607080000000000000000"));

    using P = SettingsGroupPresentation;
    // Leaves the seed out by default, so that each line below changes one thing at a time.
    const auto id = [](const char* title, std::optional<QString> icon, P presentation,
                       std::optional<QString> seed = std::nullopt) {
        return SettingsGroup::makeID(title, icon, presentation, seed);
    };
    EXPECT_EQ(id("A", "gear", P::navigation), id("A", "gear", P::navigation));
    EXPECT_NE(id("A", "gear", P::navigation), id("A", "gear", P::inline_));
    // An absent icon and an icon that is present but empty are different inputs and must give
    // different ids.
    EXPECT_NE(id("A", std::nullopt, P::navigation), id("A", QString(), P::navigation));
    // The seed tells apart two sections that share title, icon and presentation.
    EXPECT_NE(id("A", std::nullopt, P::inline_), id("A", std::nullopt, P::inline_, QStringLiteral("custom-section")));
    // Joined without a boundary, both would read "AB"; the id has to keep track of where the title
    // ends and the icon begins.
    EXPECT_NE(id("AB", std::nullopt, P::inline_), id("A", QStringLiteral("B"), P::inline_));
    // Items and custom groups feed other fields, so a custom group never shares a group's id.
    EXPECT_NE(CustomSettingsGroup::makeID("A", std::nullopt), SettingsItem::makeID("A", std::nullopt));
    // The rule for absent and empty values holds for custom groups too.
    EXPECT_NE(CustomSettingsGroup::makeID("A", QString()), CustomSettingsGroup::makeID("A", std::nullopt));
}

// The two groups agree in title, presentation and icon and differ in colour, footer, hiding and
// content. Equal ids show that a group can change in these ways and still be recognised as the
// same one.
TEST_F(ContentTest, FootersColoursTagsAndHidingNeverChangeAGroupsId) {
    using P = SettingsGroupPresentation;
    const SettingsGroup plain("Sync", P::navigation, QStringLiteral("icloud"), std::nullopt, std::nullopt, std::nullopt,
                              false, B::block());
    const SettingsGroup dressed("Sync", P::navigation, QStringLiteral("icloud"), QColor(Qt::red),
                                QStringLiteral("A footer"), std::nullopt, true, B::block({item("X")}));
    EXPECT_EQ(plain.id(), dressed.id());
    // Tagging must keep the id; the next line checks that the tags really arrived, as an ignored
    // call would pass this one.
    EXPECT_EQ(plain.withTags({"sync"})->id(), plain.id());
    EXPECT_EQ(plain.withTags({"sync"})->tags(), QStringList{"sync"});
    const SettingsItem sounds("Sounds", std::nullopt, {}, true, pageView("Sounds"));
    EXPECT_EQ(sounds.withTags({"audio"})->id(), sounds.id());
}

// The group and the item get the same id on purpose while kind, title, icon and tags differ, so
// equality can rest on nothing but the id.
TEST_F(ContentTest, NodesCompareByIdAloneAndAnswerTheirAccessorsPerKind) {
    const QUuid id = SettingsContentIdentity().text("shared").id();
    const auto group = SettingsNode::group(id, "Title", QStringLiteral("gear"), QColor(Qt::blue), {"tag"},
                                           SettingsGroupPresentation::inline_, {});
    const auto other = SettingsNode::item(id, "Another title", std::nullopt, {}, false);
    EXPECT_EQ(group, other);
    // Qt's hash containers need equal values to have equal hashes, so qHash has to follow the same
    // rule as the comparison.
    EXPECT_EQ(qHash(group), qHash(other));

    // For groups the presentation decides: inline is not searchable, navigation is. For items it
    // is the flag passed in, as the checks below show.
    EXPECT_FALSE(group.isSearchable());
    EXPECT_TRUE(SettingsNode::group(id, "T", {}, {}, {}, SettingsGroupPresentation::navigation, {}).isSearchable());
    EXPECT_EQ(group.baseColor(), QColor(Qt::blue));
    EXPECT_EQ(group.presentation(), SettingsGroupPresentation::inline_);

    const auto searchable = SettingsNode::item(id, "Item", QStringLiteral("bell"), {"t"}, true);
    EXPECT_TRUE(searchable.isSearchable());
    EXPECT_FALSE(other.isSearchable());
    EXPECT_FALSE(searchable.isGroup());
    // An item has no colour or presentation, and the accessors answer with an empty optional and
    // no children instead of failing.
    EXPECT_EQ(searchable.baseColor(), std::nullopt);
    EXPECT_EQ(searchable.presentation(), std::nullopt);
    EXPECT_TRUE(searchable.children().empty());
    EXPECT_EQ(searchable.icon(), QStringLiteral("bell"));
}

// Colour, tags and view differ between the twins but are not part of the id, so both registrations
// land in the same slot.
TEST_F(ContentTest, EqualContentSharesOneRegistrySlotAndTheLaterRegistrationWins) {
    const auto context = SettingsContext::defaults();
    const auto first = std::make_shared<CustomSettingsGroup>("Twin", std::nullopt, std::nullopt, QStringList{},
                                                             pageView("first"));
    const auto second = std::make_shared<CustomSettingsGroup>("Twin", std::nullopt, QColor(Qt::red), QStringList{"x"},
                                                              pageView("second"));
    // The rest depends on this: with different ids each group would have a slot of its own and
    // nothing would be overwritten.
    ASSERT_EQ(first->id(), second->id());
    // makeNodes is what registers a group's view, so the order of these two calls decides which
    // view the lookup finds.
    first->makeNodes(context);
    second->makeNodes(context);
    const auto builder = SettingsNodeViewRegistry::shared().view(first->id());
    ASSERT_TRUE(builder.has_value());
    QWidget parent;
    QWidget* page = (*builder)(context, &parent);
    ASSERT_NE(page, nullptr);
    // The name is checked on the returned widget itself, so the builder hands back the group's
    // view without a wrapper.
    EXPECT_EQ(page->objectName(), "page:second");
}

TEST_F(ContentTest, AGroupNodeBecomesAPageWithItsRegisteredContentOrTheUnavailableText) {
    const auto context = SettingsContext::defaults();
    // Making the nodes also registers the group's content under its id. asGroupConfiguration
    // relies on that, since a node carries no view of its own.
    const auto nodes = navigationGroup("Registered", {item("Row")})->makeNodes(context);
    const auto configuration = nodes[0].asGroupConfiguration();
    EXPECT_EQ(configuration.title, "Registered");
    EXPECT_EQ(configuration.presentation, SettingsGroupPresentation::navigation);
    // A node has no field for a footer, so a page made from one has none, while title, icon,
    // colour and presentation carry over.
    EXPECT_EQ(configuration.footer, std::nullopt);
    EXPECT_EQ(configuration.children.size(), 1u);
    QWidget parent;
    QWidget* page = configuration.content(context, &parent);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->findChild<QLabel*>("page:Row"), nullptr);

    // A node whose content was never registered in this process.
    const auto stranger = SettingsNode::group(SettingsContentIdentity().text("never registered").id(), "Stranger",
                                              QStringLiteral("gear"), QColor(Qt::green), {}, SettingsGroupPresentation::navigation, {});
    const auto unavailable = stranger.asGroupConfiguration();
    EXPECT_EQ(unavailable.title, "Stranger");
    EXPECT_EQ(unavailable.icon, QStringLiteral("gear"));
    EXPECT_EQ(unavailable.baseColor, QColor(Qt::green));
    // Even here content can be called and returns a label, so the caller needs no special case.
    // The cast gives null for another kind of widget, which the next line catches.
    auto* text = qobject_cast<QLabel*>(unavailable.content(context, &parent));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Content not available");
}

// The two differ in colour, footer and content but agree in title, icon and presentation, which is
// all that equality and hash may depend on.
TEST_F(ContentTest, GroupConfigurationsAreEqualByTitleIconAndPresentation) {
    SettingsGroupConfiguration a{"Title", QStringLiteral("gear"), QColor(Qt::red), QStringLiteral("foot"),
                                 SettingsGroupPresentation::navigation, {}, {}};
    SettingsGroupConfiguration b{"Title", QStringLiteral("gear"), std::nullopt, std::nullopt,
                                 SettingsGroupPresentation::navigation,
                                 [](const SettingsContext&, QWidget*) -> QWidget* { return nullptr; }, {}};
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.icon.reset();
    EXPECT_FALSE(a == b);
    // Restores the icon first, so that the presentation is the only compared field that differs in
    // the last check.
    b.icon = QStringLiteral("gear");
    b.presentation = SettingsGroupPresentation::inline_;
    EXPECT_FALSE(a == b);
}

} // namespace
} // namespace SettingsKit::Testing
