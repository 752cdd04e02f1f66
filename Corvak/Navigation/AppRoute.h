// A destination pushed onto a section's navigation stack: another section's
// root, the settings or the profile. Two routes are equal when they are the same
// case and, for `section`, name the same section.
#pragma once

#include "Corvak/Navigation/AppSection.h"

#include <QHashFunctions>
#include <QList>

namespace Corvak {

struct AppRoute {
    enum class Kind { section, settings, profile };

    Kind kind = Kind::settings;
    AppSection section = AppSection::optionsPicker; // meaningful only for Kind::section

    static AppRoute toSection(AppSection target) { return {Kind::section, target}; }
    static AppRoute settings() { return {Kind::settings, AppSection::optionsPicker}; }
    static AppRoute profile() { return {Kind::profile, AppSection::optionsPicker}; }

    friend bool operator==(const AppRoute& a, const AppRoute& b) {
        return a.kind == b.kind && (a.kind != Kind::section || a.section == b.section);
    }
};

inline size_t qHash(const AppRoute& route, size_t seed = 0) {
    const auto section = route.kind == AppRoute::Kind::section ? static_cast<int>(route.section) : -1;
    return qHashMulti(seed, static_cast<int>(route.kind), section);
}

// A section's navigation stack: the routes pushed on top of its root, oldest
// first. The empty path is the section's root.
using NavigationPath = QList<AppRoute>;

} // namespace Corvak
