// A whole-card button: an optional symbol, a title, an optional subtitle
// and, while its action runs, a small spinner. Pressing scales it to the
// theme's press scale. While the action runs or the card is disabled it is
// dimmed (0.6), casts no shadow and takes no taps; at most one action runs
// at a time. See KitBase.h for the component pattern.
#pragma once

#include "PeloxComponents/Kit/Base/KitAction.h"
#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QPointer>

#include <optional>

namespace PeloxComponents::Kit {

class KitLoop;
class KitPressTracker;

struct InteractiveCardModel {
    QString title;
    std::optional<QString> icon;
    std::optional<QString> subtitle;
    std::optional<QString> accessibilityIdentifier;
    bool operator==(const InteractiveCardModel&) const = default;
};

struct InteractiveCardTheme {
    double cornerRadius = 12;
    EdgeInsets padding{12, 16, 12, 16};
    double spacing = 8;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor borderColor;
    ThemeFont titleFont;
    ThemeFont subtitleFont;
    ThemeColor shadowColor;
    double shadowRadius = 4;
    QSizeF shadowOffset{0, 2};
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.2);
    double pressScale = 0.95;
    bool usesGlassEffect = false;
    // Carried with the theme; the card makes no haptic feedback.
    bool enableHaptics = true;

    static InteractiveCardTheme fromTheme(const Theme& theme);
    static InteractiveCardTheme default_();
    static InteractiveCardTheme glass();
};

class InteractiveCardViewModel final : public KitViewModel {
public:
    InteractiveCardViewModel(InteractiveCardModel model, bool isDisabled = false, KitAction action = {},
                             QObject* parent = nullptr);

    const InteractiveCardModel& model() const { return m_model; }
    bool isLoading() const { return m_isLoading; }
    bool isDisabled() const { return m_isDisabled; }
    void setLoading(bool value) { assign(m_isLoading, value); }
    void setDisabled(bool value) { assign(m_isDisabled, value); }
    bool canPerformAction() const { return !m_isDisabled && !m_isLoading; }
    bool hasAction() const { return static_cast<bool>(m_action); }

    QCoro::Task<> performAction();

private:
    InteractiveCardModel m_model;
    bool m_isLoading = false;
    bool m_isDisabled = false;
    KitAction m_action;
};

struct InteractiveCardLook {
    KitBackground background;
    double opacity = 1;
    bool showsSpinner = false;
    bool showsIcon = false;
    bool showsSubtitle = false;
    double pressScale = 1;
    bool operator==(const InteractiveCardLook&) const = default;
};

InteractiveCardLook interactiveCardLook(const InteractiveCardTheme& theme, const InteractiveCardViewModel& viewModel);

class InteractiveCard final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    InteractiveCard(InteractiveCardViewModel* viewModel, std::optional<InteractiveCardTheme> theme = std::nullopt,
                    QWidget* parent = nullptr);

    InteractiveCardViewModel* viewModel() const { return m_viewModel; }
    InteractiveCardTheme effective() const;
    InteractiveCardLook look() const;
    KitPressTracker* pressTracker() const { return m_press; }
    bool spinnerRuns() const;

    QSize sizeHint() const override;
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    QPointer<InteractiveCardViewModel> m_viewModel;
    std::optional<InteractiveCardTheme> m_explicitTheme;
    KitPressTracker* m_press;
    KitLoop* m_spinner;
};

} // namespace PeloxComponents::Kit
