#include "ResearchProcess/LogRedactor.h"

#include <algorithm>

namespace ResearchProcess {

namespace {

constexpr char marker[] = "[redacted]";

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
                return secret.size() > rest.size() && QByteArrayView(secret).startsWith(rest);
            })) {
            break;
        }
        const auto found = std::find_if(m_secrets.begin(), m_secrets.end(),
                                        [&](const QByteArray& secret) { return rest.startsWith(secret); });
        if (found != m_secrets.end()) {
            written += marker;
            at += found->size();
        } else {
            written += text.at(at);
            ++at;
        }
    }
    m_pending = m_pending.sliced(at);
    return written;
}

} // namespace ResearchProcess
