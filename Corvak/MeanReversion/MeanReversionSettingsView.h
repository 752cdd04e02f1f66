// The mean-reversion settings sheet: a read-only summary of the index's mean
// and ATR periods and the back-test's risk per trade, following the state
// holder while it is open, with one action, Done, which closes the sheet.
// Editing happens on the back-test card.
#pragma once

#include <QDialog>

namespace MeanReversionCore {
class MeanReversionViewModel;
}

namespace Corvak {

class MeanReversionSettingsView final : public QDialog {
    Q_OBJECT
public:
    explicit MeanReversionSettingsView(MeanReversionCore::MeanReversionViewModel* viewModel, QWidget* parent = nullptr);

private:
    void render();

    MeanReversionCore::MeanReversionViewModel* m_viewModel;
    QWidget* m_sections;
};

} // namespace Corvak
