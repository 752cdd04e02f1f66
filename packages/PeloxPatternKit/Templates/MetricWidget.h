// A dashboard card with one figure: the value (the dash while nothing is
// measured) with its unit, an optional alert line in the danger colour and, at
// the bottom, an optional detail with the person it concerns. The same layout
// serves every width class. The whole card opens through `onOpen` when given.
#pragma once

#include "PeloxPatternKit/Widgets/WidgetAvatarItem.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <functional>
#include <optional>

namespace PeloxPatternKit {

class MetricWidget : public WidgetFrame {
    Q_OBJECT

public:
    MetricWidget(std::optional<QString> value, QString unit, std::optional<QString> alert,
                 std::optional<QString> detail, std::optional<WidgetAvatarItem> person, std::function<void()> onOpen,
                 QWidget* parent = nullptr);
};

} // namespace PeloxPatternKit
