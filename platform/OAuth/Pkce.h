// Proof Key for Code Exchange (RFC 7636): the one-time secret that binds an
// authorization code to the client that asked for it, so a code intercepted on
// its way back (a custom URL scheme, a loopback redirect) is useless to anyone
// else.
//
// The verifier is 32 bytes from the system's cryptographic random source,
// base64url-encoded without padding (43 characters of the unreserved set, the
// length section 4.1 recommends). The challenge is the S256 transform of
// section 4.2: base64url(SHA-256(ASCII(verifier))), without padding. The plain
// method is never used.
#pragma once

#include <QString>

namespace OAuth {

struct PkcePair {
    QString verifier;
    QString challenge;
};

namespace Pkce {

// A fresh verifier and its S256 challenge.
PkcePair generate();

// The S256 challenge of a verifier.
QString challengeFor(const QString& verifier);

// True for 43 to 128 characters of [A-Z] [a-z] [0-9] "-" "." "_" "~" (section 4.1).
bool isValidVerifier(const QString& verifier);

// A random, URL-safe text for the "state" and "nonce" parameters.
QString randomToken(int bytes = 24);

} // namespace Pkce

} // namespace OAuth
