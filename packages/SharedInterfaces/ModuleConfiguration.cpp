/*
 * Keeps module settings in QSettings, one entry per module and key, and diverts secret values to
 * the secret store. Reads go through stored(), which turns a raw entry into a typed value or
 * recognises the marker that stands in for a secret. The setters write a JSON scalar for plain
 * values and call storeSecret() for secret ones. declare() tells the setters which keys are secret
 * and moves plain values across, so it belongs before the first write; validation calls it itself.
 * Listing, clearing, export and import are built on these same steps.
 */
#include "SharedInterfaces/ModuleConfiguration.h"

#include "SharedInterfaces/KeychainSecretStore.h"
#include "SharedInterfaces/detail/TextRules.h"

#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"

#include <QDebug>
#include <QSettings>
#include <QUrl>

#include <cmath>
#include <limits>

namespace SharedInterfaces {

namespace {

const QString configurationPrefix = QStringLiteral("module_config_");
// What the settings file keeps, in place of the value, for a secret setting.
const QString secretMarker = QStringLiteral(R"({"storedIn":"keychain"})");

// Makes a name fit for a settings key. The slash and the backslash are special to QSettings, and
// the percent sign has to be escaped because unescaped() decodes every percent sequence. The
// underscore is escaped only in module ids, where it marks the end of the id: module "a_b" with
// key "c" gives "module_config_a%5Fb_c", while module "a" with key "b_c" gives
// "module_config_a_b_c".
QString escaped(const QString& text, bool escapeUnderscore) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'%') {
            out += QStringLiteral("%25");
        } else if (c == u'/') {
            out += QStringLiteral("%2F");
        } else if (c == u'\\') {
            out += QStringLiteral("%5C");
        } else if (escapeUnderscore && c == u'_') {
            out += QStringLiteral("%5F");
        } else {
            out += c;
        }
    }
    return out;
}

QString unescaped(const QString& text) {
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// The closing underscore keeps module "a" from matching the entries of module "ab". As ids hold no
// bare underscore after escaping, no module's prefix is the beginning of another's.
QString modulePrefix(const QString& moduleId) {
    return configurationPrefix + escaped(moduleId, true) + u'_';
}

std::string toStd(const QString& text) {
    return text.toStdString();
}

// The settings file's form of a value: a JSON scalar.
QString encodedValue(const ConfigurationValue& value) {
    // Text is written in quotes and other values without, which keeps the types apart on reading:
    // the text 12 comes back as text, the integer 12 as a number.
    if (const auto* text = std::get_if<QString>(&value)) {
        Coding::WriteOptions options;
        options.escapeSlashes = false;
        const auto written = Coding::writeJson(Coding::Json(toStd(*text)), options);
        return written ? QString::fromStdString(*written) : QString();
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? QStringLiteral("true") : QStringLiteral("false");
    }
    return QString::number(std::get<qint64>(value));
}

QString textOf(const ConfigurationValue& value) {
    if (const auto* text = std::get_if<QString>(&value)) {
        return *text;
    }
    // Booleans become 1 or 0 here, not true or false as in the settings file. boolOf() and the
    // boolean check in validateValue() accept both forms.
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? QStringLiteral("1") : QStringLiteral("0");
    }
    return QString::number(std::get<qint64>(value));
}

bool boolOf(const ConfigurationValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag;
    }
    if (const auto* number = std::get_if<qint64>(&value)) {
        return *number != 0;
    }
    // Text is read leniently: " Yes " and "2" give true, while "no", "0", an empty text and any
    // unknown word give false.
    const QString text = std::get<QString>(value).trimmed().toLower();
    if (text == u"true" || text == u"yes") {
        return true;
    }
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    return isNumber && number != 0;
}

qint64 intOf(const ConfigurationValue& value) {
    if (const auto* number = std::get_if<qint64>(&value)) {
        return *number;
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? 1 : 0;
    }
    // Text that is not a whole number in range, such as "1.5" or "abc", gives 0.
    bool isNumber = false;
    const qint64 number = std::get<QString>(value).trimmed().toLongLong(&isNumber);
    return isNumber ? number : 0;
}

// A whole JSON number within the signed 64-bit range, whatever its written form.
std::optional<qint64> exactInteger(const Coding::Json& json) {
    // Unsigned numbers must be handled first, because is_number_integer() holds for them as well
    // and a value above the signed maximum would wrap when read as signed.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) {
            return std::nullopt;
        }
        return static_cast<qint64>(value);
    }
    if (json.is_number_integer()) {
        return json.get<std::int64_t>();
    }
    if (json.is_number_float()) {
        const double value = json.get<double>();
        // Accepts 3.0 as 3 and rejects 3.5. The upper bound is exclusive because the largest
        // qint64 has no exact double; the nearest one is 9223372036854775808, which would overflow
        // in the cast. The lower bound is exact and therefore allowed.
        if (std::isfinite(value) && std::trunc(value) == value && value >= -9223372036854775808.0 &&
            value < 9223372036854775808.0) {
            return static_cast<qint64>(value);
        }
    }
    return std::nullopt;
}

} // namespace

// One settings entry as found in the file. For a secret the value is only an empty text, and the
// real one has to be fetched from the secret store.
struct ModuleConfiguration::Stored {
    bool isSecret = false;
    ConfigurationValue value;
};

ModuleConfiguration& ModuleConfiguration::shared() {
    // Created on the first call. QSettings without arguments takes the organization and
    // application names from QCoreApplication, so these have to be set before then.
    static ModuleConfiguration instance(std::make_unique<QSettings>(),
                                        std::make_shared<KeychainSecretStore>(QString::fromLatin1(keychainService)));
    return instance;
}

ModuleConfiguration::ModuleConfiguration(std::unique_ptr<QSettings> settings, std::shared_ptr<SecretStore> secrets)
    : m_settings(std::move(settings)), m_secrets(std::move(secrets)) {}

// Defined where QSettings is a complete type, which the unique_ptr needs in order to delete it.
ModuleConfiguration::~ModuleConfiguration() = default;

// Secrets already written are not carried over. Their markers stay in the settings file, and later
// reads look them up in the new store.
void ModuleConfiguration::setSecretStore(std::shared_ptr<SecretStore> secrets) {
    m_secrets = std::move(secrets);
}

// The result is both the settings key and the account name in the secret store. Module "a_b" with
// key "c/d" gives "module_config_a%5Fb_c%2Fd". The key may keep its underscores, because the first
// bare one after the fixed prefix has already ended the module id.
QString ModuleConfiguration::storageKey(const QString& moduleId, const QString& key) {
    return modulePrefix(moduleId) + escaped(key, false);
}

std::optional<ModuleConfiguration::Stored> ModuleConfiguration::stored(const QString& storageKey) const {
    const QVariant raw = m_settings->value(storageKey);
    if (!raw.isValid()) {
        return std::nullopt;
    }
    // The setters here write text, but an entry may also come back with a native type; such a
    // value is taken over without JSON parsing.
    switch (raw.typeId()) {
    case QMetaType::Bool:
        return Stored{false, raw.toBool()};
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return Stored{false, raw.toLongLong()};
    case QMetaType::QString:
        break;
    default:
        return Stored{false, raw.toString()};
    }
    const QString text = raw.toString();
    // Must come before the parsing, since the marker is itself valid JSON. A user's text that
    // happens to equal the marker is not mistaken for it, because encodedValue() stores it in
    // quotes.
    if (text == secretMarker) {
        return Stored{true, QString()};
    }
    // Only scalars are of interest, so little depth is needed. An array, an object or text that
    // does not parse ends up as plain text below.
    Coding::ParseOptions options;
    options.maxDepth = 2;
    options.preserveNumberPrecision = false;
    const auto json = Coding::parseJson(toStd(text), options);
    if (json) {
        if (json->is_string()) {
            return Stored{false, QString::fromStdString(json->get<std::string>())};
        }
        if (json->is_boolean()) {
            return Stored{false, json->get<bool>()};
        }
        // A fraction such as 1.5 or a number beyond the signed 64-bit range falls through and is
        // returned as the text in the file, with its digits unchanged.
        if (json->is_number_integer()) {
            if (const auto number = exactInteger(*json)) {
                return Stored{false, *number};
            }
        }
    }
    // Written by other code: a plain text.
    return Stored{false, text};
}

// Declarations are held in memory only and start empty in each run. What lasts between runs is the
// marker in the settings file, so the setters check both.
bool ModuleConfiguration::isDeclaredSecret(const QString& moduleId, const QString& key) const {
    const auto found = m_declaredSecrets.constFind(moduleId);
    return found != m_declaredSecrets.constEnd() && found->contains(key);
}

void ModuleConfiguration::declare(const AppModule& module) {
    const QString moduleId = module.id();
    for (const auto& requirement : module.configurationRequirements()) {
        if (!isSecret(requirement.type())) {
            continue;
        }
        // Recorded before the move is tried, so that later writes go to the secret store even when
        // moving the present value fails.
        m_declaredSecrets[moduleId].insert(requirement.key());
        const auto current = stored(storageKey(moduleId, requirement.key()));
        // Moves a value that was saved in plain form. After a successful move the entry holds the
        // marker, so calling declare() again does nothing more; after a failure the plain value
        // stays readable and the next call tries again.
        if (current && !current->isSecret) {
            const auto moved = storeSecret(moduleId, requirement.key(), textOf(current->value));
            if (!moved) {
                qWarning().noquote() << "[ModuleConfiguration] The secret setting" << requirement.key() << "of"
                                     << moduleId << "stays in the settings file:"
                                     << moved.error().errorDescription();
            }
        }
    }
}

tl::expected<void, ConfigurationError> ModuleConfiguration::storeSecret(const QString& moduleId, const QString& key,
                                                                       const QString& text) {
    const QString account = storageKey(moduleId, key);
    // The secret is written before the marker. If the store fails, the settings entry is left as
    // it was, and no marker is set for a secret that was not stored.
    const auto written = m_secrets->write(account, text);
    if (!written) {
        return tl::unexpected(ConfigurationError::keychainFailure(key, written.error().message));
    }
    m_settings->setValue(account, secretMarker);
    return {};
}

tl::expected<void, ConfigurationError> ModuleConfiguration::removeSetting(const QString& moduleId,
                                                                         const QString& key) {
    const QString account = storageKey(moduleId, key);
    const auto current = stored(account);
    if (current && current->isSecret) {
        // The secret goes first and the marker after it. If the store fails, the marker stays, so
        // the setting is still listed by secretKeys() and can be removed later.
        const auto removed = m_secrets->remove(account);
        if (!removed) {
            return tl::unexpected(ConfigurationError::keychainFailure(key, removed.error().message));
        }
    }
    m_settings->remove(account);
    return {};
}

// Gives nothing in three cases: no entry exists, the secret store fails, or the marker is there
// but the store has no such account. Only the failure is logged. Plain values of other types are
// turned into text, so a stored true reads as "1".
std::optional<QString> ModuleConfiguration::getValue(const QString& moduleId, const QString& key) const {
    const QString account = storageKey(moduleId, key);
    const auto current = stored(account);
    if (!current) {
        return std::nullopt;
    }
    if (!current->isSecret) {
        return textOf(current->value);
    }
    const auto secret = m_secrets->read(account);
    if (!secret) {
        qWarning().noquote() << "[ModuleConfiguration] The secret setting" << key << "of" << moduleId
                             << "could not be read:" << secret.error().message;
        return std::nullopt;
    }
    return *secret;
}

tl::expected<void, ConfigurationError> ModuleConfiguration::setValue(const std::optional<QString>& value,
                                                                    const QString& moduleId, const QString& key) {
    // No value means removal, whereas an empty text is stored like any other.
    if (!value) {
        return removeSetting(moduleId, key);
    }
    const QString account = storageKey(moduleId, key);
    const auto current = stored(account);
    // The marker alone is enough to keep a value secret. Without that check, a write before
    // declare() would replace the marker with the secret in plain text.
    if (isDeclaredSecret(moduleId, key) || (current && current->isSecret)) {
        return storeSecret(moduleId, key, *value);
    }
    m_settings->setValue(account, encodedValue(*value));
    return {};
}

// The default applies only when there is no entry or the secret cannot be obtained. An entry with
// an unsuitable text, such as "maybe", gives false and not the default.
bool ModuleConfiguration::getBoolValue(const QString& moduleId, const QString& key, bool defaultValue) const {
    const auto current = stored(storageKey(moduleId, key));
    if (!current) {
        return defaultValue;
    }
    if (current->isSecret) {
        const auto text = getValue(moduleId, key);
        return text ? boolOf(*text) : defaultValue;
    }
    return boolOf(current->value);
}

tl::expected<void, ConfigurationError> ModuleConfiguration::setBoolValue(bool value, const QString& moduleId,
                                                                        const QString& key) {
    const QString account = storageKey(moduleId, key);
    const auto current = stored(account);
    if (isDeclaredSecret(moduleId, key) || (current && current->isSecret)) {
        // A secret is always text, so the flag is stored as "1" or "0", which boolOf() reads back.
        return storeSecret(moduleId, key, textOf(value));
    }
    m_settings->setValue(account, encodedValue(value));
    return {};
}

// As with booleans, the default stands for a missing entry or an unavailable secret; text that is
// not a number gives 0 through intOf().
qint64 ModuleConfiguration::getIntValue(const QString& moduleId, const QString& key, qint64 defaultValue) const {
    const auto current = stored(storageKey(moduleId, key));
    if (!current) {
        return defaultValue;
    }
    if (current->isSecret) {
        const auto text = getValue(moduleId, key);
        return text ? intOf(*text) : defaultValue;
    }
    return intOf(current->value);
}

tl::expected<void, ConfigurationError> ModuleConfiguration::setIntValue(qint64 value, const QString& moduleId,
                                                                       const QString& key) {
    const QString account = storageKey(moduleId, key);
    const auto current = stored(account);
    if (isDeclaredSecret(moduleId, key) || (current && current->isSecret)) {
        // Stored as decimal digits, which intOf() parses back to the same number.
        return storeSecret(moduleId, key, textOf(value));
    }
    m_settings->setValue(account, encodedValue(value));
    return {};
}

// Returns full storage keys, still escaped and with the prefix. The list is a separate copy, so
// clearConfiguration() can remove entries while walking through it.
QStringList ModuleConfiguration::moduleStorageKeys(const QString& moduleId) const {
    const QString prefix = modulePrefix(moduleId);
    QStringList keys;
    for (const QString& key : m_settings->allKeys()) {
        if (key.startsWith(prefix)) {
            keys.append(key);
        }
    }
    return keys;
}

std::map<QString, ConfigurationValue> ModuleConfiguration::getAllConfiguration(const QString& moduleId) const {
    const auto prefixLength = modulePrefix(moduleId).size();
    std::map<QString, ConfigurationValue> values;
    for (const QString& key : moduleStorageKeys(moduleId)) {
        const auto current = stored(key);
        // Secrets are left out, which also keeps them out of the export.
        if (current && !current->isSecret) {
            // Cuts off the prefix and undoes the escaping: with module "a_b" the prefix is 20
            // characters long, so "module_config_a%5Fb_c%2Fd" leaves "c%2Fd", which becomes "c/d".
            values.emplace(unescaped(key.mid(prefixLength)), current->value);
        }
    }
    return values;
}

// Goes by the markers in the settings file alone, so the names can be listed without asking the
// keychain.
QStringList ModuleConfiguration::secretKeys(const QString& moduleId) const {
    const auto prefixLength = modulePrefix(moduleId).size();
    QStringList keys;
    for (const QString& key : moduleStorageKeys(moduleId)) {
        const auto current = stored(key);
        if (current && current->isSecret) {
            keys.append(unescaped(key.mid(prefixLength)));
        }
    }
    keys.sort();
    return keys;
}

tl::expected<void, ConfigurationError> ModuleConfiguration::clearConfiguration(const QString& moduleId) {
    const auto prefixLength = modulePrefix(moduleId).size();
    std::optional<ConfigurationError> firstError;
    for (const QString& key : moduleStorageKeys(moduleId)) {
        // The name has to be unescaped because removeSetting() escapes it again; "c%2Fd" passed as
        // it is would become "c%252Fd" and match no entry.
        const auto removed = removeSetting(moduleId, unescaped(key.mid(prefixLength)));
        // One failure does not stop the loop. The remaining settings are still cleared, and the
        // caller learns of the first error only.
        if (!removed && !firstError) {
            firstError = removed.error();
        }
    }
    if (firstError) {
        return tl::unexpected(*firstError);
    }
    return {};
}

// Checks the form of one text and returns the message for the first rule it breaks. Plain and
// multiline text always pass. Emptiness is not treated specially here; validateConfiguration()
// deals with it before calling.
std::pair<bool, std::optional<QString>> ModuleConfiguration::validateValue(const QString& text,
                                                                           ConfigurationType type) {
    const auto fail = [](const char* message) {
        return std::pair<bool, std::optional<QString>>(false, QString::fromUtf8(message));
    };
    switch (type) {
    case ConfigurationType::string:
    case ConfigurationType::multiline:
        break;
    case ConfigurationType::boolean: {
        static const QStringList accepted{QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("yes"),
                                          QStringLiteral("no"),   QStringLiteral("1"),     QStringLiteral("0")};
        // The comparison ignores case but not surrounding spaces, so "YES" passes and " yes"
        // fails.
        if (!accepted.contains(text.toLower())) {
            return fail("Must be true/false or yes/no");
        }
        break;
    }
    case ConfigurationType::integer: {
        // One leading sign is allowed, and at least one digit must follow it: for "+" the size 1
        // is not greater than the start 1, so it fails. Spaces and group separators fail in the
        // loop.
        const qsizetype digitsStart = (text.startsWith(u'+') || text.startsWith(u'-')) ? 1 : 0;
        bool allDigits = text.size() > digitsStart;
        for (qsizetype i = digitsStart; i < text.size() && allDigits; ++i) {
            allDigits = text[i] >= u'0' && text[i] <= u'9';
        }
        bool fits = false;
        // The conversion decides the range: "9223372036854775808" is all digits but one too large,
        // so fits stays false. A plus sign is cut off first, while a minus sign is kept because it
        // belongs to the value.
        if (allDigits) {
            (void)QStringView(text).mid(text.startsWith(u'+') ? 1 : 0).toLongLong(&fits);
        }
        if (!fits) {
            return fail("Must be a valid integer");
        }
        break;
    }
    case ConfigurationType::url:
        if (!detail::isUrlReference(text)) {
            return fail("Must be a valid URL");
        }
        break;
    case ConfigurationType::apiKey:
        // Only the length is checked: nine characters fail, ten pass.
        if (detail::characterCount(text) < 10) {
            return fail("API key appears to be invalid");
        }
        break;
    case ConfigurationType::email:
        if (!detail::isEmailAddress(text)) {
            return fail("Must be a valid email address");
        }
        break;
    case ConfigurationType::password:
        if (detail::characterCount(text) < 8) {
            return fail("Must be at least 8 characters");
        }
        break;
    }
    return {true, std::nullopt};
}

std::vector<ConfigurationValidationResult> ModuleConfiguration::validateConfiguration(const AppModule& module) {
    // Has to run before the values are read, so that secrets still in plain form are moved first.
    // As a result, validating can change both the settings file and the secret store.
    declare(module);
    const QString moduleId = module.id();
    std::vector<ConfigurationValidationResult> results;
    for (const auto& requirement : module.configurationRequirements()) {
        const auto text = getValue(moduleId, requirement.key());
        // An empty text counts as missing: it fails a required setting and passes an optional one
        // without a type check. A secret that cannot be read also counts as missing.
        const bool hasText = text && !text->isEmpty();
        if (requirement.isRequired() && !hasText) {
            results.push_back(
                {requirement, false, QStringLiteral("Required field '%1' is missing").arg(requirement.displayName())});
        } else if (hasText) {
            auto [isValid, message] = validateValue(*text, requirement.type());
            results.push_back({requirement, isValid, std::move(message)});
        } else {
            results.push_back({requirement, true, std::nullopt});
        }
    }
    return results;
}

bool ModuleConfiguration::isConfigurationValid(const AppModule& module) {
    const auto results = validateConfiguration(module);
    // A module without requirements has no results and is therefore valid.
    return std::all_of(results.begin(), results.end(), [](const auto& result) { return result.isValid; });
}

tl::expected<QByteArray, ConfigurationError> ModuleConfiguration::exportConfiguration(const QString& moduleId) const {
    Coding::Json document = Coding::Json::object();
    for (const auto& [key, value] : getAllConfiguration(moduleId)) {
        // The lookup adds the member as null, and the branches below then fill it with the JSON
        // type that matches the stored one.
        auto& member = document[toStd(key)];
        if (const auto* text = std::get_if<QString>(&value)) {
            member = toStd(*text);
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            member = *flag;
        } else {
            member = static_cast<std::int64_t>(std::get<qint64>(value));
        }
    }
    Coding::WriteOptions options;
    options.pretty = true;
    options.prettySeparator = Coding::WriteOptions::PrettySeparator::colon;
    options.escapeSlashes = false;
    const auto written = Coding::writeJson(document, options);
    if (!written) {
        return tl::unexpected(
            ConfigurationError::unwritableDocument(QString::fromStdString(written.error().debugDescription)));
    }
    return QByteArray::fromStdString(*written);
}

tl::expected<void, ConfigurationError> ModuleConfiguration::importConfiguration(const QString& moduleId,
                                                                               const QByteArray& document) {
    Coding::ParseOptions options;
    options.preserveNumberPrecision = false;
    const auto json = Coding::parseJson(std::string_view(document.constData(), document.size()), options);
    if (!json) {
        return tl::unexpected(
            ConfigurationError::unreadableDocument(QString::fromStdString(json.error().debugDescription)));
    }
    // Only an object has names to use as keys; a top-level array or scalar is refused before
    // anything is written.
    if (!json->is_object()) {
        return tl::unexpected(ConfigurationError::invalidFormat());
    }
    // Members are applied one by one and nothing is rolled back: after a failure the others are
    // still stored, and the first error is returned. Settings that the document does not mention
    // keep their values.
    std::optional<ConfigurationError> firstError;
    for (const auto& [name, value] : json->items()) {
        const QString key = QString::fromStdString(name);
        // Starts out as success, so a member that matches no branch, such as null, an array, an
        // object or 1.5, is skipped without an error. A value of 3.0 is stored as the integer 3.
        tl::expected<void, ConfigurationError> stored;
        if (value.is_string()) {
            // Going through the setters sends declared or marked secrets to the secret store, even
            // though the document holds them in plain form.
            stored = setValue(QString::fromStdString(value.get<std::string>()), moduleId, key);
        } else if (value.is_boolean()) {
            stored = setBoolValue(value.get<bool>(), moduleId, key);
        } else if (const auto number = exactInteger(value)) {
            stored = setIntValue(*number, moduleId, key);
        }
        if (!stored && !firstError) {
            firstError = stored.error();
        }
    }
    if (firstError) {
        return tl::unexpected(*firstError);
    }
    return {};
}

} // namespace SharedInterfaces
