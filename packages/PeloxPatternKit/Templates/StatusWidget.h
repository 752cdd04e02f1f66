// A dashboard card with the health of a set of services: how many are up of
// how many, then, most severe first, a grid of services (3 in one column, 6 or
// 8 in two) with a dot and a status word each; the narrowest class shows the
// summary's one-line caption instead. The footer counts the services left out
// and says "Checking…" while a check runs, else shows the footnote. The whole
// card opens through `onOpen`.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Data/WidgetServiceState.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <functional>
#include <optional>
#include <vector>

namespace PeloxPatternKit {

class StatusWidget : public WidgetFrame {
    Q_OBJECT

public:
    StatusWidget(std::vector<WidgetServiceState> services, std::optional<QString> footnote, WidgetBrick brick,
                 std::function<void()> onOpen, QWidget* parent = nullptr);

    // The grid's capacity and columns for a class; none for the narrowest.
    struct Grid {
        std::size_t limit = 0;
        int columns = 1;
    };
    static std::optional<Grid> grid(WidgetBrick brick);
};

} // namespace PeloxPatternKit
