#include "Corvak/AutoResearch/tests/ScriptedAutoResearchSource.h"

#include "platform/Coding/JsonWriter.h"

namespace Corvak::AutoResearchTesting {

QByteArray body(const Coding::Json& rows) {
    return QByteArray::fromStdString(Coding::writeJson(rows).value_or("[]"));
}

} // namespace Corvak::AutoResearchTesting

#include "moc_ScriptedAutoResearchSource.cpp"
