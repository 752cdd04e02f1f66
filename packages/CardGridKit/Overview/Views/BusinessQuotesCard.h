#pragma once

// The business quotes card: the upper-case title "Business Quotes", the open
// pipeline's value as one large figure (it shrinks to 70 % before it is cut
// on one line), and a footer of the open count, a middle dot and the
// footnote. One layout at every size, kept to the top of the card.

#include "CardGridKit/CardSize.h"
#include "CardGridKit/Overview/BusinessQuotesModel.h"
#include "CardGridKit/Views/CardGridSurface.h"

class QLabel;
class QVBoxLayout;
class QHBoxLayout;

namespace CardGridOverview {

class BusinessQuotesCard : public CardGridViews::CardGridSurface {
    Q_OBJECT

public:
    BusinessQuotesCard(CardGridKit::CardSize size, BusinessQuotesData data, QWidget* parent = nullptr);
    void themeDidChange() override;

    CardGridKit::CardSize size() const { return m_size; }
    const BusinessQuotesData& data() const { return m_data; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitTexts();

    CardGridKit::CardSize m_size;
    BusinessQuotesData m_data;
    QVBoxLayout* m_layout = nullptr;
    QHBoxLayout* m_footer = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_value = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_dot = nullptr;
    QLabel* m_footnote = nullptr;
    QFont m_valueFont;
    QFont m_footnoteFont;
};

} // namespace CardGridOverview
