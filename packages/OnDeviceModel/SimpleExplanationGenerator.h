// Plain-language explanations of trading algorithms and terms from the
// language model, for readers new to options. It never fails: without a
// usable model, or when the model fails, it gives the caller's own fallback
// text (with the user's settings listed under it for an algorithm). Main thread.
#pragma once

#include "OnDeviceModel/LanguageModel.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>

#include <memory>

namespace OnDeviceModel {

class SimpleExplanationGenerator {
public:
    // Setting name to value text.
    using Settings = QMap<QString, QString>;

    static QCoro::Task<QString> explainAlgorithm(QString name, QString description, QString fallback,
                                                 Settings settings, std::shared_ptr<LanguageModel> model = nullptr);
    static QCoro::Task<QString> explainTerm(QString term, QString definition, QString fallback,
                                            std::shared_ptr<LanguageModel> model = nullptr);

    static QString fallbackExplanation(const QString& fallback, const Settings& settings);

    // The prompts the model is asked.
    static QString algorithmPrompt(const QString& name, const QString& description, const Settings& settings);
    static QString termPrompt(const QString& term, const QString& definition);
};

} // namespace OnDeviceModel
