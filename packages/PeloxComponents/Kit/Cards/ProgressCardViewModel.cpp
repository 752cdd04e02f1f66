/*
 * Keeps progress within 0...1 both in make and in the view model's constructor, because
 * ProgressCardModel is an aggregate that a caller can also fill in directly.
 */
#include "PeloxComponents/Kit/Cards/ProgressCardViewModel.h"

#include <cmath>

namespace PeloxComponents::Kit {

double clampedProgress(double progress) {
    // NaN needs its own test: it fails both comparisons and would otherwise be returned unchanged.
    if (std::isnan(progress) || progress <= 0) {
        return 0;
    }
    return progress > 1 ? 1 : progress;
}

ProgressCardModel ProgressCardModel::make(QString title, double progress, std::optional<QString> subtitle,
                                          std::optional<ThemeColor> progressColor,
                                          std::optional<QString> accessibilityIdentifier) {
    return {std::move(title), clampedProgress(progress), std::move(subtitle), std::move(progressColor),
            std::move(accessibilityIdentifier)};
}

ProgressCardViewModel::ProgressCardViewModel(ProgressCardModel model, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)) {
    m_model.progress = clampedProgress(m_model.progress);
}

} // namespace PeloxComponents::Kit
