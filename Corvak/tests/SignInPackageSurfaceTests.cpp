// The "Sign-in Package" developer page: what it computes for each tab (the
// providers of a configuration, the live verdict on a typed key and how a
// stored key is shown, the preferences form and its file, how the profile
// adapter reads a row, the helper's client configuration, the explanation
// subjects and prompts), and its wiring, tab by tab, over stores of its own.
#include "Corvak/Shell/SignInPackageSurface.h"
#include "Corvak/Shell/SignInPackageSurfaceModel.h"

#include "AlgorithmStudioKit/AlgorithmLibrary.h"
#include "GlossaryKit/TermLibrary.h"
#include "OnDeviceModel/FoundationModelsService.h"
#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/PlatformSettingsManager.h"
#include "PeloxAuth/SettingsEnumerations.h"
#include "PeloxAuth/SupabaseHelper.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "platform/AppInfo/PropertyList.h"
#include "platform/Backend/BackendClient.h"
#include "platform/Clock/Instant.h"
#include "testing/WaitUntil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Corvak::SignInPackage;
using PeloxAuth::APIKeyService;

PeloxAuth::AppConfig configWith(QJsonObject values) {
    return PeloxAuth::AppConfig(AppInfo::PropertyList(values, {}));
}

TEST(SignInPackageModel, ProvidersFollowTheConfiguration) {
    EXPECT_EQ(packageVersionLine(), QStringLiteral("PeloxAuth 4.5.0"));
    struct Case {
        const char* name;
        QJsonObject values;
        bool apple, google, github;
        const char* googleReason;
    };
    const Case cases[] = {
        {"defaults", {}, false, false, false, "Not switched on (SUPABASE_AUTH_GOOGLE_ENABLED)"},
        {"google on", {{"SUPABASE_AUTH_GOOGLE_ENABLED", true}}, false, true, false,
         "Switched on (SUPABASE_AUTH_GOOGLE_ENABLED)"},
        {"apple and github on", {{"SUPABASE_AUTH_APPLE_ENABLED", true}, {"SUPABASE_AUTH_GITHUB_ENABLED", true}}, true,
         false, true, "Not switched on (SUPABASE_AUTH_GOOGLE_ENABLED)"},
        {"social off", {{"ENABLE_SOCIAL_AUTH", false}, {"SUPABASE_AUTH_GOOGLE_ENABLED", true}}, false, false, false,
         "Social sign-in is switched off (ENABLE_SOCIAL_AUTH)"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        const auto rows = providerRows(configWith(item.values));
        ASSERT_EQ(rows.size(), 4);
        EXPECT_EQ(rows[0].name, QStringLiteral("Email"));
        EXPECT_EQ(rows[0].symbol, QStringLiteral("envelope.fill"));
        EXPECT_TRUE(rows[0].switchedOn);
        EXPECT_EQ(rows[1].name, QStringLiteral("Apple"));
        EXPECT_EQ(rows[1].switchedOn, item.apple);
        EXPECT_EQ(rows[2].name, QStringLiteral("Google"));
        EXPECT_EQ(rows[2].switchedOn, item.google);
        EXPECT_EQ(rows[2].reason, QString::fromLatin1(item.googleReason));
        EXPECT_EQ(rows[3].name, QStringLiteral("GitHub"));
        EXPECT_EQ(rows[3].symbol, QStringLiteral("chevron.left.forwardslash.chevron.right"));
        EXPECT_EQ(rows[3].switchedOn, item.github);
    }
}

TEST(SignInPackageModel, OnlyTheAuthenticatedStateCountsAsSignedIn) {
    const auto rows = authStateRows();
    ASSERT_EQ(rows.size(), 4);
    const std::pair<const char*, bool> expected[] = {
        {"Unauthenticated", false}, {"Authenticating", false}, {"Authenticated", true}, {"Failed", false}};
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(expected[index].first);
        EXPECT_EQ(rows[index].state, QString::fromLatin1(expected[index].first));
        EXPECT_EQ(rows[index].isAuthenticated, expected[index].second);
    }
}

TEST(SignInPackageModel, TheKeyVerdictIsTheValidatorsAndOnlyInvalidKeysCannotBeSaved) {
    using Tone = KeyVerdict::Tone;
    struct Case {
        APIKeyService service;
        QString typed;
        Tone tone;
        bool canSave;
        const char* text;
    };
    const Case cases[] = {
        {APIKeyService::github, QString(), Tone::neutral, false, "Type a key for GitHub to check it against its rule."},
        {APIKeyService::github, QStringLiteral("ghp_") + QString(16, u'a'), Tone::valid, true,
         "The key has the form GitHub keys take."},
        {APIKeyService::github, QStringLiteral("ghp_") + QString(15, u'a'), Tone::invalid, false,
         "GitHub tokens are typically longer than 20 characters"},
        {APIKeyService::openai, QStringLiteral("abc"), Tone::warning, true,
         "OpenAI API keys typically start with 'sk-'"},
        // Spaces are a key, not an empty one.
        {APIKeyService::anthropic, QStringLiteral("   "), Tone::warning, true,
         "Anthropic API keys typically start with 'sk-ant-api'"},
        {APIKeyService::appStoreConnect, QStringLiteral("5b0d6a7e-3c1f-4e8a-9d2b-7f4a1c9e2b60"), Tone::warning, true,
         "App Store Connect keys are typically in UUID format"},
        {APIKeyService::appStoreConnect, QStringLiteral("5B0D6A7E-3C1F-4E8A-9D2B-7F4A1C9E2B60"), Tone::valid, true,
         "The key has the form App Store Connect keys take."},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.typed.toStdString());
        const KeyVerdict verdict = keyVerdict(item.typed, item.service);
        EXPECT_EQ(verdict.tone, item.tone);
        EXPECT_EQ(verdict.canSave, item.canSave);
        EXPECT_EQ(verdict.text, QString::fromUtf8(item.text));
        EXPECT_FALSE(verdict.symbol.isEmpty());
    }
}

TEST(SignInPackageModel, AStoredKeyIsShownMaskedOnly) {
    const auto stored = [](const char* key, bool enabled) {
        return PeloxAuth::APIKey::make(APIKeyService::openai, QString::fromLatin1(key), enabled, Clock::Instant{});
    };
    struct Case {
        std::optional<PeloxAuth::APIKey> key;
        QString line;
    };
    const Case cases[] = {
        {std::nullopt, QStringLiteral("Nothing stored for this service")},
        {stored("123456789", true), QStringLiteral("Stored: 1234...6789")},
        {stored("sk-proj-secretsecret-tail", false), QStringLiteral("Stored: sk-p...tail (switched off)")},
        {stored("12345678", true), QStringLiteral("Stored: ") + QString(8, QChar(0x2022))},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.line.toStdString());
        const QString line = storedKeyLine(item.key);
        EXPECT_EQ(line, item.line);
        if (item.key) { EXPECT_FALSE(line.contains(item.key->key)); }
    }
}

TEST(SignInPackageModel, ThePreferencesFormHasEveryPropertyOnceAndEachEnumerationAsAPicker) {
    const auto sections = preferenceSections();
    QStringList titles;
    QSet<QString> properties;
    QStringList persisted;
    int count = 0;
    QMap<QString, QStringList> choices;
    for (const auto& section : sections) {
        titles << section.title;
        EXPECT_FALSE(section.summary.isEmpty());
        for (const auto& field : section.fields) {
            ++count;
            EXPECT_FALSE(field.label.isEmpty());
            properties.insert(field.property);
            if (field.persisted) persisted << field.property;
            if (field.kind == PreferenceField::Kind::choice) choices.insert(field.property, field.choices);
        }
    }
    EXPECT_EQ(titles, (QStringList{"General", "Account & Profile", "Appearance", "Notifications", "Privacy & Security",
                                   "Data & Sync", "Advanced"}));
    EXPECT_EQ(count, 33);
    EXPECT_EQ(properties.size(), 33);
    std::sort(persisted.begin(), persisted.end());
    EXPECT_EQ(persisted, (QStringList{"autoSaveEnabled", "autoSyncEnabled", "hapticFeedbackEnabled", "selectedLanguage",
                                      "selectedTheme"}));
    EXPECT_EQ(choices.value("selectedTheme"), (QStringList{"System", "Light", "Dark"}));
    EXPECT_EQ(choices.value("selectedFontSize"), (QStringList{"Small", "Medium", "Large", "Extra Large"}));
    EXPECT_EQ(choices.value("selectedLanguage"),
              (QStringList{"English", "Español", "Français", "Deutsch", "日本語", "中文"}));
    EXPECT_EQ(choices.value("selectedNotificationSound"), (QStringList{"Default", "Chime", "Bell", "Ping", "Pop", "None"}));
}

TEST(SignInPackageModel, TheFileLinesShowWhatTheManagerStored) {
    QTemporaryDir folder;
    QSettings settings(folder.filePath("prefs.ini"), QSettings::IniFormat);
    const QString unset = QStringLiteral("not stored yet");
    EXPECT_EQ(storedPreferenceLines(settings),
              (QStringList{"selectedTheme: " + unset, "selectedLanguage: " + unset, "autoSyncEnabled: " + unset,
                           "autoSaveEnabled: " + unset, "hapticFeedbackEnabled: " + unset}));
    PeloxAuth::PlatformSettingsManager manager(settings);
    // Loading writes the theme back, and only the theme.
    EXPECT_EQ(storedPreferenceLines(settings)[0], QStringLiteral("selectedTheme: System"));
    EXPECT_EQ(storedPreferenceLines(settings)[1], QStringLiteral("selectedLanguage: ") + unset);
    manager.setSelectedTheme(PeloxAuth::ThemeOption::dark);
    manager.setSelectedLanguage(PeloxAuth::LanguageOption::german);
    manager.setAutoSyncEnabled(false);
    manager.saveSettings();
    settings.sync();
    const QSettings reread(settings.fileName(), QSettings::IniFormat);
    EXPECT_EQ(storedPreferenceLines(reread),
              (QStringList{"selectedTheme: Dark", "selectedLanguage: Deutsch", "autoSyncEnabled: false",
                           "autoSaveEnabled: true", "hapticFeedbackEnabled: true"}));
}

PeloxAuth::PeloxProfileColumnMapping serviceMapping(bool displayFields) {
    PeloxAuth::PeloxProfileColumnMapping mapping;
    mapping.tableName = QStringLiteral("profiles");
    mapping.id = QStringLiteral("id");
    mapping.email = QStringLiteral("email");
    mapping.updatedAt = QStringLiteral("updated_at");
    mapping.onboardingCompleted = QStringLiteral("onboarding_completed");
    if (displayFields) {
        mapping.username = QStringLiteral("username");
        mapping.firstName = QStringLiteral("first_name");
        mapping.lastName = QStringLiteral("last_name");
        mapping.avatarURL = QStringLiteral("avatar_url");
    }
    return mapping;
}

TEST(SignInPackageModel, TheProfileTabShowsWhatTheAdapterReadsFromEachColumn) {
    PeloxAuth::PeloxJSONObject numberEmail = sampleProfileRow();
    numberEmail[QStringLiteral("email")] = 42;
    numberEmail.erase(QStringLiteral("last_name"));
    PeloxAuth::PeloxJSONObject badId = sampleProfileRow();
    badId[QStringLiteral("id")] = "not-a-uuid";
    struct Expect {
        const char* column;
        const char* value;
        const char* field;
        const char* read;
    };
    struct Case {
        const char* name;
        PeloxAuth::PeloxJSONObject row;
        bool displayFields;
        std::vector<Expect> columns;
        const char* summary;
    };
    const Case cases[] = {
        {"sample",
         sampleProfileRow(),
         true,
         {{"id", "\"5B0D6A7E-3C1F-4E8A-9D2B-7F4A1C9E2B60\"", "id", "5B0D6A7E-3C1F-4E8A-9D2B-7F4A1C9E2B60"},
          {"email", "\"ada@example.com\"", "email", "\"ada@example.com\""},
          {"first_name", "\"Ada\"", "firstName", "\"Ada\""},
          {"onboarding_completed", "null", "onboardingCompleted", "false"},
          {"updated_at", "\"2026-03-02T14:30:05.250Z\"", "updatedAt", "2026-03-02T14:30:05.250Z"},
          {"is_admin", "true", "not mapped", "left out"}},
         "The snapshot reads as “Ada Lovelace” (initials AL), onboarding not completed."},
        {"no display fields",
         sampleProfileRow(),
         false,
         {{"username", "\"ada\"", "not mapped", "left out"}, {"first_name", "\"Ada\"", "not mapped", "left out"}},
         "The snapshot reads as “ada@example.com” (initials AD), onboarding not completed."},
        {"number e-mail, no last name",
         numberEmail,
         true,
         {{"email", "42", "email", "absent"}, {"last_name", "missing", "lastName", "absent"}},
         "The snapshot reads as “Ada” (initials AD), onboarding not completed."},
        {"bad id",
         badId,
         true,
         {{"id", "\"not-a-uuid\"", "id", "not read: the row is refused"}},
         "The adapter refuses the row: We couldn't find your profile. Please try signing in again."},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        const ProfileReading reading = readProfileRow(item.row, serviceMapping(item.displayFields));
        EXPECT_EQ(reading.summary, QString::fromUtf8(item.summary));
        for (const auto& expect : item.columns) {
            SCOPED_TRACE(expect.column);
            const auto found = std::find_if(reading.columns.begin(), reading.columns.end(),
                                            [&](const auto& row) { return row.column == QLatin1String(expect.column); });
            ASSERT_NE(found, reading.columns.end());
            EXPECT_EQ(found->value, QString::fromUtf8(expect.value));
            EXPECT_EQ(found->field, QString::fromUtf8(expect.field));
            EXPECT_EQ(found->read, QString::fromUtf8(expect.read));
        }
    }
    // The mapped columns come first, in field order, then the others.
    const auto sample = readProfileRow(sampleProfileRow(), serviceMapping(true));
    ASSERT_GE(sample.columns.size(), 2);
    EXPECT_EQ(sample.columns[0].column, QStringLiteral("id"));
    EXPECT_EQ(sample.columns[1].column, QStringLiteral("email"));
    EXPECT_EQ(sample.columns.size(), qsizetype(sampleProfileRow().size()));
}

TEST(SignInPackageModel, ThePatchPayloadSendsOnlyMappedFields) {
    EXPECT_EQ(samplePatchPayload(serviceMapping(true)),
              QStringLiteral("{\"avatar_url\":null,\"id\":\"5B0D6A7E-3C1F-4E8A-9D2B-7F4A1C9E2B60\",\"username\":\"countess\"}"));
    EXPECT_EQ(samplePatchPayload(serviceMapping(false)), QStringLiteral("{\"id\":\"5B0D6A7E-3C1F-4E8A-9D2B-7F4A1C9E2B60\"}"));
}

TEST(SignInPackageModel, TheClientRowsShowTheHelpersConfigurationWithoutTheKey) {
    const PeloxAuth::AppConfig config = pageConfig();
    auto client = PeloxAuth::SupabaseHelper::createClient(config);
    ASSERT_TRUE(client) << client.error().description().toStdString();
    const auto rows = clientConfigRows((*client)->options());
    QMap<QString, QString> values;
    for (const auto& row : rows) {
        values.insert(row.setting, row.value);
        EXPECT_FALSE(row.value.contains(config.supabaseAnonKey));
    }
    EXPECT_EQ(values.value("Address"), QStringLiteral("https://127.0.0.1:1"));
    EXPECT_EQ(values.value("Key"), QStringLiteral("Set (not shown)"));
    EXPECT_EQ(values.value("Schema"), QStringLiteral("public"));
    EXPECT_EQ(values.value("Sign-in flow"), QStringLiteral("PKCE"));
    EXPECT_EQ(values.value("Session kept"), QStringLiteral("In memory only"));
    EXPECT_EQ(values.value("Header X-Client-Info"), QStringLiteral("Corvak/") + PeloxAuth::AppConfig::shared().appVersion);
    EXPECT_EQ(values.value("Realtime heartbeat"), QStringLiteral("25 s"));
    EXPECT_EQ(values.value("Realtime reconnect delay"), QStringLiteral("7 s"));
    EXPECT_EQ(values.value("Realtime retry attempts"), QStringLiteral("at most 5"));
    Backend::ClientOptions keyless = (*client)->options();
    keyless.anonKey.clear();
    const auto keylessRows = clientConfigRows(keyless);
    EXPECT_EQ(keylessRows[1].value, QStringLiteral("Not set"));
}

TEST(SignInPackageModel, ExplanationSubjectsArePromptedAsTheGeneratorWritesThem) {
    const auto subjects = explanationSubjects();
    const auto algorithms = AlgorithmStudioKit::AlgorithmLibrary::allAlgorithms();
    const auto terms = GlossaryKit::TermLibrary::all();
    ASSERT_EQ(subjects.size(), qsizetype(algorithms.size() + terms.size()));
    ASSERT_FALSE(algorithms.empty());
    ASSERT_FALSE(terms.empty());
    const ExplanationSubject& algorithm = subjects.front();
    EXPECT_EQ(algorithm.kind, ExplanationSubject::Kind::algorithm);
    EXPECT_EQ(algorithm.title, QString::fromStdString(algorithms.front().name));
    EXPECT_EQ(algorithm.fallback, QString::fromStdString(algorithms.front().staticExplanation));
    EXPECT_EQ(algorithm.settings.size(), qsizetype(algorithms.front().configFields.size()));
    const QString prompt = explanationPrompt(algorithm);
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("Explain this trading algorithm in simple terms")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("Algorithm: ") + algorithm.title));
    for (auto it = algorithm.settings.begin(); it != algorithm.settings.end(); ++it) {
        EXPECT_TRUE(prompt.contains(QStringLiteral("- %1: %2\n").arg(it.key(), it.value())));
    }
    const ExplanationSubject& term = subjects[qsizetype(algorithms.size())];
    EXPECT_EQ(term.kind, ExplanationSubject::Kind::term);
    EXPECT_EQ(term.title, QString::fromStdString(terms.front().displayName));
    EXPECT_TRUE(term.settings.isEmpty());
    EXPECT_EQ(explanationPrompt(term), QStringLiteral("Explain this trading term in simple, everyday language (2-3 "
                                                      "sentences):\n\nTerm: %1\nDefinition: %2\n\nUse an analogy if "
                                                      "helpful. Keep it very simple.")
                                           .arg(term.title, term.description));

    EXPECT_EQ(explanationSourceNote(std::nullopt), QStringLiteral("The on-device model wrote the answer below."));
    const QString note = explanationSourceNote(QStringLiteral("No model here"));
    EXPECT_TRUE(note.contains(QStringLiteral("fallback text")));
    EXPECT_TRUE(note.endsWith(QStringLiteral("The service says: “No model here”.")));
}

// ---- Wiring -------------------------------------------------------------------

QWidget* openSurface(QWidget* host) {
    Corvak::installSignInPackageSurface();
    const auto& surfaces = SettingsKit::developerSurfaces();
    const auto found = std::find_if(surfaces.begin(), surfaces.end(),
                                    [](const auto& surface) { return surface.id == QStringLiteral("corvak.signInPackage"); });
    return found == surfaces.end() ? nullptr : found->make(host);
}

template <typename T>
T* child(QWidget* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
}

TEST(SignInPackageSurface, EachTabUsesThePackageOverThePagesOwnStores) {
    auto host = std::make_unique<QWidget>();
    QWidget* page = openSurface(host.get());
    ASSERT_NE(page, nullptr);
    auto* tabs = qobject_cast<QTabWidget*>(page);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 6);
    host->resize(1280, 800);
    host->show();

    // Package.
    tabs->setCurrentWidget(child<QWidget>(tabs, "signInPackage.package"));
    EXPECT_EQ(child<QLabel>(tabs, "signInPackage.version")->text(), QStringLiteral("PeloxAuth 4.5.0"));
    EXPECT_EQ(child<QWidget>(tabs, "signInPackage.providers")->findChildren<QLabel*>("providers.name").size(), 4);
    EXPECT_EQ(child<QWidget>(tabs, "signInPackage.states")->findChildren<QLabel*>("states.name").size(), 4);

    // API keys: the verdict follows typing, Save stores a masked key, Delete removes it.
    tabs->setCurrentWidget(child<QWidget>(tabs, "signInPackage.apiKeys"));
    auto* field = child<QLineEdit>(tabs, "apiKey.github.field");
    auto* save = child<QPushButton>(tabs, "apiKey.github.save");
    auto* stored = child<QLabel>(tabs, "apiKey.github.stored");
    ASSERT_TRUE(field && save && stored);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    ASSERT_TRUE(Testing::waitUntil([&] { return stored->text() == QStringLiteral("Nothing stored for this service"); }));
    field->setText(QStringLiteral("ghp_short"));
    EXPECT_EQ(child<QLabel>(tabs, "apiKey.github.verdict")->text(),
              QStringLiteral("GitHub tokens are typically longer than 20 characters"));
    EXPECT_FALSE(save->isEnabled());
    const QString key = QStringLiteral("ghp_abcdefghijklmnopqrstuvwx");
    field->setText(key);
    ASSERT_TRUE(save->isEnabled());
    save->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return stored->text() == QStringLiteral("Stored: ghp_...uvwx"); }));
    EXPECT_TRUE(field->text().isEmpty());
    const QString exported = child<QPlainTextEdit>(tabs, "apiKeys.export")->toPlainText();
    EXPECT_TRUE(exported.contains(QStringLiteral("\"github\"")));
    EXPECT_FALSE(exported.contains(key));
    child<QPushButton>(tabs, "apiKey.github.delete")->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return stored->text() == QStringLiteral("Nothing stored for this service"); }));

    // Preferences: a change lands in the page's file and is there when the page opens again.
    tabs->setCurrentWidget(child<QWidget>(tabs, "signInPackage.preferences"));
    auto* theme = child<QComboBox>(tabs, "preferences.selectedTheme");
    auto* beta = child<QCheckBox>(tabs, "preferences.betaFeaturesEnabled");
    ASSERT_TRUE(theme && beta);
    for (const auto& section : preferenceSections()) {
        for (const auto& preference : section.fields) {
            EXPECT_NE(tabs->findChild<QWidget*>(QStringLiteral("preferences.") + preference.property), nullptr)
                << preference.property.toStdString();
        }
    }
    theme->setCurrentText(QStringLiteral("Dark"));
    beta->setChecked(!beta->isChecked());
    const bool betaOn = beta->isChecked();
    EXPECT_TRUE(child<QLabel>(tabs, "preferences.file")->text().contains(QStringLiteral("selectedTheme: Dark")));
    EXPECT_TRUE(child<QPlainTextEdit>(tabs, "preferences.export")->toPlainText().contains(QStringLiteral("\"selectedTheme\":\"Dark\"")));

    // Profile adapter and back-end helper.
    tabs->setCurrentWidget(child<QWidget>(tabs, "signInPackage.profile"));
    ASSERT_NE(child<QTableWidget>(tabs, "profile.columns"), nullptr);
    EXPECT_EQ(child<QTableWidget>(tabs, "profile.columns")->rowCount(), qsizetype(sampleProfileRow().size()));
    EXPECT_TRUE(child<QLabel>(tabs, "profile.summary")->text().contains(QStringLiteral("Ada Lovelace")));
    tabs->setCurrentWidget(child<QWidget>(tabs, "signInPackage.client"));
    auto* config = child<QTableWidget>(tabs, "client.config");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->item(0, 1)->text(), QStringLiteral("https://127.0.0.1:1"));

    // Explanations: the prompt and the generator's answer for the picked subject.
    tabs->setCurrentWidget(child<QWidget>(tabs, "signInPackage.explanations"));
    auto* picker = child<QComboBox>(tabs, "explanations.subject");
    auto* prompt = child<QPlainTextEdit>(tabs, "explanations.prompt");
    auto* answer = child<QPlainTextEdit>(tabs, "explanations.answer");
    ASSERT_TRUE(picker && prompt && answer);
    const auto subjects = explanationSubjects();
    auto service = OnDeviceModel::FoundationModelsService::make();
    const std::optional<QString> reason = service ? std::nullopt : std::optional(service.error().description());
    EXPECT_EQ(child<QLabel>(tabs, "explanations.note")->text(), explanationSourceNote(reason));
    EXPECT_EQ(prompt->toPlainText(), explanationPrompt(subjects.front()));
    ASSERT_TRUE(Testing::waitUntil([&] { return !answer->toPlainText().isEmpty(); }));
    const int termIndex = picker->findData(int(AlgorithmStudioKit::AlgorithmLibrary::allAlgorithms().size()));
    ASSERT_GE(termIndex, 0);
    picker->setCurrentIndex(termIndex);
    const ExplanationSubject& term = subjects[picker->currentData().toInt()];
    EXPECT_EQ(prompt->toPlainText(), explanationPrompt(term));
    if (reason) {
        // Without a model the answer is the fallback the page handed in.
        ASSERT_TRUE(Testing::waitUntil([&] { return answer->toPlainText() == term.fallback; }));
    } else {
        ASSERT_TRUE(Testing::waitUntil([&] { return !answer->toPlainText().isEmpty(); }));
    }

    // Open the page again: the preferences are as they were left.
    host.reset();
    host = std::make_unique<QWidget>();
    page = openSurface(host.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(child<QComboBox>(page, "preferences.selectedTheme")->currentText(), QStringLiteral("Dark"));
    EXPECT_EQ(child<QCheckBox>(page, "preferences.betaFeaturesEnabled")->isChecked(), betaOn);
    EXPECT_TRUE(child<QLabel>(page, "preferences.file")->text().contains(QStringLiteral("selectedTheme: Dark")));
    // A fresh page's key store holds nothing of the last one.
    EXPECT_TRUE(Testing::waitUntil([&] {
        return child<QLabel>(page, "apiKey.github.stored")->text() == QStringLiteral("Nothing stored for this service");
    }));
    child<QPushButton>(page, "preferences.reset")->click();
    EXPECT_EQ(child<QComboBox>(page, "preferences.selectedTheme")->currentText(), QStringLiteral("System"));
    EXPECT_FALSE(child<QCheckBox>(page, "preferences.betaFeaturesEnabled")->isChecked());
}

} // namespace
