// The meta-object code of AutoResearchSource, whose class lives in its header.
#include "Corvak/AutoResearch/AutoResearchSource.h"

#include "moc_AutoResearchSource.cpp"
