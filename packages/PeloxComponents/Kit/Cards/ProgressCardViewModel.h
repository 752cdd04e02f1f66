// The progress card's state: the bar's shown fraction and whether the card
// has appeared. The model's progress is kept within 0...1 by every
// constructor; NaN counts as 0.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/ThemeColor.h"

#include <QString>

#include <optional>

namespace PeloxComponents::Kit {

double clampedProgress(double progress);

struct ProgressCardModel {
    QString title;
    double progress = 0;
    std::optional<QString> subtitle;
    std::optional<ThemeColor> progressColor;
    std::optional<QString> accessibilityIdentifier;

    // The constructor every card model goes through: clamps `progress`.
    static ProgressCardModel make(QString title, double progress, std::optional<QString> subtitle = std::nullopt,
                                  std::optional<ThemeColor> progressColor = std::nullopt,
                                  std::optional<QString> accessibilityIdentifier = std::nullopt);
    bool operator==(const ProgressCardModel&) const = default;
};

class ProgressCardViewModel final : public KitViewModel {
public:
    explicit ProgressCardViewModel(ProgressCardModel model, QObject* parent = nullptr);

    const ProgressCardModel& model() const { return m_model; }
    double animatedProgress() const { return m_animatedProgress; }
    bool isVisible() const { return m_isVisible; }
    void setAnimatedProgress(double value) { assign(m_animatedProgress, clampedProgress(value)); }
    void setVisible(bool value) { assign(m_isVisible, value); }

private:
    ProgressCardModel m_model;
    double m_animatedProgress = 0;
    bool m_isVisible = false;
};

} // namespace PeloxComponents::Kit
