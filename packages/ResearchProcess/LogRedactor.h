#pragma once

// Takes a child's output as it comes, piece by piece, and hands back the bytes
// that may be written to its log, with every secret value replaced by
// "[redacted]" (the marker the run records use). A secret split across two
// pieces is still caught: bytes that could be the start of a secret are held
// back until the next piece, or the end of the output, decides. Secrets are
// matched as they are, byte for byte; where two overlap at one place the
// longer one is replaced. A secret shorter than `wholeWordBelow` bytes (a
// short PIN or password) is replaced only where it stands as a word of its
// own, not inside a longer word or number, so that "1234" goes but "12345"
// and "x1234" stay; deciding that can hold back one byte more. Output ending
// in a line break is never held back, since a secret never starts with white
// space.

#include <QByteArray>

#include <vector>

namespace ResearchProcess {

class LogRedactor {
public:
    static constexpr qsizetype wholeWordBelow = 6;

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
    // Whether the last byte handed on belongs to a word, for the next piece.
    bool m_afterWord = false;
};

} // namespace ResearchProcess
