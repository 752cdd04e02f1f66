// The meta-object code of Updater, whose class lives in its header.
#include "Corvak/Updates/Updater.h"

#include "moc_Updater.cpp"
