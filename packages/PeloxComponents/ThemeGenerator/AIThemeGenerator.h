// Turns a sentence into a checked design-token file by asking a language
// model (ThemeGenerationBackend.h) with a fixed system prompt that teaches it
// the token format.
//
// A reply is trimmed of spaces and tabs, loses an opening "```json\n" or
// "```\n" and a closing "\n```", is decoded as a token file and then checked
// by the validator (the desktop checks for a document with "windowSizing");
// any finding, even a warning or a note, fails the attempt with a list of
// "[SEVERITY] path: message" entries. A failed first attempt is retried once
// with a prompt that names its error and repeats the request; the second
// failure ends in the error state. An accepted file gets the category
// "ai-generated" and a new id "ai-" + 8 upper-case hex digits, so every
// generation is a theme of its own that never collides with an earlier one.
//
// The generator neither saves, registers nor applies anything. Main thread.
#pragma once

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"
#include "PeloxComponents/ThemeGenerator/ThemeGenerationBackend.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace PeloxComponents {

class AIThemeGenerator : public QObject {
    Q_OBJECT

public:
    enum class Phase { idle, generating, success, error };

    struct State {
        Phase phase = Phase::idle;
        // The accepted file (success).
        std::optional<DesignTokenFile> file;
        // "Theme generation failed: " and the error's description (error).
        QString errorText;
        // The error itself (error).
        std::optional<ThemeGenerationError> error;
    };

    using GenerationOutcome = tl::expected<DesignTokenFile, ThemeGenerationError>;

    // `makeId` gives the 8 hex digits of a new id; a random UUID's first 8 when empty.
    explicit AIThemeGenerator(std::shared_ptr<ThemeGenerationBackend> backend,
                              std::function<QString()> makeId = {}, QObject* parent = nullptr);

    static const QString& systemPrompt();
    // The user prompt of the second attempt.
    static QString retryPrompt(const ThemeGenerationError& firstError, const QString& userPrompt);
    // A reply made into a generated token file, or why it is not one.
    GenerationOutcome parseTokenFile(const QString& response) const;
    // The reply without surrounding blanks and code fences.
    static QString stripCodeFences(const QString& response);

    const State& state() const { return m_state; }
    ThemeGenerationBackend& backend() const { return *m_backend; }

    QCoro::Task<GenerationOutcome> generate(QString prompt, Concurrency::CancellationToken token = {});

signals:
    void stateChanged();

private:
    void setState(State state);
    GenerationOutcome markAsGenerated(const DesignTokenFile& file) const;

    std::shared_ptr<ThemeGenerationBackend> m_backend;
    std::function<QString()> m_makeId;
    State m_state;
};

} // namespace PeloxComponents
