// The meta-object code of SessionOwner, whose class lives in its header.
#include "Corvak/Shell/SessionOwner.h"

#include "moc_SessionOwner.cpp"
