// A dashboard card with a counted headline and the first rows of a ranked
// list (three, or eight across a whole row), each with an optional symbol or
// dot, a title, a detail in the wide classes and a trailing figure; the rows
// beyond those drawn are counted in the footer with the footnote. The
// narrowest class shows one text: the alert, the first title or the empty
// message. The whole card opens through `onOpen`.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <QColor>

#include <functional>
#include <optional>
#include <vector>

namespace PeloxPatternKit {

struct WidgetRankedRow {
    QString id;
    QString title;
    std::optional<QString> detail;
    std::optional<QColor> marker;
    std::optional<QString> symbol;
    std::optional<QString> trailing;

    bool operator==(const WidgetRankedRow&) const = default;
};

struct WidgetRankedLimits {
    std::size_t drawn = 0;
    std::size_t named = 0;
    static WidgetRankedLimits of(WidgetBrick brick);
};

class RankedListWidget : public WidgetFrame {
    Q_OBJECT

public:
    RankedListWidget(std::optional<int> total, QString unit, std::optional<QString> alert,
                     std::vector<WidgetRankedRow> rows, QString emptyMessage, QString nothingYetMessage,
                     std::optional<QString> footnote, WidgetBrick brick, std::function<void()> onOpen,
                     QWidget* parent = nullptr);
};

} // namespace PeloxPatternKit
