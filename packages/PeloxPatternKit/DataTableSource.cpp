// The meta-object code of DataTableSource, whose class lives in its header.
#include "PeloxPatternKit/DataTableSource.h"

#include "moc_DataTableSource.cpp"
