// The live tab: the stream status, the underlying's last price, the cost of
// the straddle at the ask and at the bid, the combined mark and the move it
// takes to break even, and a grid of both contracts. "Refresh Chain" loads
// the quote again; loading, failure and "no contracts" have their own pages.
#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace PeloxComponents {
class ThemedText;
}

namespace Corvak {

class StraddleViewModel;

class StraddleLiveTab : public QWidget {
    Q_OBJECT
public:
    explicit StraddleLiveTab(StraddleViewModel* model, QWidget* parent = nullptr);

private:
    void refresh();

    StraddleViewModel* m_model;
    QPushButton* m_refresh;
    QStackedWidget* m_pages;
    QLabel* m_message;
    QLabel* m_messageTitle;
    PeloxComponents::ThemedText* m_status;
    QLabel* m_headline;
    QLabel* m_figures;
    PeloxComponents::ThemedText* m_closedMarket;
    QLabel* m_callLeg;
    QLabel* m_putLeg;
    QGridLayout* m_grid;
};

} // namespace Corvak
