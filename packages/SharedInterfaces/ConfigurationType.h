// The kind of a module setting. It decides how a stored value is checked, and
// whether the value is a secret: an API key or a password is kept in the
// keychain, never in the settings file.
#pragma once

#include "platform/Coding/Enumeration.h"

namespace SharedInterfaces {

enum class ConfigurationType { string, boolean, integer, url, apiKey, email, password, multiline };

constexpr auto codingEnumeration(ConfigurationType) {
    return Coding::stringEnumeration<ConfigurationType>("ConfigurationType",
                                                        {
                                                            {ConfigurationType::string, "String"},
                                                            {ConfigurationType::boolean, "Boolean"},
                                                            {ConfigurationType::integer, "Integer"},
                                                            {ConfigurationType::url, "URL"},
                                                            {ConfigurationType::apiKey, "API Key"},
                                                            {ConfigurationType::email, "Email"},
                                                            {ConfigurationType::password, "Password"},
                                                            {ConfigurationType::multiline, "Multiline Text"},
                                                        });
}

// True for the kinds whose values are secrets.
constexpr bool isSecret(ConfigurationType type) {
    return type == ConfigurationType::apiKey || type == ConfigurationType::password;
}

} // namespace SharedInterfaces
