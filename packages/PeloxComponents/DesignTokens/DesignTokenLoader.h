// The one road by which a design-token file enters the system.
//
// decode() parses JSON bytes into a DesignTokenFile and runs the validator's
// check of the decoded file; loadValidated() first runs the raw checks of the
// document (the desktop ones for a document with "windowSizing"). Failures
// are TokenLoadError values with a one-line English description:
//   "Failed to decode token file: Missing required key 'name' at "
//   "Invalid token format: <error messages joined with "; ">"
// Warnings never fail a load.
//
// Registering a file adds a theme-library entry whose factory builds a fresh
// TokenBasedTheme from the entry's own copy of the file (the first
// registration of an id wins) and a marketplace entry (replaced by id). The
// scans never stop at a bad file: each failure is one "⚠️ " line on the
// console and the scan goes on; files that registered are remembered, so a
// second scan reads nothing and returns the same names or ids, while a file
// that failed is tried again.
//
// loadAppleBaselineTheme() always yields a theme: the kit's
// "apple-baseline-tokens.json", or the universal default file when that
// cannot be used. installThemeStartup() hands the baseline loader and the
// start-up registrars (the kit's curated files; the application's and the
// user's "-tokens.json" files; the saved themes) to the theme core; call it
// before the first use of ThemeManager::shared().
//
// Main thread for registration; decode, loadValidated and loadTheme touch no
// shared state.
#pragma once

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"
#include "PeloxComponents/DesignTokens/DesignTokenValidator.h"
#include "PeloxComponents/DesignTokens/ResourceBundle.h"
#include "PeloxComponents/DesignTokens/TokenBasedTheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"

#include "SharedInterfaces/ConsoleLines.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <tl/expected.hpp>

#include <optional>

namespace PeloxComponents {

class ThemeMarketplaceRegistry;
class ThemePersistenceManager;

struct TokenLoadError {
    enum class Kind { decodingFailed, fileNotFound, invalidFormat, readFailed };

    Kind kind = Kind::decodingFailed;
    // The decoding failure (decodingFailed).
    std::optional<Coding::DecodingError> decodingError;
    // The resource name (fileNotFound), the joined messages (invalidFormat),
    // the file and the reason (readFailed).
    QString detail;

    static TokenLoadError decodingFailed(Coding::DecodingError error);
    static TokenLoadError invalidFormat(QString messages);
    static TokenLoadError fileNotFound(QString name);
    static TokenLoadError readFailed(const QString& path, const QString& reason);

    // The kind, the expected type or key, and the dotted path of a decoding
    // failure, worded for people.
    static QString decodingSummary(const Coding::DecodingError& error);
    QString description() const;
};

class DesignTokenLoader {
public:
    template <typename T>
    using Result = tl::expected<T, TokenLoadError>;

    // The 21 curated resource files the kit registers, in order.
    static const QStringList& builtInThemeFiles();

    static Result<DesignTokenFile> decode(const QByteArray& bytes);
    static Result<DesignTokenFile> loadValidated(const QByteArray& bytes);
    static Result<std::shared_ptr<const TokenBasedTheme>> loadTheme(const QByteArray& bytes);
    static Result<std::shared_ptr<const TokenBasedTheme>> loadThemeFile(const QString& path);
    static std::shared_ptr<const TokenBasedTheme> loadAppleBaselineTheme(const ResourceBundle& kit = ResourceBundle::kit());

    // The library category of a file's category text: "system", "brand",
    // "specialty", "accessibility" in any letter case, and "ai-generated"
    // (generated themes) as specialty; brand otherwise. Every road into the
    // library (packs, saved, imported and generated themes) uses this one rule.
    static ThemeLibrary::ThemeCategory themeCategory(const std::optional<QString>& tokenCategory);
    // The entry registering the file would add; `defaultDescription` stands in
    // for a file without description.
    static ThemeLibrary::ThemeEntry themeEntry(const DesignTokenFile& file,
                                               const QString& defaultDescription = QStringLiteral("Token-based theme"));
    // The font families the file names that are not installed, sorted.
    static QStringList unavailableFontFamilies(const DesignTokenFile& file);

    // The loader that registers into the shared library and marketplace.
    static DesignTokenLoader& shared();
    DesignTokenLoader(ThemeLibrary& library, ThemeMarketplaceRegistry& marketplace,
                      SharedInterfaces::ConsoleLines console = SharedInterfaces::standardOutputLines());

    void registerTokenFile(const DesignTokenFile& file);
    Result<void> registerThemeFile(const QString& path);
    // Theme names of the bundle's "-tokens.json" files (the subdirectory's,
    // when given).
    QStringList registerBundledThemes(const ResourceBundle& bundle, const QString& subdirectory = {});
    // Ids of the curated files the bundle has; registers its fonts first.
    QStringList registerBuiltInThemes(const ResourceBundle& bundle);
    // A saved theme of that id, else the first "-tokens.json" file of the
    // application's resources with that id; unvalidated.
    static std::optional<DesignTokenFile> loadTokenFile(const QString& id, const ThemePersistenceManager& persistence,
                                                        const ResourceBundle& mainBundle = ResourceBundle::main());

    // Installs the baseline loader and the start-up registrars of the theme core.
    static void installThemeStartup();

private:
    ThemeLibrary& m_library;
    ThemeMarketplaceRegistry& m_marketplace;
    SharedInterfaces::ConsoleLines m_console;
    QSet<QString> m_registeredTokenFiles;
    QHash<QString, QString> m_builtInThemeIDs;
};

} // namespace PeloxComponents
