/*
 * Builds a prompt from the caller's texts, asks a language model for one whole answer, and falls
 * back to the caller's text when none comes. Both explanations go through the same helper, which
 * turns a missing model, a missing session and a failed answer into an empty optional, so the
 * reason is dropped there and callers only choose between answer and fallback.
 */
#include "OnDeviceModel/SimpleExplanationGenerator.h"

#include "OnDeviceModel/FoundationModelsService.h"

namespace OnDeviceModel {

QString SimpleExplanationGenerator::algorithmPrompt(const QString& name, const QString& description,
                                                    const Settings& settings) {
    QString prompt = QStringLiteral("Explain this trading algorithm in simple terms (2-5 bullet points, "
                                    "non-technical language):\n\nAlgorithm: ") +
                     name + QStringLiteral("\nDescription: ") + description +
                     QStringLiteral("\n\nKeep it simple enough for someone new to options trading.\n"
                                    "Use everyday analogies where possible.");
    // Without settings the prompt ends at the analogies sentence, so the model isn't told about an
    // empty list.
    if (!settings.isEmpty()) {
        prompt += QStringLiteral("\n\nThe user has configured these settings:\n");
        // QMap iterates in key order, so the same settings give the same prompt whatever order
        // they were added in.
        for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
            prompt += QStringLiteral("- ") + it.key() + QStringLiteral(": ") + it.value() + QLatin1Char('\n');
        }
        // Each setting line already ends in a newline, so the leading one here leaves a blank line
        // after the list.
        prompt += QStringLiteral("\nMention how their settings affect the algorithm if relevant.");
    }
    return prompt;
}

QString SimpleExplanationGenerator::termPrompt(const QString& term, const QString& definition) {
    return QStringLiteral("Explain this trading term in simple, everyday language (2-3 sentences):\n\nTerm: ") + term +
           QStringLiteral("\nDefinition: ") + definition +
           QStringLiteral("\n\nUse an analogy if helpful. Keep it very simple.");
}

QString SimpleExplanationGenerator::fallbackExplanation(const QString& fallback, const Settings& settings) {
    if (settings.isEmpty()) {
        return fallback;
    }
    QString text = fallback + QStringLiteral("\n\nYour current settings:");
    // The newline comes before each item, so the text ends without one: "Buys dips." with Delta
    // 0.30 ends in "- Delta: 0.30".
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        text += QStringLiteral("\n- ") + it.key() + QStringLiteral(": ") + it.value();
    }
    return text;
}

namespace {

// The model's answer to `prompt`, or nothing when there is no usable model or it fails.
QCoro::Task<std::optional<QString>> answer(QString prompt, std::shared_ptr<LanguageModel> model) {
    // A null model means the system model, both here and in make.
    if (!FoundationModelsService::isAvailable(model)) {
        co_return std::nullopt;
    }
    auto service = FoundationModelsService::make(model);
    if (!service) {
        co_return std::nullopt;
    }
    // The service is a local of this coroutine, so it lives until the answer has arrived.
    auto text = co_await (*service)->respond(std::move(prompt));
    if (!text) {
        co_return std::nullopt;
    }
    co_return *text;
}

} // namespace

QCoro::Task<QString> SimpleExplanationGenerator::explainAlgorithm(QString name, QString description, QString fallback,
                                                                  Settings settings,
                                                                  std::shared_ptr<LanguageModel> model) {
    auto prompt = algorithmPrompt(name, description, settings);
    auto text = co_await answer(std::move(prompt), std::move(model));
    // Only a missing answer brings the fallback; an empty string from the model still counts as an
    // answer.
    co_return text ? *text : fallbackExplanation(fallback, settings);
}

QCoro::Task<QString> SimpleExplanationGenerator::explainTerm(QString term, QString definition, QString fallback,
                                                             std::shared_ptr<LanguageModel> model) {
    auto prompt = termPrompt(term, definition);
    auto text = co_await answer(std::move(prompt), std::move(model));
    co_return text ? *text : fallback;
}

} // namespace OnDeviceModel
