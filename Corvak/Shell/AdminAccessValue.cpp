// The meta-object code of AdminAccessValue, whose class lives in its header.
#include "Corvak/Shell/AdminAccessValue.h"

#include "moc_AdminAccessValue.cpp"
