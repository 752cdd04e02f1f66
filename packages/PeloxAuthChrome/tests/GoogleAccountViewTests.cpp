// The Google account connection against the fake back end and a fake Google
// (token endpoint and a scripted browser): connecting writes the profile row
// and reports once; disconnecting reports only after the back end cleared the
// row and keeps the account otherwise; work still running when the holder goes
// away reports nothing. Then the card's and the row's wiring.
#include "PeloxAuthChrome/GoogleAccountConnection.h"
#include "PeloxAuthChrome/GoogleAccountSettingsRow.h"
#include "PeloxAuthChrome/GoogleAccountStatusCard.h"

#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuth/tests/GoogleFixture.h"
#include "platform/Backend/JsonText.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

using namespace AuthTesting;
using Json = Coding::Json;
using PeloxAuthChrome::GoogleAccountConnection;
using Testing::FakeOAuthProvider;

// The back end's owner-only table of linked Google accounts.
const QString credentialsTable = QStringLiteral("google_credentials");

// Runs a real connection object against the fakes. Each statusChanged value is appended to
// `reported`, so a test can check how many reports came as well as what they said.
class GoogleConnectionTest : public GoogleAccountTest {
protected:
    void SetUp() override {
        GoogleAccountTest::SetUp();
        social = std::make_unique<PeloxAuth::SocialAuthService>(*client, nullptr, *google, *tokens, *linking, *config,
                                                                clock, OAuth::BrowserOpener{}, [] { return true; });
        // The table has to exist before a link can write its row.
        fake.createTable(credentialsTable);
        // The account is linked for the user signed in to the back end, the owner of its row.
        userId = signIn(QStringLiteral("ada@example.com"));
        // Built after the sign-in, because makeConnection() passes on the `userId` that the
        // sign-in returned.
        connection = makeConnection();
        QObject::connect(connection.get(), &GoogleAccountConnection::statusChanged,
                         [this](bool connected) { reported << connected; });
    }

    std::unique_ptr<GoogleAccountConnection> makeConnection() {
        return std::make_unique<GoogleAccountConnection>(userId, *social, *tokens, *linking, *google);
    }

    // Reads the first row only. No row and a missing column both give an empty string, so a test
    // for deletion has to look at the rows themselves.
    QString credentialsColumn(const char* column) const {
        const auto rows = fake.rows(credentialsTable);
        return rows.isEmpty() ? QString() : Backend::Json::text(rows.first(), column).value_or(QString());
    }

    // Brings the connection to the connected state and then empties `reported`, so the calling
    // test sees only what happens afterwards. A failed ASSERT here leaves this helper, not the
    // test that called it.
    void connectNow() {
        connection->connectAccount();
        ASSERT_TRUE(Testing::waitUntil([&] { return !connection->isConnecting(); }));
        ASSERT_TRUE(connection->isConnected()) << connection->errorMessage().toStdString();
        reported.clear();
    }

    QUuid userId;
    std::unique_ptr<PeloxAuth::SocialAuthService> social;
    // Declared after `social` and so destroyed before it, since it is built on a reference to that
    // service.
    std::unique_ptr<GoogleAccountConnection> connection;
    QList<bool> reported;
};

TEST_F(GoogleConnectionTest, ConnectingLinksTheAccountAndReportsOnce) {
    // Records the busy flag as a listener sees it at each change notice.
    QList<bool> connecting;
    QObject::connect(connection.get(), &GoogleAccountConnection::changed,
                     [&] { connecting << connection->isConnecting(); });
    connection->connectAccount();
    // The call returns with the work still pending; it finishes while waitUntil() runs the event
    // loop.
    EXPECT_TRUE(connection->isConnecting());
    connection->connectAccount(); // a second press while one runs

    ASSERT_TRUE(Testing::waitUntil([&] { return !connection->isConnecting(); }));
    // One entry, although connectAccount() was called twice: the second call neither queues nor
    // reports.
    EXPECT_EQ(reported, QList<bool>{true});
    EXPECT_TRUE(connection->isConnected());
    EXPECT_EQ(connection->email(), provider.accountEmail);
    EXPECT_FALSE(connection->showError());
    EXPECT_EQ(credentialsColumn("google_user_id"), provider.accountSubject);
    EXPECT_EQ(provider.openedUrls().size(), 1) << "one Google sign-in for two presses";
    // The flag is already set when the first notice goes out, so a view that reads it in its slot
    // can show progress.
    EXPECT_EQ(connecting.first(), true);
}

TEST_F(GoogleConnectionTest, AFailedConnectionShowsItsErrorAndReportsNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The two cases fail at different stages: the first in the browser, before any link is
    // written, the second at the back end, after Google has approved.
    const Case cases[] = {
        {"the user declines", [&] { provider.browserAction = FakeOAuthProvider::BrowserAction::deny; }},
        {"the back end refuses the link",
         [&] { fake.failTable(credentialsTable, 500, QStringLiteral("XX000"), QStringLiteral("database down")); }},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        item.arrange();
        connection->connectAccount();
        ASSERT_TRUE(Testing::waitUntil([&] { return !connection->isConnecting(); }));
        EXPECT_TRUE(connection->showError());
        EXPECT_FALSE(connection->errorMessage().isEmpty());
        // The list is not cleared between the cases, so it also proves that the first one reported
        // nothing late.
        EXPECT_TRUE(reported.isEmpty());
        connection->dismissError();
        EXPECT_FALSE(connection->showError());
        // Both set-ups are undone whichever case ran, so a failure cannot leak into the next one.
        provider.browserAction = FakeOAuthProvider::BrowserAction::approve;
        fake.clearFailure(credentialsTable);
    }
}

TEST_F(GoogleConnectionTest, DisconnectingClearsEverythingOnlyOnceTheBackEndUnlinked) {
    connectNow();

    // The back end refuses: the account stays connected, nothing is cleared.
    fake.failTable(credentialsTable, 500, QStringLiteral("XX000"), QStringLiteral("database down"));
    connection->disconnectAccount();
    // A refusal sends no status report, so the error flag is what the test can wait for.
    ASSERT_TRUE(Testing::waitUntil([&] { return connection->showError(); }));
    EXPECT_TRUE(connection->errorMessage().contains(QStringLiteral("database down")));
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_TRUE(connection->isConnected());
    // The local tokens outlive the refusal: dropping them first would leave a linked row with no
    // usable account behind it.
    EXPECT_TRUE(tokens->accessToken().has_value());
    fake.clearFailure(credentialsTable);
    EXPECT_EQ(credentialsColumn("google_user_id"), provider.accountSubject);

    // Dismissed first, so that the showError() check below speaks for the second attempt alone.
    connection->dismissError();
    connection->disconnectAccount();
    // The report comes last: the checks below run without a further wait, so the tokens and the
    // e-mail must be gone by then.
    ASSERT_TRUE(Testing::waitUntil([&] { return !reported.isEmpty(); }));
    EXPECT_EQ(reported, QList<bool>{false});
    EXPECT_FALSE(connection->isConnected());
    EXPECT_FALSE(tokens->accessToken().has_value());
    EXPECT_TRUE(connection->email().isEmpty());
    EXPECT_FALSE(connection->showError());
    EXPECT_TRUE(fake.rows(credentialsTable).isEmpty()) << "unlinking deletes the owner's row";
}

TEST_F(GoogleConnectionTest, WorkStillRunningWhenTheHolderGoesAwayReportsNothing) {
    // The browser opens but never answers, which keeps the attempt pending for as long as the test
    // needs.
    provider.browserAction = FakeOAuthProvider::BrowserAction::ignore;
    connection->connectAccount();
    // Waits until the attempt has really reached the browser; otherwise the reset could come
    // before there was work to abandon.
    ASSERT_TRUE(Testing::waitUntil([&] { return provider.openedUrls().size() == 1; }));
    // The holder goes first and the cancel follows, so the attempt ends when there is no
    // connection left to report to.
    connection.reset();
    social->cancel();
    // Gives late callbacks a turn to run before their absence is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_FALSE(social->isAuthenticating());
}

TEST_F(GoogleConnectionTest, TheRowFollowsTheConnectionAndShowsErrorsInAnAlert) {
    PeloxAuthChrome::GoogleAccountSettingsRow row(*connection);
    // isVisible() is false for children of a window that is not shown, so the checks below need
    // this.
    row.show();
    auto* connectButton = row.findChild<QPushButton*>(QStringLiteral("connectButton"));
    auto* disconnectButton = row.findChild<QPushButton*>(QStringLiteral("disconnectButton"));
    ASSERT_TRUE(connectButton && disconnectButton);
    EXPECT_TRUE(connectButton->isVisible());
    EXPECT_FALSE(disconnectButton->isVisible());

    connectButton->click();
    // Checked with no wait: the row has to switch to the spinner within the click itself.
    EXPECT_TRUE(row.findChild<QWidget*>(QStringLiteral("connectingSpinner"))->isVisible());
    EXPECT_FALSE(connectButton->isVisible());
    ASSERT_TRUE(Testing::waitUntil([&] { return disconnectButton->isVisible(); }));
    EXPECT_EQ(row.findChild<QLabel*>(QStringLiteral("googleAccountDetail"))->text(), provider.accountEmail);

    fake.failTable(credentialsTable, 500, QStringLiteral("XX000"), QStringLiteral("database down"));
    disconnectButton->click();
    // The alert does not block the click, so the test can wait for it and inspect it from outside.
    ASSERT_TRUE(Testing::waitUntil([&] { return row.errorAlert() != nullptr; }));
    EXPECT_EQ(row.errorAlert()->text(), connection->errorMessage());
    EXPECT_TRUE(disconnectButton->isVisible()) << "still connected";
    // Closing the alert also has to dismiss the connection's error, or the two would disagree
    // about whether one is showing.
    row.errorAlert()->reject();
    EXPECT_FALSE(connection->showError());
}

TEST(GoogleAccountStatusCard, TheAlertDisconnectsOnlyWhenConfirmed) {
    int connects = 0;
    int disconnects = 0;
    // The card is given plain values and two callbacks, so counting calls is enough and no
    // connection is needed.
    PeloxAuthChrome::GoogleAccountStatusCard card(
        true, QStringLiteral("ada@gmail.com"), [&] { ++connects; }, [&] { ++disconnects; });
    card.show();
    auto* disconnect = card.findChild<QPushButton*>(QStringLiteral("disconnectButton"));
    ASSERT_NE(disconnect, nullptr);

    disconnect->click();
    ASSERT_NE(card.disconnectAlert(), nullptr);
    // Cancel has to clear disconnectAlert() at once; the second press then opens an alert again.
    card.disconnectAlert()->button(QMessageBox::Cancel)->click();
    EXPECT_EQ(card.disconnectAlert(), nullptr);
    EXPECT_EQ(disconnects, 0);

    disconnect->click();
    card.disconnectAlert()->findChild<QPushButton*>(QStringLiteral("confirmDisconnectButton"))->click();
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(connects, 0);

    // Connected but without an e-mail: the check stays, the prompt and the
    // connect button come back.
    card.setStatus(true, std::nullopt);
    // The children are looked up again after setStatus() instead of reusing earlier pointers. A
    // null result means that the e-mail widget is absent, not merely hidden.
    EXPECT_NE(card.findChild<QWidget*>(QStringLiteral("connectedCheck")), nullptr);
    EXPECT_EQ(card.findChild<QWidget*>(QStringLiteral("googleEmail")), nullptr);
    auto* connectButton = card.findChild<QPushButton*>(QStringLiteral("connectButton"));
    ASSERT_NE(connectButton, nullptr);
    connectButton->click();
    EXPECT_EQ(connects, 1);
}

} // namespace
