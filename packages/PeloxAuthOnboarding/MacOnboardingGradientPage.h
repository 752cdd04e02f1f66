// The picture drawn for an onboarding page the application has no picture
// for: a diagonal gradient through two of the theme's brand colours (chosen by
// the page id, gradientPageColors()), first colour, second at 0.7, first at
// 0.3, with two soft white circles on top.
//
// paint() draws it into any rectangle; the widget is the same picture on its
// own. Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

class QPainter;

namespace PeloxAuthOnboarding {

class MacOnboardingGradientPage : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit MacOnboardingGradientPage(qint64 index, QWidget* parent = nullptr);

    static void paint(QPainter& painter, const QRectF& area, const PeloxComponents::ResolvedTheme& theme,
                      qint64 index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_index;
};

} // namespace PeloxAuthOnboarding
