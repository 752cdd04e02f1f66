// Number texts for reasons, labels and rationales, independent of the
// process locale: a decimal point always, as printf's "%.Nf" writes it in the
// C locale ("-0.00", "nan" and "inf" included).
#pragma once

#include <string>

namespace SignalKit {

// The value with exactly `decimals` digits after the point.
std::string fixedText(double value, int decimals);

} // namespace SignalKit
