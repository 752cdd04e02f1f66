// The theme generator screen: the user describes a theme (or taps one of six
// quick suggestions, which fills the field), presses "Generate Theme" and
// watches a progress card (with Cancel) while the generator asks its backend;
// the result shows the generated theme on the sample screen with its name and
// description, and offers Apply, Save, Regenerate and "Create Another Theme";
// a failure shows its reason with Cancel and "Try Again" (and, when the model
// has no key and its option says where keys are kept, "Open API Keys", which
// opens that place). Themes saved from
// the screen are listed at its foot.
//
// Apply registers the file in the catalogue and the marketplace and selects
// it; it reports success only when the app's theme then is that theme. Save
// writes the file into the themes folder (a failure is shown, nothing is
// registered), registers it and lists its id once. The saved ids are kept,
// joined with ",", under "generatedThemeIds".
//
// Generate sends the prompt trimmed of spaces and tabs; Regenerate and Try
// Again send it as typed. The generation runs as a task of its own, so the
// window stays responsive; resetting starts a new generator. Main thread.
#pragma once

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"
#include "PeloxComponents/ThemeGenerator/AIThemeGenerator.h"

#include "platform/Concurrency/CancellationSource.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QStackedWidget;
class QHBoxLayout;

namespace PeloxComponents {

class ThemeLibrary;
class ThemeManager;
class ThemeMarketplaceRegistry;
class ThemePersistenceManager;
class ThemePreviewRenderer;

// What the screen keeps besides the generator: plain values and rules.
struct ThemeGeneratorScreenState {
    QString userPrompt;
    std::optional<QString> selectedSuggestion;
    // Ids of the themes saved here, in the order of their first save.
    QStringList generatedThemes;

    // "Christmas", "Dark Corporate", "Ocean Calm", "Neon Cyberpunk",
    // "Minimalist", "Warm Earth Tones".
    static const QStringList& quickSuggestions();
    static QString settingsKey() { return QStringLiteral("generatedThemeIds"); }
    // The prompt without spaces and tabs at its ends (line breaks stay).
    static QString trimmedPrompt(const QString& prompt);
    bool canGenerate() const { return !trimmedPrompt(userPrompt).isEmpty(); }
    void chooseSuggestion(const QString& suggestion);
    // Adds the id once; true when the list changed.
    bool recordSaved(const QString& id);
    void reset();
};

struct ThemeGeneratorBackendOption {
    QString name;
    std::function<std::shared_ptr<ThemeGenerationBackend>()> make;
    // Why the model cannot be used here; empty when it can. A model with a
    // reason is listed but cannot be chosen, and the reason is shown.
    QString unavailableReason = {};
    // Opens the place where the model's key is kept (over `owner`); none when
    // the model needs no key.
    std::function<void(QWidget* owner)> openKeys = {};
};

// Whether a failure's card offers "Open API Keys": a missing key, and an
// option that can open where keys are kept.
bool offersKeySettings(const std::optional<ThemeGenerationError>& error, const ThemeGeneratorBackendOption& option);

struct ThemeGeneratorServices {
    ThemeLibrary* library = nullptr;
    ThemeMarketplaceRegistry* marketplace = nullptr;
    ThemePersistenceManager* persistence = nullptr;
    ThemeManager* manager = nullptr;
    // Where "generatedThemeIds" goes; the application's settings when null.
    QSettings* settings = nullptr;

    // The shared instances.
    static ThemeGeneratorServices shared();
};

class AIThemeGeneratorView final : public QWidget {
    Q_OBJECT

public:
    // The first option is the one in use at first; the sample replies when none is given.
    explicit AIThemeGeneratorView(QList<ThemeGeneratorBackendOption> backends = {},
                                  ThemeGeneratorServices services = ThemeGeneratorServices::shared(),
                                  QWidget* parent = nullptr);
    ~AIThemeGeneratorView() override;

    AIThemeGenerator& generator() const { return *m_generator; }
    const ThemeGeneratorScreenState& screenState() const { return m_state; }
    QString statusText() const;

    void setPrompt(const QString& prompt);
    void startGeneration();
    void regenerate();
    void cancelGeneration();
    bool applyTheme();
    bool saveTheme();
    void resetGenerator();
    // Shows a finished state without running the generator (screens, tests).
    void showOutcome(const AIThemeGenerator::GenerationOutcome& outcome);

signals:
    void generationFinished();

private:
    void run(QString prompt);
    void makeGenerator();
    void showState();
    void showStatus(const QString& text, bool isError);
    const ThemeGeneratorBackendOption& currentOption() const;
    void rebuildSavedThemes();
    std::optional<DesignTokenFile> currentFile() const;

    QList<ThemeGeneratorBackendOption> m_backends;
    ThemeGeneratorServices m_services;
    ThemeGeneratorScreenState m_state;
    std::unique_ptr<AIThemeGenerator> m_generator;
    std::optional<AIThemeGenerator::GenerationOutcome> m_shownOutcome;
    Concurrency::CancellationSource m_cancel;

    QComboBox* m_backendChoice = nullptr;
    QLineEdit* m_prompt = nullptr;
    QPushButton* m_generate = nullptr;
    QList<QPushButton*> m_chips;
    QStackedWidget* m_stack = nullptr;
    QLabel* m_errorMessage = nullptr;
    QPushButton* m_openKeys = nullptr;
    ThemePreviewRenderer* m_preview = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_description = nullptr;
    QLabel* m_status = nullptr;
    QWidget* m_savedSection = nullptr;
    QHBoxLayout* m_savedRow = nullptr;
};

} // namespace PeloxComponents
