// The description a feature package gives of itself to the host: who it is,
// how it is presented, its category, the screen it opens, whether it needs a
// signed-in user, where it runs, which settings it needs and where it comes
// from. Adopters are immutable values; the registry keeps shared copies.
//
// A module's identity is its id: two modules are equal exactly when their ids
// are equal, and the hash is the id's alone. Name, version and every other
// member take no part. Modules live on the UI thread.
//
// Adopters that leave them out get "Pelox" as author, "MIT" as licence,
// "1.0.0" as lowest host version and no configuration requirements.
#pragma once

#include "SharedInterfaces/AnyView.h"
#include "SharedInterfaces/ConfigurationRequirement.h"
#include "SharedInterfaces/ModuleCategory.h"
#include "SharedInterfaces/Platform.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <cstddef>
#include <functional>

namespace SharedInterfaces {

class AppModule {
public:
    virtual ~AppModule() = default;

    virtual QString id() const = 0;
    virtual QString name() const = 0;
    virtual QString description() const = 0;
    virtual QString version() const = 0;
    // The symbol name of the module's icon.
    virtual QString icon() const = 0;
    virtual ModuleCategory category() const = 0;
    // The module's entry screen.
    virtual AnyView view() const = 0;
    virtual bool requiresAuth() const = 0;
    virtual QList<Platform> supportedPlatforms() const = 0;
    virtual QList<ConfigurationRequirement> configurationRequirements() const { return {}; }
    virtual QString author() const { return QStringLiteral("Pelox"); }
    virtual QString license() const { return QStringLiteral("MIT"); }
    virtual QString minimumHostVersion() const { return QStringLiteral("1.0.0"); }

    // True when the module lists the platform Corvak runs as.
    bool supportsCurrentPlatform() const { return supportedPlatforms().contains(currentPlatform); }
    // The module's requirements, whatever the platform: requirements are not per platform.
    QList<ConfigurationRequirement> getConfigurationRequirements(Platform) const { return configurationRequirements(); }

    friend bool operator==(const AppModule& a, const AppModule& b) { return a.id() == b.id(); }

protected:
    AppModule() = default;
    AppModule(const AppModule&) = default;
    AppModule& operator=(const AppModule&) = default;
};

inline size_t qHash(const AppModule& module, size_t seed = 0) {
    return ::qHash(module.id(), seed);
}

// For standard containers keyed by module.
struct AppModuleHash {
    std::size_t operator()(const AppModule& module) const { return qHash(module); }
};

} // namespace SharedInterfaces
