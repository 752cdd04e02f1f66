// The Config tab of the Price Action section: one form over the state
// holder's strategy selection and configuration, in ten groups (Strategy,
// Breakout Acceptance, Mean Reversion, Risk, Execution, Option Expression,
// the two option presets, Backtest, and "Reset to Defaults"). Every change is
// written at once into the holder, one field of a copy of the configuration
// at a time; the form saves and starts nothing.
//
// What a control shows and what it stores differ in four places (see
// PriceActionTexts.h): "Max Risk %" (percent of a fraction, 0.1 to 100),
// "Slippage" (basis points of the slippage model; the stored slippage is
// always among its choices, so the one charged shows selected), and the two
// equity fields
// (decimals). A stored value outside a control's range is shown as it is and
// left alone until the user changes that control; a typed value that is no
// number, or a risk percent outside its bounds, is refused with a message and
// nothing is stored. "Reset to Defaults" asks first, then replaces the whole
// configuration with the library's default (the selection stays).
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QMessageBox;
class QFormLayout;

namespace Corvak {

class PriceActionViewModel;

class PriceActionConfigView final : public QWidget {
    Q_OBJECT
public:
    explicit PriceActionConfigView(PriceActionViewModel* model, QWidget* parent = nullptr);

    // Opens the reset confirmation; the configuration changes only there.
    void requestReset();
    QMessageBox* resetConfirmation() const { return m_confirmation; }

private:
    void sync();

    PriceActionViewModel* m_model;
    std::vector<std::function<void()>> m_syncs;
    QMessageBox* m_confirmation = nullptr;
    bool m_syncing = false;
};

} // namespace Corvak
