#include "SettingsKit/Permissions/PageRegistry.h"

#include "moc_PageRegistry.cpp"
