// The scanner tab: the side picker, then by precedence the pick (contract,
// prices, spread, delta, counts, score and tier, alternates, and the
// rationale inside a "Why This Pick" disclosure, collapsed at first), the
// progress of an analysis, its error with "Try Again", or the prompt; the
// diagnostics text below. Reads the state holder and follows its changes.
#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace Corvak {

class OptionsPickerViewModel;

class ScannerTabView final : public QWidget {
    Q_OBJECT
public:
    explicit ScannerTabView(OptionsPickerViewModel* model, QWidget* parent = nullptr);

    QToolButton* whyThisPick() const { return m_whyThisPick; }

    // Which page shows: "pick", "analyzing", "error" or "empty".
    static QString pageName(bool hasDisplay, bool isAnalyzing, bool hasError);

private:
    void refresh();

    OptionsPickerViewModel* m_model;
    QComboBox* m_side;
    QStackedWidget* m_pages;
    QLabel* m_contract;
    QLabel* m_details;
    QLabel* m_score;
    QLabel* m_alternates;
    QToolButton* m_whyThisPick;
    QLabel* m_rationale;
    QLabel* m_error;
    QGroupBox* m_diagnosticsBox;
    QToolButton* m_diagnosticsToggle;
    QLabel* m_diagnostics;
};

} // namespace Corvak
