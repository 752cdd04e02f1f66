// The open-contracts tab: open interest and volume of the loaded chain by
// expiration, with call and put totals and the put/call lean, as a table.
#pragma once

#include "SchwabKit/SchwabOptionChain.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QTableWidget;

namespace Corvak {

class OptionsPickerViewModel;

class OpenInterestTabView final : public QWidget {
    Q_OBJECT
public:
    explicit OpenInterestTabView(OptionsPickerViewModel* model, QWidget* parent = nullptr);

    // "Calls 12.3K · Puts 9.8K · Put/Call 0.80"; the ratio is "—" without call open interest.
    static QString totalsText(const std::vector<SchwabKit::ExpirationOpenInterestSummary>& rows);

private:
    void refresh();

    OptionsPickerViewModel* m_model;
    QLabel* m_totals;
    QTableWidget* m_table;
    int m_shownGeneration = -1;
};

} // namespace Corvak
