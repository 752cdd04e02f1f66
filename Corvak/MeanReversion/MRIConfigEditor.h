// Edits the nine settings of the Mean Reversion Index through a binding: a
// preset picker (Default, Sensitive, Conservative; picking one writes all nine
// settings at once), steppers for the periods and a slider per zone boundary.
// The zone boundaries stay in the order green < yellow < red: a slider move
// that would cross a neighbour is refused, the slider returns to the bound
// value and a message says why. The preset picker starts at Default whenever
// the editor is made; it shows the preset applied last, not whether the
// settings still match it. Call refresh() when the bound value changed elsewhere.
#pragma once

#include "Corvak/MeanReversion/ValueBinding.h"
#include "MeanReversionCore/index/MeanReversionIndex.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QSlider;

namespace PeloxComponents {
class ThemedText;
}

namespace Corvak {

class FeatureSectionPicker;
class StepperRow;

enum class MRIPreset { defaultPreset, sensitive, conservative };

MeanReversionCore::MeanReversionIndex::Configuration presetConfiguration(MRIPreset preset);

class MRIConfigEditor final : public QWidget {
    Q_OBJECT
public:
    using Configuration = MeanReversionCore::MeanReversionIndex::Configuration;

    explicit MRIConfigEditor(ValueBinding<Configuration> config, QWidget* parent = nullptr);
    void refresh();
    // The message of the last refused boundary move; empty after an accepted edit.
    QString zoneMessage() const;

private:
    struct PeriodStepper {
        StepperRow* row;
        QString title;
        std::int64_t Configuration::*field;
        std::int64_t lower;
        std::int64_t upper;
    };
    struct ZoneSlider {
        QSlider* slider;
        PeloxComponents::ThemedText* value;
        double lower;
    };

    void apply(const Configuration& config);
    void moveBoundary(std::size_t row, int index);

    ValueBinding<Configuration> m_config;
    FeatureSectionPicker* m_presets;
    std::vector<PeriodStepper> m_periods;
    std::array<ZoneSlider, 3> m_zones{};
    PeloxComponents::ThemedText* m_message;
    bool m_updating = false;
};

} // namespace Corvak
