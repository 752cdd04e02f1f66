#pragma once

// The combined insight ("My Day") card over the living sky: the greeting,
// the condition and temperature, the streak, the idea in the spotlight at
// the bottom and, on the large size, four hourly forecasts at the top right.

#include <optional>

#include "CardGridKit/CardSize.h"
#include "CardGridKit/Overview/WeatherCardModel.h"
#include "CardGridKit/Views/CardGridSurface.h"

namespace CardGridOverview {

class CombinedInsightCard : public CardGridViews::CardGridSurface {
    Q_OBJECT

public:
    CombinedInsightCard(CardGridKit::CardSize size, CombinedInsightData data,
                        std::optional<double> referenceHour = std::nullopt, QWidget* parent = nullptr);
    // How many hourly cells the last paint drew.
    int drawnHours() const { return m_drawnHours; }
    QSize sizeHint() const override { return {480, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CardGridKit::CardSize m_size;
    CombinedInsightData m_data;
    std::optional<double> m_referenceHour;
    int m_drawnHours = 0;
};

} // namespace CardGridOverview
