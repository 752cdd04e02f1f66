// The Signals tab: the current signal with its symbol and colour, the zone of
// the current reading, why both read as they do, and the reading's time; a placeholder while there is no
// reading. It follows the state holder and changes nothing.
#pragma once

#include <QWidget>

class QLabel;
class QStackedLayout;

namespace MeanReversionCore {
class MeanReversionViewModel;
}

namespace PeloxComponents {
class ThemedText;
}

namespace Corvak {

class SymbolLabel;

class SignalsView final : public QWidget {
    Q_OBJECT
public:
    explicit SignalsView(MeanReversionCore::MeanReversionViewModel* viewModel, QWidget* parent = nullptr);

private:
    void render();

    MeanReversionCore::MeanReversionViewModel* m_viewModel;
    QStackedLayout* m_pages;
    SymbolLabel* m_signal;
    PeloxComponents::ThemedText* m_zone;
    PeloxComponents::ThemedText* m_asOf;
    QLabel* m_basis;
};

} // namespace Corvak
