// The concrete module value every feature package builds at start-up. It holds
// the thirteen members of AppModule plus two optional callbacks that the
// module's owner runs with activate() and deactivate(); nothing in the registry
// calls them. The view builder is called once, during construction, and its
// result is kept; the builder itself is not.
#pragma once

#include "SharedInterfaces/AppModule.h"

namespace SharedInterfaces {

class BasicAppModule final : public AppModule {
public:
    BasicAppModule(QString id, QString name, QString description, QString version, QString icon,
                   ModuleCategory category, bool requiresAuth, QList<Platform> supportedPlatforms,
                   QList<ConfigurationRequirement> configurationRequirements, QString author, QString license,
                   QString minimumHostVersion, const std::function<AnyView()>& view,
                   std::function<void()> onActivate = {}, std::function<void()> onDeactivate = {});

    QString id() const override { return m_id; }
    QString name() const override { return m_name; }
    QString description() const override { return m_description; }
    QString version() const override { return m_version; }
    QString icon() const override { return m_icon; }
    ModuleCategory category() const override { return m_category; }
    AnyView view() const override { return m_view; }
    bool requiresAuth() const override { return m_requiresAuth; }
    QList<Platform> supportedPlatforms() const override { return m_supportedPlatforms; }
    QList<ConfigurationRequirement> configurationRequirements() const override { return m_configurationRequirements; }
    QString author() const override { return m_author; }
    QString license() const override { return m_license; }
    QString minimumHostVersion() const override { return m_minimumHostVersion; }

    const std::function<void()>& onActivateClosure() const { return m_onActivate; }
    const std::function<void()>& onDeactivateClosure() const { return m_onDeactivate; }

    // Runs the matching callback when there is one.
    void activate() const;
    void deactivate() const;

private:
    QString m_id;
    QString m_name;
    QString m_description;
    QString m_version;
    QString m_icon;
    ModuleCategory m_category;
    AnyView m_view;
    bool m_requiresAuth;
    QList<Platform> m_supportedPlatforms;
    QList<ConfigurationRequirement> m_configurationRequirements;
    QString m_author;
    QString m_license;
    QString m_minimumHostVersion;
    std::function<void()> m_onActivate;
    std::function<void()> m_onDeactivate;
};

} // namespace SharedInterfaces
