#include "SettingsKit/SystemPages/ProfileEditorPage.h"

#include "SettingsKit/Parts/ProfileHeaderEnvironment.h"
#include "SettingsKit/Parts/ProfileState.h"

#include "SharedInterfaces/Environment.h"
#include "SharedInterfaces/ProfileDataProvider.h"

namespace SettingsKit {

namespace {

template <typename T, typename Member>
SettingsField<T> profileField(Settings& store, Member member) {
    return SettingsField<T>(store, [member](SettingsData& d) -> T& { return d.profile.*member; });
}

} // namespace

ProfileEditorPage::ProfileEditorPage(QWidget* parent) : ProfileEditorPage(Settings::shared(), parent) {}

ProfileEditorPage::ProfileEditorPage(Settings& store, QWidget* parent)
    : QWidget(parent), bio(profileField<std::string>(store, &ProfileSettings::bio)),
      phone(profileField<std::string>(store, &ProfileSettings::phone)),
      location(profileField<std::string>(store, &ProfileSettings::location)),
      websiteURL(profileField<std::optional<std::string>>(store, &ProfileSettings::websiteURL)),
      localDisplayName(profileField<std::string>(store, &ProfileSettings::localDisplayName)),
      localEmail(profileField<std::string>(store, &ProfileSettings::localEmail)),
      localAvatarURL(profileField<std::optional<std::string>>(store, &ProfileSettings::localAvatarURL)),
      localAvatarImageData(profileField<std::optional<Base64Data>>(store, &ProfileSettings::localAvatarImageData)),
      m_profileState(std::make_unique<ProfileState>()) {
    setObjectName(QStringLiteral("profileEditorPage"));
}

ProfileEditorPage::~ProfileEditorPage() = default;

std::shared_ptr<SharedInterfaces::ProfileDataProvider> ProfileEditorPage::profileDataProvider() const {
    return SharedInterfaces::profileDataProvider(this);
}

std::optional<ProfileHeaderConfiguration> ProfileEditorPage::profileConfiguration() const {
    return SharedInterfaces::environment<ProfileHeaderConfigurationKey>(this);
}

} // namespace SettingsKit

#include "moc_ProfileEditorPage.cpp"
