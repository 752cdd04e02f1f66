/*
 * Produces desktop token files from bytes, from a path, from a resource bundle or from values
 * built in. The bytes overload does the main work: it parses, decodes and then validates, stopping
 * at the first stage that fails. The path overload puts the file read in front of it, and the
 * bundle loader calls that for each matching name, keeping the files that load. Failures travel as
 * a MacOSTokenLoadError, which can be rendered as a sentence or in a compact form.
 */
#include "PeloxComponents/MacOSDesignTokens/MacOSTokenLoader.h"

#include "PeloxComponents/DesignTokens/DesignTokenValidator.h"
#include "PeloxComponents/DesignTokens/TokenCoding.h"

#include "platform/Coding/JsonParser.h"

#include <QFile>
#include <QFileInfo>

namespace PeloxComponents {

QString MacOSTokenLoadError::describeDecodingError(const Coding::DecodingError& error) {
    const QString path = TokenCoding::toQString(error.pathText());
    switch (error.kind) {
    case Coding::DecodingError::Kind::typeMismatch:
        // Both texts go into one arg() call, which fills the placeholders in a single pass, so a
        // "%1" inside a path or type name is not taken for a placeholder.
        return QStringLiteral("Type mismatch for %1 at %2").arg(TokenCoding::toQString(error.expectedType), path);
    case Coding::DecodingError::Kind::valueNotFound:
        return QStringLiteral("Missing value of type %1 at %2").arg(TokenCoding::toQString(error.expectedType), path);
    case Coding::DecodingError::Kind::keyNotFound:
        // The key is optional in the error; without one the quotes are left empty.
        return QStringLiteral("Missing key '%1' at %2")
            .arg(error.missingKey ? TokenCoding::toQString(error.missingKey->text()) : QString(), path);
    case Coding::DecodingError::Kind::dataCorrupted:
        return QStringLiteral("Corrupted at %1: %2").arg(path, TokenCoding::toQString(error.debugDescription));
    }
    // Reached only for a kind that the switch does not list.
    return TokenCoding::toQString(error.message());
}

QString MacOSTokenLoadError::errorDescription() const {
    switch (kind) {
    case Kind::decodingFailed:
        // The structured error is preferred; detail is the substitute when there is none.
        return QStringLiteral("Failed to decode macOS token file: ") +
               (decodingError ? describeDecodingError(*decodingError) : detail);
    case Kind::fileNotFound:
        return QStringLiteral("macOS token file not found: ") + detail;
    case Kind::invalidFormat:
        return QStringLiteral("Invalid macOS token format: ") + detail;
    case Kind::readFailed:
        // No prefix here, because loadTokenFile already puts the path and the platform's message
        // into detail.
        return detail;
    }
    return detail;
}

// The compact form that goes to the console: the kind's name with its content in brackets. A
// decoding error appears with its own message(), not with the sentence from describeDecodingError.
QString MacOSTokenLoadError::plainText() const {
    switch (kind) {
    case Kind::decodingFailed:
        return QStringLiteral("decodingFailed(%1)")
            .arg(decodingError ? TokenCoding::toQString(decodingError->message()) : detail);
    case Kind::fileNotFound:
        return QStringLiteral("fileNotFound(%1)").arg(detail);
    case Kind::invalidFormat:
        return QStringLiteral("invalidFormat(%1)").arg(detail);
    case Kind::readFailed:
        return QStringLiteral("readFailed(%1)").arg(detail);
    }
    return detail;
}

namespace MacOSTokenLoader {

Result<MacOSDesignTokenFile> loadTokenFile(const QByteArray& bytes) {
    // Wraps a parse or decode error alike. Only decodingError is filled in; the kind stays as the
    // struct initialises it.
    const auto fail = [](Coding::DecodingError error) {
        MacOSTokenLoadError failure;
        failure.decodingError = std::move(error);
        return tl::unexpected(std::move(failure));
    };
    // The view borrows the bytes without copying them and carries their size, so no terminating
    // zero is needed.
    const auto json = Coding::parseJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                        TokenCoding::parseOptions());
    if (!json) {
        return fail(json.error());
    }
    auto file = Coding::decodeJson<MacOSDesignTokenFile>(*json, TokenCoding::decoderOptions());
    if (!file) {
        return fail(file.error());
    }
    // Runs on the decoded file, so it sees typed values. Only errors stop the load; other issues
    // are dropped here and do not reach the caller.
    const auto issues = DesignTokenValidator::validateMacOSTokenFile(*file);
    if (DesignTokenValidator::hasErrors(issues)) {
        return tl::unexpected(MacOSTokenLoadError{MacOSTokenLoadError::Kind::invalidFormat, std::nullopt,
                                                  DesignTokenValidator::errorMessages(issues)});
    }
    // The file sits inside the result object, so without the move it would be copied.
    return std::move(*file);
}

Result<MacOSDesignTokenFile> loadTokenFile(const QString& path) {
    // The whole file in one read. Whatever stops it (a missing file, a folder
    // in its place, no permission, an I/O error) is the platform's read error,
    // passed on as it is rather than guessed to be a missing file.
    const auto readFailed = [&](const QFile& file) {
        return tl::unexpected(MacOSTokenLoadError{MacOSTokenLoadError::Kind::readFailed, std::nullopt,
                                                  QStringLiteral("%1: %2").arg(path, file.errorString())});
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return readFailed(file);
    }
    QByteArray bytes = file.readAll();
    // readAll() has no failure result of its own and may return a partial or empty array, so the
    // error state is what tells a failed read from an empty file. An empty file goes on to the
    // parser.
    if (file.error() != QFileDevice::NoError) {
        return readFailed(file);
    }
    return loadTokenFile(bytes);
}

// Keeps the order in which the bundle lists its files. One that fails is skipped and does not stop
// the rest, so the list may be shorter than the set of matches, or empty.
QList<MacOSDesignTokenFile> loadBundledTokenFiles(const ResourceBundle& bundle, const QString& subdirectory,
                                                  const SharedInterfaces::ConsoleLines& console) {
    QList<MacOSDesignTokenFile> files;
    for (const QString& path : bundle.urls(QStringLiteral("json"), subdirectory)) {
        const QString name = QFileInfo(path).fileName();
        const QString lower = name.toLower();
        // Matched without regard to case: "MacOS-Blue-tokens.json" is loaded, while
        // "blue-tokens.json" is passed over without a message.
        if (!lower.contains(QStringLiteral("macos")) || !lower.endsWith(QStringLiteral("-tokens.json"))) {
            continue;
        }
        auto file = loadTokenFile(path);
        if (!file) {
            // The console may be unset; the file is then skipped silently.
            if (console) {
                console(QStringLiteral("⚠️ Failed to load macOS token file %1: %2").arg(name, file.error().plainText()));
            }
            continue;
        }
        files.append(std::move(*file));
    }
    return files;
}

// Builds a new value on each call and does not pass it through the validator, so edits here must
// keep to its rules by hand.
MacOSDesignTokenFile systemDefaultTokenFile() {
    using C = MacOSSystemColor;
    MacOSDesignTokenFile file;
    file.id = QStringLiteral("macos-system-default");
    file.name = QStringLiteral("macOS System Default");
    file.description = QStringLiteral("Default macOS theme using AppKit system colors");
    file.category = QStringLiteral("system");
    auto& c = file.colors;
    c.windowBackground = C::windowBackgroundColor;
    c.underPageBackground = C::underPageBackgroundColor;
    c.controlBackground = C::controlBackgroundColor;
    c.textBackground = C::textBackgroundColor;
    c.useAlternatingRowBackgrounds = true;
    c.labelColor = C::labelColor;
    c.secondaryLabelColor = C::secondaryLabelColor;
    c.tertiaryLabelColor = C::tertiaryLabelColor;
    c.quaternaryLabelColor = C::quaternaryLabelColor;
    c.textColor = C::textColor;
    c.selectedTextColor = C::selectedTextColor;
    c.selectedTextBackground = C::selectedTextBackgroundColor;
    c.controlColor = C::controlColor;
    c.controlTextColor = C::controlTextColor;
    c.selectedControlColor = C::selectedControlColor;
    c.selectedControlTextColor = C::selectedControlTextColor;
    c.disabledControlTextColor = C::disabledControlTextColor;
    c.selectedContentBackground = C::selectedContentBackgroundColor;
    c.unemphasizedSelectedContentBackground = C::unemphasizedSelectedContentBackgroundColor;
    c.alternateSelectedControlTextColor = C::alternateSelectedControlTextColor;
    // With no custom pair, macOSBrandColor resolves the fallback name.
    c.brandPrimary = {std::nullopt, C::systemBlue};
    c.brandSecondary = {std::nullopt, C::systemIndigo};
    c.brandAccent = {std::nullopt, C::systemCyan};
    c.success = C::systemGreen;
    c.error = C::systemRed;
    c.warning = C::systemOrange;
    c.info = C::systemBlue;
    c.linkColor = C::linkColor;
    c.findHighlightColor = C::findHighlightColor;
    c.keyboardFocusIndicatorColor = C::keyboardFocusIndicatorColor;
    c.separatorColor = C::separatorColor;
    c.gridColor = C::gridColor;
    c.windowFrameTextColor = C::windowFrameTextColor;
    c.headerTextColor = C::headerTextColor;
    c.placeholderTextColor = C::placeholderTextColor;
    // The order counts: chartPalette() hands the colours out in this sequence.
    c.chartPalette = {C::systemBlue, C::systemGreen, C::systemOrange, C::systemPurple,
                      C::systemPink, C::systemTeal,  C::systemIndigo};

    // Family and size stay unset, which macOSTokenFont turns into the system's preferred size for
    // the style.
    const auto entry = [](const char* style, const char* weight) {
        MacOSTokenTypographyEntry value;
        value.style = QString::fromLatin1(style);
        value.weight = QString::fromLatin1(weight);
        return value;
    };
    auto& t = file.typography;
    t.largeTitle = entry("largeTitle", "regular");
    // The style's text is "title", although the member is title1.
    t.title1 = entry("title", "regular");
    t.title2 = entry("title2", "regular");
    t.title3 = entry("title3", "regular");
    t.headline = entry("headline", "semibold");
    t.body = entry("body", "regular");
    // Shares the body style and differs only in weight.
    t.bodyEmphasized = entry("body", "semibold");
    t.callout = entry("callout", "regular");
    t.subheadline = entry("subheadline", "regular");
    t.footnote = entry("footnote", "regular");
    t.caption = entry("caption", "regular");
    t.caption2 = entry("caption2", "regular");

    auto& l = file.layout;
    l.spacingXS = 4;
    l.spacingSmall = 8;
    l.spacingMedium = 12;
    l.spacingLarge = 20;
    l.spacingXL = 28;
    l.spacingXXL = 40;
    // The default lies between the limits that follow, 180 and 320.
    l.sidebarWidth = 240;
    l.sidebarMinWidth = 180;
    l.sidebarMaxWidth = 320;
    l.sidebarRowHeight = 26;
    l.sidebarIconSize = 16;
    l.toolbarHeight = 38;
    l.toolbarItemSpacing = 8;
    l.contentPadding = {20, 20, 20, 20};
    l.cardPadding = {12, 12, 12, 12};
    l.tableCellPadding = {4, 8, 4, 8};
    l.tableRowHeight = 24;
    l.tableHeaderHeight = 28;
    l.outlineIndentation = 16;

    // This and the three assignments below fill their structs by position, so reordering members
    // there would shift numbers without a compile error. The two unset values here give no limit
    // of their own.
    file.windowSizing = {600, 400, 1000, 700, std::nullopt, std::nullopt};
    file.corners = {4, 6, 10, 14, 10};
    // From entry to entry the shadows grow, and the last number stays half of the first one: 1 for
    // 2, 3 for 6, 6 for 12, 10 for 20.
    file.shadows = {{QStringLiteral("#0000001A"), 2, 0, 1},
                    {QStringLiteral("#00000026"), 6, 0, 3},
                    {QStringLiteral("#00000033"), 12, 0, 6},
                    {QStringLiteral("#0000004D"), 20, 0, 10}};
    file.animations = {0.15, 0.25, 0.4, 0.4, 0.85, 0.45, 0.7, 0.3, 0.9};
    return file;
}

} // namespace MacOSTokenLoader

} // namespace PeloxComponents
