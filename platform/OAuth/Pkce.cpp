/*
 * Turns system randomness into URL-safe text and derives PKCE challenges: randomBytes() feeds
 * base64Url(), and generate() passes the resulting verifier on to challengeFor().
 */
#include "platform/OAuth/Pkce.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace OAuth::Pkce {

namespace {

QString base64Url(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray randomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    // QRandomGenerator::system() reads the operating system's cryptographic source.
    auto* generator = QRandomGenerator::system();
    for (int i = 0; i < count; ++i) {
        // bounded(256) yields 0 to 255, one full byte.
        bytes[i] = static_cast<char>(generator->bounded(256));
    }
    return bytes;
}

} // namespace

PkcePair generate() {
    // 32 bytes are 256 bits; at 6 bits a character that makes 43 characters, the least
    // isValidVerifier() accepts.
    const auto verifier = base64Url(randomBytes(32));
    return {verifier, challengeFor(verifier)};
}

QString challengeFor(const QString& verifier) {
    // Hashes the verifier's text, not the 32 bytes behind it, because the text is what the server
    // receives and hashes.
    return base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256));
}

bool isValidVerifier(const QString& verifier) {
    if (verifier.size() < 43 || verifier.size() > 128) {
        return false;
    }
    for (const QChar c : verifier) {
        const bool unreserved = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                                c == u'-' || c == u'.' || c == u'_' || c == u'~';
        if (!unreserved) {
            return false;
        }
    }
    return true;
}

QString randomToken(int bytes) {
    return base64Url(randomBytes(bytes));
}

} // namespace OAuth::Pkce
