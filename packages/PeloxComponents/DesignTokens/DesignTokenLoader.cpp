#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"

#include "PeloxComponents/DesignTokens/FontFamilies.h"
#include "PeloxComponents/MacOSDesignTokens/ResolvedMacOSExtras.h"
#include "PeloxComponents/Theme/KitResources.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"

#include <QFile>
#include <QFileInfo>

namespace PeloxComponents {

namespace {

std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

tl::expected<QByteArray, TokenLoadError> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return tl::unexpected(TokenLoadError::readFailed(path, file.errorString()));
    }
    return file.readAll();
}

QString text(const std::string& value) {
    return TokenCoding::toQString(value);
}

// Reads and decodes one bundled token file. A failure is written to the
// console as "⚠️ Failed to load <what>: <reason>" and gives nothing, so the
// caller goes on with the next file.
std::optional<DesignTokenFile> loadBundled(const QString& path, const QString& what,
                                           const SharedInterfaces::ConsoleLines& console) {
    auto file = readFile(path).and_then(&DesignTokenLoader::decode);
    if (!file) {
        if (console) {
            console(QStringLiteral("⚠️ Failed to load ") + what + QStringLiteral(": ") + file.error().description());
        }
        return std::nullopt;
    }
    return std::move(*file);
}

} // namespace

TokenLoadError TokenLoadError::decodingFailed(Coding::DecodingError error) {
    TokenLoadError failure;
    failure.kind = Kind::decodingFailed;
    failure.decodingError = std::move(error);
    return failure;
}

TokenLoadError TokenLoadError::invalidFormat(QString messages) {
    return {Kind::invalidFormat, std::nullopt, std::move(messages)};
}

TokenLoadError TokenLoadError::fileNotFound(QString name) {
    return {Kind::fileNotFound, std::nullopt, std::move(name)};
}

TokenLoadError TokenLoadError::readFailed(const QString& path, const QString& reason) {
    return {Kind::readFailed, std::nullopt, QFileInfo(path).fileName() + QStringLiteral(": ") + reason};
}

QString TokenLoadError::decodingSummary(const Coding::DecodingError& error) {
    const QString path = text(error.pathText());
    switch (error.kind) {
    case Coding::DecodingError::Kind::typeMismatch:
        return QStringLiteral("Type mismatch for ") + text(error.expectedType) + QStringLiteral(" at ") + path;
    case Coding::DecodingError::Kind::valueNotFound:
        return QStringLiteral("Missing value of type ") + text(error.expectedType) + QStringLiteral(" at ") + path;
    case Coding::DecodingError::Kind::keyNotFound:
        return QStringLiteral("Missing required key '") +
               (error.missingKey ? text(error.missingKey->text()) : QString()) + QStringLiteral("' at ") + path;
    case Coding::DecodingError::Kind::dataCorrupted:
        return QStringLiteral("Data corrupted at ") + path + QStringLiteral(": ") + text(error.debugDescription);
    }
    return text(error.debugDescription);
}

QString TokenLoadError::description() const {
    switch (kind) {
    case Kind::decodingFailed:
        return QStringLiteral("Failed to decode token file: ") +
               (decodingError ? decodingSummary(*decodingError) : QString());
    case Kind::fileNotFound:
        return QStringLiteral("Token file not found: ") + detail;
    case Kind::invalidFormat:
        return QStringLiteral("Invalid token format: ") + detail;
    case Kind::readFailed:
        return QStringLiteral("Could not read token file ") + detail;
    }
    return detail;
}

const QStringList& DesignTokenLoader::builtInThemeFiles() {
    static const QStringList files = {
        QStringLiteral("universal-default-tokens.json"),   QStringLiteral("ios26-baseline-tokens.json"),
        QStringLiteral("apple-baseline-tokens.json"),      QStringLiteral("tactical-ops-tokens.json"),
        QStringLiteral("notion-tokens.json"),              QStringLiteral("studio-slate-tokens.json"),
        QStringLiteral("paper-linen-tokens.json"),         QStringLiteral("finance-dark-tokens.json"),
        QStringLiteral("framer-matte-black-tokens.json"),  QStringLiteral("oled-black-tokens.json"),
        QStringLiteral("high-contrast-tokens.json"),       QStringLiteral("brutalist-compact-tokens.json"),
        QStringLiteral("corporate-navy-tokens.json"),      QStringLiteral("corpus-tokens.json"),
        QStringLiteral("minimalist-mono-tokens.json"),     QStringLiteral("one-atom-tokens.json"),
        QStringLiteral("marrowby-tokens.json"),            QStringLiteral("marrowby-light-tokens.json"),
        QStringLiteral("mode-black-tokens.json"),          QStringLiteral("pelox-signature-tokens.json"),
        QStringLiteral("vercel-geist-tokens.json")};
    return files;
}

DesignTokenLoader::Result<DesignTokenFile> DesignTokenLoader::decode(const QByteArray& bytes) {
    auto file = decodeDesignTokenFile(view(bytes));
    if (!file) {
        return tl::unexpected(TokenLoadError::decodingFailed(std::move(file.error())));
    }
    const auto issues = DesignTokenValidator::validateTokenFile(*file);
    if (DesignTokenValidator::hasErrors(issues)) {
        return tl::unexpected(TokenLoadError::invalidFormat(DesignTokenValidator::errorMessages(issues)));
    }
    return std::move(*file);
}

DesignTokenLoader::Result<DesignTokenFile> DesignTokenLoader::loadValidated(const QByteArray& bytes) {
    const auto json = Coding::parseJson(view(bytes), TokenCoding::parseOptions());
    if (json && json->is_object()) {
        const auto issues = !json->empty() && json->contains("windowSizing")
                                ? DesignTokenValidator::validateMacOSTokenFileJSON(*json)
                                : DesignTokenValidator::validateTokenFileJSON(*json);
        if (DesignTokenValidator::hasErrors(issues)) {
            return tl::unexpected(TokenLoadError::invalidFormat(DesignTokenValidator::errorMessages(issues)));
        }
    }
    return decode(bytes);
}

DesignTokenLoader::Result<std::shared_ptr<const TokenBasedTheme>> DesignTokenLoader::loadTheme(const QByteArray& bytes) {
    return decode(bytes).map([](const DesignTokenFile& file) { return TokenBasedTheme::make(file); });
}

DesignTokenLoader::Result<std::shared_ptr<const TokenBasedTheme>> DesignTokenLoader::loadThemeFile(const QString& path) {
    return readFile(path).and_then([](const QByteArray& bytes) { return loadTheme(bytes); });
}

std::shared_ptr<const TokenBasedTheme> DesignTokenLoader::loadAppleBaselineTheme(const ResourceBundle& kit) {
    if (const auto path = kit.url(QStringLiteral("apple-baseline-tokens"), QStringLiteral("json"))) {
        if (auto theme = loadThemeFile(*path)) {
            return *theme;
        }
    }
    return TokenBasedTheme::make(DesignTokenFile::universalDefault());
}

ThemeLibrary::ThemeCategory DesignTokenLoader::themeCategory(const std::optional<QString>& tokenCategory) {
    if (!tokenCategory) {
        return ThemeLibrary::ThemeCategory::brand;
    }
    const QString lower = tokenCategory->toLower();
    if (lower == u"system") {
        return ThemeLibrary::ThemeCategory::system;
    }
    if (lower == u"specialty" || lower == u"ai-generated") {
        return ThemeLibrary::ThemeCategory::specialty;
    }
    if (lower == u"accessibility") {
        return ThemeLibrary::ThemeCategory::accessibility;
    }
    return ThemeLibrary::ThemeCategory::brand;
}

ThemeLibrary::ThemeEntry DesignTokenLoader::themeEntry(const DesignTokenFile& file, const QString& defaultDescription) {
    const auto theme = TokenBasedTheme::make(file);
    const auto colors = theme->colors();
    ThemeLibrary::ThemeEntry entry;
    entry.id = theme->id();
    entry.name = theme->name();
    entry.description = file.description.value_or(defaultDescription);
    entry.category = themeCategory(file.category);
    entry.preview = {colors->brandPrimary(), colors->secondaryText(), colors->primaryBackground(),
                     colors->brandAccent()};
    entry.factory = [file]() -> ThemePointer { return TokenBasedTheme::make(file); };
    return entry;
}

QStringList DesignTokenLoader::unavailableFontFamilies(const DesignTokenFile& file) {
    return FontFamilies::unavailable(file);
}

DesignTokenLoader& DesignTokenLoader::shared() {
    static DesignTokenLoader loader(ThemeLibrary::shared(), ThemeMarketplaceRegistry::shared());
    return loader;
}

DesignTokenLoader::DesignTokenLoader(ThemeLibrary& library, ThemeMarketplaceRegistry& marketplace,
                                     SharedInterfaces::ConsoleLines console)
    : m_library(library), m_marketplace(marketplace), m_console(std::move(console)) {}

void DesignTokenLoader::registerTokenFile(const DesignTokenFile& file) {
    m_library.registerEntry(themeEntry(file));
    m_marketplace.registerTokenFile(file);
}

DesignTokenLoader::Result<void> DesignTokenLoader::registerThemeFile(const QString& path) {
    return readFile(path).and_then(decode).map([this](const DesignTokenFile& file) { registerTokenFile(file); });
}

QStringList DesignTokenLoader::registerBundledThemes(const ResourceBundle& bundle, const QString& subdirectory) {
    QStringList names;
    for (const QString& path : bundle.urls(QStringLiteral("json"), subdirectory)) {
        const QString fileName = QFileInfo(path).fileName();
        if (!fileName.toLower().endsWith(QStringLiteral("-tokens.json"))) {
            continue;
        }
        const QString base = fileName.left(fileName.size() - 5);
        const QString name = base.size() < 7 ? QString() : base.left(base.size() - 7);
        if (m_registeredTokenFiles.contains(path)) {
            names.append(name);
            continue;
        }
        const auto file = loadBundled(path, QStringLiteral("token file ") + fileName, m_console);
        if (!file) {
            continue;
        }
        registerTokenFile(*file);
        m_registeredTokenFiles.insert(path);
        names.append(name);
    }
    return names;
}

QStringList DesignTokenLoader::registerBuiltInThemes(const ResourceBundle& bundle) {
    registerBundledFonts(bundle, m_console);
    QStringList ids;
    for (const QString& listed : builtInThemeFiles()) {
        QString resource = listed;
        resource.remove(QStringLiteral(".json"));
        const auto path = bundle.url(resource, QStringLiteral("json"));
        if (!path) {
            continue;
        }
        if (const auto known = m_builtInThemeIDs.constFind(*path); known != m_builtInThemeIDs.constEnd()) {
            ids.append(*known);
            continue;
        }
        const auto file = loadBundled(*path, QStringLiteral("bundled theme ") + listed, m_console);
        if (!file) {
            continue;
        }
        registerTokenFile(*file);
        m_builtInThemeIDs.insert(*path, file->id);
        ids.append(file->id);
    }
    return ids;
}

std::optional<DesignTokenFile> DesignTokenLoader::loadTokenFile(const QString& id,
                                                                const ThemePersistenceManager& persistence,
                                                                const ResourceBundle& mainBundle) {
    const auto decodeUnchecked = [](const QString& path) -> std::optional<DesignTokenFile> {
        const auto bytes = readFile(path);
        if (!bytes) {
            return std::nullopt;
        }
        auto file = decodeDesignTokenFile(view(*bytes));
        return file ? std::optional(std::move(*file)) : std::nullopt;
    };
    if (persistence.themeExists(id)) {
        return decodeUnchecked(*persistence.themeFilePath(id));
    }
    for (const QString& path : mainBundle.urls(QStringLiteral("json"))) {
        if (!QFileInfo(path).fileName().endsWith(QStringLiteral("-tokens.json"))) {
            continue;
        }
        if (auto file = decodeUnchecked(path); file && file->id == id) {
            return file;
        }
    }
    return std::nullopt;
}

void DesignTokenLoader::installThemeStartup() {
    KitResources::setTokenThemeLoader([](const QByteArray& bytes) -> ThemePointer {
        auto theme = loadTheme(bytes);
        return theme ? ThemePointer(*theme) : nullptr;
    });
    // The shared library is filled through the shared loader, which remembers
    // what it registered; another library gets a loader of its own.
    const auto withLoader = [](ThemeLibrary& library, const auto& work) {
        if (&library == &ThemeLibrary::shared()) {
            work(shared());
        } else {
            DesignTokenLoader loader(library, ThemeMarketplaceRegistry::shared());
            work(loader);
        }
    };
    auto& registrars = ThemeManager::startupRegistrars();
    registrars.curatedThemes = [withLoader](ThemeLibrary& library) {
        withLoader(library, [](DesignTokenLoader& loader) { loader.registerBuiltInThemes(ResourceBundle::kit()); });
    };
    registrars.bundleThemes = [withLoader](ThemeLibrary& library) {
        withLoader(library, [](DesignTokenLoader& loader) {
            loader.registerBundledThemes(ResourceBundle::main());
            loader.registerBundledThemes(ResourceBundle::main(), QStringLiteral("ThemePacks"));
            const QString userPacks = ThemePersistenceManager::shared().themePacksDirectory();
            if (!userPacks.isEmpty()) {
                loader.registerBundledThemes(ResourceBundle(userPacks));
            }
        });
    };
    registrars.savedThemes = [](ThemeLibrary& library) {
        ThemePersistenceManager::shared().registerSavedThemes(library, &ThemeMarketplaceRegistry::shared());
    };
}

} // namespace PeloxComponents
