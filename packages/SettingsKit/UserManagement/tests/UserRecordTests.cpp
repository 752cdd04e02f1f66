#include "SettingsKit/UserManagement/UserManagementRecords.h"
#include "SettingsKit/UserManagement/UserManagementService.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using SettingsKit::UserProfileRow;

namespace {

UserProfileRow named(std::optional<QString> first, std::optional<QString> last, QString username = "jdoe") {
    UserProfileRow row;
    row.username = std::move(username);
    row.firstName = std::move(first);
    row.lastName = std::move(last);
    return row;
}

tl::expected<UserProfileRow, Coding::DecodingError> decodeRow(const char* json) {
    return Coding::decode<UserProfileRow>(json);
}

} // namespace

TEST(UserProfileRow, DisplayNameTrimsHorizontalSpaceAndFallsBackToUsername) {
    struct Case {
        std::optional<QString> first;
        std::optional<QString> last;
        QString username;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("  Ann\t"), std::nullopt, "ann1", "Ann"},
        {QStringLiteral("Ada"), QStringLiteral("Lovelace"), "ada", "Ada Lovelace"},
        {std::nullopt, QStringLiteral("Lovelace"), "ada", "Lovelace"},
        {QStringLiteral(" "), QStringLiteral("\t"), "jdoe", "jdoe"},
        {std::nullopt, std::nullopt, "", ""},
        // A no-break space is a space separator; a line break is not trimmed.
        {QString::fromUtf8("\u00a0Mary\u00a0"), QStringLiteral("Ann\n"), "m", "Mary Ann\n"},
        {QStringLiteral("Jean Luc"), QStringLiteral("Picard"), "jl", "Jean Luc Picard"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(named(c.first, c.last, c.username).displayName(), c.expected) << c.username.toStdString();
    }
}

TEST(UserProfileRow, FormatsTimestampsWithAndWithoutFractionsAndKeepsOtherText) {
    EXPECT_EQ(UserProfileRow::formatTimestamp(std::nullopt), QStringLiteral("—"));
    EXPECT_EQ(UserProfileRow::formatTimestamp(QString()), QStringLiteral("—"));
    EXPECT_EQ(UserProfileRow::formatTimestamp(QStringLiteral("yesterday noon")), QStringLiteral("yesterday noon"));
    const QString withFraction = UserProfileRow::formatTimestamp(QStringLiteral("2026-03-04T05:06:07.123456+00:00"));
    const QString withoutFraction = UserProfileRow::formatTimestamp(QStringLiteral("2026-03-04 05:06:07+00:00"));
    EXPECT_EQ(withFraction, withoutFraction);
    EXPECT_NE(withFraction, QStringLiteral("2026-03-04T05:06:07.123456+00:00"));
    EXPECT_TRUE(withFraction.contains(QStringLiteral("2026"))) << withFraction.toStdString();
    // The medium date and short time every screen shows, in the computer's zone.
    const QString english = UserProfileRow::formatTimestamp(QStringLiteral("2026-03-04T05:06:07+00:00"),
                                                            QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Mar [345], 2026, \\d{1,2}:\\d{2}[\\s\\x{202F}\\x{00A0}][AP]M$")).match(english).hasMatch())
        << english.toStdString();
}

TEST(UserProfileRow, PlaceholderHasNilIdAndDash) {
    const auto& row = UserProfileRow::placeholder();
    EXPECT_TRUE(row.id.isNull());
    EXPECT_EQ(row.username, QStringLiteral("—"));
    EXPECT_EQ(row.systemRole, QString());
    EXPECT_TRUE(row.isActive);
    EXPECT_FALSE(row.email || row.firstName || row.organizationId || row.createdAt);
}

TEST(UserProfileRow, DecodesRowsAndRefusesBrokenOnes) {
    const auto full = decodeRow(R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","username":"anna",
        "first_name":"Anna","last_name":null,"system_role":"teacher",
        "district_id":"D15D15D1-3333-4333-8333-333333333333","is_active":false,
        "created_at":"2026-01-01 09:00:00+00","nickname":"extra columns are ignored"})");
    ASSERT_TRUE(full.has_value()) << full.error().message();
    EXPECT_EQ(full->firstName, QStringLiteral("Anna"));
    EXPECT_FALSE(full->lastName.has_value());
    EXPECT_EQ(full->organizationId, QUuid::fromString(QStringLiteral("d15d15d1-3333-4333-8333-333333333333")));
    EXPECT_FALSE(full->isActive);
    EXPECT_EQ(full->createdAt, QStringLiteral("2026-01-01 09:00:00+00"));

    const auto noDistrict = decodeRow(
        R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","username":"a","system_role":"r","district_id":null,"is_active":true})");
    ASSERT_TRUE(noDistrict.has_value());
    EXPECT_FALSE(noDistrict->organizationId.has_value());

    const auto noActive =
        decodeRow(R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","username":"a","system_role":"r"})");
    ASSERT_FALSE(noActive.has_value());
    EXPECT_EQ(noActive.error().kind, Coding::DecodingError::Kind::keyNotFound);

    const auto badDistrict = decodeRow(
        R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","username":"a","system_role":"r","district_id":"north","is_active":true})");
    EXPECT_FALSE(badDistrict.has_value());
    const auto nullName = decodeRow(
        R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","username":null,"system_role":"r","is_active":true})");
    ASSERT_FALSE(nullName.has_value());
    EXPECT_EQ(nullName.error().kind, Coding::DecodingError::Kind::valueNotFound);
}

TEST(UserProfileRow, EncodesColumnsInOrderWithoutNullsAndRoundTrips) {
    UserProfileRow row = named(QStringLiteral("Ada"), std::nullopt, QStringLiteral("ada"));
    row.id = QUuid::fromString(QStringLiteral("0c1d2e3f-1111-4111-8111-111111111111"));
    row.systemRole = QStringLiteral("admin");
    const auto json = Coding::encodeJson(row);
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(Coding::writeJson(*json),
              R"({"id":"0C1D2E3F-1111-4111-8111-111111111111","username":"ada","first_name":"Ada","system_role":"admin","is_active":true})");
    const auto back = Coding::decodeJson<UserProfileRow>(*json);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, row);
}

TEST(RoleTypeLookup, DecodesOptionalDescriptionAndSortOrder) {
    const auto role = Coding::decode<SettingsKit::RoleTypeLookup>(
        R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","code":"T","name":"Teacher","description":null,"is_active":true})");
    ASSERT_TRUE(role.has_value());
    EXPECT_FALSE(role->description || role->sortOrder);
    const auto wrongKind = Coding::decode<SettingsKit::RoleTypeLookup>(
        R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","code":"T","name":"Teacher","is_active":"yes"})");
    EXPECT_FALSE(wrongKind.has_value());
}

TEST(UserManagementService, DescribesDecodingErrorsWithKindPlaceAndSentence) {
    using Key = Coding::CodingKey;
    EXPECT_EQ(SettingsKit::UserManagementService::codingPathText({}), QStringLiteral("<root>"));
    EXPECT_EQ(SettingsKit::UserManagementService::codingPathText({Key{"", 2}, Key::key("email")}),
              QStringLiteral("[2].email"));
    EXPECT_EQ(SettingsKit::UserManagementService::codingPathText({Key{"", std::nullopt}}), QStringLiteral("[-1]"));

    const auto failed = Coding::decode<std::vector<UserProfileRow>>(
        R"([{"id":"0c1d2e3f-1111-4111-8111-111111111111","username":"a","system_role":"r","is_active":true},
            {"id":"0c1d2e3f-2222-4222-8222-222222222222","username":"b","system_role":"r"}])");
    ASSERT_FALSE(failed.has_value());
    const SettingsKit::UserManagementError error{QStringLiteral("unused"), failed.error()};
    const QString text = SettingsKit::UserManagementService::describe(error);
    EXPECT_TRUE(text.startsWith(QStringLiteral("missing key 'is_active' at ") +
                                SettingsKit::UserManagementService::codingPathText(failed.error().codingPath) +
                                QStringLiteral(" — ")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QString::fromStdString(failed.error().debugDescription)));

    const auto mismatch = Coding::decode<UserProfileRow>(
        R"({"id":"0c1d2e3f-1111-4111-8111-111111111111","username":5,"system_role":"r","is_active":true})");
    ASSERT_FALSE(mismatch.has_value());
    const QString mismatchText =
        SettingsKit::UserManagementService::describe({QString(), mismatch.error()});
    EXPECT_TRUE(mismatchText.startsWith(QStringLiteral("type mismatch (expected String) at username — ")))
        << mismatchText.toStdString();
    EXPECT_EQ(SettingsKit::UserManagementService::describe(SettingsKit::UserManagementError::make("offline")),
              QStringLiteral("offline"));
}
