// The themed button: an optional symbol and a title on a surface coloured by
// variant and sized by size, both resolved against the current theme at
// every paint. Its action is a coroutine: while it runs a spinner takes the
// symbol's place and the button takes no clicks, so a double click runs the
// action once. A synchronous action given to the convenience constructors
// runs on the GUI thread, inside the coroutine.
#pragma once

#include "PeloxComponents/Kit/Base/KitAction.h"
#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace PeloxComponents::Kit {

// The platform role a button hands on: an accessibility hint only, it does
// not change the look.
enum class ThemedButtonRole { cancel, destructive };

struct ThemedButtonModel {
    QString title;
    std::optional<QString> icon;
    std::optional<ThemedButtonRole> role;
    bool isDisabled = false;

    static ThemedButtonModel withIcon(QString icon, QString title) { return {std::move(title), std::move(icon)}; }
    static ThemedButtonModel destructive(QString title) {
        return {std::move(title), std::nullopt, ThemedButtonRole::destructive};
    }
    static ThemedButtonModel cancel(QString title) { return {std::move(title), std::nullopt, ThemedButtonRole::cancel}; }
    bool operator==(const ThemedButtonModel&) const = default;
};

struct ThemedButtonTheme {
    enum class Variant { primary, secondary, tertiary, destructive, ghost };
    using Size = ControlSize;
    static constexpr std::array allVariants{Variant::primary, Variant::secondary, Variant::tertiary,
                                            Variant::destructive, Variant::ghost};
    static constexpr std::array allSizes{Size::small, Size::medium, Size::large};

    Variant variant = Variant::primary;
    Size size = Size::medium;

    static ThemedButtonTheme defaultTheme();
    static ThemedButtonTheme primary();
    static ThemedButtonTheme secondary();
    static ThemedButtonTheme tertiary();
    static ThemedButtonTheme destructive();
    static ThemedButtonTheme ghost();
    static ThemedButtonTheme small();
    static ThemedButtonTheme large();
    static ThemedButtonTheme prominent();
    static ThemedButtonTheme subtle();
};

class ThemedButtonViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    ThemedButtonViewModel(ThemedButtonModel model, KitAction action, QObject* parent = nullptr);
    ThemedButtonViewModel(QString title, KitAction action, QObject* parent = nullptr);
    ThemedButtonViewModel(QString icon, QString title, KitAction action, QObject* parent = nullptr);
    static ThemedButtonViewModel* destructive(QString title, KitAction action, QObject* parent = nullptr);

    const ThemedButtonModel& model() const { return m_model; }
    void setModel(ThemedButtonModel model) { assign(m_model, std::move(model)); }
    void setAction(KitAction action);
    bool isPerformingAction() const { return m_isPerformingAction; }
    void setPerformingAction(bool value) { assign(m_isPerformingAction, value); }

    // Runs the action once, unless the model is disabled or it already runs.
    QCoro::Task<> performAction();

private:
    ThemedButtonModel m_model;
    KitAction m_action;
    bool m_isPerformingAction = false;
};

// A synchronous action as a button action: called once, on the GUI thread.
KitAction themedSynchronousAction(std::function<void()> action);

// What the button shows for a theme, its component theme and state.
KitLabelLook themedButtonLook(const ResolvedTheme& theme, const ThemedButtonTheme& buttonTheme,
                              const ThemedButtonViewModel& viewModel, bool pressed = false);

class ThemedButton final : public KitButton {
    Q_OBJECT

public:
    ThemedButton(ThemedButtonViewModel* viewModel, ThemedButtonTheme buttonTheme, QWidget* parent = nullptr);
    ThemedButton(QString title, ThemedButtonTheme buttonTheme, std::function<void()> action, QWidget* parent = nullptr);
    ThemedButton(QString icon, QString title, ThemedButtonTheme buttonTheme, std::function<void()> action,
                 QWidget* parent = nullptr);

    ThemedButtonViewModel* viewModel() const { return m_viewModel; }
    const ThemedButtonTheme& buttonTheme() const { return m_buttonTheme; }
    KitLabelLook look() const override;
    bool canAct() const override;

private:
    QPointer<ThemedButtonViewModel> m_viewModel;
    ThemedButtonTheme m_buttonTheme;
};

} // namespace PeloxComponents::Kit
