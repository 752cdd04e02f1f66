// One person for avatars, avatar stacks and the templates that show people:
// an id, an optional picture and the initials shown without one.
#pragma once

#include <QPixmap>
#include <QString>

namespace PeloxPatternKit {

struct WidgetAvatarItem {
    QString id;
    QPixmap image;  // null: no picture
    QString initials;
};

} // namespace PeloxPatternKit
