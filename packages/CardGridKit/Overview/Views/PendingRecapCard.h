#pragma once

// The pending recap card: yesterday's loose ends, led by the first moved
// meeting (or the count of open items), then how many more there are (small)
// or the first three open items (larger sizes).

#include "CardGridKit/CardSize.h"
#include "CardGridKit/Overview/PendingRecapModel.h"
#include "CardGridKit/Views/CardGridSurface.h"

class QLabel;
class QVBoxLayout;

namespace CardGridOverview {

class PendingRecapCard : public CardGridViews::CardGridSurface {
    Q_OBJECT

public:
    PendingRecapCard(CardGridKit::CardSize size, PendingRecapData data, QWidget* parent = nullptr);
    void themeDidChange() override;

private:
    PendingRecapData m_data;
    QVBoxLayout* m_layout = nullptr;
    struct Look {
        QLabel* label;
        int font;
        int colour;
        int weight;
        double opacity;
    };
    QList<Look> m_looks;
};

} // namespace CardGridOverview
