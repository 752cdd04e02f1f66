/*
 * Keeps the registered modules in a vector beside two maps that hold status and metadata by module
 * id. The lists are computed afresh on each call: activeModules() joins the vector with the status
 * map, filteredModules() narrows that result by the four filter fields, and modulesByCategory()
 * groups what is left. Each write is wrapped in its own pair of signals, so a registration or
 * removal is announced in three separate steps. validateModule() has to run before
 * registerModule(), since afterwards the module's own id counts as a duplicate.
 */
#include "SharedInterfaces/ModuleRegistry.h"

#include "SharedInterfaces/ModuleConfiguration.h"
#include "SharedInterfaces/RawValue.h"

#include "platform/Clock/SystemClock.h"

#include <QRegularExpression>

#include <algorithm>

namespace SharedInterfaces {

// The instance is never deleted, so it is not torn down with other static objects at exit.
ModuleRegistry& ModuleRegistry::shared() {
    static ModuleRegistry* instance =
        new ModuleRegistry(Clock::SystemClock::shared(), standardOutputLines(), &ModuleConfiguration::shared());
    return *instance;
}

// The clock is held by reference and the store by plain pointer, so both must outlive the
// registry; a null store skips the declaring of secrets.
ModuleRegistry::ModuleRegistry(const Clock::TimeSource& clock, ConsoleLines console,
                               ModuleConfiguration* configuration, QObject* parent)
    : QObject(parent), m_clock(clock), m_console(std::move(console)), m_configuration(configuration) {}

// Setting the same text again still emits both signals. A slot connected directly to
// aboutToChange() reads the old text.
void ModuleRegistry::setSearchText(const QString& text) {
    emit aboutToChange();
    m_searchText = text;
    emit searchTextChanged();
}

void ModuleRegistry::setSelectedCategory(std::optional<ModuleCategory> category) {
    emit aboutToChange();
    m_selectedCategory = category;
    emit selectedCategoryChanged();
}

void ModuleRegistry::setShowAuthRequiredOnly(bool value) {
    emit aboutToChange();
    m_showAuthRequiredOnly = value;
    emit showAuthRequiredOnlyChanged();
}

void ModuleRegistry::setShowSupportedPlatformOnly(std::optional<Platform> platform) {
    emit aboutToChange();
    m_showSupportedPlatformOnly = platform;
    emit showSupportedPlatformOnlyChanged();
}

void ModuleRegistry::registerModule(ModulePointer module, std::optional<ModuleMetadata> metadata) {
    if (!module) {
        return;
    }
    const QString id = module->id();
    if (this->module(id)) {
        m_console(QStringLiteral("⚠️ Module '%1' is already registered").arg(id));
        return;
    }
    emit aboutToChange();
    m_modules.push_back(module);
    // The module normally has no status at this point, so a slot run by this signal finds it in
    // modules() but not yet in activeModules().
    emit modulesChanged();

    emit aboutToChange();
    // Replaces a status that updateStatus() may have left for this id earlier.
    m_moduleStatuses[id] = ModuleStatus::active;
    emit moduleStatusesChanged();

    if (!metadata) {
        const auto now = m_clock.now();
        metadata = ModuleMetadata{now, now, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    }
    emit aboutToChange();
    m_moduleMetadata[id] = *metadata;
    emit moduleMetadataChanged();

    if (m_configuration) {
        m_configuration->declare(*module);
    }
    m_console(QStringLiteral("✅ Registered module: %1 (v%2)").arg(module->name(), module->version()));
}

// Emits the three signal pairs and prints the line even when the id is unknown. The module's
// stored settings are not touched, and a ModulePointer handed out earlier keeps its module alive.
void ModuleRegistry::unregister(const QString& moduleId) {
    emit aboutToChange();
    std::erase_if(m_modules, [&](const ModulePointer& module) { return module->id() == moduleId; });
    emit modulesChanged();

    emit aboutToChange();
    m_moduleStatuses.erase(moduleId);
    emit moduleStatusesChanged();

    emit aboutToChange();
    m_moduleMetadata.erase(moduleId);
    emit moduleMetadataChanged();

    m_console(QStringLiteral("❌ Unregistered module: ") + moduleId);
}

void ModuleRegistry::updateStatus(const QString& moduleId, ModuleStatus status) {
    emit aboutToChange();
    // Adds an entry for an unknown id, which brings no module into the lists because those start
    // from m_modules.
    m_moduleStatuses[moduleId] = status;
    emit moduleStatusesChanged();
}

ModulePointer ModuleRegistry::module(const QString& moduleId) const {
    const auto found = std::find_if(m_modules.begin(), m_modules.end(),
                                    [&](const ModulePointer& module) { return module->id() == moduleId; });
    return found == m_modules.end() ? nullptr : *found;
}

namespace {

// Copies the pointers, not the modules, in their given order. The dereference needs no null check
// because registerModule() turns null away.
template <typename Predicate>
std::vector<ModulePointer> keep(const std::vector<ModulePointer>& modules, Predicate predicate) {
    std::vector<ModulePointer> kept;
    std::copy_if(modules.begin(), modules.end(), std::back_inserter(kept),
                 [&](const ModulePointer& module) { return predicate(*module); });
    return kept;
}

} // namespace

std::vector<ModulePointer> ModuleRegistry::modules(ModuleCategory category) const {
    return keep(m_modules, [&](const AppModule& module) { return module.category() == category; });
}

std::vector<ModulePointer> ModuleRegistry::modulesRequiringAuth(bool requiresAuth) const {
    return keep(m_modules, [&](const AppModule& module) { return module.requiresAuth() == requiresAuth; });
}

std::vector<ModulePointer> ModuleRegistry::modules(Platform platform) const {
    return keep(m_modules, [&](const AppModule& module) { return module.supportedPlatforms().contains(platform); });
}

std::vector<ModulePointer> ModuleRegistry::activeModules() const {
    return keep(m_modules, [&](const AppModule& module) {
        const auto status = m_moduleStatuses.find(module.id());
        return status != m_moduleStatuses.end() && status->second == ModuleStatus::active;
    });
}

std::vector<ModulePointer> ModuleRegistry::filteredModules() const {
    auto result = activeModules();
    if (!m_searchText.isEmpty()) {
        // The filters combine as AND, but within the search a hit in one of the three texts is
        // enough: "DARK" finds a module whose description says "dark mode".
        result = keep(result, [&](const AppModule& module) {
            return module.name().contains(m_searchText, Qt::CaseInsensitive) ||
                   module.description().contains(m_searchText, Qt::CaseInsensitive) ||
                   module.author().contains(m_searchText, Qt::CaseInsensitive);
        });
    }
    if (m_selectedCategory) {
        result = keep(result, [&](const AppModule& module) { return module.category() == *m_selectedCategory; });
    }
    if (m_showAuthRequiredOnly) {
        result = keep(result, [](const AppModule& module) { return module.requiresAuth(); });
    }
    if (m_showSupportedPlatformOnly) {
        result = keep(result, [&](const AppModule& module) {
            return module.supportedPlatforms().contains(*m_showSupportedPlatformOnly);
        });
    }
    return result;
}

std::map<ModuleCategory, std::vector<ModulePointer>> ModuleRegistry::modulesByCategory() const {
    std::map<ModuleCategory, std::vector<ModulePointer>> groups;
    for (const auto& module : filteredModules()) {
        groups[module->category()].push_back(module);
    }
    return groups;
}

// Goes through the setters, so listeners get four signal pairs and can see a state with only some
// filters cleared.
void ModuleRegistry::clearFilters() {
    setSearchText(QString());
    setSelectedCategory(std::nullopt);
    setShowAuthRequiredOnly(false);
    setShowSupportedPlatformOnly(std::nullopt);
}

RegistryStatistics ModuleRegistry::statistics() const {
    RegistryStatistics statistics;
    statistics.totalModules = static_cast<int>(m_modules.size());
    statistics.activeModules = static_cast<int>(activeModules().size());
    // Unlike in modulesByCategory(), a category without modules gets an entry of 0, and inactive
    // modules count.
    for (const auto category : Coding::allCases<ModuleCategory>()) {
        statistics.modulesByCategory[category] = static_cast<int>(modules(category).size());
    }
    // A module counts once for each platform it supports: with three modules, one on two platforms
    // and the others on one, the counts add up to 4.
    for (const auto platform : Coding::allCases<Platform>()) {
        statistics.modulesByPlatform[platform] = static_cast<int>(modules(platform).size());
    }
    statistics.authRequiredModules = static_cast<int>(modulesRequiringAuth(true).size());
    statistics.noAuthModules = static_cast<int>(modulesRequiringAuth(false).size());
    return statistics;
}

std::vector<ValidationError> ModuleRegistry::validateModule(const AppModule& module) const {
    static const QRegularExpression idPattern(QStringLiteral("^[a-z0-9_]+$"));
    // There is no end anchor, so "1.2.3-beta" passes while "1.2" fails. With Unicode properties
    // on, \d takes decimal digits of other scripts too, not only 0-9.
    static const QRegularExpression versionPattern(QStringLiteral("^\\d+\\.\\d+\\.\\d+"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
    // The checks do not stop at the first failure: an unused id "My-App" with version "1.2" and an
    // empty name gives three errors, in that order.
    std::vector<ValidationError> errors;
    const QString id = module.id();
    if (this->module(id)) {
        errors.push_back(ValidationError::duplicateId(id));
    }
    if (!idPattern.match(id).hasMatch()) {
        errors.push_back(ValidationError::invalidIdFormat(id));
    }
    if (const QString version = module.version(); !versionPattern.match(version).hasMatch()) {
        errors.push_back(ValidationError::invalidVersionFormat(version));
    }
    if (module.name().isEmpty()) {
        errors.push_back(ValidationError::emptyName());
    }
    if (module.description().isEmpty()) {
        errors.push_back(ValidationError::emptyDescription());
    }
    return errors;
}

} // namespace SharedInterfaces

#include "moc_ModuleRegistry.cpp"
