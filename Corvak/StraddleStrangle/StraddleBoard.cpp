#include "Corvak/StraddleStrangle/StraddleBoard.h"

#include "PeloxPatternKit/Templates/MetricWidget.h"
#include "PeloxPatternKit/Templates/TrendWidget.h"
#include "PeloxPatternKit/Widgets/SummaryWidget.h"
#include "PeloxPatternKit/Widgets/WidgetBoard.h"
#include "PeloxWidgetTheme/WidgetTheme.h"

namespace Corvak {

PeloxPatternKit::WidgetBoard* makeStraddleBoard(const std::vector<StraddleTexts::BoardCard>& cards, QWidget* parent) {
    auto* board = new PeloxPatternKit::WidgetBoard(parent);
    // The board's design theme is installed before the cards are made, so
    // they size and colour themselves from the compact theme at once.
    PeloxWidgetTheme::applyWidgetTheme(board);
    for (const auto& card : cards) {
        QWidget* widget = nullptr;
        if (card.kind == StraddleTexts::BoardCard::Kind::metric) {
            widget = new PeloxPatternKit::MetricWidget(card.value, card.unit, std::nullopt, card.detail, std::nullopt,
                                                       nullptr, board);
        } else if (card.kind == StraddleTexts::BoardCard::Kind::trend) {
            widget = new PeloxPatternKit::TrendWidget(card.value, card.unit, card.change, card.direction, card.points,
                                                      card.detail, card.brick, nullptr, board);
        } else {
            std::vector<PeloxPatternKit::WidgetStatItem> stats;
            for (const auto& [label, value] : card.stats) {
                stats.push_back({label.toStdString(), value.toStdString()});
            }
            widget = new PeloxPatternKit::SummaryWidget(std::move(stats), std::nullopt, std::nullopt, card.hint,
                                                        card.brick, false, nullptr, nullptr, board);
        }
        widget->setObjectName(card.name);
        if (!card.accessibleName.isEmpty()) {
            widget->setAccessibleName(card.accessibleName);
        }
        board->addWidget(widget, card.brick);
    }
    return board;
}

} // namespace Corvak
