/*
 * Drives a prompt through the backend and turns the reply into a theme file, with one more attempt
 * after a failure. generate awaits the backend and hands the text to parseTokenFile, which strips,
 * decodes, validates and finally restamps it through markAsGenerated. Progress is published
 * through setState, which stores the new state before it emits stateChanged, so a slot reads the
 * state it was told about. The generator can be destroyed during a wait, so generate checks for
 * that after each one before it uses members.
 */
#include "PeloxComponents/ThemeGenerator/AIThemeGenerator.h"

#include "PeloxComponents/DesignTokens/DesignTokenValidator.h"
#include "PeloxComponents/DesignTokens/TokenCoding.h"

#include "platform/Coding/JsonParser.h"

#include <QPointer>
#include <QUuid>

namespace PeloxComponents {

namespace {

// Line breaks are not blanks here: a reply that begins with one keeps it, and an opening fence
// behind it stays too.
bool isThemeReplyBlank(QChar character) {
    return character == u' ' || character == u'\t';
}

QString describeTokenDecodingError(const Coding::DecodingError& error) {
    const QString context = TokenCoding::toQString(error.debugDescription);
    switch (error.kind) {
    case Coding::DecodingError::Kind::keyNotFound:
        // Both markers are filled in one call, so a percent marker inside the key or the context
        // is not filled in turn.
        return QStringLiteral("Missing required key '%1': %2")
            .arg(error.missingKey ? TokenCoding::toQString(error.missingKey->text()) : QString(), context);
    case Coding::DecodingError::Kind::typeMismatch:
        return QStringLiteral("Type mismatch for %1: %2").arg(TokenCoding::toQString(error.expectedType), context);
    case Coding::DecodingError::Kind::valueNotFound:
        return QStringLiteral("Value not found for %1: %2").arg(TokenCoding::toQString(error.expectedType), context);
    case Coding::DecodingError::Kind::dataCorrupted:
        return QStringLiteral("Data corrupted: ") + context;
    }
    return QStringLiteral("JSON parsing failed: ") + context;
}

} // namespace

AIThemeGenerator::AIThemeGenerator(std::shared_ptr<ThemeGenerationBackend> backend, std::function<QString()> makeId,
                                   QObject* parent)
    : QObject(parent), m_backend(std::move(backend)), m_makeId(std::move(makeId)) {}

QString AIThemeGenerator::retryPrompt(const ThemeGenerationError& firstError, const QString& userPrompt) {
    return QStringLiteral("Previous attempt failed with error: ") + firstError.description() +
           QStringLiteral("\n\nOriginal request: ") + userPrompt +
           QStringLiteral("\n\nPlease try again, ensuring the output is valid JSON matching the schema exactly.");
}

QString AIThemeGenerator::stripCodeFences(const QString& response) {
    qsizetype begin = 0;
    qsizetype end = response.size();
    while (begin < end && isThemeReplyBlank(response.at(begin))) {
        ++begin;
    }
    while (end > begin && isThemeReplyBlank(response.at(end - 1))) {
        --end;
    }
    QString text = response.mid(begin, end - begin);
    // The opening and closing fences are looked for separately. For {} in a json fence, the first
    // 8 characters go (three backticks, json, a line break), then the last 4 (a line break, three
    // backticks), and {} is left.
    if (text.startsWith(QStringLiteral("```json\n"))) {
        text.remove(0, 8);
    } else if (text.startsWith(QStringLiteral("```\n"))) {
        text.remove(0, 4);
    }
    if (text.endsWith(QStringLiteral("\n```"))) {
        text.chop(4);
    }
    return text;
}

AIThemeGenerator::GenerationOutcome AIThemeGenerator::parseTokenFile(const QString& response) const {
    const QByteArray bytes = stripCodeFences(response).toUtf8();
    // The view borrows from bytes, which must stay alive and unchanged until both parses are done.
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    auto decoded = decodeDesignTokenFile(view);
    if (!decoded) {
        return tl::unexpected(ThemeGenerationError::parsingError(describeTokenDecodingError(decoded.error())));
    }
    DesignTokenValidator::Issues issues;
    // The validator reads the plain JSON tree, not the decoded struct, so the same bytes are
    // parsed a second time.
    const auto json = Coding::parseJson(view, TokenCoding::parseOptions());
    if (json && json->is_object()) {
        issues = !json->empty() && json->contains("windowSizing") ? DesignTokenValidator::validateMacOSTokenFileJSON(*json)
                                                                  : DesignTokenValidator::validateTokenFileJSON(*json);
    }
    if (!issues.isEmpty()) {
        QStringList entries;
        for (const auto& issue : issues) {
            entries.append(issue.text());
        }
        return tl::unexpected(ThemeGenerationError::validationError(entries.join(QStringLiteral("; "))));
    }
    return markAsGenerated(*decoded);
}

AIThemeGenerator::GenerationOutcome AIThemeGenerator::markAsGenerated(const DesignTokenFile& file) const {
    DesignTokenFile generated = file;
    generated.category = QStringLiteral("ai-generated");
    // An id longer than 8 characters is cut: 1a2b3c4d5e becomes ai-1A2B3C4D. The first 8
    // characters of a UUID are hex digits, before its first hyphen.
    QString digits = m_makeId ? m_makeId() : QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    generated.id = QStringLiteral("ai-") + digits.left(8).toUpper();
    return generated;
}

void AIThemeGenerator::setState(State state) {
    m_state = std::move(state);
    emit stateChanged();
}

QCoro::Task<AIThemeGenerator::GenerationOutcome> AIThemeGenerator::generate(QString prompt,
                                                                            Concurrency::CancellationToken token) {
    const QPointer<AIThemeGenerator> self(this);
    // This copy keeps the backend alive through both waits, even if the generator is gone.
    const auto backend = m_backend;
    setState({Phase::generating, std::nullopt, {}, std::nullopt});
    auto reply = co_await backend->generate(systemPrompt(), prompt, token);
    if (!self) {
        co_return tl::unexpected(ThemeGenerationError::other(QStringLiteral("The generator went away.")));
    }
    GenerationOutcome outcome = reply ? parseTokenFile(*reply) : GenerationOutcome(tl::unexpected(reply.error()));
    if (!outcome) {
        // A backend failure is retried as well as a bad reply; the model then sees that error's
        // description in its prompt.
        const QString retry = retryPrompt(outcome.error(), prompt);
        auto second = co_await backend->generate(systemPrompt(), retry, token);
        if (!self) {
            co_return tl::unexpected(ThemeGenerationError::other(QStringLiteral("The generator went away.")));
        }
        outcome = second ? parseTokenFile(*second) : GenerationOutcome(tl::unexpected(second.error()));
    }
    if (!outcome) {
        setState({Phase::error, std::nullopt, QStringLiteral("Theme generation failed: ") + outcome.error().description(),
                  outcome.error()});
        co_return outcome;
    }
    setState({Phase::success, *outcome, {}, std::nullopt});
    co_return outcome;
}

} // namespace PeloxComponents

#include "moc_AIThemeGenerator.cpp"
