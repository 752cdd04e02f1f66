// The kit's text-only button: a title in a link colour with an optional
// leading symbol and no fill of its own (glass behind it when the theme asks
// for it); the title underlines while pressed, and it is dimmed and takes no
// taps while disabled or while its action runs. No spinner.
#pragma once

#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Theme/Theme.h"

#include <optional>

namespace PeloxComponents::Kit {

struct LinkButtonModel {
    QString title;
    std::optional<QString> icon;
    bool isDisabled = false;

    static LinkButtonModel withIcon(QString icon, QString title) { return {std::move(title), std::move(icon)}; }
    bool operator==(const LinkButtonModel&) const = default;
};

size_t qHash(const LinkButtonModel& model, size_t seed = 0);

struct LinkButtonTheme {
    ThemeColor textColor;
    ThemeColor disabledTextColor;
    ThemeFont font;
    FontWeight fontWeight = FontWeight::medium;
    bool showsUnderline = true;
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.15);
    double pressScale = 1.0;
    bool usesGlassEffect = false;

    static LinkButtonTheme fromTheme(const Theme& theme);
    static LinkButtonTheme standard();
    static LinkButtonTheme prominent();
    static LinkButtonTheme destructive();
    static LinkButtonTheme large();
};

class LinkButtonViewModel final : public KitViewModel {
public:
    LinkButtonViewModel(LinkButtonModel model, KitAction action, QObject* parent = nullptr);

    const LinkButtonModel& model() const { return m_model; }
    void setModel(LinkButtonModel model) { assign(m_model, std::move(model)); }
    bool isPerformingAction() const { return m_isPerformingAction; }
    void setPerformingAction(bool value) { assign(m_isPerformingAction, value); }
    bool canPerformAction() const { return !m_model.isDisabled && !m_isPerformingAction; }

    QCoro::Task<> performAction();

private:
    LinkButtonModel m_model;
    bool m_isPerformingAction = false;
    KitAction m_action;
};

KitLabelLook linkButtonLook(const LinkButtonTheme& theme, const LinkButtonViewModel& viewModel, bool isPressed);

class LinkButton final : public KitButton {
    Q_OBJECT

public:
    explicit LinkButton(LinkButtonViewModel* viewModel, std::optional<LinkButtonTheme> theme = std::nullopt,
                        QWidget* parent = nullptr);

    LinkButtonViewModel* viewModel() const { return m_viewModel; }
    KitLabelLook look() const override;
    bool canAct() const override { return m_viewModel && m_viewModel->canPerformAction(); }

private:
    QPointer<LinkButtonViewModel> m_viewModel;
    std::optional<LinkButtonTheme> m_explicitTheme;
};

} // namespace PeloxComponents::Kit
