// The local models page: a model picker per role with the chosen model's
// status, a search and filter line over the catalogue with its counts and the
// scan, the adapter section, the model and adapter folder lists, the cache
// action and the environment variables. Its data and operations are
// LocalModelsState's. Main thread.
#pragma once

#include "SettingsKit/SystemPages/LocalModels.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace SettingsKit {

class SettingsText;

struct ModelStatusLook {
    QString label;
    PeloxComponents::ColorRole color;
    bool operator==(const ModelStatusLook&) const = default;
};
ModelStatusLook modelStatusLook(const LocalModel& model);
// "Showing 1 of 9 models", or none when nothing passes the filters.
std::optional<QString> modelCountLine(std::size_t shown, std::size_t available);

class LocalModelsSettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit LocalModelsSettingsPage(QWidget* parent = nullptr);
    LocalModelsSettingsPage(Settings& store, QWidget* parent = nullptr);

    LocalModelsState& state() { return m_state; }
    // Asks for a folder and adds it to the chosen list.
    void selectFolder(bool isAdapter);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void rebuildLists();

    LocalModelsState m_state;
    std::vector<QComboBox*> m_pickers;
    std::vector<QWidget*> m_statusRows;
    std::vector<SettingsText*> m_statusTexts;
    QPushButton* m_scan = nullptr;
    QWidget* m_lastScannedRow = nullptr;
    SettingsText* m_lastScanned = nullptr;
    SettingsText* m_available = nullptr;
    SettingsText* m_showing = nullptr;
    QVBoxLayout* m_modelPaths = nullptr;
    QVBoxLayout* m_adapterPaths = nullptr;
    QVBoxLayout* m_variables = nullptr;
};

} // namespace SettingsKit
