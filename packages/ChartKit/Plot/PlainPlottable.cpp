// The meta-object code of PlainPlottable, whose class lives in its header.
#include "ChartKit/Plot/PlainPlottable.h"

#include "moc_PlainPlottable.cpp"
