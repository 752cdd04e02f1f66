/*
 * Checks the value types that settings navigation is built from: page names and their titles, page
 * ids, icons, the searchable entries below a page, and requests to open a page. Titles serve as
 * keys, so the tests insist on exact text and on a round trip from name to title and back.
 * Equality and hashing are checked together, since hashed containers depend on equal values having
 * equal hashes. The last tests follow a request: it is applied once per id, and a widget finds it
 * on an ancestor.
 */
#include "SettingsKit/Permissions/SettingsPage.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using SettingsKit::SettingsPage;
using SettingsKit::SettingsPageName;
using SettingsKit::SettingsPageRequest;

TEST(SettingsPageName, TitlesAreTheRawValuesAndOnlyExactTitlesMakeAName) {
    ASSERT_EQ(SettingsKit::allPageNames().size(), 18u);
    EXPECT_EQ(SettingsKit::allPageNames().front(), SettingsPageName::general);
    EXPECT_EQ(SettingsKit::allPageNames().back(), SettingsPageName::rateApp);
    for (const auto name : SettingsKit::allPageNames()) {
        // The round trip also proves the titles distinct: if two names shared a title, one of them
        // would come back as the other.
        EXPECT_EQ(SettingsKit::pageNamed(SettingsKit::title(name)), name) << SettingsKit::title(name).toStdString();
    }
    EXPECT_EQ(SettingsKit::pageNamed(QStringLiteral("Privacy & Security")), SettingsPageName::privacySecurity);
    EXPECT_EQ(SettingsKit::title(SettingsPageName::dataDeletion), QStringLiteral("Delete Data"));
    EXPECT_EQ(SettingsKit::title(SettingsPageName::rateApp), QStringLiteral("Rate This App"));
    // Near misses: wrong case, a trailing space, empty text and a single capital missing. No
    // trimming or case folding takes place.
    for (const auto* text : {"privacy & security", "General ", "", "Rate this App"}) {
        EXPECT_FALSE(SettingsKit::pageNamed(QString::fromUtf8(text)).has_value()) << text;
    }
}

TEST(SettingsPage, IdIsTheTitleOrTheTitleAHyphenAndTheSetting) {
    const SettingsPage page{SettingsPageName::general, std::nullopt, std::nullopt, false, QString()};
    EXPECT_EQ(page.id(), QStringLiteral("General"));
    const SettingsPage setting{SettingsPageName::general, std::nullopt, std::nullopt, true, QStringLiteral("Auto Save")};
    // The setting's name is part of the id, so entries of one page differ from each other and from
    // the page itself.
    EXPECT_EQ(setting.id(), QStringLiteral("General-Auto Save"));
}

TEST(SettingsPage, IconsOfDifferentKindsWithOneNameDiffer) {
    using Icon = SettingsPage::IconResource;
    EXPECT_NE(Icon::system(QStringLiteral("star")), Icon::symbol(QStringLiteral("star")));
    EXPECT_EQ(Icon::asset(QStringLiteral("logo")), Icon::asset(QStringLiteral("logo")));
    // A hash may collide without being wrong, but this test asks that the icon's kind goes into
    // it, so that a system icon and a symbol of the same name are told apart there too.
    EXPECT_NE(qHash(Icon::system(QStringLiteral("star"))), qHash(Icon::symbol(QStringLiteral("star"))));
    const SettingsPage a{SettingsPageName::about, SettingsKit::NamedColor::gray, Icon::system(QStringLiteral("i")),
                         false, {}};
    SettingsPage b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // Changing nothing but the kind of the icon is enough to make two pages unequal, so the icon
    // takes part in the comparison.
    b.icon = Icon::symbol(QStringLiteral("i"));
    EXPECT_NE(a, b);
}

TEST(SettingsPage, SettingEntriesFollowTheSectionKeywords) {
    const auto general = SettingsKit::settingEntries(SettingsPageName::general);
    ASSERT_EQ(general.size(), 4u);
    EXPECT_EQ(general[1].id(), QStringLiteral("General-Auto Save"));
    EXPECT_TRUE(general[1].isSetting);
    // Entries for single settings carry neither icon nor colour, so code that draws them has to
    // cope with both being empty.
    EXPECT_FALSE(general[1].icon.has_value() || general[1].baseColor.has_value());
    EXPECT_EQ(SettingsKit::settingEntries(SettingsPageName::notifications).size(), 10u);
    EXPECT_EQ(SettingsKit::settingEntries(SettingsPageName::privacySecurity).front().settingName,
              QStringLiteral("Analytics"));
    EXPECT_EQ(SettingsKit::settingEntries(SettingsPageName::appearance).size(), 3u);
    EXPECT_EQ(SettingsKit::settingEntries(SettingsPageName::developer).size(), 4u);
    for (const auto name : {SettingsPageName::profile, SettingsPageName::data, SettingsPageName::about,
                            SettingsPageName::apiKeys, SettingsPageName::rateApp}) {
        EXPECT_TRUE(SettingsKit::settingEntries(name).empty()) << SettingsKit::title(name).toStdString();
    }
}

TEST(PageAndSettings, EqualityLooksAtThePageOnly) {
    const SettingsPage page{SettingsPageName::general, std::nullopt, std::nullopt, false, {}};
    // One value has four settings and the other none, and still they are equal with equal hashes.
    // A set would keep just one of them, and a comparison does not notice a change in the
    // settings.
    const SettingsKit::PageAndSettings a(page, SettingsKit::settingEntries(SettingsPageName::general));
    const SettingsKit::PageAndSettings b(page, {});
    EXPECT_EQ(a.id, QStringLiteral("General"));
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
}

TEST(PendingRequest, AppliesEachRequestOnce) {
    const SettingsPageRequest request{QStringLiteral("About"), QUuid::createUuid()};
    struct Case {
        std::optional<SettingsPageRequest> request;
        std::optional<QUuid> applied;
        bool pending;
    };
    // A request is pending when it exists and its id is not the applied one. An unrelated applied
    // id does not hold it back, and without a request nothing is pending whatever was applied
    // before.
    const Case cases[] = {
        {request, std::nullopt, true},
        {request, QUuid::createUuid(), true},
        {request, request.id, false},
        {std::nullopt, std::nullopt, false},
        {std::nullopt, request.id, false},
    };
    for (const auto& c : cases) {
        const auto pending = SettingsKit::pendingRequest(c.request, c.applied);
        EXPECT_EQ(pending.has_value(), c.pending);
        if (pending) {
            EXPECT_EQ(*pending, request);
        }
    }
    // The same page asked for again gets a new id and so differs from the first request; this is
    // what lets a user be sent to one page twice.
    const SettingsPageRequest again{QStringLiteral("About"), QUuid::createUuid()};
    EXPECT_NE(again, request);
}

TEST(SettingsPageRequest, TravelsDownTheWidgetTree) {
    // Widgets need a QApplication, so the program that runs the tests has to create one first. The
    // window is the parent of page and deletes it.
    QWidget window;
    auto* page = new QWidget(&window);
    EXPECT_FALSE(SettingsKit::settingsPageRequest(page).has_value());
    const SettingsPageRequest request{QStringLiteral("Permissions"), QUuid::createUuid()};
    SettingsKit::setSettingsPageRequest(&window, request);
    // The request was set on the window, after page was created, and is found from the child: the
    // lookup happens at the time of the question and goes up through the parents.
    EXPECT_EQ(SettingsKit::settingsPageRequest(page), request);
}

} // namespace
