// The profile editor's plain rules: the names seeded from and saved into a
// local display name, the header's name, e-mail and initials, the user ID cut,
// the sheets' e-mail and password rules, and the stored photo's size and format.
#include "SettingsKit/ProfilePages/ProfileEditorText.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;

// Runs the editor's text and photo helpers directly, with no widget, provider or event loop
// involved. Most tests feed a table of inputs to one function and print the input on failure, so a
// broken row can be told from the others. The e-mail and password tests pair the function that
// yields the error text with the one that allows saving, because the two answer differently for
// empty fields: nothing is shown, yet the save stays blocked. The photo test builds its pictures
// in memory and reads the result back with Qt's own decoder.
TEST(ProfileEditorText, SplitsALocalDisplayNameAtSingleSpaces) {
    struct Case {
        QString stored;
        EditedNames names;
    };
    // With two or more words, outer spaces go and inner runs shrink to one, so the first row's
    // rest becomes "King Lovelace". With a single word the stored text comes back untouched, which
    // is why " Ada " keeps both of its spaces.
    const Case cases[] = {
        {QStringLiteral("  Ada   King  Lovelace "), {QStringLiteral("Ada"), QStringLiteral("King Lovelace")}},
        {QStringLiteral(" Ada "), {QStringLiteral(" Ada "), QString()}},
        {QString(), {QString(), QString()}},
        {QStringLiteral("Ada Lovelace"), {QStringLiteral("Ada"), QStringLiteral("Lovelace")}},
        // A tab is not a separator.
        {QStringLiteral("Ada\tLovelace"), {QStringLiteral("Ada\tLovelace"), QString()}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitLocalDisplayName(c.stored), c.names) << c.stored.toStdString();
    }
}

TEST(ProfileEditorText, ALocalSaveJoinsTheNamesOrKeepsTheDisplayName) {
    const auto stored = QStringLiteral("Old Name");
    // Typed names win over everything else, so "Shown" is ignored here. Only when both names are
    // empty does the fourth argument count, and only when that is empty too does the stored name
    // survive.
    EXPECT_EQ(localDisplayNameAfterSave(stored, QStringLiteral("Ada"), QString(), QStringLiteral("Shown")), "Ada");
    EXPECT_EQ(localDisplayNameAfterSave(stored, QString(), QStringLiteral("Lovelace"), QString()), "Lovelace");
    EXPECT_EQ(localDisplayNameAfterSave(stored, QStringLiteral("Ada"), QStringLiteral("Lovelace"), QString()),
              "Ada Lovelace");
    EXPECT_EQ(localDisplayNameAfterSave(stored, QString(), QString(), QStringLiteral("Countess")), "Countess");
    EXPECT_EQ(localDisplayNameAfterSave(stored, QString(), QString(), QString()), stored);
    // Nothing is trimmed.
    EXPECT_EQ(localDisplayNameAfterSave(stored, QStringLiteral(" Ada"), QString(), QString()), " Ada");
}

TEST(ProfileEditorText, HeaderNameFallsBackFromDisplayNameToNamesToHost) {
    // Wrapped in an optional because a host without a name and a host with an empty name give
    // different results further down.
    const auto host = std::optional<QString>(QStringLiteral("Host Name"));
    EXPECT_EQ(profileHeaderName(QStringLiteral("  Ada L "), QString(), QString(), host), "Ada L");
    // "Guest" counts as no display name at all. The two names then take over, trimmed before they
    // are joined, so " Ada " adds no double space.
    EXPECT_EQ(profileHeaderName(QStringLiteral("Guest"), QStringLiteral(" Ada "), QStringLiteral("Lovelace"), host),
              "Ada Lovelace");
    EXPECT_EQ(profileHeaderName(QStringLiteral("Guest"), QString(), QString(), host), "Host Name");
    EXPECT_EQ(profileHeaderName(QStringLiteral("Guest"), QString(), QString(), std::nullopt), "Your Name");
    // An empty QString still fills the optional, so the host's empty name is returned as it is;
    // only std::nullopt leads to "Your Name".
    EXPECT_EQ(profileHeaderName(QString(), QString(), QString(), QString()), "");

    EXPECT_EQ(profileHeaderEmail(QStringLiteral("a@b.co"), QStringLiteral("host@b.co")), "a@b.co");
    EXPECT_EQ(profileHeaderEmail(QString(), QStringLiteral("host@b.co")), "host@b.co");
    EXPECT_EQ(profileHeaderEmail(QString(), std::nullopt), "No email");
}

TEST(ProfileEditorText, InitialsTakeTheFirstCharacterOfTwoWords) {
    // The initials come from the first two words, not the first and last: "ada king lovelace"
    // gives AK. A single word gives one letter, and a name without words gives a question mark.
    // The emoji takes two UTF-16 units, so cutting by QChar would split it.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Your Name"), QStringLiteral("YN")},
        {QStringLiteral("ada"), QStringLiteral("A")},
        {QStringLiteral("ada king lovelace"), QStringLiteral("AK")},
        {QStringLiteral("   "), QStringLiteral("?")},
        {QString(), QStringLiteral("?")},
        // One user-perceived character: a decomposed accent stays with its letter.
        {QStringLiteral("e\u0301mile zola"), QStringLiteral("E\u0301Z")},
        {QStringLiteral("\U0001F600 smile"), QStringLiteral("\U0001F600S")},
        {QStringLiteral("iris"), QStringLiteral("I")},
    };
    for (const auto& [name, initials] : cases) {
        EXPECT_EQ(profileHeaderInitials(name), initials) << name.toStdString();
    }
}

TEST(ProfileEditorText, UserIdIsCutToEightCharacters) {
    // The dots are added even when nothing was cut off.
    EXPECT_EQ(shortUserId(QStringLiteral("abcd")), "abcd...");
    EXPECT_EQ(shortUserId(QStringLiteral("0123456789abcdef")), "01234567...");
}

TEST(ProfileEditorText, EmailPatternAcceptsPlainAddressesOnly) {
    // The top-level part needs at least two letters, so "example.c" fails while "Example.CO"
    // passes. The row ending in a newline matters because a plain $ in a Qt regular expression
    // also matches just before a final line break.
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("ada@example.com"), true},
        {QStringLiteral("Ada.King+1@Example.CO"), true},
        {QStringLiteral("ada@example"), false},
        {QStringLiteral("ada@example.c"), false},
        {QStringLiteral("ada lovelace@example.com"), false},
        {QStringLiteral("adä@example.com"), false},
        {QStringLiteral(" ada@example.com"), false},
        {QStringLiteral("ada@example.com\n"), false},
        {QString(), false},
    };
    for (const auto& [address, valid] : cases) {
        EXPECT_EQ(isValidEmailAddress(address), valid) << address.toStdString();
    }
}

TEST(ProfileEditorText, ChangeEmailShowsOneErrorAndSavesOnlyAConfirmedAddress) {
    const auto bad = QStringLiteral("ada@example");
    // The two addresses differ as well, but the invalid address is reported first and hides the
    // mismatch.
    EXPECT_EQ(changeEmailError(bad, QStringLiteral("other@example.com")), "Please enter a valid email address");
    EXPECT_FALSE(canSaveEmail(bad, bad));
    const auto good = QStringLiteral("Ada@Example.com");
    // The comparison is case-sensitive: the same letters in another case do not confirm the
    // address.
    EXPECT_EQ(changeEmailError(good, QStringLiteral("ada@example.com")), "Emails do not match");
    EXPECT_FALSE(canSaveEmail(good, QStringLiteral("ada@example.com")));
    // An empty confirmation is treated as not typed yet, so no mismatch is shown.
    EXPECT_EQ(changeEmailError(good, QString()), std::nullopt);
    EXPECT_TRUE(canSaveEmail(good, good));
    // Two empty fields are equal, so equality alone must not be enough to save.
    EXPECT_FALSE(canSaveEmail(QString(), QString()));
}

TEST(ProfileEditorText, PasswordRulesCountCharactersAsTheReaderSeesThem) {
    const auto seven = QStringLiteral("abcdefg");
    const auto eight = QStringLiteral("abcdefgh");
    const auto emoji = QStringLiteral("abcdef\U0001F600\U0001F600"); // 8 characters, 12 code units
    // Zero-width joiners fuse the three faces into one visible character, giving 5 + 1 = 6.
    // Counted as code points this would be 10, and as UTF-16 units 13, so either of those counts
    // would wrongly pass the minimum of 8.
    const auto shortEmoji = QStringLiteral("abcde\U0001F468\u200D\U0001F469\u200D\U0001F467"); // 6 characters
    EXPECT_EQ(changePasswordErrors(QStringLiteral("old"), seven, seven),
              QStringList{QStringLiteral("Password must be at least 8 characters")});
    EXPECT_TRUE(changePasswordErrors(QStringLiteral("old"), eight, eight).isEmpty());
    EXPECT_TRUE(canSavePassword(QStringLiteral("old"), emoji, emoji));
    EXPECT_FALSE(canSavePassword(QStringLiteral("old"), shortEmoji, shortEmoji));
    // All broken rules are reported together in a fixed order: length, mismatch, then reuse of the
    // current password. The new password is compared with the current one even though its
    // confirmation differs.
    EXPECT_EQ(changePasswordErrors(seven, seven, eight),
              (QStringList{QStringLiteral("Password must be at least 8 characters"),
                           QStringLiteral("Passwords do not match"),
                           QStringLiteral("New password must be different from current password")}));
    EXPECT_FALSE(canSavePassword(eight, eight, eight));
    // An empty current password shows nothing but keeps Save off.
    EXPECT_TRUE(changePasswordErrors(QString(), eight, eight).isEmpty());
    EXPECT_FALSE(canSavePassword(QString(), eight, eight));
}

TEST(ProfileEditorText, ResetNeedsAnUntrimmedValidAddress) {
    EXPECT_TRUE(canSendReset(QStringLiteral("ada@example.com")));
    for (const auto& address : {QStringLiteral(" ada@example.com"), QStringLiteral("ada@example.com "),
                                QStringLiteral("   "), QString()}) {
        EXPECT_FALSE(canSendReset(address)) << address.toStdString();
    }
    // Three spaces count as typed input and show the error; only a truly empty field stays silent.
    EXPECT_EQ(resetPasswordError(QStringLiteral("   ")), "Please enter a valid email address");
    EXPECT_EQ(resetPasswordError(QString()), std::nullopt);
}

// The buffer writes into the array through a pointer, so the array is declared first and outlives
// it. The result of the save is not checked here: a format Qt cannot write would show up as empty
// bytes.
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(ProfileEditorText, StoredPhotoIsAtMost512PixelsAndJpeg) {
    struct Case {
        QSize picked;
        QSize stored;
    };
    // The longer side is brought down to 512 and the other follows: 2048 by 1024 is divided by 4,
    // and 300 by 1200 becomes 300 * 512 / 1200 = 128 wide.
    const Case cases[] = {
        {{2048, 1024}, {512, 256}},
        {{300, 1200}, {128, 512}},
        {{200, 100}, {200, 100}}, // never scaled up
        {{512, 512}, {512, 512}},
    };
    for (const auto& c : cases) {
        QImage image(c.picked, QImage::Format_ARGB32);
        // The half-transparent fill gives the input an alpha channel, which JPEG cannot hold, so
        // the conversion has to cope with it. The resulting colour is not checked.
        image.fill(QColor(200, 30, 30, 128));
        const auto stored = storedProfilePhoto(encoded(image, "PNG"));
        ASSERT_TRUE(stored);
        QBuffer buffer;
        buffer.setData(*stored);
        // The reader opens the buffer itself and detects the format from the bytes, since there is
        // no file name to go by.
        QImageReader reader(&buffer);
        EXPECT_EQ(reader.format(), "jpeg");
        EXPECT_EQ(reader.size(), c.stored);
    }
    EXPECT_FALSE(storedProfilePhoto(QByteArray("not a picture")));
    EXPECT_FALSE(storedProfilePhoto(QByteArray()));
}

} // namespace
