// Number texts for reasons, labels and rationales, independent of the
// process locale: a decimal point always, as printf's "%.Nf" writes it in the
// C locale ("-0.00", "nan" and "inf" included). The shared locale-free
// formatter of platform/Coding/NumberText.h writes them.
#pragma once

#include "platform/Coding/NumberText.h"

namespace SignalKit {

// The value with exactly `decimals` digits after the point.
using Coding::fixedText;

} // namespace SignalKit
