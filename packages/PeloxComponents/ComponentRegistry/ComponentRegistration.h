// The kit's description of its own components: eighteen built-in records,
// each with its preview builder where the component's view exists
// (ComponentPreviews.h). registerAll puts them into a registry in this order
// and writes "ComponentRegistration: Registered <n> components" with the
// number the registry then holds to the console (standard output for the
// shared registry).
#pragma once

#include "PeloxComponents/ComponentRegistry/ComponentMetadata.h"

#include "SharedInterfaces/ConsoleLines.h"

#include <QList>

namespace PeloxComponents {

class ComponentRegistry;

namespace ComponentRegistration {

// The records, in registration order (new records on every call).
QList<ComponentMetadata> builtInMetadata();
void registerAll(ComponentRegistry& registry,
                 const SharedInterfaces::ConsoleLines& console = SharedInterfaces::standardOutputLines());

} // namespace ComponentRegistration

namespace Kit::PeloxHelpKit {
// The help kit's catalogue record ("pelox-helpkit").
ComponentMetadata componentMetadata();
} // namespace Kit::PeloxHelpKit

} // namespace PeloxComponents
