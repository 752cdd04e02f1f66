// What the "Sign-in Package" developer page shows, as plain values: the
// package's version and providers, the live verdict on a typed API key and
// how a stored key is shown, the layout of the preferences form and what its
// settings file holds, how the profile adapter reads a sample row, the
// configuration of the back-end client the helper builds, and the subjects,
// prompts and source note of the plain-language explanations. The page's
// widgets only draw these and call the package's objects.
#pragma once

#include "PeloxAuth/APIKey.h"
#include "PeloxAuth/APIKeyValidator.h"
#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/PeloxJSONValue.h"
#include "PeloxAuth/ProfileContract.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

namespace Backend {
struct ClientOptions;
}
namespace PeloxAuth {
class AppConfig;
}

namespace Corvak::SignInPackage {

// The configuration the page builds its client from: the app's name
// ("Corvak") and version, the closed loopback address of the sign-in previews and a
// publishable key of its own, so nothing built from it reaches a server.
PeloxAuth::AppConfig pageConfig();

// "PeloxAuth 4.5.0".
QString packageVersionLine();

struct ProviderRow {
    QString name;
    QString symbol;
    bool switchedOn = false;
    // Why it is on or off in this product.
    QString reason;
};

// The package's providers in their order, and whether `config` offers each.
QList<ProviderRow> providerRows(const PeloxAuth::AppConfig& config);

// The package's authentication states, each with what isAuthenticated says of it.
struct AuthStateRow {
    QString state;
    bool isAuthenticated = false;
};

QList<AuthStateRow> authStateRows();

// The live verdict under a key field.
struct KeyVerdict {
    enum class Tone { neutral, valid, warning, invalid };
    Tone tone = Tone::neutral;
    QString text;
    QString symbol;
    // Whether Save may be pressed: a key the rule marks invalid is never stored.
    bool canSave = false;
};

KeyVerdict keyVerdict(const QString& typed, PeloxAuth::APIKeyService service);

// The stored key as the page shows it: masked only, never in the clear.
QString storedKeyLine(const std::optional<PeloxAuth::APIKey>& stored);

// The preferences form: one section per settings category, each field named
// by the manager's property.
struct PreferenceField {
    enum class Kind { toggle, choice, text, number, time };
    QString property;
    QString label;
    Kind kind = Kind::toggle;
    // The picker's entries (raw values in case order) for a choice.
    QStringList choices;
    // Whether the manager keeps the value in its settings file.
    bool persisted = false;
};

struct PreferenceSection {
    QString title;
    QString summary;
    QList<PreferenceField> fields;
};

QList<PreferenceSection> preferenceSections();

// What the page's settings file holds of the five persisted values, one line
// each ("selectedTheme: Dark"), in the manager's order; a key not written yet
// reads "not stored yet".
QStringList storedPreferenceLines(const QSettings& settings);

// One column of the sample row and how the adapter reads it.
struct ProfileColumnRow {
    QString column;
    // The column's value as JSON.
    QString value;
    // The snapshot field it maps to, or "not mapped".
    QString field;
    // What the snapshot holds for that field.
    QString read;
};

// A sample profile row: every column the profile service maps, plus ones it
// does not, with a null where a Boolean is expected.
PeloxAuth::PeloxJSONObject sampleProfileRow();

struct ProfileReading {
    QList<ProfileColumnRow> columns;
    // The resolved display name, or the adapter's error.
    QString summary;
};

ProfileReading readProfileRow(const PeloxAuth::PeloxJSONObject& row, const PeloxAuth::PeloxProfileColumnMapping& mapping);

// The row a patch renaming the sample user writes, as compact JSON.
QString samplePatchPayload(const PeloxAuth::PeloxProfileColumnMapping& mapping);

struct ConfigRow {
    QString setting;
    QString value;
};

// The client's configuration: its address, whether a key is set (never the
// key), the schema, auth flow and the realtime settings.
QList<ConfigRow> clientConfigRows(const Backend::ClientOptions& options);

// One thing the explanations tab can explain: a library algorithm or a glossary term.
struct ExplanationSubject {
    enum class Kind { algorithm, term };
    Kind kind = Kind::algorithm;
    QString id;
    QString title;
    QString description;
    QString fallback;
    // The algorithm's configuration fields with their defaults; none for a term.
    QMap<QString, QString> settings;
};

// Every algorithm of the library, then every glossary term, in library order.
QList<ExplanationSubject> explanationSubjects();

// The prompt the generator writes for `subject`.
QString explanationPrompt(const ExplanationSubject& subject);

// The note above the answer: the model answered, or the fallback stands in
// and why (the service's own reason).
QString explanationSourceNote(const std::optional<QString>& unavailableReason);

} // namespace Corvak::SignInPackage
