// One row of the action list: id, title, an optional detail line, a leading
// mark (a person's avatar, else a symbol tinted with the marker colour, else
// a dot of the marker colour), an optional short trailing figure and an
// optional spoken label.
#pragma once

#include "PeloxPatternKit/Widgets/WidgetAvatarItem.h"

#include <QColor>
#include <QString>

#include <optional>

namespace PeloxPatternKit {

struct WidgetActionRow {
    QString id;
    QString title;
    std::optional<QString> detail;
    std::optional<QColor> marker;
    std::optional<QString> symbol;
    std::optional<WidgetAvatarItem> person;
    std::optional<QString> trailing;
    std::optional<QString> accessibilityLabel;

    // The caller's label, else title, detail and trailing text, those present, joined by ", ".
    QString spokenLabel() const;
};

} // namespace PeloxPatternKit
