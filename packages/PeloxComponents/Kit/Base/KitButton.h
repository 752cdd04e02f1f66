// The widget under every kit button, chip and thumb: a themed
// QAbstractButton that paints the KitLabelLook its subclass computes (look(),
// read at paint time from the effective theme, never cached), tracks presses
// when the component has press feedback, and turns its spinner only while
// the look shows one and the widget is visible.
//
// A subclass wires its view model: on the view model's changed() it calls
// refresh(), which re-reads whether the button can act (the platform's
// disabled state, which adds to the enabled state of the surroundings), the
// size and the spinner, and repaints.
#pragma once

#include "PeloxComponents/Kit/Base/KitAction.h"
#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QPointer>

#include <optional>

class QVariantAnimation;

namespace PeloxComponents::Kit {

class KitLoop;
class KitPressTracker;

class KitButton : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    explicit KitButton(QWidget* parent = nullptr);

    // The look for the current theme and state.
    virtual KitLabelLook look() const = 0;
    // Whether the button can act now (enabled when true).
    virtual bool canAct() const { return true; }
    // The animation with which a change of the view model's state fades from
    // the old look to the new one; none for an instant change.
    virtual std::optional<ThemeAnimation> changeAnimation() const { return std::nullopt; }
    bool isFadingLooks() const;

    KitPressTracker* pressTracker() const { return m_press; }
    bool spinnerRuns() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // Press feedback with `animation`; without this call the button has none.
    void trackPresses();
    // Re-reads the state and repaints; `animateChange` fades to the new look
    // (view-model changes do, theme changes show at once).
    void refresh(bool animateChange = false);
    // Repaints on the view model's changes; a click starts its performAction().
    template <typename ViewModel>
    void wire(ViewModel* viewModel) {
        connect(viewModel, &KitViewModel::changed, this, [this] { refresh(true); });
        connect(this, &QAbstractButton::clicked, this, [guard = QPointer<ViewModel>(viewModel)] {
            if (guard) {
                startDetached(guard->performAction());
            }
        });
    }
    void themeDidChange() override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The focus ring shows for keyboard focus only, not after a click.
    bool m_keyboardFocus = false;
    KitPressTracker* m_press = nullptr;
    KitLoop* m_spinner;
    QVariantAnimation* m_fade;
    std::optional<KitLabelLook> m_shownLook;
    std::optional<KitLabelLook> m_fadingFrom;
    double m_fadeProgress = 1;
};

} // namespace PeloxComponents::Kit
