/*
 * Turns a markdown changelog into a list of releases with categorised features. Text from a file
 * or a string goes to parseMarkdown, which cuts it at the release headers, splits each body into
 * paragraphs and sorts every paragraph by keyword. Ready-made releases skip the parsing, but both
 * routes end in markCurrent, so a non-empty result has exactly one current release. Read and
 * decoding failures come back as error values, while text without headers gives an empty list.
 */
#include "ChangelogStore/ChangelogParser.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <array>
#include <utility>

namespace ChangelogStore {

QDateTime ChangelogEntry::distantPast() {
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QString ChangelogError::description() const {
    switch (kind) {
    case Kind::fileNotFound: return QStringLiteral("CHANGELOG file not found at ") + detail;
    case Kind::decoding: return QStringLiteral("Failed to decode CHANGELOG: ") + detail;
    }
    return detail;
}

namespace ChangelogParser {

namespace {

// Compiled once; QRegularExpression is safe to share read-only between
// threads. Unicode properties make \w, \d and \s match as widely as the
// changelog's own tools expect (letters of any script in a version).
const QRegularExpression& headerPattern() {
    // Multiline mode lets ^ and $ match at each line, so headers are found anywhere in the text.
    // The bracketed version must be followed by a hyphen, en dash or em dash and a date of digits
    // and separators. A line such as "## [Unreleased]" does not match and stays in the body of the
    // release above it.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^##\s+\[(?<version>[\w.\-+]+)\]\s*[-\x{2013}\x{2014}]\s*(?<date>[\d.\-/]+)\s*$)"),
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

const QRegularExpression& leadPattern() {
    // The dot does not match a line break, so a paragraph has to be joined into one line before it
    // is matched here.
    static const QRegularExpression pattern(QStringLiteral(R"(^\*\*(?<lead>[^*]+)\*\*\s*(?<rest>.*)$)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Keywords must be written in lower case, because they are searched for in lower-cased text.
struct KeywordGroup {
    ChangelogCategory category;
    std::initializer_list<const char*> keywords;
};

// Tested in this order; the first group with a keyword anywhere in the
// lower-cased text wins. " data " needs a space on both sides so that the
// word at an edge or beside punctuation does not count.
const std::array<KeywordGroup, 9>& keywordTable() {
    // Order decides when several groups match: "Import settings" contains keywords of both data
    // and settings and becomes data, which comes first.
    static const std::array<KeywordGroup, 9> table{{
        {ChangelogCategory::onboarding, {"onboarding", "welcome"}},
        {ChangelogCategory::ai, {"ai assistant", "mlx", "foundation model"}},
        {ChangelogCategory::admin, {"admin", "permission"}},
        {ChangelogCategory::ui, {"sidebar", "layout", "redesign", "theme"}},
        {ChangelogCategory::analytics, {"analytics", "predictor", "correlation"}},
        {ChangelogCategory::data, {"import", "upload", " data "}},
        {ChangelogCategory::settings, {"settings", "preference"}},
        {ChangelogCategory::update, {"sparkle", "auto-update", "appcast"}},
        {ChangelogCategory::release, {"release", "notarize", "dmg"}},
    }};
    return table;
}

ChangelogFeature parseFeature(const QString& paragraph) {
    const auto match = leadPattern().match(paragraph);
    if (match.hasMatch() && match.hasCaptured(u"lead")) {
        ChangelogFeature feature;
        feature.lead = match.captured(u"lead").trimmed();
        feature.body = match.captured(u"rest").trimmed();
        // The joining space lets a keyword span both parts: lead "New data" and body "views" give
        // " data " with its two spaces.
        feature.category = categorize(feature.lead + QLatin1Char(' ') + feature.body);
        return feature;
    }
    // Without bold text the first five words serve as the lead, or fewer if the paragraph is
    // shorter. The body keeps the full paragraph, so those words appear in both.
    const auto words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return {words.mid(0, 5).join(QLatin1Char(' ')), paragraph, categorize(paragraph)};
}

QList<ChangelogFeature> parseFeatures(const QString& body) {
    QList<ChangelogFeature> features;
    // Only an empty line separates features; list items on consecutive lines become one feature.
    // Extra line breaks leave blank blocks or edges, which the trimming and the empty check
    // remove.
    for (const auto& block : body.split(QStringLiteral("\n\n"))) {
        auto paragraph = block.trimmed();
        if (paragraph.isEmpty()) {
            continue;
        }
        paragraph.replace(QLatin1Char('\n'), QLatin1Char(' '));
        features.append(parseFeature(paragraph));
    }
    return features;
}

} // namespace

ChangelogCategory categorize(const QString& text) {
    const auto lower = text.toLower();
    for (const auto& group : keywordTable()) {
        for (const char* keyword : group.keywords) {
            if (lower.contains(QLatin1String(keyword))) {
                return group.category;
            }
        }
    }
    return ChangelogCategory::general;
}

std::optional<QDateTime> parseDate(const QString& text) {
    const auto trimmed = text.trimmed();
    // Month and day need two digits in all three formats; a date that fits none gives no value,
    // leaving the fallback to the caller.
    for (const auto* format : {"yyyy-MM-dd", "yyyy.MM.dd", "yyyy/MM/dd"}) {
        const auto date = QDate::fromString(trimmed, QLatin1String(format));
        if (date.isValid()) {
            return QDateTime(date, QTime(0, 0), Qt::UTC);
        }
    }
    return std::nullopt;
}

QList<ChangelogEntry> markCurrent(QList<ChangelogEntry> entries) {
    if (entries.isEmpty()) {
        return entries;
    }
    // Index 0 stands when no entry is flagged. If several are, the first wins: false, true, true
    // becomes false, true, false.
    qsizetype current = 0;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        if (entries[index].isCurrent) {
            current = index;
            break;
        }
    }
    for (qsizetype index = 0; index < entries.size(); ++index) {
        entries[index].isCurrent = index == current;
    }
    return entries;
}

QList<ChangelogEntry> parseMarkdown(const QString& source) {
    // A changelog saved with Windows line ends reads like one with Unix line
    // ends; otherwise no paragraph break would ever be found.
    QString text = source;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    // All headers are collected first because a body ends where the next header starts, or at the
    // end of the text for the last one. Text above the first header belongs to no release and is
    // dropped.
    QList<QRegularExpressionMatch> headers;
    auto iterator = headerPattern().globalMatch(text);
    while (iterator.hasNext()) {
        headers.append(iterator.next());
    }
    QList<ChangelogEntry> entries;
    for (qsizetype index = 0; index < headers.size(); ++index) {
        const auto& header = headers[index];
        const auto bodyStart = header.capturedEnd(0);
        const auto bodyEnd = index + 1 < headers.size() ? headers[index + 1].capturedStart(0) : text.size();
        ChangelogEntry entry;
        entry.version = header.captured(u"version");
        // An unreadable date does not drop the release; it gets the distant past instead.
        entry.date = parseDate(header.captured(u"date")).value_or(ChangelogEntry::distantPast());
        entry.features = parseFeatures(text.mid(bodyStart, bodyEnd - bodyStart));
        entries.append(std::move(entry));
    }
    // No parsed entry carries the flag yet, so the topmost release in the text becomes the current
    // one.
    return markCurrent(std::move(entries));
}

tl::expected<QList<ChangelogEntry>, ChangelogError> entries(const ChangelogSource& source) {
    if (const auto* file = std::get_if<MarkdownFile>(&source)) {
        QFile changelog(file->path);
        if (!changelog.open(QIODevice::ReadOnly)) {
            // Any failure to open is reported with this kind, a missing permission as well as a
            // missing file.
            return tl::unexpected(ChangelogError{ChangelogError::Kind::fileNotFound, file->path});
        }
        const auto bytes = changelog.readAll();
        // readAll has no failure result of its own and may return partial data, so the error state
        // is checked separately.
        if (changelog.error() != QFileDevice::NoError) {
            return tl::unexpected(ChangelogError{ChangelogError::Kind::fileNotFound, file->path});
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder does its work when the result is converted to QString, so hasError has to be
        // asked after this line.
        const QString text = decoder.decode(bytes);
        if (decoder.hasError()) {
            return tl::unexpected(
                ChangelogError{ChangelogError::Kind::decoding, QStringLiteral("the file is not valid UTF-8 text")});
        }
        return parseMarkdown(text);
    }
    if (const auto* known = std::get_if<KnownEntries>(&source)) {
        return markCurrent(known->entries);
    }
    return parseMarkdown(std::get<ChangelogText>(source).text);
}

} // namespace ChangelogParser

} // namespace ChangelogStore
