/*
 * Exercises how SettingsConfiguration keeps custom settings pages, filters them for the current
 * viewer and hands out their views. Tests build small pages with page(), register them, and read
 * the result back as id lists through ids(), while shownText() turns a stored view into a label to
 * tell which builder produced it. Visibility is steered from two sides: an evaluator passed with
 * the call, and a profile provider set once whose role flags may change between calls. Since
 * shownText() creates real widgets, a QApplication has to exist while these tests run.
 */
#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "SharedInterfaces/PermissionEvaluating.h"
#include "SharedInterfaces/tests/FakeProfileProvider.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using SettingsKit::CustomSettingsPage;
using SettingsKit::SettingsConfiguration;
using SharedInterfaces::SettingsVisibility;

// Refuses exactly one key and grants the rest, so a test can block a single page. Built with a key
// that no page asks for, it grants whatever the pages require.
class DenyingEvaluator final : public SharedInterfaces::PermissionEvaluating {
public:
    explicit DenyingEvaluator(QString denied) : m_denied(std::move(denied)) {}
    bool hasPermission(const QString& key) const override { return key != m_denied; }

private:
    QString m_denied;
};

// The name is the id in capitals, so "a" becomes "A". An absent section and a section holding an
// empty string stay different inputs here, which the grouping test relies on.
CustomSettingsPage page(const char* id, int order, std::optional<QString> section = std::nullopt) {
    CustomSettingsPage result;
    result.id = QString::fromLatin1(id);
    result.name = result.id.toUpper();
    result.icon = QStringLiteral("star");
    result.order = order;
    result.section = std::move(section);
    return result;
}

// The text is captured by value, so the view can still be made after the caller's string is gone.
SharedInterfaces::AnyView labelView(const QString& text) {
    return SharedInterfaces::AnyView([text](QWidget* parent) -> QWidget* { return new QLabel(text, parent); });
}

QStringList ids(const std::vector<CustomSettingsPage>& pages) {
    QStringList list;
    for (const auto& p : pages) {
        list << p.id;
    }
    return list;
}

// The widget is made without a parent, so the unique_ptr is its sole owner. A view that is not a
// QLabel yields a null string instead of a crash.
QString shownText(const SharedInterfaces::AnyView& view) {
    std::unique_ptr<QWidget> widget(view.make());
    auto* label = qobject_cast<QLabel*>(widget.get());
    return label ? label->text() : QString();
}

TEST(CustomSettingsPages, RegisteringKeepsOnePagePerIdSortedStablyByOrder) {
    SettingsConfiguration configuration;
    int built = 0;
    // Wraps the view in a counting closure, so the test can tell how often a registration's
    // builder ran.
    auto builder = [&built](QString text) {
        return [&built, text] {
            ++built;
            return labelView(text);
        };
    };
    EXPECT_EQ(configuration.registerCustomPage(page("a", 20), builder(QStringLiteral("A"))), QStringLiteral("a"));
    configuration.registerCustomPage(page("b", 10), builder(QStringLiteral("B")));
    configuration.registerCustomPage(page("c", 10), builder(QStringLiteral("C")));
    // Pages b and c tie at order 10 and keep the order they were registered in; a, at 20, comes
    // last.
    EXPECT_EQ(ids(configuration.customPages()), (QStringList{"b", "c", "a"}));
    // Registering b again replaces its entry and loses its old place: it now counts as the newest
    // of the two pages at order 10, so c comes first.
    configuration.registerCustomPage(page("b", 10), builder(QStringLiteral("B2")));
    EXPECT_EQ(ids(configuration.customPages()), (QStringList{"c", "b", "a"}));
    // Four registrations ran four builders, the replaced B included, and no view has been
    // requested yet at this point.
    EXPECT_EQ(built, 4);
    EXPECT_EQ(configuration.customPageViews().size(), 3);
    EXPECT_EQ(shownText(*configuration.customView(QStringLiteral("b"))), QStringLiteral("B2"));

    configuration.unregisterCustomPage(QStringLiteral("b"));
    EXPECT_EQ(ids(configuration.customPages()), (QStringList{"c", "a"}));
    EXPECT_FALSE(configuration.hasCustomView(QStringLiteral("b")));
    // Removing an unknown id has to leave the remaining two pages alone.
    configuration.unregisterCustomPage(QStringLiteral("nobody"));
    EXPECT_EQ(configuration.customPages().size(), 2u);
}

TEST(CustomSettingsPages, VisibilityAndPermissionFilters) {
    SettingsConfiguration configuration;
    auto disabled = page("disabled", 1);
    disabled.isEnabled = false;
    auto admin = page("admin", 2);
    admin.visibility = SettingsVisibility::adminOnly;
    auto guarded = page("guarded", 3);
    guarded.requiredPermission = QStringLiteral("admin.manage_global_pages");
    for (const auto& p : {disabled, admin, guarded, page("open", 4)}) {
        configuration.registerCustomPage(p, {});
    }
    const DenyingEvaluator denying(QStringLiteral("admin.manage_global_pages"));
    // With no profile provider the admin page stays hidden, and with no evaluator the required
    // permission of "guarded" is not checked, so that page shows.
    EXPECT_EQ(ids(configuration.visibleCustomPages()), (QStringList{"guarded", "open"}));
    EXPECT_EQ(ids(configuration.visibleCustomPages(nullptr)), (QStringList{"guarded", "open"}));
    EXPECT_EQ(ids(configuration.visibleCustomPages(&denying)), (QStringList{"open"}));

    SharedInterfacesTests::FakeProfileProvider provider;
    provider.admin = true;
    configuration.setProfileProvider(&provider);
    // The admin role opens the admin page but does not override the evaluator: "guarded" is still
    // refused.
    EXPECT_EQ(ids(configuration.visibleCustomPages(&denying)), (QStringList{"admin", "open"}));

    configuration.setCustomPage(QStringLiteral("disabled"), true);
    // Switching on an id that was not registered must not create a page; the list below gains just
    // "disabled", back in front at order 1.
    configuration.setCustomPage(QStringLiteral("missing"), true);
    EXPECT_EQ(ids(configuration.visibleCustomPages()), (QStringList{"disabled", "admin", "guarded", "open"}));
}

TEST(CustomSettingsPages, GrantedPermissionsNeverOpenAnAdminPageToANonAdmin) {
    // Permissions may be answered from records kept on this computer, which
    // the user can edit; only the profile's role, the back end's answer,
    // opens an admin page. A permission can only narrow what the role shows.
    SettingsConfiguration configuration;
    auto users = page("users", 1);
    users.visibility = SettingsVisibility::adminOnly;
    users.requiredPermission = QStringLiteral("manage_users");
    auto console = page("console", 2);
    console.visibility = SettingsVisibility::superAdminOnly;
    for (const auto& p : {users, console, page("open", 3)}) {
        configuration.registerCustomPage(p, {});
    }
    const DenyingEvaluator grantsEverything(QStringLiteral("no such key"));
    SharedInterfacesTests::FakeProfileProvider provider;
    configuration.setProfileProvider(&provider);
    // A super admin passes the adminOnly check too, even with the admin flag down, hence "users"
    // in the third row.
    const struct {
        bool admin;
        bool superAdmin;
        QStringList shown;
    } cases[] = {
        {false, false, {"open"}},
        {true, false, {"users", "open"}},
        {false, true, {"users", "console", "open"}},
    };
    for (const auto& c : cases) {
        // The provider changes after it was handed over, so the configuration has to read the role
        // at the time of the call and not keep an earlier answer.
        provider.admin = c.admin;
        provider.superAdmin = c.superAdmin;
        EXPECT_EQ(ids(configuration.visibleCustomPages(&grantsEverything)), c.shown) << c.admin << c.superAdmin;
    }
}

TEST(CustomSettingsPages, SectionsGroupAbsentAndEmptyNamesTogetherInFirstSeenOrder) {
    SettingsConfiguration configuration;
    configuration.registerCustomPage(page("one", 1, QStringLiteral("Tools")), {});
    configuration.registerCustomPage(page("two", 2), {});
    configuration.registerCustomPage(page("three", 3, QStringLiteral("Tools")), {});
    // This section is present but empty, unlike the absent one of "two"; both must land in the
    // same group.
    configuration.registerCustomPage(page("four", 4, QString()), {});
    auto hidden = page("five", 5, QStringLiteral("Hidden"));
    hidden.isEnabled = false;
    configuration.registerCustomPage(hidden, {});

    // Groups follow their first visible page: "Tools" from order 1, then the unnamed group from
    // order 2. "Hidden" holds just a disabled page, so it yields no group at all.
    const auto sections = configuration.customPageSections(nullptr);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].section, QStringLiteral("Tools"));
    EXPECT_EQ(ids(sections[0].pages), (QStringList{"one", "three"}));
    EXPECT_EQ(sections[1].section, QString());
    EXPECT_EQ(ids(sections[1].pages), (QStringList{"two", "four"}));
}

TEST(CustomSettingsPages, ReplacementViewsLiveUnderThePageTitle) {
    SettingsConfiguration configuration;
    EXPECT_FALSE(configuration.customView(QStringLiteral("About")).has_value());
    // Set through the enum value but looked up by the title "About", so a change of that title
    // changes the key as well.
    configuration.setCustomView(SettingsKit::SettingsPageName::about, [] { return labelView(QStringLiteral("Ours")); });
    ASSERT_TRUE(configuration.hasCustomView(QStringLiteral("About")));
    EXPECT_EQ(shownText(*configuration.customView(QStringLiteral("About"))), QStringLiteral("Ours"));
    // Unregistering also drops a replacement view, although no custom page was registered under
    // this title.
    configuration.unregisterCustomPage(QStringLiteral("About"));
    EXPECT_FALSE(configuration.hasCustomView(QStringLiteral("About")));
}

} // namespace
