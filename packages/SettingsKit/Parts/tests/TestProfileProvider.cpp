// The meta-object code of TestProfileProvider, whose class lives in its header.
#include "SettingsKit/Parts/tests/TestProfileProvider.h"

#include "moc_TestProfileProvider.cpp"
