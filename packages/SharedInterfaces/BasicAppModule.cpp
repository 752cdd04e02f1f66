#include "SharedInterfaces/BasicAppModule.h"

namespace SharedInterfaces {

BasicAppModule::BasicAppModule(QString id, QString name, QString description, QString version, QString icon,
                               ModuleCategory category, bool requiresAuth, QList<Platform> supportedPlatforms,
                               QList<ConfigurationRequirement> configurationRequirements, QString author,
                               QString license, QString minimumHostVersion, const std::function<AnyView()>& view,
                               std::function<void()> onActivate, std::function<void()> onDeactivate)
    : m_id(std::move(id)),
      m_name(std::move(name)),
      m_description(std::move(description)),
      m_version(std::move(version)),
      m_icon(std::move(icon)),
      m_category(category),
      m_view(view ? view() : AnyView()),
      m_requiresAuth(requiresAuth),
      m_supportedPlatforms(std::move(supportedPlatforms)),
      m_configurationRequirements(std::move(configurationRequirements)),
      m_author(std::move(author)),
      m_license(std::move(license)),
      m_minimumHostVersion(std::move(minimumHostVersion)),
      m_onActivate(std::move(onActivate)),
      m_onDeactivate(std::move(onDeactivate)) {}

void BasicAppModule::activate() const {
    if (m_onActivate) {
        m_onActivate();
    }
}

void BasicAppModule::deactivate() const {
    if (m_onDeactivate) {
        m_onDeactivate();
    }
}

} // namespace SharedInterfaces
