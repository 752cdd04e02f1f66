#include "SettingsKit/SystemPages/LocalModels.h"

#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/SystemPages/LocalModelFiles.h"
#include "SettingsKit/SystemPages/SystemServices.h"

#include "platform/Concurrency/RunOnWorker.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace SettingsKit {

namespace {

constexpr auto modelPathsKey = "MLXCustomModelPaths";
constexpr auto adapterPathsKey = "MLXCustomAdapterPaths";
constexpr auto lastScanKey = "MLXLastScanDate";

void printLine(const char* line) {
    std::fputs(line, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

// A stored JSON array of strings; none when the value is anything else.
std::optional<QStringList> readPaths(const char* key) {
    const QVariant value = QSettings().value(QString::fromLatin1(key));
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    const auto document = QJsonDocument::fromJson(value.toString().toUtf8());
    if (!document.isArray()) {
        return std::nullopt;
    }
    QStringList paths;
    for (const auto& entry : document.array()) {
        if (!entry.isString()) {
            return std::nullopt;
        }
        paths << entry.toString();
    }
    return paths;
}

void writePaths(const char* key, const QStringList& paths) {
    QSettings settings;
    settings.setValue(QString::fromLatin1(key),
                      QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(paths)).toJson(QJsonDocument::Compact)));
    settings.sync();
}

} // namespace

QString modelTypeRawValue(ModelType type) {
    switch (type) {
    case ModelType::instruction: return QStringLiteral("instruction");
    case ModelType::codeGeneration: return QStringLiteral("codeGeneration");
    case ModelType::embedding: return QStringLiteral("embedding");
    case ModelType::reasoning: return QStringLiteral("reasoning");
    }
    return {};
}

std::optional<ModelType> modelTypeFromRawValue(const QString& raw) {
    for (const auto type : {ModelType::instruction, ModelType::codeGeneration, ModelType::embedding, ModelType::reasoning}) {
        if (modelTypeRawValue(type) == raw) {
            return type;
        }
    }
    return std::nullopt;
}

const std::vector<LocalModel>& builtInModelCatalogue() {
    using T = ModelType;
    using S = ModelStatus;
    static const std::vector<LocalModel> catalogue{
        {"llama-3.2-1b-instruct", "Llama 3.2 1B Instruct", "Small, efficient instruction-following model", T::instruction, true, true, S::production},
        {"llama-3.2-3b-instruct", "Llama 3.2 3B Instruct", "Balanced instruction-following model", T::instruction, true, false, S::production},
        {"mistral-7b-instruct", "Mistral 7B Instruct", "High-quality instruction model", T::instruction, false, false, S::production},
        {"qwen2.5-coder-1.5b", "Qwen2.5 Coder 1.5B", "Specialized code generation model", T::codeGeneration, true, true, S::production},
        {"codellama-7b", "CodeLlama 7B", "Code-focused LLM", T::codeGeneration, false, false, S::production},
        {"nomic-embed-text-v1.5", "Nomic Embed Text v1.5", "High-quality text embeddings", T::embedding, true, true, S::production},
        {"bge-large-en-v1.5", "BGE Large EN v1.5", "Large English embedding model", T::embedding, false, false, S::production},
        {"qwen-2.5-math-7b", "Qwen 2.5 Math 7B", "Mathematical reasoning model", T::reasoning, true, true, S::production},
        {"deepseek-math-7b", "DeepSeek Math 7B", "Advanced mathematical reasoning", T::reasoning, false, false, S::experimental},
    };
    return catalogue;
}

const std::vector<ModelRole>& allModelRoles() {
    static const std::vector<ModelRole> roles{ModelRole::chat, ModelRole::code, ModelRole::embedding, ModelRole::reasoning};
    return roles;
}

QString roleName(ModelRole role) {
    switch (role) {
    case ModelRole::chat: return QStringLiteral("chat");
    case ModelRole::code: return QStringLiteral("code");
    case ModelRole::embedding: return QStringLiteral("embedding");
    case ModelRole::reasoning: return QStringLiteral("reasoning");
    }
    return {};
}

QString roleLabel(ModelRole role) {
    QString name = roleName(role);
    name[0] = name[0].toUpper();
    return name;
}

ModelType roleModelType(ModelRole role) {
    switch (role) {
    case ModelRole::chat: return ModelType::instruction;
    case ModelRole::code: return ModelType::codeGeneration;
    case ModelRole::embedding: return ModelType::embedding;
    case ModelRole::reasoning: return ModelType::reasoning;
    }
    return ModelType::instruction;
}

QString roleSelectionKey(ModelRole role) { return QStringLiteral("selected") + roleLabel(role) + QStringLiteral("Model"); }

std::vector<LocalModel> filteredModels(const std::vector<LocalModel>& models, const ModelFilter& filter) {
    std::vector<LocalModel> kept;
    for (const auto& model : models) {
        if (!filter.searchText.isEmpty() && !model.displayName.contains(filter.searchText, Qt::CaseInsensitive) &&
            !model.description.contains(filter.searchText, Qt::CaseInsensitive) &&
            !model.id.contains(filter.searchText, Qt::CaseInsensitive)) {
            continue;
        }
        if (filter.type && model.modelType != *filter.type) {
            continue;
        }
        if (filter.onlyDownloaded && !model.isDownloaded) {
            continue;
        }
        kept.push_back(model);
    }
    return kept;
}

std::vector<LocalModel> modelsForRole(const std::vector<LocalModel>& models, ModelRole role) {
    std::vector<LocalModel> kept;
    std::copy_if(models.begin(), models.end(), std::back_inserter(kept),
                 [type = roleModelType(role)](const LocalModel& model) { return model.modelType == type; });
    return kept;
}

std::vector<LocalModel> withPresence(std::vector<LocalModel> models, const QStringList& modelFolders) {
    for (auto& model : models) {
        model.isDownloaded = std::any_of(modelFolders.begin(), modelFolders.end(), [&](const QString& folder) {
            return modelFolderState(expandTilde(folder), model.id) == ModelFolderState::ready;
        });
    }
    return models;
}

std::string nextVariableName(const SettingsData::EnvironmentVariables& variables) {
    for (std::size_t n = 1;; ++n) {
        std::string name = "NEW_VARIABLE_" + std::to_string(n);
        if (!variables.contains(name)) {
            return name;
        }
    }
}

std::vector<std::string> sortedEnvironmentKeys(const SettingsData::EnvironmentVariables& variables) {
    std::vector<std::string> keys;
    for (const auto& [name, value] : variables) {
        keys.push_back(name);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

LocalModelsState::LocalModelsState(Settings& store, QObject* parent)
    : QObject(parent), m_store(&store), m_models(withPresence(builtInModelCatalogue(), {})) {}

std::optional<QString> LocalModelsState::selectedModelID(ModelRole role) const {
    const QVariant value = QSettings().value(roleSelectionKey(role));
    if (value.typeId() != QMetaType::QString || value.toString().isEmpty()) {
        return std::nullopt;
    }
    return value.toString();
}

void LocalModelsState::setSelectedModelID(ModelRole role, const std::optional<QString>& id) {
    QSettings settings;
    settings.setValue(roleSelectionKey(role), id.value_or(QString()));
    settings.sync();
    Q_EMIT changed();
}

std::optional<LocalModel> LocalModelsState::selectedModel(ModelRole role) const {
    const auto id = selectedModelID(role);
    if (!id) {
        return std::nullopt;
    }
    for (const auto& model : m_models) {
        if (model.id == *id) {
            return model;
        }
    }
    return std::nullopt;
}

void LocalModelsState::load() {
    m_modelPaths = readPaths(modelPathsKey).value_or(defaultModelPaths);
    m_adapterPaths = readPaths(adapterPathsKey).value_or(defaultAdapterPaths);
    const QVariant scanned = QSettings().value(QString::fromLatin1(lastScanKey));
    if (scanned.typeId() == QMetaType::QDateTime) {
        m_lastScanDate = scanned.toDateTime();
    }
    m_models = withPresence(builtInModelCatalogue(), m_modelPaths);
    Q_EMIT changed();
}

void LocalModelsState::startScan() {
    m_isScanning = true;
    Q_EMIT changed();
    m_scan.start([self = QPointer(this), folders = m_modelPaths](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto work = [folders] { return withPresence(builtInModelCatalogue(), folders); };
        auto found = co_await Concurrency::runOnWorker(std::move(work), token);
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (found) {
            self->m_models = std::move(*found);
        }
        self->m_lastScanDate = QDateTime::currentDateTime();
        QSettings settings;
        settings.setValue(QString::fromLatin1(lastScanKey), *self->m_lastScanDate);
        settings.sync();
        self->m_isScanning = false;
        Q_EMIT self->changed();
    });
}

void LocalModelsState::addCustomPath(const QString& path, bool isAdapter) {
    QStringList& paths = isAdapter ? m_adapterPaths : m_modelPaths;
    if (!paths.contains(path)) {
        paths << path;
        saveCustomPaths(isAdapter);
    }
    startScan();
}

void LocalModelsState::removeCustomPath(const QString& path, bool isAdapter) {
    (isAdapter ? m_adapterPaths : m_modelPaths).removeAll(path);
    saveCustomPaths(isAdapter);
    Q_EMIT changed();
}

void LocalModelsState::saveCustomPaths(bool isAdapter) {
    writePaths(isAdapter ? adapterPathsKey : modelPathsKey, isAdapter ? m_adapterPaths : m_modelPaths);
}

void LocalModelsState::openPath(const QString& path) const {
    if (const auto& open = SystemServices::shared().open) {
        open(QUrl::fromLocalFile(expandTilde(path)));
    }
}

SettingsData::EnvironmentVariables LocalModelsState::environmentVariables() const {
    return m_store->preferences().mlxEnvironmentVariables;
}

void LocalModelsState::addEnvironmentVariable() {
    m_store->update([](SettingsData& d) { d.mlxEnvironmentVariables[nextVariableName(d.mlxEnvironmentVariables)] = "~/path/to/value"; });
    Q_EMIT changed();
}

void LocalModelsState::removeEnvironmentVariable(const std::string& name) {
    m_store->update([&](SettingsData& d) { d.mlxEnvironmentVariables.erase(name); });
    Q_EMIT changed();
}

void LocalModelsState::clearModelCache() const { printLine("Clearing model cache..."); }

void LocalModelsState::scanForAdapters() const { printLine("Scanning for adapters..."); }

} // namespace SettingsKit

#include "moc_LocalModels.cpp"
