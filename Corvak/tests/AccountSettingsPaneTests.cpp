// The Settings window's Account pane over an observable holder of the
// profile provider: it shows the provider it was made with, follows a
// provider its window places into the environment later, and shows again
// when the profile announces a change.
#include "Corvak/Account/AccountSettingsPane.h"

#include "SharedInterfaces/ProfileDataProvider.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace Corvak {
namespace {

// Lets the tests alter a profile underneath a pane and decide when the change is announced: they
// assign the public fields directly and then emit versionChanged by hand. The pane is read back
// through its labels and buttons, found by object name. The first test swaps providers through the
// window's environment and checks whose announcements the pane follows; the second gives it no
// provider at all.
class NamedProvider final : public QObject, public SharedInterfaces::ProfileDataProvider {
    Q_OBJECT
public:
    NamedProvider(QString first, QString last, QString email) : first(std::move(first)), last(std::move(last)), mail(std::move(email)) {}

    // Derived from the first name, so the two providers count as different users: "user-Ada" and
    // "user-Grace".
    std::optional<QString> userId() const override { return QStringLiteral("user-") + first; }
    std::optional<QString> username() const override { return std::nullopt; }
    std::optional<QString> firstName() const override { return first; }
    std::optional<QString> lastName() const override { return last; }
    std::optional<QString> email() const override { return mail; }
    std::optional<QUrl> avatarURL() const override { return std::nullopt; }
    bool onboardingCompleted() const override { return true; }
    bool isAdmin() const override { return false; }
    bool isSuperAdmin() const override { return false; }
    bool isAuthenticated() const override { return signedIn; }
    bool emailVerified() const override { return true; }
    std::optional<Clock::Instant> createdAt() const override { return std::nullopt; }
    std::optional<Clock::Instant> updatedAt() const override { return std::nullopt; }
    std::optional<Clock::Instant> lastSignInAt() const override { return std::nullopt; }
    // Reports success but ignores its arguments and changes nothing.
    Result<void> updateProfile(std::optional<QString>, std::optional<QString>, std::optional<QString>,
                               std::optional<QString>) override {
        co_return tl::expected<void, SharedInterfaces::ProfileProviderError>();
    }
    // Only flips the flag. It does not emit versionChanged, so a test that wants the pane to
    // notice must do so itself.
    Result<void> signOut() override {
        signedIn = false;
        co_return tl::expected<void, SharedInterfaces::ProfileProviderError>();
    }

    QString first;
    QString last;
    QString mail;
    bool signedIn = true;

signals:
    void versionChanged();
};

// The marker keeps an absent label apart from an empty one, and a misspelt object name fails the
// comparison instead of dereferencing null.
QString shown(const QWidget& pane, const char* name) {
    const auto* label = pane.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<missing>");
}

TEST(AccountSettingsPane, FollowsTheProviderItsWindowPlacesAndTheProfilesChanges) {
    // Both providers are created before the window and so outlive it and the pane. The test's own
    // pointer also keeps this one alive after the swap, when it is made to signal again.
    auto ada = std::make_shared<NamedProvider>("Ada", "Lovelace", "ada@example.com");
    auto grace = std::make_shared<NamedProvider>("Grace", "Hopper", "grace@example.com");
    QWidget window;
    SharedInterfaces::setProfileDataProvider(&window, ada);
    // The window owns the pane as its parent, so it is never deleted here.
    auto* pane = new AccountSettingsPane(ada, &window);
    EXPECT_EQ(shown(*pane, "accountName"), "Ada Lovelace");
    EXPECT_EQ(shown(*pane, "accountEmail"), "ada@example.com");
    EXPECT_EQ(shown(*pane, "accountInitials"), "AL");
    EXPECT_TRUE(pane->findChild<QPushButton*>("accountSignOut")->isEnabled());

    // The window hands its views another user's provider.
    SharedInterfaces::setProfileDataProvider(&window, grace);
    // No event loop runs in between: the pane has to switch during the call that places the
    // provider.
    EXPECT_EQ(pane->profile().provider(), grace);
    EXPECT_EQ(shown(*pane, "accountName"), "Grace Hopper");
    EXPECT_EQ(shown(*pane, "accountEmail"), "grace@example.com");

    // Changes of the provider now held are followed; the old one's are not.
    grace->signedIn = false;
    grace->mail = "g.hopper@example.com";
    emit grace->versionChanged();
    EXPECT_EQ(shown(*pane, "accountEmail"), "g.hopper@example.com");
    EXPECT_FALSE(pane->findChild<QPushButton*>("accountSignOut")->isEnabled());
    // The new address would show up in the label if the pane were still connected to this provider
    // or still reading from it.
    ada->mail = "other@example.com";
    emit ada->versionChanged();
    EXPECT_EQ(shown(*pane, "accountEmail"), "g.hopper@example.com");

    // Taking the provider away keeps the last one: the holder is never emptied.
    SharedInterfaces::resetEnvironment<SharedInterfaces::ProfileDataProviderKey>(&window);
    EXPECT_EQ(pane->profile().provider(), grace);
}

TEST(AccountSettingsPane, WithoutAProviderItShowsAGuestWhoCannotActOnTheAccount) {
    // The buttons must exist even without a provider, merely disabled, since the checks below
    // dereference them directly.
    AccountSettingsPane pane(nullptr);
    EXPECT_EQ(shown(pane, "accountName"), "Guest");
    EXPECT_FALSE(pane.findChild<QPushButton*>("accountSignOut")->isEnabled());
    EXPECT_FALSE(pane.findChild<QPushButton*>("changePhoto")->isEnabled());
}

} // namespace
} // namespace Corvak

#include "AccountSettingsPaneTests.moc"
