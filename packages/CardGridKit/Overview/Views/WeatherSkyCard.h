#pragma once

// The weather sky card: the time-of-day sky fills the card under a dark
// scrim, with the place and condition at the top, a large temperature, the
// day's high and low and up to six hourly forecasts on a frosted strip, all
// in white. Medium and large sizes draw the same layout.

#include <optional>
#include <vector>

#include "CardGridKit/CardSize.h"
#include "CardGridKit/Overview/WeatherCardModel.h"
#include "CardGridKit/Views/CardGridSurface.h"

namespace CardGridOverview {

class WeatherSkyCard : public CardGridViews::CardGridSurface {
    Q_OBJECT

public:
    WeatherSkyCard(CardGridKit::CardSize size, WeatherCardData data, std::vector<SkyHourPoint> hourly,
                   std::optional<double> referenceHour = std::nullopt, QWidget* parent = nullptr);
    // The cells the strip draws last (one per shown hour).
    const std::vector<QRectF>& hourCells() const { return m_cells; }
    QSize sizeHint() const override { return {360, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WeatherCardData m_data;
    std::vector<SkyHourPoint> m_hourly;
    std::optional<double> m_referenceHour;
    std::vector<QRectF> m_cells;
};

} // namespace CardGridOverview
