// A tab bar drawn as the segmented control the feature screens switch their
// sub-sections with: each tab a push-button segment, the chosen one filled
// with the theme's primary button colour and its text colour. It keeps the
// tab bar's interface (addTab, setCurrentIndex, currentChanged, tool tips),
// so a screen that switched pages with tabs keeps its wiring.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QTabBar>

namespace PeloxDesignSystem {

class SegmentedTabBar : public PeloxComponents::Themed<QTabBar> {
    Q_OBJECT
public:
    explicit SegmentedTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace PeloxDesignSystem
