// A preview of the weather looks: a portrait weather card of sample content
// ("San Francisco", "18°" and the look's symbol) under the selected look,
// above a capsule of one button per look. Choosing another look replaces the
// card, so its clock starts again; choosing the shown one keeps it running.
// Fixed colours of its own: a dark page, a blue-grey card, white content.
#pragma once

#include "PeloxComponents/Kit/Weather/WeatherEffect.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QVBoxLayout;

namespace PeloxComponents::Kit {

class WeatherEffectOverlay;

class WeatherEffectShowcaseView final : public QWidget {
    Q_OBJECT

public:
    explicit WeatherEffectShowcaseView(WeatherEffect selected = WeatherEffect::rain, QWidget* parent = nullptr);

    WeatherEffect selected() const { return m_selected; }
    void select(WeatherEffect effect);
    QWidget* card() const { return m_card; }
    WeatherEffectOverlay* overlay() const { return m_overlay; }
    // The picker's button of `effect`, "weatherShowcase.<raw value>".
    QAbstractButton* button(WeatherEffect effect) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildCard();

    WeatherEffect m_selected;
    QVBoxLayout* m_column;
    QWidget* m_card = nullptr;
    WeatherEffectOverlay* m_overlay = nullptr;
    QList<QAbstractButton*> m_buttons;
};

} // namespace PeloxComponents::Kit
