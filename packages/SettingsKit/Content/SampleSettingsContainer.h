// A ready-made settings container built from the framework's own entries,
// seven inline groups (Account, Preferences with a Sync page, Household's
// registered pages, Privacy & Legal, Support, Admin with Themes while the
// appearance switch is on, Developer Tools), and SampleSyncPage, a
// demonstration page for a sync and backup setting that stores nothing.
#pragma once

#include "SettingsKit/Content/SettingsView.h"

#include "SettingsKit/Parts/SettingsFeatureFlags.h"

#include <QWidget>

class QComboBox;

namespace SettingsKit {

class SettingsToggleRow;

class SampleSettingsContainer final : public SettingsContainer {
public:
    explicit SampleSettingsContainer(SettingsFeatureFlags flags = {}) : m_flags(flags) {}

    const SettingsFeatureFlags& flags() const { return m_flags; }
    SettingsContentPointer settingsBody() const override;

private:
    SettingsFeatureFlags m_flags;
};

class SampleSyncPage final : public QWidget {
    Q_OBJECT
public:
    explicit SampleSyncPage(QWidget* parent = nullptr);

    bool cloudSync() const { return m_cloudSync; }
    // Days between backups: 1, 7 or 30.
    int backupInterval() const { return m_backupInterval; }
    QComboBox* intervalPicker() const { return m_picker; }
    SettingsToggleRow* syncSwitch() const { return m_switch; }

private:
    bool m_cloudSync = true;
    int m_backupInterval = 7;
    SettingsToggleRow* m_switch = nullptr;
    QComboBox* m_picker = nullptr;
};

} // namespace SettingsKit
