// The support mail's body and link, the identity values with their fallbacks,
// the initials of a name, and the composer's flag.
#include "SettingsKit/Parts/AppIdentity.h"
#include "SettingsKit/Parts/ProfileInitials.h"
#include "platform/Desktop/AddressFallbackDialog.h"
#include "SettingsKit/Parts/SupportMail.h"

#include "platform/AppInfo/PropertyList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using SettingsKit::SupportMail;
using SettingsKit::SupportMailContext;

// The fields run in the order app name, version, build, device, system. The body test shows where
// each one lands: "Sample", "2.1" and "45" become "App: Sample 2.1 (45)", and the last two fill
// the Device and OS lines.
const SupportMailContext sample{QStringLiteral("Sample"), QStringLiteral("2.1"), QStringLiteral("45"),
                                QStringLiteral("Desktop"), QStringLiteral("Version 15.2 (Build 24C101)")};

AppInfo::PropertyList listWith(QJsonObject values) {
    return AppInfo::PropertyList(std::move(values), {});
}

TEST(SupportMailTest, BodyStartsWithTwoEmptyLinesAndAnEmDashThenNamesAppDeviceAndSystem) {
    EXPECT_EQ(SupportMail::messageBody(sample),
              QStringLiteral("\n\n\u2014\nApp: Sample 2.1 (45)\nDevice: Desktop\nOS: Version 15.2 (Build 24C101)"));
}

// The whole string is compared, so field order and encoding are both fixed: a space is %20 and not
// a plus sign, which mail programs may show literally, a line break is %0A, and the em dash is its
// three UTF-8 bytes E2 80 94. The colon and the parentheses stay as they are.
TEST(SupportMailTest, LinkCarriesTheRecipientThenSubjectThenBodyPercentEncoded) {
    const SupportMail mail{QStringLiteral("help@example.com"), QStringLiteral("Sample Feedback")};
    const auto url = mail.mailtoURL(sample);
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:help@example.com?subject=Sample%20Feedback&body=%0A%0A%E2%80%94%0AApp:%20Sample%202.1%20(45)"
                             "%0ADevice:%20Desktop%0AOS:%20Version%2015.2%20(Build%2024C101)"));
}

TEST(SupportMailTest, ReservedCharactersInsideValuesNeverAddOrEndAField) {
    // Both values carry characters with a meaning in a link: the recipient has a question mark and
    // an equals sign, the subject also an ampersand and a plus.
    const SupportMail mail{QStringLiteral("help@example.com?cc=all@example.com"),
                           QStringLiteral("A & B = C + D?body=x")};
    const auto url = mail.mailtoURL(sample);
    ASSERT_TRUE(url.has_value());
    const QUrlQuery query(*url);
    // Two items means subject and body alone. A raw ampersand in the subject would split it after
    // "A " and raise the count.
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("A & B = C + D?body=x"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), SupportMail::messageBody(sample));
    EXPECT_EQ(url->path(QUrl::FullyDecoded), QStringLiteral("help@example.com?cc=all@example.com"));
}

TEST(SupportMailTest, NoRecipientGivesNoLinkAndComposeOpensNothing) {
    // A recipient of spaces alone counts as no recipient, just as an empty one would.
    const SupportMail mail{QStringLiteral("  "), QStringLiteral("Feedback")};
    EXPECT_FALSE(mail.mailtoURL(sample).has_value());
    int opened = 0;
    // The comma expression counts the call and then reports success, so a wrongly made call would
    // show up in the count and not as a failed opening.
    mail.compose([&](const QUrl&) { return ++opened, true; });
    EXPECT_EQ(opened, 0);
}

TEST(SupportMailTest, IdentityFallsBackFromDisplayNameToNameToProgramAndToFixedVersionAndBuild) {
    struct Case {
        QJsonObject list;
        QString name;
        QString version;
        QString build;
    };
    const QString program = QStringLiteral("corvak");
    // Rows differ in how a value is missing. A display name of the wrong type, the number 7, is
    // passed over for "Beta", but an empty string counts as present and gives an empty name. The
    // number 2 and the boolean true are likewise no version and no build, so "1.0" and "1" apply.
    const std::vector<Case> cases{
        {{{"CFBundleDisplayName", "Alpha"}, {"CFBundleName", "Beta"}}, "Alpha", "1.0", "1"},
        {{{"CFBundleName", "Beta"}}, "Beta", "1.0", "1"},
        {{}, program, "1.0", "1"},
        {{{"CFBundleDisplayName", 7}, {"CFBundleName", "Beta"}}, "Beta", "1.0", "1"},
        {{{"CFBundleDisplayName", ""}, {"CFBundleName", "Beta"}}, "", "1.0", "1"},
        {{{"CFBundleShortVersionString", "2.1"}, {"CFBundleVersion", "45"}}, program, "2.1", "45"},
        {{{"CFBundleShortVersionString", 2}, {"CFBundleVersion", true}}, program, "1.0", "1"},
    };
    for (const Case& c : cases) {
        const auto list = listWith(c.list);
        EXPECT_EQ(SettingsKit::appDisplayName(list, program), c.name);
        EXPECT_EQ(SettingsKit::appVersionString(list), c.version);
        EXPECT_EQ(SettingsKit::appBuildString(list), c.build);
    }
}

TEST(SupportMailTest, InitialsTakeTwoCharactersOfOneWordOrTheFirstOfTwoWords) {
    // Words after the second are ignored, and extra spaces make no empty words. A character here
    // is what a reader sees: "e" with a combining accent counts as one, so "M" still follows it,
    // and the emoji's surrogate pair stays whole. "istanbul" needs the plain capital I, where
    // Turkish casing rules would give a dotted one.
    const std::vector<std::pair<QString, QString>> cases{
        {"blue sky", "BS"},        {"sky", "SK"},        {"x", "X"},         {"north west wind", "NW"},
        {"", "?"},                 {"   ", "?"},        {"  ada   lovelace ", "AL"},
        {"\u00e9mile zola", "\u00c9Z"}, {"e\u0301mile", "E\u0301M"}, {"\U0001F600 smile", "\U0001F600S"},
        {"istanbul", "IS"},
    };
    for (const auto& [name, initials] : cases) {
        EXPECT_EQ(SettingsKit::profileInitials(name), initials) << name.toStdString();
    }
}

TEST(SupportMailTest, ComposerOpensOncePerPressAndLeavesTheFlagOffOrIgnoresAPressWithoutMail) {
    SettingsKit::SupportMailComposer composer;
    QList<QUrl> opened;
    composer.setOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });

    // With no mail set, the press opens nothing and the flag stays on.
    composer.setPresented(true);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(composer.isPresented());

    // The flag is still on from the press without mail, so it is lowered before the real presses
    // begin.
    composer.setPresented(false);
    composer.setMail(SupportMail{QStringLiteral("help@example.com"), QStringLiteral("Feedback")});
    composer.setPresented(true);
    // The second press counts only because the first has already switched the flag off again;
    // hence two links and not one.
    composer.setPresented(true);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_FALSE(composer.isPresented());
    // Stops the test here when nothing was opened, since front() on an empty list is undefined.
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.front().scheme(), QStringLiteral("mailto"));
}

TEST(SupportMailTest, AMailNoProgramTakesShowsItsAddressWithACopyButtonOverTheComposersWindow) {
    // The recipient and the opener's answer decide the outcome. The address is offered only when a
    // link existed and was refused; a blank recipient gives no link, so there is nothing to show
    // either.
    const struct {
        const char* name;
        QString recipient;
        bool opens;
        bool showsAddress;
    } cases[] = {
        {"a mail program takes it", QStringLiteral("help@example.com"), true, false},
        {"no mail program", QStringLiteral(" help@example.com "), false, true},
        {"no link to hand over", QStringLiteral("  "), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget host;
        // The host owns the composer and deletes it at the end of each pass, so no dialog is
        // carried over into the next case.
        auto* composer = new SettingsKit::SupportMailComposer(&host);
        composer->setOpener([&](const QUrl&) { return c.opens; });
        composer->setMail(SupportMail{c.recipient, QStringLiteral("Feedback")});
        // The spy must be connected before the press, because the checks right after it expect the
        // signal to have been sent already.
        QSignalSpy notOpened(composer, &SettingsKit::SupportMailComposer::mailNotOpened);
        composer->setPresented(true);
        EXPECT_FALSE(composer->isPresented());
        auto* dialog = host.findChild<Desktop::AddressFallbackDialog*>(QStringLiteral("addressFallbackDialog"));
        // This must be an assertion that ends the test: the lines below dereference the dialog in
        // the cases that expect one.
        ASSERT_EQ(dialog != nullptr, c.showsAddress);
        EXPECT_EQ(notOpened.size(), c.showsAddress ? 1 : 0);
        if (!dialog) {
            continue;
        }
        EXPECT_TRUE(dialog->isVisible());
        // The recipient was given with a space on either side, so this also checks that the shown
        // address is trimmed.
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("addressFallbackValue"))->text(), "help@example.com");
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("addressFallbackText"))->text(),
                  SettingsKit::supportAddressFallbackText());
        // The clipboard is shared by the whole process; clearing it ensures that the address found
        // afterwards came from this click.
        QGuiApplication::clipboard()->clear();
        dialog->findChild<QPushButton*>(QStringLiteral("addressFallbackCopy"))->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "help@example.com");
    }
}

} // namespace
