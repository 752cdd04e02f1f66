// The Updates page of the Settings window: the address of the update feed
// Corvak reports newer versions from. The page is drawn from the updates'
// own description of their settings (updateSettingsSections()): one text
// field whose rules say, as it is typed, when the updater would refuse the
// address (not an address, or plain http to another computer). The address is
// saved under FeedUpdater::feedSettingKey in the application's settings when
// editing ends, also when it breaks a rule, so nothing typed is lost; the
// updater checks it again before every use.
#pragma once

#include "SharedInterfaces/ModuleSettingsSection.h"

#include <QWidget>

namespace SettingsKit {
class ModuleSettingsPage;
}

namespace Corvak {

// The settings of the updates: the "Update Feed" section.
QList<SharedInterfaces::ModuleSettingsSection> updateSettingsSections();

class UpdateFeedSettingsPane : public QWidget {
    Q_OBJECT
public:
    explicit UpdateFeedSettingsPane(QWidget* parent = nullptr);

    SettingsKit::ModuleSettingsPage* page() const { return m_page; }

private:
    SettingsKit::ModuleSettingsPage* m_page;
};

} // namespace Corvak
