#pragma once

// The status card: a row of coloured indicator dots with their labels,
// spread across the card, and one-line notes below, in the standard card
// chrome whose heading takes the tint (the theme's error colour without one).

#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QWidget>

#include "CardGridKit/CardSize.h"
#include "CardGridKit/Overview/StatusModel.h"
#include "PeloxComponents/Theme/Themed.h"

namespace CardGridOverview {

class StatusBody : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    StatusBody(std::vector<StatusIndicator> indicators, std::vector<std::string> notes, QWidget* parent = nullptr);
    QColor levelColor(StatusLevel level) const;
    // Where the last paint put each indicator's dot.
    const std::vector<QRectF>& dots() const { return m_dots; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<StatusIndicator> m_indicators;
    std::vector<std::string> m_notes;
    std::vector<QRectF> m_dots;
};

// The card in its chrome.
QWidget* makeStatusCard(CardGridKit::CardSize size, const QString& title, const QString& icon,
                        std::optional<QColor> tint, std::vector<StatusIndicator> indicators,
                        std::vector<std::string> notes);

} // namespace CardGridOverview
