// Whether a model is on this computer: a model's folder holds its files when
// it has the model's "config.json" and at least one weights file
// (".safetensors", ".gguf" or ".npz"). Only names are read; no file is opened.
#pragma once

#include <QString>

namespace SettingsKit {

bool folderHoldsModel(const QString& folder);

// The last part of a model identifier after its final "/" (all of it when
// it has none; empty when it ends in "/").
QString modelDisplayName(const QString& identifier);

enum class ModelFolderState { missing, empty, ready };
// The state of `name` inside `modelsFolder`: the folder itself missing, the
// model not in it, or the model's folder holding its files.
ModelFolderState modelFolderState(const QString& modelsFolder, const QString& name);

} // namespace SettingsKit
