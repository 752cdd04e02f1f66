#include "ResearchProcess/LogRedactor.h"

#include <algorithm>

namespace ResearchProcess {

namespace {

constexpr char marker[] = "[redacted]";

// Letters, digits and "_", and every byte of a UTF-8 character beyond ASCII.
bool isWordByte(char byte) {
    const auto c = static_cast<unsigned char>(byte);
    return c >= 0x80 || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool wholeWordOnly(const QByteArray& secret) { return secret.size() < LogRedactor::wholeWordBelow; }

// Bytes the rest must hold before it is known whether the secret stands there:
// a secret matched as a word also needs the byte after it.
qsizetype bytesToDecide(const QByteArray& secret) { return secret.size() + (wholeWordOnly(secret) ? 1 : 0); }

} // namespace

LogRedactor::LogRedactor(std::vector<QByteArray> secrets) : m_secrets(std::move(secrets)) {
    std::erase_if(m_secrets, [](const QByteArray& secret) { return secret.isEmpty(); });
    // Longest first, so the longer of two secrets that start alike wins.
    std::sort(m_secrets.begin(), m_secrets.end(), [](const QByteArray& a, const QByteArray& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    m_secrets.erase(std::unique(m_secrets.begin(), m_secrets.end()), m_secrets.end());
}

QByteArray LogRedactor::take(const QByteArray& piece) {
    if (m_secrets.empty()) return piece;
    m_pending += piece;
    return redact(false);
}

QByteArray LogRedactor::finish() {
    return redact(true);
}

QByteArray LogRedactor::redact(bool final) {
    const QByteArrayView text(m_pending);
    QByteArray written;
    written.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const QByteArrayView rest = text.sliced(at);
        // The rest could still grow into a secret: wait for more.
        if (!final && std::any_of(m_secrets.begin(), m_secrets.end(), [&](const QByteArray& secret) {
                return bytesToDecide(secret) > rest.size() &&
                       QByteArrayView(secret).first(std::min(secret.size(), rest.size())) ==
                           rest.first(std::min(secret.size(), rest.size()));
            })) {
            break;
        }
        const auto found = std::find_if(m_secrets.begin(), m_secrets.end(), [&](const QByteArray& secret) {
            if (!rest.startsWith(secret)) return false;
            if (!wholeWordOnly(secret)) return true;
            return !m_afterWord && (rest.size() == secret.size() || !isWordByte(rest.at(secret.size())));
        });
        if (found != m_secrets.end()) {
            written += marker;
            at += found->size();
            m_afterWord = false;
        } else {
            written += text.at(at);
            m_afterWord = isWordByte(text.at(at));
            ++at;
        }
    }
    m_pending = m_pending.sliced(at);
    return written;
}

} // namespace ResearchProcess
