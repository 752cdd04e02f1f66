// The Options tab: "Load Recommendations" asks the state holder for up to
// five option suggestions for the current signal and shows one row each. The
// list belongs to the view; a load that finds nothing (no reading, a neutral
// signal, a failed request, no contract that fits) leaves the button in place
// and says why under it. A newer load replaces
// an older one still running, whose answer is then dropped.
#pragma once

#include "MeanReversionCore/suggestions/OptionRecommendation.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace MeanReversionCore {
class MeanReversionViewModel;
}

namespace Corvak {

class OptionsView final : public QWidget {
    Q_OBJECT
public:
    explicit OptionsView(MeanReversionCore::MeanReversionViewModel* viewModel, QWidget* parent = nullptr);

    const std::vector<MeanReversionCore::OptionRecommendation>& recommendations() const { return m_recommendations; }
    void load();
    // For tests and previews: shows a list as a finished load would.
    void setRecommendations(std::vector<MeanReversionCore::OptionRecommendation> recommendations);

signals:
    void recommendationsChanged();

private:
    MeanReversionCore::MeanReversionViewModel* m_viewModel;
    std::vector<MeanReversionCore::OptionRecommendation> m_recommendations;
    QPushButton* m_button;
    QLabel* m_note;
    QVBoxLayout* m_rows;
    Concurrency::TaskOwner m_load; // last: cancelled first
};

} // namespace Corvak
