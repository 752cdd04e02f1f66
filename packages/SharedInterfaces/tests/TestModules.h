// Modules for tests, built through the production constructor with sensible
// defaults that each test overrides where it matters.
#pragma once

#include "SharedInterfaces/BasicAppModule.h"

#include <QLabel>

namespace SharedInterfacesTests {

using namespace SharedInterfaces;

struct ModuleSpec {
    QString id = QStringLiteral("sample");
    QString name = QStringLiteral("Sample");
    QString description = QStringLiteral("A sample module");
    QString version = QStringLiteral("1.0.0");
    ModuleCategory category = ModuleCategory::productivity;
    bool requiresAuth = false;
    QList<Platform> platforms{Platform::macOS};
    QList<ConfigurationRequirement> requirements;
    QString author = QStringLiteral("Pelox");
};

inline BasicAppModule makeModule(const ModuleSpec& spec) {
    return BasicAppModule(spec.id, spec.name, spec.description, spec.version, QStringLiteral("star"),
                          spec.category, spec.requiresAuth, spec.platforms, spec.requirements, spec.author,
                          QStringLiteral("MIT"), QStringLiteral("1.0.0"),
                          [] { return AnyView::of<QLabel>(); });
}

inline BasicAppModule makeModule(const QString& id) {
    ModuleSpec spec;
    spec.id = id;
    return makeModule(spec);
}

} // namespace SharedInterfacesTests
