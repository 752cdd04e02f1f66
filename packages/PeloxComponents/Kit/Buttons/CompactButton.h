// The kit's small capsule button in four looks (primary, secondary, disabled,
// destructive). The `disabled` look switches it off and dims it to 0.5; a
// running action keeps its look but takes no further taps. The whole capsule
// shrinks to the press scale while pressed.
#pragma once

#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Theme/Theme.h"

#include <optional>

namespace PeloxComponents::Kit {

// A model without an icon leaves `icon` empty, and without a style it is a primary button.
struct CompactButtonModel {
    enum class Style { primary, secondary, disabled, destructive };

    QString title;
    std::optional<QString> icon;
    // Being disabled is one of the styles, not a separate flag, so a model can't be both disabled
    // and destructive.
    Style style = Style::primary;

    // Takes the icon first, but the braces fill the fields in declaration order. Swapping `title`
    // and `icon` in the struct would still compile and would exchange the two texts.
    static CompactButtonModel withIcon(QString icon, QString title, Style style) {
        return {std::move(title), std::move(icon), style};
    }
    bool operator==(const CompactButtonModel&) const = default;
};

struct CompactButtonTheme {
    double height = 32;
    // Carried with the theme; the outline is always a capsule.
    double cornerRadius = 12;
    double horizontalPadding = 14;
    // One background and foreground pair for each Style value. A new style needs its own pair
    // here.
    ThemeColor primaryBackgroundColor;
    ThemeColor primaryForegroundColor;
    ThemeColor secondaryBackgroundColor;
    ThemeColor secondaryForegroundColor;
    ThemeColor disabledBackgroundColor;
    ThemeColor disabledForegroundColor;
    ThemeColor destructiveBackgroundColor;
    ThemeColor destructiveForegroundColor;
    ThemeFont font;
    FontWeight fontWeight = FontWeight::medium;
    ThemeAnimation pressAnimation = ThemeAnimation::easeInOut(0.15);
    double pressScale = 0.96;
    bool usesGlassEffect = false;

    static CompactButtonTheme fromTheme(const Theme& theme);
    static CompactButtonTheme standard();
};

class CompactButtonViewModel final : public KitViewModel {
public:
    CompactButtonViewModel(CompactButtonModel model, KitAction action = {}, QObject* parent = nullptr);

    const CompactButtonModel& model() const { return m_model; }
    // Switching to or from the disabled style goes through here, since the style is part of the
    // model.
    void setModel(CompactButtonModel model) { assign(m_model, std::move(model)); }
    bool isPerformingAction() const { return m_isPerformingAction; }
    void setPerformingAction(bool value) { assign(m_isPerformingAction, value); }
    // A destructive button that is idle can act; the same button with the busy flag set can't, and
    // a disabled one can't whatever the flag says. The action itself isn't looked at.
    bool canPerformAction() const {
        return m_model.style != CompactButtonModel::Style::disabled && !m_isPerformingAction;
    }

    QCoro::Task<> performAction();

private:
    CompactButtonModel m_model;
    bool m_isPerformingAction = false;
    KitAction m_action;
};

KitLabelLook compactButtonLook(const CompactButtonTheme& theme, const CompactButtonViewModel& viewModel);

class CompactButton final : public KitButton {
    Q_OBJECT

public:
    explicit CompactButton(CompactButtonViewModel* viewModel, std::optional<CompactButtonTheme> theme = std::nullopt,
                           QWidget* parent = nullptr);

    static CompactButton* create(QString title, std::optional<QString> icon, CompactButtonModel::Style style,
                                 KitAction action, QWidget* parent = nullptr);

    CompactButtonViewModel* viewModel() const { return m_viewModel; }
    KitLabelLook look() const override;
    // The pointer is tested first because the view model may be destroyed before the button, which
    // then simply can't act.
    bool canAct() const override { return m_viewModel && m_viewModel->canPerformAction(); }

private:
    // Doesn't own the view model; QPointer turns null when it is destroyed.
    QPointer<CompactButtonViewModel> m_viewModel;
    // Empty means that no theme was given, which is different from a theme holding default values.
    std::optional<CompactButtonTheme> m_explicitTheme;
};

} // namespace PeloxComponents::Kit
