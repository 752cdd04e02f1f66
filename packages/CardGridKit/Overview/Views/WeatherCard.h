#pragma once

// The weather card: a tile shows the condition symbol and the temperature, a
// pill adds the condition beside them, every larger size a full readout
// (header with the city, a large temperature, the condition and the day's
// high and low), on the card's own surface.

#include "CardGridKit/CardSize.h"
#include "CardGridKit/Overview/WeatherCardModel.h"
#include "CardGridKit/Views/CardGridSurface.h"

namespace CardGridOverview {

class WeatherCard : public CardGridViews::CardGridSurface {
    Q_OBJECT

public:
    WeatherCard(CardGridKit::CardSize size, WeatherCardData data, QWidget* parent = nullptr);
    const WeatherCardData& data() const { return m_data; }
    QColor conditionTint() const;
    QSize sizeHint() const override { return {320, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CardGridKit::CardSize m_size;
    WeatherCardData m_data;
};

} // namespace CardGridOverview
