#include "SettingsKit/Pages/GeneralSettingsPage.h"

#include "SettingsKit/Pages/PageBuilding.h"

#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Parts/AppIdentity.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "platform/AppInfo/PropertyList.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace SettingsKit {

using namespace Symbols::Literals;

GeneralAboutValues generalAboutValues(const AppInfo::PropertyList& list, const QString& operatingSystem) {
    return {list.string(QStringLiteral("CFBundleShortVersionString")).value_or(QStringLiteral("1.0.0")),
            appBuildString(list), operatingSystem};
}

GeneralSettingsPage::GeneralSettingsPage(QWidget* parent)
    : GeneralSettingsPage(Settings::shared(), &applyAppearanceMode, parent) {}

GeneralSettingsPage::GeneralSettingsPage(Settings& store, AppearanceApplier apply, QWidget* parent)
    : QWidget(parent), m_store(store), m_apply(std::move(apply)) {
    setObjectName(QStringLiteral("generalSettingsPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = makePageForm(this);
    layout->addWidget(form);
    const auto& general = m_store.preferences().general;

    auto* appearance = new PageSection(tr("Appearance"), std::nullopt, tr("Choose how the app adapts to system appearance"));
    m_picker = new AppearancePicker(general.appearanceMode);
    appearance->addRow(labeledRow(tr("Appearance"), m_picker));
    form->addRow(appearance);

    auto* behavior = new PageSection(tr("Behavior"));
    behavior->addRow(switchRow(tr("Auto-save Changes"), QStringLiteral("autoSaveSwitch"), general.isAutoSaveEnabled, &m_autoSave));
    behavior->addRow(paddedRow(noteText(tr("Automatically save changes to disk"))));
    form->addRow(behavior);

    auto* integration =
        new PageSection(tr("System Integration"), std::nullopt, tr("Configure how the app integrates with your system"));
    integration->addRow(switchRow(tr("Show in Menu Bar"), QStringLiteral("menuBarSwitch"), general.showInMenuBar, &m_menuBar));
    integration->addRow(switchRow(tr("Launch at Login"), QStringLiteral("launchAtLoginSwitch"), general.launchAtLogin, &m_launch));
    form->addRow(integration);

    const auto values = generalAboutValues(AppInfo::PropertyList::main(), QSysInfo::prettyProductName());
    auto* about = new PageSection(tr("About"));
    about->addRow(labeledRow(tr("App Version"), valueText(values.appVersion)));
    about->addRow(labeledRow(tr("Build Number"), valueText(values.buildNumber)));
    about->addRow(labeledRow(tr("Platform"), valueText(values.platform)));
    form->addRow(about);

    auto* reset = new PageSection(std::nullopt, std::nullopt, tr("Reset all settings to their default values"));
    auto* resetButton = destructiveButton(tr("Reset All Settings"), QStringLiteral("resetAllSettings"),
                                          QString::fromLatin1("arrow.counterclockwise"_symbol));
    reset->addRow(paddedRow(resetButton));
    form->addRow(reset);

    const auto generalField = [this] { return settingsField(m_store, [](SettingsData& d) -> auto& { return d.general; }); };
    connect(m_picker, &AppearancePicker::picked, this, [this](AppearanceMode mode) {
        settingsField(m_store, [](SettingsData& d) -> auto& { return d.general.appearanceMode; }).set(mode);
    });
    connect(m_autoSave, &QAbstractButton::toggled, this, [this](bool on) {
        m_store.update([on](SettingsData& d) { d.general.isAutoSaveEnabled = on; });
    });
    connect(m_menuBar, &QAbstractButton::toggled, this, [this](bool on) {
        m_store.update([on](SettingsData& d) { d.general.showInMenuBar = on; });
    });
    connect(m_launch, &QAbstractButton::toggled, this, [this](bool on) {
        m_store.update([on](SettingsData& d) { d.general.launchAtLogin = on; });
    });
    connect(resetButton, &QPushButton::clicked, this, &GeneralSettingsPage::resetAllSettings);
    generalField().onChanged(this, [this](const GeneralSettings&) { refresh(); });
    settingsField(m_store, [](SettingsData& d) -> auto& { return d.general.appearanceMode; })
        .onChanged(this, [this](const AppearanceMode& mode) {
            if (isVisible() && m_apply) {
                m_apply(mode);
            }
        });
}

void GeneralSettingsPage::refresh() {
    const auto& general = m_store.preferences().general;
    m_picker->setSelection(general.appearanceMode);
    const auto show = [](QAbstractButton* toggle, bool on) {
        if (toggle->isChecked() != on) {
            const QSignalBlocker blocker(toggle);
            toggle->setChecked(on);
        }
    };
    show(m_autoSave, general.isAutoSaveEnabled);
    show(m_menuBar, general.showInMenuBar);
    show(m_launch, general.launchAtLogin);
}

void GeneralSettingsPage::resetAllSettings() {
    m_store.resetToDefaults();
}

} // namespace SettingsKit

#include "moc_GeneralSettingsPage.cpp"
