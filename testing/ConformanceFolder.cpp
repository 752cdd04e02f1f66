// The folder is compiled into this file alone, so a checkout in another folder
// rebuilds one small file and the compiler cache keeps every other one.
#include "testing/NodeScript.h"

namespace ConformanceTesting {

QString conformanceFolder() {
    return QStringLiteral(CORVAK_CONFORMANCE_FOLDER);
}

} // namespace ConformanceTesting
