/*
 * Builds the account page around a ProfileState of its own and hands the built-in profile, help,
 * rate and share pages to the settings page registry. The state's name and e-mail address are
 * copied into a header configuration on the container widget, where the inner page reads them.
 * State and header are set before the inner page is created, because its constructor already reads
 * both.
 */
#include "SettingsKit/ProfilePages/ProfilePages.h"

#include "SettingsKit/Content/SettingsPageEntry.h"
#include "SettingsKit/ProfilePages/HelpRateSharePages.h"
#include "SettingsKit/ProfilePages/ProfileEditorPage.h"

#include "SettingsKit/Parts/ProfileHeaderEnvironment.h"
#include "SettingsKit/Parts/ProfileState.h"
#include "SettingsKit/ProfilePages/ProfileSettingsPage.h"

#include "SharedInterfaces/AnyView.h"
#include "SharedInterfaces/ProfileDataProvider.h"

#include <QPointer>
#include <QVBoxLayout>

namespace SettingsKit {

QWidget* makeAccountOverviewPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("accountOverviewPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* state = new ProfileState(page);
    // The header follows the profile; it is written before the page redraws from the same change.
    const auto describe = [page, state] {
        ProfileHeaderConfiguration header;
        header.name = state->values().displayName;
        header.email = state->values().email;
        SharedInterfaces::setEnvironment<ProfileHeaderConfigurationKey>(page, header);
    };
    // Qt runs slots in the order they were connected. This connection is made before
    // ProfileSettingsPage connects its own refresh to the same signal, so that refresh finds the
    // new header.
    QObject::connect(state, &ProfileState::changed, page, describe);
    SharedInterfaces::setEnvironment<ProfileStateKey>(page, QPointer(state));
    // Without a provider the state stays unattached and the page describes the local user.
    if (auto provider = SharedInterfaces::profileDataProvider(parent)) {
        state->setProvider(provider);
    }
    describe();
    layout->addWidget(new ProfileSettingsPage(page));
    return page;
}

void registerProfileSettingsPages() {
    using SharedInterfaces::AnyView;
    registerBuiltInSettingsPage(SettingsPageName::profile, AnyView::of<ProfileEditorPage>());
    registerBuiltInSettingsPage(SettingsPageName::helpSupport, AnyView::of<HelpSupportPage>());
    registerBuiltInSettingsPage(SettingsPageName::rateApp, AnyView::of<RateAppPage>());
    registerBuiltInSettingsPage(SettingsPageName::shareApp, AnyView::of<ShareAppPage>());
}

} // namespace SettingsKit
