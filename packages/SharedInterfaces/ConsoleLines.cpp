/*
 * Supplies the line writer for standard output, flushing after each line so that progress shows at
 * once even through a pipe.
 */
#include "SharedInterfaces/ConsoleLines.h"

#include <cstdio>

namespace SharedInterfaces {

ConsoleLines standardOutputLines() {
    return [](const QString& line) {
        const QByteArray bytes = line.toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
        std::fflush(stdout);
    };
}

} // namespace SharedInterfaces
