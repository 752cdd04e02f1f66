// The plot's ticker for a numeric axis: the plot's own readable tick steps,
// labelled by the screen's number format when it gives one (a price as
// "123.4", a count as "1.2K").
#pragma once

#include <qcustomplot.h>

#include <functional>

namespace ChartKit {

class NumberAxisTicker final : public QCPAxisTicker {
public:
    explicit NumberAxisTicker(std::function<QString(double)> format);

protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;
    int getSubTickCount(double tickStep) override;

private:
    std::function<QString(double)> m_format;
};

} // namespace ChartKit
