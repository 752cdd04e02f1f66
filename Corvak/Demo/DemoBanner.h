// The strip across the top of a demonstration window: "Demonstration data: …"
// on the theme's warning colour, so no one mistakes the synthetic market and
// account for real ones. It paints from the current theme and follows theme
// changes.
#pragma once

#include "PeloxComponents/Theme/ThemedWidgets.h"

namespace Corvak {

class DemoBanner : public PeloxComponents::ThemedSurface {
    Q_OBJECT
public:
    explicit DemoBanner(QWidget* parent = nullptr);

    QString text() const;

private:
    PeloxComponents::ThemedText* m_text;
};

} // namespace Corvak
