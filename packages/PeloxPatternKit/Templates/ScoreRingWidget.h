// A dashboard card with a score in a range drawn as a ring: the number (or the
// caller's value text, or the dash without a score) with a caption in the
// ring's middle, and beside the ring, outside the narrowest class, a detail
// and a row of supporting figures. The ring is full above the range and empty
// below it, while the number shows the real score.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Data/WidgetStatItem.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <QColor>

#include <functional>
#include <optional>
#include <vector>

namespace PeloxPatternKit {

struct WidgetScoreRange {
    double lower = 0;
    double upper = 100;
};

class ScoreRingWidget : public WidgetFrame {
    Q_OBJECT

public:
    ScoreRingWidget(std::optional<double> score, WidgetScoreRange range, std::optional<QString> valueText,
                    QString label, QString caption, std::optional<QString> detail, std::vector<WidgetStatItem> stats,
                    std::optional<QColor> tint, bool isHero, WidgetBrick brick, std::function<void()> onOpen,
                    QWidget* parent = nullptr);
};

} // namespace PeloxPatternKit
