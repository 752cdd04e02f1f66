// The outcome of one settings validation rule: whether the text passed, and
// the rule's message, which is present whether or not it passed. This is the
// settings descriptors' result; the back end has a result type of its own.
#pragma once

#include <QString>

namespace SharedInterfaces {

struct ValidationResult {
    bool isValid = false;
    QString message;

    bool operator==(const ValidationResult&) const = default;
};

} // namespace SharedInterfaces
