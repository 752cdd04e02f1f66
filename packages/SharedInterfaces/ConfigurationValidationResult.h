// The outcome of checking one stored setting against its requirement: valid,
// or invalid with the message to show.
#pragma once

#include "SharedInterfaces/ConfigurationRequirement.h"

#include <QString>

#include <optional>

namespace SharedInterfaces {

struct ConfigurationValidationResult {
    ConfigurationRequirement requirement;
    bool isValid = true;
    // Present exactly when the result is invalid.
    std::optional<QString> errorMessage;
};

} // namespace SharedInterfaces
