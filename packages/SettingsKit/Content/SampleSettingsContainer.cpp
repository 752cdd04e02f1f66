/*
 * Describes a complete example settings tree and implements the sync page that one of its entries
 * opens. settingsBody builds the tree anew on each call from page entries, action entries and
 * custom groups, with the appearance flag deciding whether Themes is included. The sync page keeps
 * its two values in members, which its controls start from and then write back to; the themes page
 * instead acts directly on the shared theme manager.
 */
#include "SettingsKit/Content/SampleSettingsContainer.h"

#include "SettingsKit/Content/CustomSettingsGroup.h"
#include "SettingsKit/Content/SettingsActionEntry.h"
#include "SettingsKit/Content/SettingsGroup.h"
#include "SettingsKit/Content/SettingsPageEntry.h"

#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"

#include "PeloxComponents/Theme/ThemePicker.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace SettingsKit {

using namespace Symbols::Literals;

namespace {

using B = SettingsContentBuilder;
using Name = SettingsPageName;

SettingsContentPointer entry(Name page) {
    return SettingsPageEntry::make(page);
}

// The theme list of the shared manager, choosing a theme as it is clicked.
QWidget* themesPage(QWidget* parent) {
    // The click handler below keeps a reference to this shared manager, not a copy, so a choice
    // changes the theme wherever the manager is used. The current id is read once, when the page
    // is made.
    auto& manager = PeloxComponents::ThemeManager::shared();
    return new PeloxComponents::ThemePickerSection(
        manager.currentTheme()->id(), [&manager](const QString& id) { manager.setThemeById(id); },
        PeloxComponents::ThemeLibrary::shared(), parent);
}

} // namespace

SettingsContentPointer SampleSettingsContainer::settingsBody() const {
    // Built ahead of the tree only to keep the Preferences block readable. The page is passed as a
    // type, SampleSyncPage, not as a finished widget.
    const auto sync = std::make_shared<CustomSettingsGroup>(
        QStringLiteral("Sync"), QString::fromLatin1("arrow.triangle.2.circlepath"_symbol), std::nullopt,
        QStringList{"sync", "icloud", "backup"}, SharedInterfaces::AnyView::of<SampleSyncPage>());
    const bool appearance = m_flags.appearance;
    // The order of this list is the order of the groups. With the appearance flag off, the Admin
    // section receives the shared empty content, which has no nodes and makes no widget; with it
    // on, the lambda runs at once, during this call.
    return B::block({
        SettingsGroup::section(QStringLiteral("Account"), B::block({entry(Name::profile)})),
        SettingsGroup::section(QStringLiteral("Preferences"),
                               B::block({entry(Name::general), entry(Name::appearance), sync})),
        SettingsGroup::section(QStringLiteral("Household"),
                               std::make_shared<RegisteredSettingsPages>(QStringLiteral("Household"))),
        SettingsGroup::section(QStringLiteral("Privacy & Legal"),
                               B::block({entry(Name::privacySecurity), entry(Name::privacyPolicy),
                                         entry(Name::termsOfService), entry(Name::dataDeletion)})),
        SettingsGroup::section(QStringLiteral("Support"),
                               B::block({entry(Name::helpSupport), std::make_shared<SendFeedbackEntry>(),
                                         std::make_shared<ShareAppEntry>(), entry(Name::about)})),
        SettingsGroup::section(QStringLiteral("Admin"), B::optional(appearance, []() -> SettingsContentPointer {
                                   return std::make_shared<CustomSettingsGroup>(
                                       QStringLiteral("Themes"), QString::fromLatin1("paintpalette"_symbol),
                                       std::nullopt, QStringList{"theme", "marketplace", "tokens"},
                                       SharedInterfaces::AnyView(&themesPage));
                               })),
        SettingsGroup::section(QStringLiteral("Developer Tools"),
                               B::block({entry(Name::apiKeys), entry(Name::developer)})),
    });
}

SampleSyncPage::SampleSyncPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sampleSyncPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new SettingsForm(this);
    layout->addWidget(form);
    auto* section = new SettingsSection(tr("Sync & Backup"));
    const QColor blue(0x00, 0x7a, 0xff);
    // The row starts from m_cloudSync, whose initial value is set before the constructor body
    // runs, so switch and member agree before the first toggle.
    m_switch = new SettingsToggleRow(tr("Cloud Sync"), tr("Keep your data the same on every device"),
                                     QString::fromLatin1("icloud"_symbol), blue, m_cloudSync);
    connect(m_switch, &SettingsToggleRow::toggled, this, [this](bool on) { m_cloudSync = on; });
    section->addRow(m_switch);
    m_picker = new QComboBox;
    m_picker->setObjectName(QStringLiteral("backupInterval"));
    // The second argument is the item's data, the interval in days. The handler below and findData
    // both work on it, so the translated labels can change freely.
    m_picker->addItem(tr("Day"), 1);
    m_picker->addItem(tr("Week"), 7);
    m_picker->addItem(tr("Month"), 30);
    // The default of 7 days is found at index 1, "Week". Without this line the picker would show
    // "Day", since a combo box selects its first item by itself, while the member still said 7. A
    // default that matches no item's data would give index -1, an empty selection.
    m_picker->setCurrentIndex(m_picker->findData(m_backupInterval));
    // Connected after the initial selection, so filling the picker doesn't write to the member.
    // From then on index 2, for example, stores 30.
    connect(m_picker, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_backupInterval = m_picker->itemData(index).toInt(); });
    section->addRow(new SettingsRow(tr("Back Up Every"), std::nullopt, QString::fromLatin1("calendar"_symbol), blue,
                                    m_picker));
    section->addRow(new SettingsInfoRow(tr("Last Backup"), tr("Today, 9:41 AM")));
    form->addRow(section);
    form->addRow(new SettingsCaption(tr("Backups stay in your cloud account.")));
}

} // namespace SettingsKit

#include "moc_SampleSettingsContainer.cpp"
