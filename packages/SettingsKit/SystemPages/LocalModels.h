// The data behind the local models page: the built-in catalogue of nine
// models, the four roles with their stored selections, the folders searched
// for models and adapters, the last scan time and the environment variables
// of the settings document, with the operations the page performs on them.
//
// A model counts as present when a folder named after its id inside one of
// the model folders (a leading "~" is the home folder) holds its files; the
// scan reads the folders on a worker thread and records its time. Selections,
// folder lists and the scan time live in the application's QSettings under
// fixed keys; folder lists are stored as JSON arrays of strings (an empty
// list stays empty). Environment variable names and values are stored as
// entered; nothing here runs them. Main thread.
#pragma once

#include "SettingsKit/Document/SettingsData.h"

#include "platform/Concurrency/TaskOwner.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace SettingsKit {

class Settings;

enum class ModelType { instruction, codeGeneration, embedding, reasoning };
enum class ModelStatus { production, experimental, deprecated };
enum class ModelRole { chat, code, embedding, reasoning };

QString modelTypeRawValue(ModelType type);
std::optional<ModelType> modelTypeFromRawValue(const QString& raw);

struct LocalModel {
    QString id;
    QString displayName;
    QString description;
    ModelType modelType = ModelType::instruction;
    bool isDownloaded = false;
    bool isRecommended = false;
    ModelStatus status = ModelStatus::production;
    bool operator==(const LocalModel&) const = default;
};

// The nine models, present or not as the catalogue records them.
const std::vector<LocalModel>& builtInModelCatalogue();

const std::vector<ModelRole>& allModelRoles();
QString roleName(ModelRole role);  // "chat"
QString roleLabel(ModelRole role); // "Chat"
ModelType roleModelType(ModelRole role);
QString roleSelectionKey(ModelRole role); // "selectedChatModel"

struct ModelFilter {
    QString searchText;
    std::optional<ModelType> type;
    bool onlyDownloaded = false;
};
std::vector<LocalModel> filteredModels(const std::vector<LocalModel>& models, const ModelFilter& filter);
std::vector<LocalModel> modelsForRole(const std::vector<LocalModel>& models, ModelRole role);

// The catalogue with each model present when a model folder holds it.
std::vector<LocalModel> withPresence(std::vector<LocalModel> models, const QStringList& modelFolders);

// The first "NEW_VARIABLE_n" (n from 1) the map does not hold.
std::string nextVariableName(const SettingsData::EnvironmentVariables& variables);
// Names in ascending, case-sensitive order.
std::vector<std::string> sortedEnvironmentKeys(const SettingsData::EnvironmentVariables& variables);

class LocalModelsState : public QObject {
    Q_OBJECT

public:
    static inline const QStringList defaultModelPaths{QStringLiteral("~/Models"), QStringLiteral("~/.cache/huggingface/hub")};
    static inline const QStringList defaultAdapterPaths{QStringLiteral("~/Models/adapters")};

    explicit LocalModelsState(Settings& store, QObject* parent = nullptr);

    // The catalogue as shown, with presence from the last load or scan.
    const std::vector<LocalModel>& availableModels() const { return m_models; }
    ModelFilter filter;
    std::vector<LocalModel> filteredModels() const { return SettingsKit::filteredModels(m_models, filter); }

    std::optional<QString> selectedModelID(ModelRole role) const;
    void setSelectedModelID(ModelRole role, const std::optional<QString>& id);
    std::optional<LocalModel> selectedModel(ModelRole role) const;

    const QStringList& customPaths(bool isAdapter) const { return isAdapter ? m_adapterPaths : m_modelPaths; }
    std::optional<QDateTime> lastScanDate() const { return m_lastScanDate; }
    bool isScanning() const { return m_isScanning; }

    // Reads the folder lists and the scan time, and which models are present.
    void load();
    void startScan();
    void addCustomPath(const QString& path, bool isAdapter);
    void removeCustomPath(const QString& path, bool isAdapter);
    void openPath(const QString& path) const;

    SettingsData::EnvironmentVariables environmentVariables() const;
    void addEnvironmentVariable();
    void removeEnvironmentVariable(const std::string& name);

    void clearModelCache() const;
    void scanForAdapters() const;

Q_SIGNALS:
    void changed();

private:
    void saveCustomPaths(bool isAdapter);

    Settings* m_store;
    std::vector<LocalModel> m_models;
    QStringList m_modelPaths;
    QStringList m_adapterPaths;
    std::optional<QDateTime> m_lastScanDate;
    bool m_isScanning = false;
    Concurrency::TaskOwner m_scan; // last: cancelled first
};

} // namespace SettingsKit
