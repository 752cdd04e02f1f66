// The admin console as a feature module: reading shared() the first time
// registers the module "Admin" (id "admin") with the shared module registry;
// later reads do nothing. Its view is the admin dashboard without a context,
// which shows its notice: the application presents the dashboard with a
// signed-in context itself. makeModule() builds the same descriptor without
// registering it.
#pragma once

#include "SharedInterfaces/BasicAppModule.h"

namespace PeloxAdminKit {

class AdminModule {
public:
    static const AdminModule& shared();
    static SharedInterfaces::BasicAppModule makeModule();

private:
    AdminModule();
};

} // namespace PeloxAdminKit
