// The Google account services over the fake back end and a fake Google (token
// endpoint and a scripted browser): the account-linking service on the test
// client, the Google sign-in and the token manager over an in-memory keychain.
#pragma once

#include "AuthFixture.h"

#include "PeloxAuth/GoogleTokenManager.h"
#include "PeloxAuth/KeychainTokenStorage.h"
#include "PeloxAuth/UserLinkingService.h"
#include "platform/OAuth/GoogleSignIn.h"
#include "testing/FakeOAuthProvider/FakeOAuthProvider.h"

#include <QNetworkAccessManager>

namespace AuthTesting {

// SetUp() puts this host into the settings, and gmailReadOnly is built from the same constant, so
// a scope in a test and the configured host can't drift apart.
inline const QString scopeHost = QStringLiteral("https://scopes.example.com");
inline const QString gmailReadOnly = scopeHost + QStringLiteral("/auth/gmail.readonly");

class GoogleAccountTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        settings.insert(QStringLiteral("GOOGLE_SCOPE_HOST"), scopeHost);
        makeClient();
        linking = std::make_unique<PeloxAuth::UserLinkingService>(*config, &clock);
        // The raw client pointer is read here, so makeClient() has to come first.
        linking->configure(client.get());
        makeGoogle();
    }

    // Builds the sign-in and the token manager anew. The keychain member is left alone, so after a
    // second call both work over whatever was stored before, much as after an app restart.
    void makeGoogle() {
        // The token manager was built on *google, so it has to go before the sign-in does.
        tokens.reset();
        google.reset();
        OAuth::GoogleSignInConfiguration googleConfig;
        googleConfig.client.authorizationEndpoint = provider.authorizationEndpoint();
        googleConfig.client.tokenEndpoint = provider.tokenEndpoint();
        googleConfig.client.clientId = provider.clientId;
        googleConfig.client.useNonce = false;
        googleConfig.store = keychain;
        google = std::make_unique<OAuth::GoogleSignIn>(googleConfig, network, clock, provider.browser());
        // The lambda reads windowOpen at each call, so a test can flip the member later without
        // rebuilding anything.
        tokens = std::make_unique<PeloxAuth::GoogleTokenManager>(*google, keychain, *config, clock,
                                                                 [this] { return windowOpen; });
        // Restoring finishes through the event loop; without this wait a test could look at the
        // tokens too early.
        ASSERT_TRUE(Testing::waitUntil([&] { return tokens->isRestored(); }));
    }

    // Signs the client in to the back end as a new user with that address; its id.
    QUuid signIn(const QString& email) {
        const auto id = fake.addUser(email, QStringLiteral("pw"));
        auto session = run(client->auth().signInWithPassword(email, QStringLiteral("pw")));
        // An ASSERT would not compile in a function that returns a value, so a failed sign-in is
        // recorded and the id is still returned.
        EXPECT_TRUE(session.has_value()) << session.error().description().toStdString();
        return id;
    }

    // Tells a missing item (nullopt) from one stored as an empty string.
    std::optional<QString> item(const QString& account) {
        const auto bytes = keychain->value(PeloxAuth::KeychainTokenStorage::service, account);
        return bytes ? std::optional<QString>(QString::fromUtf8(*bytes)) : std::nullopt;
    }

    void putItem(const QString& account, const QString& value) {
        keychain->setValue(PeloxAuth::KeychainTokenStorage::service, account, value.toUtf8());
    }

    // Whole seconds, rounded down: 1,999 ms gives 1.
    qint64 nowSeconds() const { return std::chrono::floor<std::chrono::seconds>(clock.now().time_since_epoch()).count(); }

    // Members are destroyed in reverse order: the token manager before the sign-in, and both
    // before the keychain, network and provider they were given. Keep that order when adding
    // members.
    Testing::FakeOAuthProvider provider{clock};
    QNetworkAccessManager network;
    std::shared_ptr<OAuth::MemorySecretStore> keychain = std::make_shared<OAuth::MemorySecretStore>();
    std::unique_ptr<OAuth::GoogleSignIn> google;
    std::unique_ptr<PeloxAuth::GoogleTokenManager> tokens;
    std::unique_ptr<PeloxAuth::UserLinkingService> linking;
    bool windowOpen = true;
};

} // namespace AuthTesting
