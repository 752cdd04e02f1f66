// The developer page (F12) "Settings Framework Sample": the settings
// framework's sample container (SettingsKit::SampleSettingsContainer), the
// ready-made settings window a host without pages of its own would show,
// beside the three pieces it is driven by:
// - Page Switches: the framework's eighteen feature flags; a change applies
//   them to the sample's own configuration and rebuilds the container.
// - Pages by Role: a page registry (SettingsKit::PageRegistry) of Corvak's
//   page catalogue, listing by section what the chosen role may open.
// - Profile Picture: the profile-picture editor's state
//   (SettingsKit::ProfileImageState): pick or load a photo, zoom it, apply,
//   cancel or remove it after a confirmation.
//
// Everything runs over settings of its own, never the user's: a settings
// document in a temporary folder that goes with the page, its own settings
// configuration, keys in memory, and no profile provider (the sample's
// Profile page works in its local mode). The sample lists only the pages that
// can run over such settings: General, Appearance, Profile, Sync, Privacy &
// Security, the legal documents, Help & Support, About and Themes; the
// pages that act on the user's keys, files or data (API Keys, Developer,
// Data Deletion) are left out.
//
// installSettingsFrameworkSampleSurface() registers the page with the
// developer surfaces; registering again replaces it. Main thread.
#pragma once

#include "SettingsKit/Parts/SettingsFeatureFlags.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTemporaryDir;
class QTreeWidget;
class QVBoxLayout;

namespace SharedInterfaces {
class InMemorySecretStore;
}

namespace SettingsKit {
class ProfileImageState;
class Settings;
class SettingsConfiguration;
class SettingsView;
} // namespace SettingsKit

namespace Corvak {

// The registry's entries for Corvak's page catalogue: title, section and
// order as the page screens list them, each needing its own page.
struct SamplePageRow {
    QString section;
    QStringList titles;
    bool operator==(const SamplePageRow&) const = default;
};
// What a role may open, by section, in the registry's order.
QList<SamplePageRow> samplePagesForRole(int roleIndex);

// A square sample photo: the initials on a diagonal gradient of the two colours.
QImage samplePhoto(const QString& initials, const QColor& from, const QColor& to, int size = 256);
// The editor's result: the picture zoomed by `scale` about its centre and
// moved by `offset` (in output points), cut to a `size` square.
QImage editedPhoto(const QImage& picture, double scale, QPointF offset, int size = 256);

class SettingsFrameworkSample : public QWidget {
    Q_OBJECT
public:
    explicit SettingsFrameworkSample(QWidget* parent = nullptr);
    ~SettingsFrameworkSample() override;

    const SettingsKit::SettingsFeatureFlags& flags() const { return m_flags; }
    void setFlags(const SettingsKit::SettingsFeatureFlags& flags);
    SettingsKit::SettingsView* sampleView() const { return m_view; }
    SettingsKit::Settings& store() const { return *m_store; }
    SettingsKit::SettingsConfiguration& configuration() const { return *m_configuration; }
    SettingsKit::ProfileImageState& imageState() const { return *m_imageState; }

private:
    QWidget* makeSwitches();
    QWidget* makeRegistry();
    QWidget* makePicture();
    void rebuildSample();
    void showRole(int index);
    void showPicture();

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<SettingsKit::Settings> m_store;
    std::shared_ptr<SettingsKit::SettingsConfiguration> m_configuration;
    std::shared_ptr<SharedInterfaces::InMemorySecretStore> m_keys;
    SettingsKit::SettingsFeatureFlags m_flags;
    SettingsKit::ProfileImageState* m_imageState;
    QVBoxLayout* m_sampleLayout = nullptr;
    SettingsKit::SettingsView* m_view = nullptr;
    QComboBox* m_role = nullptr;
    QTreeWidget* m_pages = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_pictureStatus = nullptr;
    QSlider* m_zoom = nullptr;
    QWidget* m_editorControls = nullptr;
    QWidget* m_confirmation = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_remove = nullptr;
};

void installSettingsFrameworkSampleSurface();

} // namespace Corvak
