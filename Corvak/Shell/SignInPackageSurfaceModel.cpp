/*
 * Turns package types, a settings file and library entries into plain strings and rows, through
 * free functions that keep no state of their own between calls. The builders take what they need
 * as arguments or ask the package and libraries for their cases, so their results can be checked
 * without a widget. Reading a profile row and writing a patch both go through a column mapping the
 * caller supplies, and both samples use the same user id. Explanation subjects are gathered first,
 * and one of them is then handed back to get its prompt. Raw values, property names and column
 * names pass through untranslated.
 */
#include "Corvak/Shell/SignInPackageSurfaceModel.h"

#include "AlgorithmStudioKit/AlgorithmLibrary.h"
#include "Corvak/Shell/SignInFlowSurface.h"
#include "GlossaryKit/TermLibrary.h"
#include "OnDeviceModel/SimpleExplanationGenerator.h"
#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/PeloxAuthPackage.h"
#include "PeloxAuth/ProfileServiceAdapter.h"
#include "PeloxAuth/SettingsEnumerations.h"
#include "platform/AppInfo/PropertyList.h"
#include "platform/Backend/ClientOptions.h"
#include "platform/Clock/Instant.h"

#include <QDateTime>
#include <QJsonObject>
#include <QLocale>
#include <QObject>
#include <QSettings>
#include <QTimeZone>
#include <QUuid>

#include <iterator>

namespace Corvak::SignInPackage {

namespace {

// The sample user of the profile tab: made up, known only to this page.
const QString sampleUserId = QStringLiteral("5B0D6A7E-3C1F-4E8A-9D2B-7F4A1C9E2B60");

QString onOff(bool on) {
    return on ? QObject::tr("On") : QObject::tr("Off");
}

// Dividing by 1000.0 keeps fractions, and the 'g' format with six significant digits drops
// trailing zeros: 25000 ms gives "25 s" and 1500 ms gives "1.5 s" in an English locale. The
// decimal separator follows the default locale.
QString seconds(std::chrono::milliseconds duration) {
    return QObject::tr("%1 s").arg(QLocale().toString(duration.count() / 1000.0, 'g', 6));
}

// Converts to UTC before formatting, so the text doesn't depend on the computer's time zone and
// ends in "Z". Milliseconds are kept: a quarter second past 14:30:05 ends in "14:30:05.250Z".
QString instantText(Clock::Instant instant) {
    return QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant)).toUTC()
        .toString(Qt::ISODateWithMs);
}

// The quotes tell a present but empty string, shown as "", from one that is absent.
QString optionalText(const std::optional<QString>& text) {
    return text ? QStringLiteral("\"%1\"").arg(*text) : QObject::tr("absent");
}

// Like the three builders after it, this walks allCases(), so a case added to the package's
// enumeration reaches its picker without a change here.
QStringList themeChoices() {
    QStringList out;
    for (auto option : PeloxAuth::ThemeOptions::allCases()) out << PeloxAuth::ThemeOptions::rawValue(option);
    return out;
}

QStringList languageChoices() {
    QStringList out;
    for (auto option : PeloxAuth::LanguageOptions::allCases()) out << PeloxAuth::LanguageOptions::rawValue(option);
    return out;
}

QStringList fontSizeChoices() {
    QStringList out;
    for (auto option : PeloxAuth::FontSizeOptions::allCases()) out << PeloxAuth::FontSizeOptions::rawValue(option);
    return out;
}

QStringList soundChoices() {
    QStringList out;
    for (auto sound : PeloxAuth::NotificationSounds::allCases()) out << PeloxAuth::NotificationSounds::rawValue(sound);
    return out;
}

} // namespace

// The four entries are all that is set. No social sign-in switch is given, so those flags are left
// to how AppConfig treats a missing entry.
PeloxAuth::AppConfig pageConfig() {
    // The page's own configuration: the app's name and version, over the
    // sign-in previews' loopback back end.
    return PeloxAuth::AppConfig(AppInfo::PropertyList(
        QJsonObject{{"APP_NAME", PeloxAuth::AppConfig::shared().appName},
                    {"APP_VERSION", PeloxAuth::AppConfig::shared().appVersion},
                    {"SUPABASE_URL", signInPreviewBackendAddress()},
                    {"SUPABASE_ANON_KEY", "sb_publishable_signInPackage"}},
        {}));
}

QString packageVersionLine() {
    return QStringLiteral("PeloxAuth ") + PeloxAuth::version;
}

QList<ProviderRow> providerRows(const PeloxAuth::AppConfig& config) {
    QList<ProviderRow> rows;
    for (auto provider : PeloxAuth::AuthProviders::allCases()) {
        // A row starts switched off with an empty reason, and the switch below fills it in. A
        // provider without a case there would be listed that way, with its name and symbol only.
        ProviderRow row{PeloxAuth::AuthProviders::rawValue(provider), PeloxAuth::AuthProviders::icon(provider), false, {}};
        // The general switch is tested first and wins over the provider's own. With
        // socialAuthEnabled false and googleAuthEnabled true, the Google row stays off and its
        // reason names ENABLE_SOCIAL_AUTH rather than the Google setting. The lambda writes to the
        // current row by reference, so it is only good within this pass of the loop.
        const auto social = [&](bool enabled, const char* key) {
            if (!config.socialAuthEnabled) {
                row.reason = QObject::tr("Social sign-in is switched off (ENABLE_SOCIAL_AUTH)");
                return;
            }
            row.switchedOn = enabled;
            row.reason = (enabled ? QObject::tr("Switched on (%1)") : QObject::tr("Not switched on (%1)"))
                             .arg(QString::fromLatin1(key));
        };
        // There is no default case, which lets a compiler that checks enum switches point out a
        // provider added later.
        switch (provider) {
        // E-mail doesn't consult the configuration, so it stays on even when social sign-in is
        // switched off.
        case PeloxAuth::AuthProvider::email:
            row.switchedOn = true;
            row.reason = QObject::tr("E-mail and password sign-in is always offered");
            break;
        case PeloxAuth::AuthProvider::apple:
            social(config.appleAuthEnabled, "SUPABASE_AUTH_APPLE_ENABLED");
            break;
        case PeloxAuth::AuthProvider::google:
            social(config.googleAuthEnabled, "SUPABASE_AUTH_GOOGLE_ENABLED");
            break;
        case PeloxAuth::AuthProvider::github:
            social(config.githubAuthEnabled, "SUPABASE_AUTH_GITHUB_ENABLED");
            break;
        }
        rows << row;
    }
    return rows;
}

QList<AuthStateRow> authStateRows() {
    using State = PeloxAuth::AuthState;
    // Named by the variant's position, so a state added to the package shows up unnamed here and in the test.
    const char* const names[] = {"Unauthenticated", "Authenticating", "Authenticated", "Failed"};
    // The payloads, an empty user and an invalid-address error, are there only because those
    // states can't be built without one. The order of this array decides the order of the rows but
    // not their names; the names array has to follow the order of the variant's alternatives.
    const State states[] = {State{State::Unauthenticated{}}, State{State::Authenticating{}},
                            State{State::Authenticated{Backend::User{}}},
                            State{State::Failed{PeloxAuth::Error(PeloxAuth::ConfigError::invalidURL)}}};
    QList<AuthStateRow> rows;
    for (const State& state : states) {
        // The bounds check leaves the name empty for an alternative at position 4 or later instead
        // of reading past the end of the names array.
        const std::size_t index = state.value.index();
        rows << AuthStateRow{index < std::size(names) ? QString::fromLatin1(names[index]) : QString(),
                             state.isAuthenticated()};
    }
    return rows;
}

// Maps the validator's result to wording, symbol and permission to save. The text is passed to the
// validator exactly as typed, without trimming.
KeyVerdict keyVerdict(const QString& typed, PeloxAuth::APIKeyService service) {
    const QString name = PeloxAuth::APIKeyServices::displayName(service);
    // An empty field is answered before the validator runs, so a field nobody has typed in shows a
    // neutral hint instead of an error. Saving is still refused. A field holding only spaces isn't
    // empty and does go to the validator.
    if (typed.isEmpty()) {
        return {KeyVerdict::Tone::neutral, QObject::tr("Type a key for %1 to check it against its rule.").arg(name),
                QStringLiteral("key.fill"), false};
    }
    const PeloxAuth::ValidationResult result = PeloxAuth::APIKeyValidator::validate(typed, service);
    switch (result.kind) {
    // The valid case writes its own sentence with the service's name, while the other two pass on
    // the validator's text.
    case PeloxAuth::ValidationResult::Kind::valid:
        return {KeyVerdict::Tone::valid, QObject::tr("The key has the form %1 keys take.").arg(name), result.iconName(),
                true};
    // A warning still allows saving, which is the practical difference from the invalid case
    // below.
    case PeloxAuth::ValidationResult::Kind::warning:
        return {KeyVerdict::Tone::warning, result.text, result.iconName(), true};
    case PeloxAuth::ValidationResult::Kind::invalid:
        return {KeyVerdict::Tone::invalid, result.text, result.iconName(), false};
    }
    // Reached only if the kind matches none of the cases. The default verdict is neutral, has no
    // text and can't be saved.
    return {};
}

QString storedKeyLine(const std::optional<PeloxAuth::APIKey>& stored) {
    if (!stored) {
        return QObject::tr("Nothing stored for this service");
    }
    // A switched-off key is still shown, with a suffix. Each variant is a complete sentence, so a
    // translation can place the suffix where its grammar needs it.
    return (stored->isEnabled ? QObject::tr("Stored: %1") : QObject::tr("Stored: %1 (switched off)"))
        .arg(stored->maskedKey());
}

// Property names are plain strings that the compiler can't check against the preferences manager,
// so renaming a property there means changing it here as well. The fields marked as persisted are
// the same five that storedPreferenceLines() reads; the two lists have to change together.
QList<PreferenceSection> preferenceSections() {
    using Kind = PreferenceField::Kind;
    using PeloxAuth::SettingsCategory;
    // Title and summary come from the category itself, so only the fields are spelled out per
    // section.
    const auto section = [](SettingsCategory category, QList<PreferenceField> fields) {
        return PreferenceSection{PeloxAuth::SettingsCategories::rawValue(category),
                                 PeloxAuth::SettingsCategories::summary(category), std::move(fields)};
    };
    // Toggles count as not persisted unless the call passes true, as the sync, save and haptic
    // feedback ones do.
    const auto toggle = [](const char* property, QString label, bool persisted = false) {
        return PreferenceField{QString::fromLatin1(property), std::move(label), Kind::toggle, {}, persisted};
    };
    const auto text = [](const char* property, QString label) {
        return PreferenceField{QString::fromLatin1(property), std::move(label), Kind::text, {}, false};
    };
    // Unlike toggle, this has no default for persisted, so each choice field has to state it: true
    // for language and theme, false for font size and sound.
    const auto choice = [](const char* property, QString label, QStringList choices, bool persisted) {
        return PreferenceField{QString::fromLatin1(property), std::move(label), Kind::choice, std::move(choices),
                               persisted};
    };
    // The order written here is the order of the returned sections and of the fields in them. It
    // is a fixed list rather than a walk over the categories, so a new category needs its own
    // entry.
    return {
        section(SettingsCategory::general,
                {choice("selectedLanguage", QObject::tr("Language"), languageChoices(), true),
                 toggle("autoSyncEnabled", QObject::tr("Sync automatically"), true),
                 toggle("autoSaveEnabled", QObject::tr("Save automatically"), true),
                 toggle("hapticFeedbackEnabled", QObject::tr("Haptic feedback"), true),
                 toggle("showUnitsInMetric", QObject::tr("Metric units")),
                 toggle("launchAtStartup", QObject::tr("Launch at startup"))}),
        section(SettingsCategory::account,
                {text("displayName", QObject::tr("Display name")), text("email", QObject::tr("E-mail")),
                 text("avatarURL", QObject::tr("Avatar address"))}),
        section(SettingsCategory::appearance,
                {choice("selectedTheme", QObject::tr("Theme"), themeChoices(), true),
                 choice("selectedFontSize", QObject::tr("Font size"), fontSizeChoices(), false),
                 text("selectedAppIcon", QObject::tr("App icon")),
                 toggle("showSidebarOnLaunch", QObject::tr("Sidebar on launch"))}),
        section(SettingsCategory::notifications,
                {toggle("pushNotificationsEnabled", QObject::tr("Push notifications")),
                 toggle("emailNotificationsEnabled", QObject::tr("E-mail notifications")),
                 toggle("soundNotificationsEnabled", QObject::tr("Sounds")),
                 choice("selectedNotificationSound", QObject::tr("Sound"), soundChoices(), false),
                 toggle("quietHoursEnabled", QObject::tr("Quiet hours")),
                 PreferenceField{QStringLiteral("quietHoursStart"), QObject::tr("Quiet from"), Kind::time, {}, false},
                 PreferenceField{QStringLiteral("quietHoursEnd"), QObject::tr("Quiet until"), Kind::time, {}, false}}),
        section(SettingsCategory::privacy,
                {toggle("biometricAuthEnabled", QObject::tr("Biometric sign-in")),
                 toggle("twoFactorEnabled", QObject::tr("Two-factor sign-in")),
                 toggle("analyticsEnabled", QObject::tr("Analytics")),
                 toggle("crashReportingEnabled", QObject::tr("Crash reports")),
                 toggle("dataVisibilityPublic", QObject::tr("Public data")),
                 toggle("shareUsageData", QObject::tr("Share usage data"))}),
        section(SettingsCategory::dataSync,
                {PreferenceField{QStringLiteral("cacheSize"), QObject::tr("Cache size"), Kind::number, {}, false},
                 toggle("offlineModeEnabled", QObject::tr("Offline mode")),
                 toggle("backgroundSyncEnabled", QObject::tr("Background sync")),
                 toggle("dataCompressionEnabled", QObject::tr("Compress data"))}),
        section(SettingsCategory::advanced,
                {toggle("developerModeEnabled", QObject::tr("Developer mode")),
                 toggle("debugLoggingEnabled", QObject::tr("Debug logging")),
                 toggle("betaFeaturesEnabled", QObject::tr("Beta features"))}),
    };
}

QStringList storedPreferenceLines(const QSettings& settings) {
    QStringList lines;
    for (const char* key :
         {"selectedTheme", "selectedLanguage", "autoSyncEnabled", "autoSaveEnabled", "hapticFeedbackEnabled"}) {
        const QString name = QString::fromLatin1(key);
        // Without a default argument, value() returns an invalid QVariant when the key is missing.
        // That keeps a stored false, which reads "autoSyncEnabled: false", apart from a setting
        // that was never written.
        const QVariant value = settings.value(name);
        lines << name + QStringLiteral(": ") + (value.isValid() ? value.toString() : QObject::tr("not stored yet"));
    }
    return lines;
}

// The values are chosen to bring out different readings: a null shows how a missing answer is
// treated, the fraction in updated_at shows whether milliseconds survive, and is_admin and
// created_at end up as unmapped rows under a mapping that doesn't name them.
PeloxAuth::PeloxJSONObject sampleProfileRow() {
    return {
        {QStringLiteral("id"), sampleUserId},
        {QStringLiteral("email"), "ada@example.com"},
        {QStringLiteral("username"), "ada"},
        {QStringLiteral("first_name"), "Ada"},
        {QStringLiteral("last_name"), "Lovelace"},
        {QStringLiteral("avatar_url"), "https://127.0.0.1:1/storage/v1/object/public/avatars/ada.png"},
        {QStringLiteral("onboarding_completed"), nullptr},
        {QStringLiteral("updated_at"), "2026-03-02T14:30:05.250Z"},
        {QStringLiteral("is_admin"), true},
        {QStringLiteral("created_at"), "2026-01-05T09:00:00Z"},
    };
}

// Reads the row once through the adapter, then lists the columns in two passes: first the
// snapshot's fields that have a column, in the order of the table below, then the row's columns
// that no field claimed. The summary comes last.
ProfileReading readProfileRow(const PeloxAuth::PeloxJSONObject& row, const PeloxAuth::PeloxProfileColumnMapping& mapping) {
    const auto snapshot = PeloxAuth::ProfileAdapter::makeSnapshot(row, mapping);
    // When the adapter refuses the row there is no snapshot to read from, so each mapped column
    // gets this note instead. The columns and their raw values are still listed, which helps to
    // find the cause of the refusal.
    const auto read = [&](auto field) -> QString {
        return snapshot ? field(*snapshot) : QObject::tr("not read: the row is refused");
    };
    using Snapshot = PeloxAuth::PeloxProfileSnapshot;
    // Ties a snapshot field's name to the column it is mapped to and to a function that prints its
    // value. A new snapshot field needs an entry in the table below, or its column would be listed
    // as not mapped.
    struct Mapped {
        const char* field;
        std::optional<QString> column;
        std::function<QString(const Snapshot&)> value;
    };
    // QUuid prints in lower case, so the id is put in upper case to match the way the sample id is
    // written.
    const Mapped fields[] = {
        {"id", mapping.id, [](const Snapshot& s) { return s.id.toString(QUuid::WithoutBraces).toUpper(); }},
        {"email", mapping.email, [](const Snapshot& s) { return optionalText(s.email); }},
        {"username", mapping.username, [](const Snapshot& s) { return optionalText(s.username); }},
        {"firstName", mapping.firstName, [](const Snapshot& s) { return optionalText(s.firstName); }},
        {"lastName", mapping.lastName, [](const Snapshot& s) { return optionalText(s.lastName); }},
        {"displayName", mapping.displayName, [](const Snapshot& s) { return optionalText(s.displayName); }},
        {"avatarURL", mapping.avatarURL,
         [](const Snapshot& s) { return s.avatarURL ? s.avatarURL->toString() : QObject::tr("absent"); }},
        {"isVerified", mapping.isVerified,
         [](const Snapshot& s) { return s.isVerified ? QStringLiteral("true") : QStringLiteral("false"); }},
        {"onboardingCompleted", mapping.onboardingCompleted,
         [](const Snapshot& s) { return s.onboardingCompleted ? QStringLiteral("true") : QStringLiteral("false"); }},
        {"metadata", mapping.metadata,
         [](const Snapshot& s) { return QString::fromUtf8(PeloxAuth::PeloxJSONValue(s.metadata).encode()); }},
        {"updatedAt", mapping.updatedAt,
         [](const Snapshot& s) { return s.updatedAt ? instantText(*s.updatedAt) : QObject::tr("absent"); }},
    };
    ProfileReading out;
    QStringList mappedColumns;
    for (const auto& field : fields) {
        // A field that the mapping gives no column, or an empty name, has nothing to look up in
        // the row and gets no line.
        if (!field.column || field.column->isEmpty()) {
            continue;
        }
        // Noted before the lookup, so a column counts as mapped whether or not the row contains
        // it.
        mappedColumns << *field.column;
        const auto found = row.find(*field.column);
        // A column that isn't in the row reads "missing", whereas one holding a null is encoded as
        // the JSON text null. In the sample, onboarding_completed is the second kind.
        out.columns << ProfileColumnRow{*field.column,
                                        found == row.end() ? QObject::tr("missing")
                                                           : QString::fromUtf8(found->second.encode()),
                                        QString::fromLatin1(field.field), read(field.value)};
    }
    // What remains are columns the mapping doesn't name. If is_admin is one of them, it is listed
    // with the value true, as "not mapped" and "left out".
    for (const auto& [column, value] : row) {
        if (!mappedColumns.contains(column)) {
            out.columns << ProfileColumnRow{column, QString::fromUtf8(value.encode()), QObject::tr("not mapped"),
                                            QObject::tr("left out")};
        }
    }
    if (snapshot) {
        // Passing all three strings in one arg() call fills the placeholders in a single pass, so
        // a display name that itself contains "%2" is left as it is. Chained calls would replace
        // it.
        out.summary = QObject::tr("The snapshot reads as “%1” (initials %2), %3.")
                          .arg(snapshot->resolvedDisplayName(), snapshot->initials(),
                               snapshot->onboardingCompleted ? QObject::tr("onboarding completed")
                                                             : QObject::tr("onboarding not completed"));
    } else {
        out.summary = QObject::tr("The adapter refuses the row: %1").arg(snapshot.error().description());
    }
    return out;
}

// Only the id, the new username and the avatar flag are set; the patch's other members keep their
// defaults. The mapping passed in decides the column names in the result.
QString samplePatchPayload(const PeloxAuth::PeloxProfileColumnMapping& mapping) {
    PeloxAuth::PeloxProfilePatch patch;
    patch.id = QUuid::fromString(sampleUserId);
    patch.username = QStringLiteral("countess");
    // Set without supplying a new avatar address, so the payload shows a removal rather than a
    // replacement.
    patch.clearsAvatar = true;
    return QString::fromUtf8(PeloxAuth::PeloxJSONValue(PeloxAuth::ProfileAdapter::makeUpdatePayload(patch, mapping)).encode());
}

QList<ConfigRow> clientConfigRows(const Backend::ClientOptions& options) {
    // Settings that may be unset are put into words: without a schema the row reads as the
    // server's default, without a session store as memory only, and without a redirect address as
    // "None".
    QList<ConfigRow> rows{
        {QObject::tr("Address"), options.url.toString()},
        // Whether a key is set, never the key itself.
        {QObject::tr("Key"), options.anonKey.isEmpty() ? QObject::tr("Not set") : QObject::tr("Set (not shown)")},
        {QObject::tr("Schema"), options.schema.value_or(QObject::tr("the server's default"))},
        {QObject::tr("Sign-in flow"), options.auth.flow == Backend::AuthFlow::pkce ? QStringLiteral("PKCE")
                                                                                   : QObject::tr("Implicit")},
        {QObject::tr("Automatic token refresh"), onOff(options.auth.autoRefreshToken)},
        {QObject::tr("Stored session emitted first"), onOff(options.auth.emitLocalSessionAsInitialSession)},
        {QObject::tr("Session kept"),
         options.auth.sessionStore ? QObject::tr("In a secret store") : QObject::tr("In memory only")},
        {QObject::tr("Redirect address"),
         options.auth.redirectUrl ? options.auth.redirectUrl->toString() : QObject::tr("None")},
    };
    // Adds one row per header in the container's own order. The realtime and time-out rows follow,
    // so their position depends on how many headers there are; find them by name, not by index.
    for (const auto& [name, value] : options.headers) {
        rows << ConfigRow{QObject::tr("Header %1").arg(QString::fromLatin1(name)), QString::fromUtf8(value)};
    }
    rows << ConfigRow{QObject::tr("Request time-out"), seconds(options.requestTimeout)}
         << ConfigRow{QObject::tr("Realtime heartbeat"), seconds(options.realtime.heartbeatInterval)}
         << ConfigRow{QObject::tr("Realtime reconnect delay"), seconds(options.realtime.reconnectDelay)}
         << ConfigRow{QObject::tr("Realtime time-out"), seconds(options.realtime.timeout)}
         << ConfigRow{QObject::tr("Realtime retry attempts"),
                      QObject::tr("at most %1").arg(QLocale().toString(options.realtime.maxRetryAttempts))}
         << ConfigRow{QObject::tr("Disconnect when the session is lost"), onOff(options.realtime.disconnectOnSessionLoss)}
         << ConfigRow{QObject::tr("Connect on subscribe"), onOff(options.realtime.connectOnSubscribe)};
    return rows;
}

QList<ExplanationSubject> explanationSubjects() {
    QList<ExplanationSubject> subjects;
    for (const auto& algorithm : AlgorithmStudioKit::AlgorithmLibrary::allAlgorithms()) {
        ExplanationSubject subject;
        subject.kind = ExplanationSubject::Kind::algorithm;
        subject.id = QString::fromStdString(algorithm.id);
        subject.title = QString::fromStdString(algorithm.name);
        subject.description = QString::fromStdString(algorithm.shortDescription);
        subject.fallback = QString::fromStdString(algorithm.staticExplanation);
        // The map sorts by field name, so the settings lose the library's order. If two fields
        // shared a name, the later default would replace the earlier one.
        for (const auto& field : algorithm.configFields) {
            subject.settings.insert(QString::fromStdString(field.fieldName), QString::fromStdString(field.defaultValue));
        }
        subjects << subject;
    }
    // Terms leave settings empty, which is harmless because explanationPrompt() doesn't pass
    // settings on for them.
    for (const auto& term : GlossaryKit::TermLibrary::all()) {
        ExplanationSubject subject;
        subject.kind = ExplanationSubject::Kind::term;
        subject.id = QString::fromStdString(term.id);
        subject.title = QString::fromStdString(term.displayName);
        subject.description = QString::fromStdString(term.definitionShort);
        // A term without a long definition falls back to its short one, so the page has text to
        // show whenever either is filled in.
        subject.fallback = QString::fromStdString(term.definitionLong.empty() ? term.definitionShort : term.definitionLong);
        subjects << subject;
    }
    return subjects;
}

// The kind picks the prompt, and only algorithms contribute their settings. The fallback text
// isn't part of either prompt; it is kept for when no model answers.
QString explanationPrompt(const ExplanationSubject& subject) {
    if (subject.kind == ExplanationSubject::Kind::algorithm) {
        return OnDeviceModel::SimpleExplanationGenerator::algorithmPrompt(subject.title, subject.description,
                                                                          subject.settings);
    }
    return OnDeviceModel::SimpleExplanationGenerator::termPrompt(subject.title, subject.description);
}

QString explanationSourceNote(const std::optional<QString>& unavailableReason) {
    // Having no reason is what signals that the model answered. A reason that is present but empty
    // still counts as unavailable and is quoted as empty text.
    if (!unavailableReason) {
        return QObject::tr("The on-device model wrote the answer below.");
    }
    return QObject::tr("No on-device model answers on this computer, so the answer below is the fallback text "
                       "the page hands the generator. The service says: “%1”.")
        .arg(*unavailableReason);
}

} // namespace Corvak::SignInPackage
