// A small indeterminate progress indicator: an arc turning in the secondary
// text colour while the widget is shown (standing still under reduced
// motion). Spoken as its label, "Refreshing" in the summary widget.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QBasicTimer>
#include <QWidget>

namespace PeloxPatternKit {

class WidgetSpinner : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit WidgetSpinner(QString spokenLabel, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QBasicTimer m_timer;
    int m_angle = 0;
};

} // namespace PeloxPatternKit
