// The kit's filled call-to-action button: full width, an optional leading
// symbol and a title on a rounded fill; a spinner takes the symbol's place
// while loading or while its action runs, and it is dimmed and takes no taps
// while it cannot act. The label shrinks to the theme's press scale while
// pressed. See KitBase.h for the component pattern.
#pragma once

#include "PeloxComponents/Kit/Base/KitAction.h"
#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QHashFunctions>
#include <QPointer>

#include <optional>

namespace PeloxComponents::Kit {

// Holds what the caller wants shown. Brace initialisation goes by position, title first and then
// icon; leaving off the two flags gives an enabled, idle button.
struct PrimaryButtonModel {
    QString title;
    std::optional<QString> icon;
    bool isDisabled = false;
    bool isLoading = false;

    // The parameters run icon then title, the reverse of the fields, and both are QString, so
    // swapped arguments still compile.
    static PrimaryButtonModel withIcon(QString icon, QString title) { return {std::move(title), std::move(icon)}; }
    // Sets isDisabled as well as isLoading, so clearing only isLoading later leaves the button
    // unable to act.
    static PrimaryButtonModel loading(QString title) { return {std::move(title), std::nullopt, true, true}; }
    bool operator==(const PrimaryButtonModel&) const = default;
};

size_t qHash(const PrimaryButtonModel& model, size_t seed = 0);

// Four doubles and later four colours stand side by side, so code that fills the theme by position
// can swap two of them without a compile error.
struct PrimaryButtonTheme {
    double cornerRadius = 14;
    double horizontalPadding = 16;
    double verticalPadding = 12;
    double minHeight = 48;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor disabledBackgroundColor;
    ThemeColor disabledForegroundColor;
    ThemeFont font;
    FontWeight fontWeight = FontWeight::semibold;
    ThemeColor shadowColor;
    double shadowRadius = 4;
    QSizeF shadowOffset{0, 2};
    ThemeAnimation pressAnimation = ThemeAnimation::easeInOut(0.15);
    // 1.0 keeps the label at full size while pressed; 0.98 would shrink it by 2 percent.
    double pressScale = 1.0;
    bool usesGlassEffect = false;

    static PrimaryButtonTheme fromTheme(const Theme& theme);
    static PrimaryButtonTheme standard();
    static PrimaryButtonTheme destructive();
    static PrimaryButtonTheme transparent();
    static PrimaryButtonTheme large();
};

class PrimaryButtonViewModel final : public KitViewModel {
public:
    PrimaryButtonViewModel(PrimaryButtonModel model, KitAction action, QObject* parent = nullptr);
    PrimaryButtonViewModel(QString title, KitAction action, QObject* parent = nullptr);

    const PrimaryButtonModel& model() const { return m_model; }
    // Replaces the whole model, so changing one flag means copying model(), editing the copy and
    // passing it back. The busy flag is kept apart: a model set in mid-action leaves
    // canPerformAction() false.
    void setModel(PrimaryButtonModel model) { assign(m_model, std::move(model)); }
    bool isPerformingAction() const { return m_isPerformingAction; }
    void setPerformingAction(bool value) { assign(m_isPerformingAction, value); }

    // Any one of the three flags blocks the action. A button that is merely disabled shows no
    // spinner, since showsProgress() does not look at isDisabled.
    bool canPerformAction() const { return !m_model.isDisabled && !m_model.isLoading && !m_isPerformingAction; }
    bool showsProgress() const { return m_model.isLoading || m_isPerformingAction; }

    QCoro::Task<> performAction();

private:
    PrimaryButtonModel m_model;
    bool m_isPerformingAction = false;
    KitAction m_action;
};

KitLabelLook primaryButtonLook(const PrimaryButtonTheme& theme, const PrimaryButtonViewModel& viewModel);

class PrimaryButton final : public KitButton {
    Q_OBJECT

public:
    explicit PrimaryButton(PrimaryButtonViewModel* viewModel, QWidget* parent = nullptr);
    PrimaryButton(PrimaryButtonViewModel* viewModel, PrimaryButtonTheme theme, QWidget* parent = nullptr);

    PrimaryButtonViewModel* viewModel() const { return m_viewModel; }
    PrimaryButtonTheme effective() const;
    KitLabelLook look() const override;
    std::optional<ThemeAnimation> changeAnimation() const override;
    bool canAct() const override;

private:
    // Does not keep the view model alive. QPointer turns null once the object is destroyed, so
    // viewModel() can return null and callers must check.
    QPointer<PrimaryButtonViewModel> m_viewModel;
    std::optional<PrimaryButtonTheme> m_explicitTheme;
};

} // namespace PeloxComponents::Kit
