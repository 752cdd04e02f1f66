// The meta-object code of PermissionTestSupport, whose class lives in its header.
#include "SettingsKit/Permissions/tests/PermissionTestSupport.h"

#include "moc_PermissionTestSupport.cpp"
