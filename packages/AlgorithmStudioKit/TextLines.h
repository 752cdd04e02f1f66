// Line splitting for the text files a run leaves: logs, events, CSV tables
// and Markdown. A newline is any of line feed, carriage return (a carriage
// return and line feed pair is one break), vertical tab, form feed, next line
// (U+0085), line separator (U+2028) and paragraph separator (U+2029).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace AlgorithmStudioKit {

// The non-empty lines of a text.
std::vector<std::string> splitLines(std::string_view text);

// Every newline character is a break of its own (so a carriage return and
// line feed pair leaves an empty line between), and empty lines are kept.
std::vector<std::string> splitAtEveryNewline(std::string_view text);

// The last `limit` non-empty lines of a text, in file order.
std::vector<std::string> lastLines(std::string_view text, std::size_t limit);

bool isValidUtf8(std::string_view bytes);
// The text with every invalid UTF-8 sequence replaced by U+FFFD.
std::string sanitizedUtf8(std::string_view bytes);

// Trims spaces, tabs and newline characters (ASCII white space) at both ends.
std::string_view trimmed(std::string_view text);
// Trims spaces and tabs only.
std::string_view trimmedBlanks(std::string_view text);

// Joins the bytes of a growing log read in arbitrary pieces into whole lines:
// a line split across two reads, a carriage return and line feed pair split
// across two reads and a multi-byte character cut by a read are all joined
// before the line is handed out. Lines are handed out only once their newline
// has arrived; finish() hands out the unfinished rest when the writer is gone.
// Invalid UTF-8 inside a line is replaced, never dropped with its neighbours.
class LogLineAssembler {
public:
    std::vector<std::string> feed(std::string_view bytes);
    std::vector<std::string> finish();
    // Bytes held back waiting for their newline.
    std::size_t pendingBytes() const { return buffer_.size(); }

private:
    std::string buffer_;
    bool skipLineFeed_ = false;
};

} // namespace AlgorithmStudioKit
