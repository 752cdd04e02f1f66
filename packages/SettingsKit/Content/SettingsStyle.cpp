#include "SettingsKit/Content/SettingsStyle.h"

namespace SettingsKit {

size_t qHash(const SettingsGroupConfiguration& configuration, size_t seed) {
    // Title, then a presence flag and the icon, then the presentation, as equality compares them.
    using ::qHash;
    seed = qHash(configuration.title, seed);
    seed = qHash(configuration.icon.has_value(), seed);
    if (configuration.icon) {
        seed = qHash(*configuration.icon, seed);
    }
    return qHash(static_cast<int>(configuration.presentation), seed);
}

} // namespace SettingsKit

#include "moc_SettingsStyle.cpp"
