// The kit's full-width capsule button, its look chosen by a style (primary,
// secondary, disabled, destructive). While busy a spinner replaces the icon
// and it dims to 0.6; a loading model is busy for its whole life; the
// disabled style never acts. The drawn button shrinks to the press scale
// while pressed.
#pragma once

#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QList>

#include <optional>

namespace PeloxComponents::Kit {

// Keeps what the button says, how it is coloured and whether it may act in separate pieces. The
// model is a plain value made by the factories, and the view model holds it together with a flag
// for a running action and the action itself. styledButtonLook() turns a theme and that view model
// into the label look. The widget only points at the view model, asks it whether a tap may act,
// and can carry a theme of its own.
struct StyledButtonModel {
    enum class Style { primary, secondary, disabled, destructive };

    // The factories below fill these fields by position, so inserting or reordering a field means
    // changing them as well.
    QString title;
    Style style = Style::primary;
    std::optional<QString> icon;
    bool isLoading = false;

    static StyledButtonModel primary(QString title) { return {std::move(title), Style::primary}; }
    static StyledButtonModel secondary(QString title) { return {std::move(title), Style::secondary}; }
    static StyledButtonModel destructive(QString title) { return {std::move(title), Style::destructive}; }
    static StyledButtonModel disabled(QString title) { return {std::move(title), Style::disabled}; }
    static StyledButtonModel loading(QString title) { return {std::move(title), Style::primary, std::nullopt, true}; }
    static StyledButtonModel withIcon(QString icon, QString title, Style style) {
        // Takes the icon first but stores the title first; isLoading is left out and keeps its
        // default of false.
        return {std::move(title), style, std::move(icon)};
    }
    bool operator==(const StyledButtonModel&) const = default;
};

QString rawValue(StyledButtonModel::Style style);
std::optional<StyledButtonModel::Style> styledButtonStyleFromRawValue(const QString& text);

struct StyledButtonTheme {
    // Carried with the theme; the background is always a capsule.
    double cornerRadius = 12;
    // With the default press scale of 0.97, a button 48 high is drawn about 46.6 high while
    // pressed.
    double height = 48;
    double horizontalPadding = 16;
    ThemeColor primaryBackground;
    ThemeColor primaryForeground;
    ThemeColor secondaryBackground;
    ThemeColor secondaryForeground;
    ThemeColor destructiveBackground;
    ThemeColor destructiveForeground;
    ThemeColor disabledBackground;
    ThemeColor disabledForeground;
    ThemeFont font;
    FontWeight fontWeight = FontWeight::semibold;
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.15);
    double pressScale = 0.97;
    bool usesGlassEffect = false;

    static StyledButtonTheme fromTheme(const Theme& theme);
    static StyledButtonTheme standard();
    static StyledButtonTheme rounded();
    static StyledButtonTheme noPressScale();
};

class StyledButtonViewModel final : public KitViewModel {
public:
    StyledButtonViewModel(StyledButtonModel model, KitAction action = {}, QObject* parent = nullptr);

    const StyledButtonModel& model() const { return m_model; }
    bool isPerformingAction() const { return m_isPerformingAction; }
    void setPerformingAction(bool value) { assign(m_isPerformingAction, value); }
    // Replacing the action changes only later taps.
    void setAction(KitAction action) { m_action = std::move(action); }
    // The running flag is part of the test so that a second tap is refused while the first action
    // is still in progress.
    bool canPerformAction() const {
        return m_model.style != StyledButtonModel::Style::disabled && !m_model.isLoading && !m_isPerformingAction;
    }
    // The disabled style is not counted here: such a button refuses taps but shows no spinner
    // unless it is also loading or running.
    bool showsProgress() const { return m_model.isLoading || m_isPerformingAction; }

    QCoro::Task<> performAction();

private:
    StyledButtonModel m_model;
    bool m_isPerformingAction = false;
    KitAction m_action;
};

KitLabelLook styledButtonLook(const StyledButtonTheme& theme, const StyledButtonViewModel& viewModel);

class StyledButton final : public KitButton {
    Q_OBJECT

public:
    explicit StyledButton(StyledButtonViewModel* viewModel, std::optional<StyledButtonTheme> theme = std::nullopt,
                          QWidget* parent = nullptr);

    static StyledButton* create(QString title, StyledButtonModel::Style style, std::optional<QString> icon,
                                KitAction action, QWidget* parent = nullptr);

    StyledButtonViewModel* viewModel() const { return m_viewModel; }
    KitLabelLook look() const override;
    std::optional<ThemeAnimation> changeAnimation() const override;
    // Once the view model has been destroyed the pointer reads null, and the button then refuses
    // to act.
    bool canAct() const override { return m_viewModel && m_viewModel->canPerformAction(); }

private:
    // A QPointer clears itself when its object is deleted, which is why users of it test for null
    // first.
    QPointer<StyledButtonViewModel> m_viewModel;
    std::optional<StyledButtonTheme> m_explicitTheme;
};

} // namespace PeloxComponents::Kit
