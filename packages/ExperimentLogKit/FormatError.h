// Why the experiment log page could not be read or merged, with the sentence
// the user sees. Line numbers are 1-based lines of the page split at line feeds.
#pragma once

#include <string>
#include <vector>

namespace ExperimentLogKit {

struct FormatError {
    enum class Kind {
        malformedHeader,
        malformedEntryLine,
        duplicateID,
        invalidEntry,
        missingDataBlock,
        unterminatedDataBlock,
        // The JSON encoder refused an entry (a number validation let through).
        unencodable,
    };

    Kind kind = Kind::missingDataBlock;
    int line = 0;
    // The entry line's reason, the duplicated id or the encoder's message.
    std::string detail;
    // The rejected entry's validation messages.
    std::vector<std::string> messages;

    static FormatError malformedHeader(int line) { return {Kind::malformedHeader, line, {}, {}}; }
    static FormatError malformedEntryLine(int line, std::string reason) {
        return {Kind::malformedEntryLine, line, std::move(reason), {}};
    }
    static FormatError duplicateID(std::string id) { return {Kind::duplicateID, 0, std::move(id), {}}; }
    static FormatError invalidEntry(std::vector<std::string> messages) {
        return {Kind::invalidEntry, 0, {}, std::move(messages)};
    }
    static FormatError missingDataBlock() { return {Kind::missingDataBlock, 0, {}, {}}; }
    static FormatError unterminatedDataBlock() { return {Kind::unterminatedDataBlock, 0, {}, {}}; }
    static FormatError unencodable(std::string message) { return {Kind::unencodable, 0, std::move(message), {}}; }

    std::string description() const;

    bool operator==(const FormatError&) const = default;
};

} // namespace ExperimentLogKit
