// Reads the changelog shipped with the application into its releases.
//
// The dialect: a release starts at a line "## [<version>] <sep> <date>", where
// the separator is a hyphen, an en dash or an em dash and the date is written
// year first with hyphens, full stops or slashes ("2025-03-02", "2025.03.02",
// "2025/03/02"); everything up to the next such line is its body. Text before
// the first release, and headings that do not match (an undated "Unreleased"
// section, third-level headings), are not releases. Each paragraph of a body
// (blank-line separated) is one feature: "**Lead** rest" gives the bold lead,
// anything else takes its first five words as the lead. A fixed keyword table
// sorts features into categories. The topmost release is the current one.
//
// Windows line ends read like Unix ones. Text never makes parsing fail; only
// an unreadable file or bytes that are not UTF-8 do. Any thread.
#pragma once

#include "ChangelogStore/ChangelogEntry.h"

#include <QString>

#include <tl/expected.hpp>

#include <variant>

namespace ChangelogStore {

struct ChangelogError {
    enum class Kind { fileNotFound, decoding };
    Kind kind;
    // The file's path (fileNotFound) or the cause (decoding).
    QString detail;

    // "CHANGELOG file not found at <path>" or "Failed to decode CHANGELOG: <cause>".
    QString description() const;
    bool operator==(const ChangelogError&) const = default;
};

// Where releases come from: a changelog file, releases the caller already
// has, or changelog text.
struct MarkdownFile {
    QString path;
};
struct KnownEntries {
    QList<ChangelogEntry> entries;
};
struct ChangelogText {
    QString text;
};
using ChangelogSource = std::variant<MarkdownFile, KnownEntries, ChangelogText>;

namespace ChangelogParser {

tl::expected<QList<ChangelogEntry>, ChangelogError> entries(const ChangelogSource& source);

// The steps of the grammar, for callers and tests that need only one.
QList<ChangelogEntry> parseMarkdown(const QString& text);
ChangelogCategory categorize(const QString& text);
// The start of the named day in UTC, or none for a date no format reads.
std::optional<QDateTime> parseDate(const QString& text);
// Exactly one entry current: the first already marked, else the first.
QList<ChangelogEntry> markCurrent(QList<ChangelogEntry> entries);

} // namespace ChangelogParser

} // namespace ChangelogStore
