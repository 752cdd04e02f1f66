// A research checkout with an experiment log of five entries (ideas, a
// success that needs review, a failure) and the log's template, as the
// demonstration and the screens show them. Writing it makes a fresh copy, so
// ideas added to it never touch the source tree.
#pragma once

#include <QString>

namespace Testing::ExperimentLogCheckout {

enum class Contents {
    logAndTemplate,
    templateOnly,
};

// Writes the checkout's files below `root` (made as needed); false when one cannot be written.
bool write(const QString& root, Contents contents = Contents::logAndTemplate);

} // namespace Testing::ExperimentLogCheckout
