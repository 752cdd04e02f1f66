// The page of the on-device semantic search stack: whether models come from
// a local folder (and which) or are downloaded, the configured embedding model
// and reranker with their facts, the database's fixed facts, and the model's
// status: whether the chosen folder is there and holds the embedding model.
// It stores the switch and the folder only. No page name of the settings
// window shows it; a host may place it. Main thread.
#pragma once

#include "SettingsKit/SystemPages/LocalModelFiles.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QString>
#include <QWidget>

namespace SettingsKit {

class Settings;
struct EmbeddingModelSettings;

struct ModelStatusLine {
    QString symbol;
    PeloxComponents::ColorRole color;
    QString text;
    bool operator==(const ModelStatusLine&) const = default;
};
// The status line for the section's settings, read from the folder.
ModelStatusLine embeddingModelStatus(const EmbeddingModelSettings& settings);
QString modelStorageFooter(bool useLocalModels);

class EmbeddingModelSettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit EmbeddingModelSettingsPage(QWidget* parent = nullptr);
    EmbeddingModelSettingsPage(Settings& store, QWidget* parent = nullptr);

    // Asks for the models folder and stores the chosen path as it is.
    void chooseModelsFolder();

private:
    void build();

    Settings* m_store;
    QWidget* m_body = nullptr;
};

} // namespace SettingsKit
