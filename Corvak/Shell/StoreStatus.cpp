// The meta-object code of StoreStatus, whose class lives in its header.
#include "Corvak/Shell/StoreStatus.h"

#include "moc_StoreStatus.cpp"
