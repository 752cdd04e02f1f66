// The settings framework as a feature module: reading shared() the first time
// registers the module "Settings" (id "settings") with the shared module
// registry; later reads do nothing. Its view is the embedded settings list.
// descriptor() builds the same module again without registering it.
#pragma once

#include "SharedInterfaces/BasicAppModule.h"

namespace SettingsKit {

class SettingsModule {
public:
    static const SettingsModule& shared();
    static SharedInterfaces::BasicAppModule descriptor();

private:
    SettingsModule();
};

} // namespace SettingsKit
