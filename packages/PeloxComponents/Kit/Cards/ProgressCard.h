// A title, an optional subtitle and a capsule progress bar. When it first
// shows, the card fades in and rises 10 points, and after 0.2 s the bar
// springs to the model's progress; under reduce motion it shows the end
// state at once. It fills the width offered. See KitBase.h.
#pragma once

#include "PeloxComponents/Kit/Cards/ProgressCardViewModel.h"
#include "PeloxComponents/Kit/Cards/CardSurface.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QPointer>

#include <optional>

class QVariantAnimation;

namespace PeloxComponents::Kit {

struct ProgressCardTheme {
    double cornerRadius = 16;
    EdgeInsets padding = EdgeInsets::all(16);
    double spacing = 12;
    double progressBarHeight = 8;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor progressBarColor;
    ThemeColor progressBackgroundColor;
    ThemeFont titleFont;
    ThemeFont subtitleFont;
    ThemeColor shadowColor;
    double shadowRadius = 4;
    QSizeF shadowOffset{0, 2};
    // Carried with the theme; the card's motion is fixed.
    ThemeAnimation progressAnimation = ThemeAnimation::spring(0.8, 0.7);
    ThemeAnimation appearanceAnimation = ThemeAnimation::easeOut(0.4);
    bool usesGlassEffect = false;

    static ProgressCardTheme fromTheme(const Theme& theme);
    static ProgressCardTheme default_();
    static ProgressCardTheme blue();
    static ProgressCardTheme green();
    static ProgressCardTheme orange();
    static ProgressCardTheme red();
    static ProgressCardTheme purple();
};

// The bar colour: the model's own, else the theme's.
ThemeColor progressBarColor(const ProgressCardTheme& theme, const ProgressCardModel& model);
// The fill's width on a track of `trackWidth`.
double progressFillWidth(double trackWidth, double animatedProgress);

class ProgressCardBar;

class ProgressCard final : public CardSurface {
    Q_OBJECT

public:
    ProgressCard(ProgressCardViewModel* viewModel, std::optional<ProgressCardTheme> theme = std::nullopt,
                 QWidget* parent = nullptr);

    ProgressCardViewModel* viewModel() const { return m_viewModel; }
    ProgressCardTheme effective() const;
    KitCardLook cardLook() const override;
    double fillWidth() const;

protected:
    void showEvent(QShowEvent* event) override;
    void styleContent() override;

private:
    QPointer<ProgressCardViewModel> m_viewModel;
    std::optional<ProgressCardTheme> m_explicitTheme;
    QLabel* m_title;
    QLabel* m_subtitle = nullptr;
    ProgressCardBar* m_bar;
    QVariantAnimation* m_fill;
};

} // namespace PeloxComponents::Kit
