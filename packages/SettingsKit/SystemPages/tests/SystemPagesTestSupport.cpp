// The meta-object code of SystemPagesTestSupport, whose class lives in its header.
#include "SettingsKit/SystemPages/tests/SystemPagesTestSupport.h"

#include "moc_SystemPagesTestSupport.cpp"
