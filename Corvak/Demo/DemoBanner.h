// The strip across the top of a demonstration window: "Demonstration data: …"
// on the theme's warning colour, so no one mistakes the synthetic market and
// account for real ones. Its text is black or white, whichever reads on the
// warning colour of the current theme (a theme's variant may make it pale),
// and it paints from the current theme and follows theme changes.
#pragma once

#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QColor>

namespace Corvak {

class DemoBanner : public PeloxComponents::ThemedSurface {
    Q_OBJECT
public:
    explicit DemoBanner(QWidget* parent = nullptr);

    QString text() const;
    // The colour of the banner's text on a fill: black on a light one, white on a dark one.
    static QColor textColor(const QColor& fill);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace Corvak
