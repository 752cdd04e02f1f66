#include "PeloxComponents/Kit/Base/KitViewModel.h"

#include "moc_KitViewModel.cpp"
