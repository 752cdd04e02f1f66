#pragma once

// The daily quote card: across the full width a slim strip of the quotation
// and its author; at other sizes a header with the library count, the large
// quotation, its attribution and source, and a footer that says whether it
// is today's quote, with a button into the library when the host offers one.

#include <functional>

#include "CardGridKit/CardSize.h"
#include "CardGridKit/Overview/DailyQuoteModel.h"
#include "CardGridKit/Views/CardGridSurface.h"

class QLabel;
class QPushButton;

namespace CardGridOverview {

class DailyQuoteCard : public CardGridViews::CardGridSurface {
    Q_OBJECT

public:
    DailyQuoteCard(CardGridKit::CardSize size, DailyQuoteData data, std::function<void()> onOpenLibrary = {},
                   QWidget* parent = nullptr);
    void themeDidChange() override;

private:
    CardGridKit::CardSize m_size;
    DailyQuoteData m_data;
    std::function<void()> m_onOpenLibrary;
    QList<QPair<QLabel*, int>> m_looks;
    QPushButton* m_library = nullptr;
};

} // namespace CardGridOverview
