// Lists the problems of a token document as issues: a severity, a dotted path
// to the member ("colors.primaryText.light", "typography.body.size",
// "macOS.colors.alternatingContentBackgrounds[2]", "root" for the whole
// document) and one sentence for the theme's author. It never throws, never
// changes the document and keeps no state; issues come in the order the
// checks run.
//
// Two kinds of document, told apart by a top-level "windowSizing" member (a
// desktop token file) or its absence (a design-token file), each in two
// stages:
//   1. raw checks on the parsed object: missing members, members of the wrong
//      kind, texts outside the vocabulary, numbers out of range;
//   2. only when stage 1 found no error: the document is decoded (a decoding
//      failure is one issue) and the decoded record is checked as a whole
//      (for a design-token file, whether its colours adapt to light and dark).
// Loaders refuse a document with an error; warnings never fail a load.
#pragma once

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"
#include "PeloxComponents/DesignTokens/TokenText.h"
#include "PeloxComponents/MacOSDesignTokens/MacOSDesignTokenFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace PeloxComponents::DesignTokenValidator {

struct Issue {
    enum class Severity { error, warning, info };

    Severity severity = Severity::error;
    QString path;
    QString message;

    // "[ERROR] id: Required field 'id' is missing"
    QString text() const;
    bool operator==(const Issue&) const = default;

    static QString severityText(Severity severity);
    static std::optional<Severity> severityFromText(const QString& text);
};

using Issues = QList<Issue>;

bool hasErrors(const Issues& issues);
// The messages of the error issues joined with "; ".
QString errorMessages(const Issues& issues);

// The document's bytes: empty for bytes that are not a JSON object.
Issues validateJSON(const QByteArray& bytes);
// A parsed design-token document, both stages.
Issues validateTokenFileJSON(const Coding::Json& object);
// The adaptive-colour checks of a decoded design-token file.
Issues validateTokenFile(const DesignTokenFile& file);
// A parsed desktop token file, both stages.
Issues validateMacOSTokenFileJSON(const Coding::Json& object);
// The checks of a decoded desktop token file.
Issues validateMacOSTokenFile(const MacOSDesignTokenFile& file);

// The per-entry typography checks, and with `requireRoles` the missing base
// (error) and sidebar (warning) roles.
void checkTypographyJSON(const Coding::Json& typography, Issues& issues, bool requireRoles);
// The raw checks of a design-token file's "macOS" object.
void checkMacOSBlockJSON(const Coding::Json& block, Issues& issues);
Issue issueFromDecodingError(const Coding::DecodingError& error);

// The families of the desktop file's twelve entries that are not installed,
// sorted, without the system family names.
QStringList unavailableMacOSFontFamilies(const MacOSTokenTypography& typography);

// A whole signed integer in the radix (2 to 36), as token texts read it.
using TokenText::parseIntWithRadix;

// The shortest decimal text of a number, with ".0" after a whole number.
QString numberText(double value);

} // namespace PeloxComponents::DesignTokenValidator
