// The profile-provider contract: the composed display name, the default
// operations, the observable holder and the error sentences.
#include "FakeProfileProvider.h"

#include "SharedInterfaces/ObservableProfileProvider.h"

#include "platform/Concurrency/WaitFor.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace SharedInterfaces;
using SharedInterfacesTests::FakeProfileProvider;

TEST(ProfileDataProvider, TheDefaultDisplayNameIsComposedFromTheNames) {
    struct Case {
        std::optional<QString> first;
        std::optional<QString> last;
        std::optional<QString> username;
        QString expected;
    };
    const Case cases[] = {
        {"Ada", "Lovelace", "ada", "Ada Lovelace"},
        {"Ada", std::nullopt, "ada", "Ada"},
        {"Ada", "", "ada", "Ada"},
        {std::nullopt, "Lovelace", "ada", "Lovelace"},
        {"", std::nullopt, "ada", "ada"},
        {"", "", "", ""},
        {std::nullopt, std::nullopt, std::nullopt, "User"},
    };
    for (const auto& testCase : cases) {
        FakeProfileProvider provider;
        provider.firstNameValue = testCase.first;
        provider.lastNameValue = testCase.last;
        provider.usernameValue = testCase.username;
        EXPECT_EQ(provider.displayName(), testCase.expected);
    }
}

TEST(ProfileDataProvider, OperationsAProviderLeavesOutAreUnsupportedOrDoNothing) {
    FakeProfileProvider provider;
    const auto upload = Concurrency::waitFor(provider.uploadAvatar(QByteArray("png")));
    ASSERT_TRUE(upload.has_value());
    ASSERT_FALSE(upload->has_value());
    EXPECT_EQ(upload->error().errorDescription(), "This operation is not supported");

    for (auto* operation : {+[](FakeProfileProvider& p) { return p.updateEmail("a@b.cd"); },
                            +[](FakeProfileProvider& p) { return p.changePassword("old", "new"); },
                            +[](FakeProfileProvider& p) { return p.sendPasswordReset(std::nullopt); }}) {
        const auto result = Concurrency::waitFor(operation(provider));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, tl::unexpected(ProfileProviderError::notSupported()));
    }

    provider.firstNameValue = "Before";
    const auto refreshed = Concurrency::waitFor(provider.refreshProfile());
    ASSERT_TRUE(refreshed.has_value());
    EXPECT_TRUE(refreshed->has_value());
    EXPECT_TRUE(Concurrency::waitFor(provider.completeOnboarding())->has_value());
    EXPECT_EQ(provider.firstNameValue, QString("Before"));
}

TEST(ObservableProfileProvider, AnswersAsAGuestUntilAProviderIsSetAndThenForwards) {
    ObservableProfileProvider holder(nullptr);
    EXPECT_EQ(holder.displayName(), "Guest");
    EXPECT_FALSE(holder.isAuthenticated());
    EXPECT_FALSE(holder.isAdmin());
    EXPECT_EQ(holder.userId(), std::nullopt);
    EXPECT_EQ(holder.email(), std::nullopt);

    QSignalSpy changed(&holder, &ObservableProfileProvider::providerChanged);
    auto provider = std::make_shared<FakeProfileProvider>();
    provider->firstNameValue = "Grace";
    provider->lastNameValue = "Hopper";
    provider->emailValue = "grace@navy.mil";
    provider->superAdmin = true;
    holder.setProvider(provider);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(holder.displayName(), "Grace Hopper");
    EXPECT_EQ(holder.email(), QString("grace@navy.mil"));
    EXPECT_EQ(holder.userId(), QString("user-1"));
    EXPECT_TRUE(holder.isAuthenticated());
    EXPECT_TRUE(holder.isSuperAdmin());

    holder.setProvider(nullptr);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(holder.provider(), provider);
}

TEST(ProfileProviderError, DescriptionsAreTheUsersSentences) {
    EXPECT_EQ(ProfileProviderError::networkError("The connection was lost.").errorDescription(),
              "Network error: The connection was lost.");
    EXPECT_EQ(ProfileProviderError::updateFailed("name taken").errorDescription(),
              "Failed to update profile: name taken");
    EXPECT_EQ(ProfileProviderError::uploadFailed("too big").errorDescription(), "Failed to upload: too big");
    EXPECT_EQ(ProfileProviderError::notAuthenticated().errorDescription(),
              "You must be signed in to perform this action");
    EXPECT_EQ(ProfileProviderError::notSupported().errorDescription(), "This operation is not supported");
}

} // namespace
