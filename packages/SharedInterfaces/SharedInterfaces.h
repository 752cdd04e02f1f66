// The package's identity and its start-up announcement. Nothing depends on the
// announcement; it tells a developer reading the console that the module
// contracts are up and how many modules registered.
#pragma once

#include "SharedInterfaces/ConsoleLines.h"

#include <QString>

namespace SharedInterfaces {

class ModuleRegistry;

inline const QString version = QStringLiteral("1.0.0");
inline const QString author = QStringLiteral("Pelox");
inline const QString license = QStringLiteral("MIT");

// Writes the start-up line, then, once the event loop runs, makes sure the
// shared registry and configuration store exist and writes the readiness
// report (the registered-module count comes from `registry`, the shared one
// when none is given). Returns at once.
void initialize(ConsoleLines console = standardOutputLines(), ModuleRegistry* registry = nullptr);

// The package-level greeting: two lines, nothing else.
void initializePackage(const ConsoleLines& console = standardOutputLines());

} // namespace SharedInterfaces
