// The candle fetch's launch form: symbol, date range, warm-up days, candle
// length, extended hours, and a refresh token for this one run. Every edit
// goes straight into the coordinator's launch values, so what the user typed
// survives closing the sheet. The form checks nothing; the sheet's rule does.
#pragma once

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;

namespace Corvak {

class AlgorithmRunCoordinator;

class AlgorithmFetchCandlesForm : public QWidget {
    Q_OBJECT
public:
    explicit AlgorithmFetchCandlesForm(AlgorithmRunCoordinator& coordinator, QWidget* parent = nullptr);

private:
    void write();

    AlgorithmRunCoordinator& m_coordinator;
    QLineEdit* m_symbol;
    QDateEdit* m_start;
    QDateEdit* m_end;
    QSpinBox* m_warmup;
    QSpinBox* m_frequency;
    QCheckBox* m_extendedHours;
    QLineEdit* m_refreshToken;
};

} // namespace Corvak
