// The meta-object code of AuthCredentials, whose class lives in its header.
#include "PeloxAuthWelcome/AuthCredentials.h"

#include "moc_AuthCredentials.cpp"
