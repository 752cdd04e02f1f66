#pragma once

// Takes a child's output as it comes, piece by piece, and hands back the bytes
// that may be written to its log, with every secret value replaced by
// "[redacted]" (the marker the run records use). A secret split across two
// pieces is still caught: bytes that could be the start of a secret are held
// back until the next piece, or the end of the output, decides. Secrets are
// matched as they are, byte for byte; where two overlap at one place the
// longer one is replaced. Output ending in a line break is never held back,
// since a secret never starts with white space.

#include <QByteArray>

#include <vector>

namespace ResearchProcess {

class LogRedactor {
public:
    // Empty secrets are dropped.
    explicit LogRedactor(std::vector<QByteArray> secrets = {});

    // The bytes of `piece` (after any held back before) that may be written now.
    QByteArray take(const QByteArray& piece);
    // The bytes still held back, at the end of the output.
    QByteArray finish();

private:
    QByteArray redact(bool final);

    std::vector<QByteArray> m_secrets;
    QByteArray m_pending;
};

} // namespace ResearchProcess
