// Where the module contracts write their progress lines ("✅ Registered
// module: …"). The application writes them to standard output; tests collect
// them.
#pragma once

#include <QString>

#include <functional>

namespace SharedInterfaces {

using ConsoleLines = std::function<void(const QString& line)>;

// Writes each line, UTF-8 and newline-terminated, to standard output.
ConsoleLines standardOutputLines();

} // namespace SharedInterfaces
