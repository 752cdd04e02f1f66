// PKCE against RFC 7636's own example, and the secret stores: memory, and the
// real Secret Service that scripts/test starts.
#include "platform/OAuth/KeychainSecretStore.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "platform/OAuth/Pkce.h"
#include "platform/Concurrency/WaitFor.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Checks PKCE generation and validation on fixed and random input, then runs one shared sequence,
// roundTrip, against two SecretStore implementations so that both answer to the same expectations.
// Store calls finish asynchronously, so each result is waited for with a time limit before it is
// inspected.
TEST(Pkce, TheChallengeIsTheS256TransformOfTheVerifier) {
    // RFC 7636, appendix B.
    EXPECT_EQ(OAuth::Pkce::challengeFor(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    const auto pair = OAuth::Pkce::generate();
    EXPECT_TRUE(OAuth::Pkce::isValidVerifier(pair.verifier));
    EXPECT_EQ(pair.verifier.size(), 43);
    EXPECT_EQ(pair.challenge, OAuth::Pkce::challengeFor(pair.verifier));
    EXPECT_NE(OAuth::Pkce::generate().verifier, pair.verifier);
    EXPECT_FALSE(OAuth::Pkce::isValidVerifier(QStringLiteral("short")));
    // 43 letters plus '!' make 44 characters, long enough for a verifier, so only the character
    // set can cause the rejection.
    EXPECT_FALSE(OAuth::Pkce::isValidVerifier(QString(43, u'a') + u'!'));
}

void roundTrip(OAuth::SecretStore& store) {
    // A fresh service name per run keeps the first read empty even if a persistent store still
    // holds items from an earlier run.
    const auto service = QStringLiteral("CorvakTests-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const auto account = QStringLiteral("supabase.auth.token");

    // Three layers: the wait's outcome, the store's success or error, then the optional secret.
    auto missing = Concurrency::waitFor(store.read(service, account), 20s);
    ASSERT_TRUE(missing && missing->has_value());
    EXPECT_FALSE(missing->value().has_value()) << "a missing item is not an error";

    ASSERT_TRUE(Concurrency::waitFor(store.write(service, account, "first"), 20s)->has_value());
    // Writing to an existing key must replace its value, so the read below expects "second".
    ASSERT_TRUE(Concurrency::waitFor(store.write(service, account, "second"), 20s)->has_value());
    auto read = Concurrency::waitFor(store.read(service, account), 20s);
    ASSERT_TRUE(read && read->has_value());
    EXPECT_EQ(read->value(), QByteArray("second"));

    ASSERT_TRUE(Concurrency::waitFor(store.remove(service, account), 20s)->has_value());
    ASSERT_TRUE(Concurrency::waitFor(store.remove(service, account), 20s)->has_value()) << "removing twice is fine";
    EXPECT_FALSE(Concurrency::waitFor(store.read(service, account), 20s)->value().has_value());
}

TEST(SecretStore, TheMemoryStoreKeepsTheStoreRules) {
    OAuth::MemorySecretStore store;
    roundTrip(store);
    // Set only after roundTrip, which needs its writes to succeed.
    store.failWrites = true;
    auto refused = Concurrency::waitFor(store.write(QStringLiteral("s"), QStringLiteral("a"), "secret-value"), 1s);
    ASSERT_FALSE(refused->has_value());
    EXPECT_FALSE(refused->error().message.contains(QStringLiteral("secret-value")));
}

TEST(SecretStore, TheKeychainStoreKeepsTheStoreRulesInTheSecretService) {
    OAuth::KeychainSecretStore store;
    roundTrip(store);
}

} // namespace
