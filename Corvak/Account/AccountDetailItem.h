// One label and value line of a detail form's "More" section.
#pragma once

#include <QString>

namespace Corvak {

struct AccountDetailItem {
    QString label;
    QString value;

    const QString& id() const { return label; }
    bool operator==(const AccountDetailItem&) const = default;
};

} // namespace Corvak
