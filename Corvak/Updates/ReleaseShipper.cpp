/*
 * Creates the process's one release state on first use, owned by the application object.
 */
#include "Corvak/Updates/ReleaseShipper.h"

#include <QCoreApplication>

namespace Corvak {

ReleaseShipper& ReleaseShipper::shared() {
    static ReleaseShipper* const instance = new ReleaseShipper(QCoreApplication::instance());
    return *instance;
}

} // namespace Corvak

#include "moc_ReleaseShipper.cpp"
