// The one registry of the system's feature modules. Feature packages register
// the module that describes them at start-up; the registry keeps the modules in
// registration order with a status and a bookkeeping record each, answers
// lookups and the filtered lists of a module browser, computes statistics and
// checks a module against the id and version rules. It keeps nothing beyond
// the life of the process.
//
// Rules it keeps:
// - Every registered id has a status and a record; a second registration of an
//   id changes nothing and says so on the console.
// - Only modules whose status is active appear in activeModules(),
//   filteredModules() and modulesByCategory(); every other lookup and count
//   covers all registered modules.
// - Registering does not validate: a caller that wants validation calls
//   validateModule() first.
// - Each assignment to one of the seven properties emits aboutToChange() before
//   it takes effect and the property's own signal after.
//
// Registering also tells the configuration store (when one is given) which of
// the module's settings are secrets, so they go to the keychain.
//
// The registry lives on the UI thread; shared() is created once, on first use.
#pragma once

#include "SharedInterfaces/AppModule.h"
#include "SharedInterfaces/ConsoleLines.h"
#include "SharedInterfaces/ModuleMetadata.h"
#include "SharedInterfaces/ModuleStatus.h"
#include "SharedInterfaces/RegistryStatistics.h"
#include "SharedInterfaces/ValidationError.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Clock {
class TimeSource;
}

namespace SharedInterfaces {

class ModuleConfiguration;

using ModulePointer = std::shared_ptr<const AppModule>;

class ModuleRegistry : public QObject {
    Q_OBJECT

public:
    // The process's registry: the wall clock, standard output and the shared
    // configuration store.
    static ModuleRegistry& shared();

    explicit ModuleRegistry(const Clock::TimeSource& clock, ConsoleLines console = standardOutputLines(),
                            ModuleConfiguration* configuration = nullptr, QObject* parent = nullptr);

    const std::vector<ModulePointer>& modules() const { return m_modules; }
    const std::map<QString, ModuleStatus>& moduleStatuses() const { return m_moduleStatuses; }
    const std::map<QString, ModuleMetadata>& moduleMetadata() const { return m_moduleMetadata; }

    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    std::optional<ModuleCategory> selectedCategory() const { return m_selectedCategory; }
    void setSelectedCategory(std::optional<ModuleCategory> category);
    bool showAuthRequiredOnly() const { return m_showAuthRequiredOnly; }
    void setShowAuthRequiredOnly(bool value);
    std::optional<Platform> showSupportedPlatformOnly() const { return m_showSupportedPlatformOnly; }
    void setShowSupportedPlatformOnly(std::optional<Platform> platform);

    // Adds the module unless its id is taken. Without metadata the record's two
    // dates are now.
    void registerModule(ModulePointer module, std::optional<ModuleMetadata> metadata = std::nullopt);
    template <typename M>
        requires std::is_base_of_v<AppModule, M>
    void registerModule(const M& module, std::optional<ModuleMetadata> metadata = std::nullopt) {
        registerModule(std::make_shared<const M>(module), std::move(metadata));
    }
    // Removes every trace of the id, registered or not.
    void unregister(const QString& moduleId);
    // Sets the id's status, whether or not a module has that id.
    void updateStatus(const QString& moduleId, ModuleStatus status);

    // The first module with the id, or null.
    ModulePointer module(const QString& moduleId) const;
    std::vector<ModulePointer> modules(ModuleCategory category) const;
    std::vector<ModulePointer> modulesRequiringAuth(bool requiresAuth) const;
    std::vector<ModulePointer> modules(Platform platform) const;
    std::vector<ModulePointer> activeModules() const;
    // activeModules() narrowed by the search text, category, sign-in and
    // platform filters that are set, in that order.
    std::vector<ModulePointer> filteredModules() const;
    // filteredModules() by category; only categories that occur are keys.
    std::map<ModuleCategory, std::vector<ModulePointer>> modulesByCategory() const;
    void clearFilters();

    RegistryStatistics statistics() const;
    // The rules the module breaks, in a fixed order; empty when it is valid.
    std::vector<ValidationError> validateModule(const AppModule& module) const;

signals:
    void aboutToChange();
    void modulesChanged();
    void moduleStatusesChanged();
    void moduleMetadataChanged();
    void searchTextChanged();
    void selectedCategoryChanged();
    void showAuthRequiredOnlyChanged();
    void showSupportedPlatformOnlyChanged();

private:
    const Clock::TimeSource& m_clock;
    ConsoleLines m_console;
    ModuleConfiguration* m_configuration;

    std::vector<ModulePointer> m_modules;
    std::map<QString, ModuleStatus> m_moduleStatuses;
    std::map<QString, ModuleMetadata> m_moduleMetadata;
    QString m_searchText;
    std::optional<ModuleCategory> m_selectedCategory;
    bool m_showAuthRequiredOnly = false;
    std::optional<Platform> m_showSupportedPlatformOnly;
};

} // namespace SharedInterfaces
