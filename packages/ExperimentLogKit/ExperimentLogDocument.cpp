/*
 * Reads and extends a log whose entries stand one JSON object to a line inside a script element of
 * a page. The page is split into lines, the data block is located among them, and its lines are
 * decoded together with their positions. Appending uses those positions to replace or insert
 * single lines and then joins the lines again, so text outside the touched lines is kept as it
 * was. The lines are views, so the page text must outlive a located block. Failures come back as
 * FormatError values.
 */
#include "ExperimentLogKit/ExperimentLogDocument.h"

#include "ExperimentLogKit/TextRules.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <cstdio>
#include <deque>
#include <set>
#include <unordered_map>

namespace ExperimentLogKit {

// Line numbers in these messages count from 1. Which of line, detail and messages is read depends
// on the kind.
std::string FormatError::description() const {
    switch (kind) {
    case Kind::malformedHeader:
        return "Line " + std::to_string(line) + ": expected " + std::string(ExperimentLogDocument::headerText);
    case Kind::malformedEntryLine:
        return "Line " + std::to_string(line) + ": " + detail;
    case Kind::duplicateID:
        return "The log contains the id " + detail + " more than once.";
    case Kind::invalidEntry: {
        std::string text = "Entry rejected: ";
        for (std::size_t i = 0; i < messages.size(); ++i) {
            text += (i == 0 ? "" : "; ") + messages[i];
        }
        return text;
    }
    case Kind::missingDataBlock:
        return "The log has no corvak-experiment-log-data block.";
    case Kind::unterminatedDataBlock:
        return "The data block is not closed by ]} and </script>.";
    case Kind::unencodable:
        return detail;
    }
    // Reached only when kind holds none of the listed values. With no default case, compilers can
    // warn about a kind that was added but not handled.
    return {};
}

namespace ExperimentLogDocument {

// The views point into page and leave out the newline. There is at least one line even for an
// empty page, and a final newline yields an empty last line: "a\n" becomes "a" and "". Joining
// with newlines therefore restores the page exactly.
std::vector<std::string_view> splitLines(std::string_view page) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const auto end = page.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(page.substr(start));
            return lines;
        }
        lines.push_back(page.substr(start, end - start));
        start = end + 1;
    }
}

tl::expected<DataBlock, FormatError> locateDataBlock(std::string_view page) {
    DataBlock block{splitLines(page), 0, 0};
    const auto& lines = block.lines;
    std::size_t marker = 0;
    // The marker may stand anywhere in its line, and the first line containing it counts.
    while (marker < lines.size() && lines[marker].find(markerText) == std::string_view::npos) {
        ++marker;
    }
    if (marker == lines.size()) {
        return tl::unexpected(FormatError::missingDataBlock());
    }
    if (marker + 1 >= lines.size() || lines[marker + 1] != headerText) {
        return tl::unexpected(FormatError::malformedHeader(static_cast<int>(marker + 2)));
    }
    auto closing = marker + 2;
    while (closing < lines.size() && lines[closing] != closingText) {
        ++closing;
    }
    // This bound covers two cases: no closing line was found, so closing equals the line count, or
    // the closing line is the last one and no script end can follow.
    if (closing + 1 >= lines.size() ||
        !TextRules::withoutLeadingHorizontalSpace(lines[closing + 1]).starts_with("</script>")) {
        return tl::unexpected(FormatError::unterminatedDataBlock());
    }
    // The entries are the half-open range from firstEntryIndex to closingIndex. The two are equal
    // when the block is empty.
    block.firstEntryIndex = marker + 2;
    block.closingIndex = closing;
    return block;
}

// Pairs each entry with its index in lines, which appending needs to replace it in place. The
// first bad line ends the decoding and no partial list is returned.
tl::expected<std::vector<std::pair<std::size_t, ExperimentLogEntry>>, FormatError> decodeEntries(
    const std::vector<std::string_view>& lines, std::size_t first, std::size_t closing) {
    std::vector<std::pair<std::size_t, ExperimentLogEntry>> decoded;
    // The indices are unsigned, so subtracting without the comparison could wrap to a huge
    // reservation.
    decoded.reserve(closing > first ? closing - first : 0);
    std::set<std::string, std::less<>> seen;
    for (auto index = first; index < closing; ++index) {
        const auto lineNumber = static_cast<int>(index + 1);
        std::string_view line = lines[index];
        // The comma leads a line instead of ending the one before, so adding an entry at the end
        // leaves the previous line untouched.
        const std::string_view opening = index == first ? "{" : ",{";
        if (!line.starts_with(opening)) {
            return tl::unexpected(
                FormatError::malformedEntryLine(lineNumber, "must start with " + std::string(opening)));
        }
        if (index != first) {
            line.remove_prefix(1);
        }
        auto entry = Coding::decode<ExperimentLogEntry>(line);
        if (!entry) {
            return tl::unexpected(FormatError::malformedEntryLine(
                lineNumber, "not a valid entry (" + entry.error().message() + ")"));
        }
        // The set takes its own copy of the id, and this has to happen before the entry is moved
        // into the result.
        if (!seen.insert(entry->id).second) {
            return tl::unexpected(FormatError::duplicateID(entry->id));
        }
        decoded.emplace_back(index, std::move(*entry));
    }
    return decoded;
}

// Returns the entries in page order, without their line positions.
tl::expected<std::vector<ExperimentLogEntry>, FormatError> entries(std::string_view page) {
    auto block = locateDataBlock(page);
    if (!block) {
        return tl::unexpected(std::move(block.error()));
    }
    auto decoded = decodeEntries(block->lines, block->firstEntryIndex, block->closingIndex);
    if (!decoded) {
        return tl::unexpected(std::move(decoded.error()));
    }
    std::vector<ExperimentLogEntry> result;
    result.reserve(decoded->size());
    for (auto& pair : *decoded) {
        result.push_back(std::move(pair.second));
    }
    return result;
}

std::string escapeForScript(char character) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(character)));
    return buffer;
}

tl::expected<std::string, FormatError> encodeEntryLine(const ExperimentLogEntry& entry) {
    // Sorted keys keep the order of fields the same from one write to the next, so replaced lines
    // differ only where values do.
    const Coding::WriteOptions options{.keyOrder = Coding::WriteOptions::KeyOrder::sorted, .escapeSlashes = false};
    auto json = Coding::encode(entry, {}, options);
    if (!json) {
        return tl::unexpected(FormatError::unencodable(json.error().debugDescription));
    }
    // These three can only stand inside JSON strings, so escaping them keeps
    // the values and leaves the script element nothing that could end it.
    std::string line;
    // An escape adds five characters, so 16 spare ones cover three escapes before the string has
    // to grow.
    line.reserve(json->size() + 16);
    for (const char character : *json) {
        if (character == '&' || character == '<' || character == '>') {
            line += escapeForScript(character);
        } else {
            line += character;
        }
    }
    return line;
}

// The outcome is an error, the new page text, or an empty optional when the page already holds
// everything. The new entries are validated first, so an invalid one is reported even if the page
// is broken too.
tl::expected<std::optional<std::string>, FormatError> appending(const std::vector<ExperimentLogEntry>& newEntries,
                                                                std::string_view page) {
    for (const auto& entry : newEntries) {
        if (auto messages = entry.validate(); !messages.empty()) {
            return tl::unexpected(FormatError::invalidEntry(std::move(messages)));
        }
    }
    auto block = locateDataBlock(page);
    if (!block) {
        return tl::unexpected(std::move(block.error()));
    }
    auto decoded = decodeEntries(block->lines, block->firstEntryIndex, block->closingIndex);
    if (!decoded) {
        return tl::unexpected(std::move(decoded.error()));
    }
    return appending(newEntries, std::move(*block), *decoded);
}

// decoded must come from this same block, because its indices are used on block.lines. The page
// behind the views has to stay alive until the result is joined. Entries are validated here as
// well, since a caller may come in without passing through the other overload.
tl::expected<std::optional<std::string>, FormatError> appending(
    const std::vector<ExperimentLogEntry>& newEntries, DataBlock block,
    const std::vector<std::pair<std::size_t, ExperimentLogEntry>>& decoded) {
    for (const auto& entry : newEntries) {
        if (auto messages = entry.validate(); !messages.empty()) {
            return tl::unexpected(FormatError::invalidEntry(std::move(messages)));
        }
    }
    if (newEntries.empty()) {
        return std::nullopt;
    }
    // The keys of both maps are views into ids owned by decoded and newEntries, which outlive the
    // maps.
    std::unordered_map<std::string_view, std::size_t> lineOfID;
    std::unordered_map<std::string_view, const ExperimentLogEntry*> storedByID;
    for (const auto& [index, entry] : decoded) {
        lineOfID.emplace(entry.id, index);
        storedByID.emplace(entry.id, &entry);
    }

    // New lines live here; the deque keeps the views into them valid.
    std::deque<std::string> written;
    auto& lines = block.lines;
    // New lines go in just before the closing line, after the existing entries, so the indices
    // already in lineOfID stay correct.
    auto insertion = block.closingIndex;
    bool changed = false;
    for (const auto& entry : newEntries) {
        const auto line = lineOfID.find(entry.id);
        if (line != lineOfID.end()) {
            const auto stored = storedByID.find(entry.id);
            // An equal entry keeps its line as written, even if encoding it again would format it
            // differently. An id that was added or replaced during this call has no stored entry,
            // so a repeat is written again and the last one wins. If the page holds A and the new
            // entries are B then A under one id, the line ends as A; comparing with the old A
            // would have left B.
            if (stored != storedByID.end() && *stored->second == entry) {
                continue;
            }
        }
        auto encoded = encodeEntryLine(entry);
        if (!encoded) {
            return tl::unexpected(std::move(encoded.error()));
        }
        if (line != lineOfID.end()) {
            const auto index = line->second;
            // The comma depends on the position of the line, so replacing the first entry must not
            // add one.
            written.push_back((index == block.firstEntryIndex ? "" : ",") + *encoded);
            lines[index] = written.back();
            // A later entry with this id compares with what now stands there.
            storedByID.erase(entry.id);
        } else {
            // In an empty block insertion starts at firstEntryIndex. With both at 6, the first new
            // entry goes to 6 without a comma, and the next goes to 7 with one.
            written.push_back((insertion == block.firstEntryIndex ? "" : ",") + *encoded);
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertion), written.back());
            // Recording the index lets a later new entry with the same id replace this line
            // instead of adding a duplicate, which decodeEntries would reject.
            lineOfID.emplace(std::string_view(entry.id), insertion);
            ++insertion;
        }
        changed = true;
    }
    if (!changed) {
        // Handing back no text tells the caller that there is nothing to write.
        return std::nullopt;
    }
    // Starting from the line count reserves a byte per newline, one more than the join uses.
    std::size_t size = lines.size();
    for (const auto line : lines) {
        size += line.size();
    }
    std::string result;
    result.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Newlines go between lines and none is added at the end; a page that ended in one still
        // does, through its empty last line.
        if (i > 0) {
            result += '\n';
        }
        result += lines[i];
    }
    return result;
}

} // namespace ExperimentLogDocument

} // namespace ExperimentLogKit
