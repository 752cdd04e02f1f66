// A stand-in for the application in the research runs' tests: it starts
// `/bin/sh -c "exec sleep 300"` through the service, prints the child's process
// id, and waits to be killed.
#include "ResearchProcess/PythonProcessService.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    ResearchProcess::PythonProcessService service;
    const auto launched = service.launch({QStringLiteral("/bin/sh"),
                                          {QStringLiteral("-c"), QStringLiteral("exec sleep 300")},
                                          folder,
                                          QDir(folder).filePath(QStringLiteral("out")),
                                          std::nullopt,
                                          {},
                                          std::nullopt});
    if (!launched) {
        std::fprintf(stderr, "%s\n", qPrintable(launched.error()));
        return 1;
    }
    std::printf("child %lld\n", static_cast<long long>((*launched)->process().processId()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
