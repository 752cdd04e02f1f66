// The kit's outlined companion of the primary button: full width, a lightly
// tinted fill inside a 1-point border, a spinner while loading or busy, the
// disabled colours at 0.6 while it cannot act.
#pragma once

#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Theme/Theme.h"

#include <optional>

namespace PeloxComponents::Kit {

struct SecondaryButtonModel {
    QString title;
    std::optional<QString> icon;
    bool isDisabled = false;
    bool isLoading = false;

    // Leaves both flags at false, so the result is enabled and idle. Mind the argument order: the
    // icon comes first here but second in the struct.
    static SecondaryButtonModel withIcon(QString icon, QString title) { return {std::move(title), std::move(icon)}; }
    bool operator==(const SecondaryButtonModel&) const = default;
};

size_t qHash(const SecondaryButtonModel& model, size_t seed = 0);

// fromTheme() and the presets fill these fields by position. Inserting or reordering a field
// shifts the later values, and between neighbours of one type, such as the first four doubles, the
// compiler will not notice.
struct SecondaryButtonTheme {
    double cornerRadius = 14;
    double horizontalPadding = 16;
    double verticalPadding = 12;
    double minHeight = 48;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor borderColor;
    // Carried with the theme; the border is always the glass background's 1-point line.
    double borderWidth = 1.5;
    ThemeColor disabledBackgroundColor;
    ThemeColor disabledForegroundColor;
    ThemeColor disabledBorderColor;
    ThemeFont font;
    FontWeight fontWeight = FontWeight::medium;
    ThemeColor shadowColor;
    double shadowRadius = 0;
    QSizeF shadowOffset;
    ThemeAnimation pressAnimation = ThemeAnimation::easeInOut(0.15);
    // At 0.98 a label 100 points wide is drawn 98 points wide while pressed.
    double pressScale = 0.98;
    bool usesGlassEffect = false;

    static SecondaryButtonTheme fromTheme(const Theme& theme);
    static SecondaryButtonTheme standard();
    static SecondaryButtonTheme plain();
    static SecondaryButtonTheme prominent();
    static SecondaryButtonTheme tinted();
    static SecondaryButtonTheme large();
};

class SecondaryButtonViewModel final : public KitViewModel {
public:
    SecondaryButtonViewModel(SecondaryButtonModel model, KitAction action, QObject* parent = nullptr);

    const SecondaryButtonModel& model() const { return m_model; }
    // Swaps the model as a whole and leaves the busy flag alone, so an action that is still
    // running keeps its spinner even if the new model is idle.
    void setModel(SecondaryButtonModel model) { assign(m_model, std::move(model)); }
    bool isPerformingAction() const { return m_isPerformingAction; }
    // performAction() passes this setter to runWhileBusy. It is separate from isLoading, which
    // belongs to the model and is set by the caller.
    void setPerformingAction(bool value) { assign(m_isPerformingAction, value); }
    // Does not look at the action itself: with an empty action this can still be true, and
    // performAction() then returns without doing anything.
    bool canPerformAction() const { return !m_model.isDisabled && !m_model.isLoading && !m_isPerformingAction; }
    bool showsProgress() const { return m_model.isLoading || m_isPerformingAction; }

    QCoro::Task<> performAction();

private:
    SecondaryButtonModel m_model;
    bool m_isPerformingAction = false;
    KitAction m_action;
};

// Needs no widget: the look is worked out from the two arguments alone.
KitLabelLook secondaryButtonLook(const SecondaryButtonTheme& theme, const SecondaryButtonViewModel& viewModel);

class SecondaryButton final : public KitButton {
    Q_OBJECT

public:
    // The theme is optional. It is stored as given and weighed against the app theme on each
    // look(), not settled once here.
    explicit SecondaryButton(SecondaryButtonViewModel* viewModel,
                             std::optional<SecondaryButtonTheme> theme = std::nullopt, QWidget* parent = nullptr);

    SecondaryButtonViewModel* viewModel() const { return m_viewModel; }
    KitLabelLook look() const override;
    std::optional<ThemeAnimation> changeAnimation() const override;
    // The null check comes first because the view model may be destroyed before the button; the
    // button then simply cannot act.
    bool canAct() const override { return m_viewModel && m_viewModel->canPerformAction(); }

private:
    // Non-owning: whoever made the view model keeps responsibility for its lifetime.
    QPointer<SecondaryButtonViewModel> m_viewModel;
    std::optional<SecondaryButtonTheme> m_explicitTheme;
};

} // namespace PeloxComponents::Kit
