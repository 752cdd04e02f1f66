#include "PeloxComponents/Kit/Cards/WisdomCardViewModel.h"

#include <QCoreApplication>

namespace PeloxComponents::Kit {

std::optional<QString> wisdomAuthorLine(const WisdomCardModel& model) {
    if (!model.author) {
        return std::nullopt;
    }
    return QCoreApplication::translate("WisdomCard", "— %1").arg(*model.author);
}

QString wisdomSymbol(const WisdomCardModel& model) { return model.icon.value_or(QStringLiteral("quote.opening")); }

double wisdomSymbolOpacity(const WisdomCardModel& model) { return model.icon ? 1.0 : 0.6; }

} // namespace PeloxComponents::Kit
