/*
 * Puts an alert on screen for as long as a binding is true and runs the action of the button that
 * was pressed. The model factories build the button sets, the view model holds the current model
 * and signals changes, and ThemedAlert joins them to a card inside a presentation layer. Control
 * runs in a loop: the binding's presentedChanged reaches follow, which builds the card and layer;
 * a card press reaches press, which turns the binding false and so leads back to follow for the
 * teardown. The free functions at the end build presenters, with or without a view model supplied
 * by the caller.
 */
#include "PeloxComponents/Kit/Themed/Presentations/ThemedAlert.h"

#include "PeloxComponents/Kit/Themed/Presentations/PresentationLayer.h"

#include <QPushButton>

namespace PeloxComponents::Kit {

namespace {

// The cancel role is what the card looks for when it sets cancelIndex. The action is left empty,
// so pressing this button just closes the alert.
ThemedPresentationButton alertCancelButton() {
    return {QObject::tr("Cancel"), ThemedPresentationButtonRole::cancel, {}};
}

} // namespace

// Fills the single button and leaves the pair empty. The OK button has no role, so the card has no
// cancelIndex and a close request turns the binding false without going through press.
ThemedAlertModel ThemedAlertModel::simple(QString title, std::optional<QString> message) {
    return {std::move(title), std::move(message), std::nullopt, std::nullopt,
            ThemedPresentationButton{QObject::tr("OK"), std::nullopt, {}}};
}

// The pair gives Confirm index 0 and Cancel index 1, so a close request ends up as press(1), whose
// empty action is skipped. An empty onConfirm is accepted too, since press tests the action before
// calling it.
ThemedAlertModel ThemedAlertModel::confirmation(QString title, std::optional<QString> message,
                                                std::function<void()> onConfirm) {
    return {std::move(title), std::move(message),
            ThemedPresentationButton{QObject::tr("Confirm"), std::nullopt, std::move(onConfirm)}, alertCancelButton(),
            std::nullopt};
}

ThemedAlertModel ThemedAlertModel::destructive(QString title, std::optional<QString> message,
                                               std::function<void()> onDelete) {
    return {std::move(title), std::move(message),
            ThemedPresentationButton{QObject::tr("Delete"), ThemedPresentationButtonRole::destructive,
                                     std::move(onDelete)},
            alertCancelButton(), std::nullopt};
}

// Both refresh and press go through this function, which keeps a card index and a model index the
// same thing. Indices count the buttons present, not the slots: with just a secondary button set,
// that button has index 0.
std::vector<ThemedPresentationButton> themedAlertButtons(const ThemedAlertModel& model) {
    if (model.singleButton) {
        return {*model.singleButton};
    }
    std::vector<ThemedPresentationButton> buttons;
    if (model.primaryButton) {
        buttons.push_back(*model.primaryButton);
    }
    if (model.secondaryButton) {
        buttons.push_back(*model.secondaryButton);
    }
    return buttons;
}

// The trailing underscore is there because default is a C++ keyword. The result equals standard().
ThemedAlertTheme ThemedAlertTheme::default_() { return {Variant::standard}; }
ThemedAlertTheme ThemedAlertTheme::standard() { return {Variant::standard}; }
ThemedAlertTheme ThemedAlertTheme::informational() { return {Variant::informational}; }
ThemedAlertTheme ThemedAlertTheme::warning() { return {Variant::warning}; }
ThemedAlertTheme ThemedAlertTheme::error() { return {Variant::error}; }

ThemedAlertViewModel::ThemedAlertViewModel(QString title, std::optional<QString> message, QObject* parent)
    : ThemedAlertViewModel(ThemedAlertModel::simple(std::move(title), std::move(message)), parent) {}

// The new view model belongs to parent; with a null parent the caller has to delete it.
ThemedAlertViewModel* ThemedAlertViewModel::confirmation(QString title, std::optional<QString> message,
                                                         std::function<void()> onConfirm, QObject* parent) {
    return new ThemedAlertViewModel(
        ThemedAlertModel::confirmation(std::move(title), std::move(message), std::move(onConfirm)), parent);
}

ThemedAlertViewModel* ThemedAlertViewModel::destructive(QString title, std::optional<QString> message,
                                                        std::function<void()> onDelete, QObject* parent) {
    return new ThemedAlertViewModel(
        ThemedAlertModel::destructive(std::move(title), std::move(message), std::move(onDelete)), parent);
}

void ThemedAlertViewModel::setModel(ThemedAlertModel model) {
    // Equal models may still carry other actions: those are kept too.
    const bool same = model == m_model;
    // The comparison above has to come before this move, which leaves the parameter without its
    // contents. Storing happens even for an equal model, because equality ignores the actions and
    // press reads them from here.
    m_model = std::move(model);
    if (!same) {
        emit changed();
    }
}

// Becomes a child of the presenting widget and is deleted with it. The view model is held through
// a QPointer and is not owned here.
ThemedAlert::ThemedAlert(QWidget* presenting, ThemedPresentationBinding* isPresented, ThemedAlertViewModel* viewModel,
                         ThemedAlertTheme alertTheme)
    : QObject(presenting), m_presenting(presenting), m_isPresented(isPresented), m_viewModel(viewModel),
      m_alertTheme(alertTheme) {
    setObjectName(QStringLiteral("themedAlertPresenter"));
    if (m_isPresented) {
        connect(m_isPresented, &ThemedPresentationBinding::presentedChanged, this, &ThemedAlert::follow);
    }
    if (m_viewModel) {
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedAlert::refresh);
    }
    // The signal reports later changes, so a binding that is already true at construction has to
    // be followed by hand.
    if (m_isPresented && m_isPresented->isPresented()) {
        follow(true);
    }
}

// Deletes the layer directly instead of waiting for the event loop. m_layer is a QPointer, so it
// reads null when the layer has already been destroyed and nothing is deleted twice.
ThemedAlert::~ThemedAlert() {
    if (m_layer) {
        delete m_layer.data();
    }
}

// m_card is a plain pointer that cannot notice a deletion, so it is handed out just while the
// layer exists.
ThemedChoiceCard* ThemedAlert::card() const { return m_layer ? m_card : nullptr; }

// Repeated signals are harmless: true while a layer exists and false without one both fall
// through. Nothing is shown once the presenting widget is gone.
void ThemedAlert::follow(bool presented) {
    if (presented && !m_layer && m_presenting) {
        m_card = new ThemedChoiceCard(QStringLiteral("themedAlert"), ThemedChoiceCard::Arrangement::row);
        connect(m_card, &ThemedChoiceCard::buttonPressed, this, &ThemedAlert::press);
        // Fills the card before the layer receives it. m_layer is still null here, so this first
        // refresh skips place().
        refresh();
        m_layer = new ThemedPresentationLayer(m_presenting, m_card, ThemedPresentationLayer::Scrim::dimmed, false);
        // A close request counts as pressing the cancel button, so a caller's own cancel action
        // runs as well. Without a cancel button the binding is turned false directly.
        connect(m_layer, &ThemedPresentationLayer::closeRequested, this, [this] {
            if (m_card && m_card->cancelIndex()) {
                press(*m_card->cancelIndex());
            } else if (m_isPresented) {
                m_isPresented->setPresented(false);
            }
        });
    } else if (!presented && m_layer) {
        // Later: the press that closes it may still be on the stack.
        m_layer->hide();
        m_layer->deleteLater();
        // Cleared at once, since the QPointer would otherwise stay set until the deferred
        // deletion. isShown() is then false right away, and the button's action can turn the
        // binding true again and get a new layer.
        m_layer = nullptr;
        m_card = nullptr;
    }
}

// Runs when the view model signals a change, and does nothing while no card exists. The layer is
// placed again afterwards because new texts or buttons can change the card's size.
void ThemedAlert::refresh() {
    if (m_card && m_viewModel) {
        const ThemedAlertModel& model = m_viewModel->model();
        m_card->present(model.title, model.message, themedAlertButtons(model));
        if (m_layer) {
            m_layer->place();
        }
    }
}

void ThemedAlert::press(int index) {
    if (!m_viewModel) {
        return;
    }
    // The action of the model as it is now, not as it was when shown.
    const std::vector<ThemedPresentationButton> buttons = themedAlertButtons(m_viewModel->model());
    // An index outside the current list is ignored altogether: the alert stays open and no action
    // runs.
    if (index < 0 || index >= static_cast<int>(buttons.size())) {
        return;
    }
    // Copied out before the binding changes, so the call below does not depend on the model or the
    // card still being there.
    const std::function<void()> action = buttons[static_cast<std::size_t>(index)].action;
    // Closing comes before the action, so an action that presents something else does not start
    // under this alert.
    if (m_isPresented) {
        m_isPresented->setPresented(false);
    }
    if (action) {
        action();
    }
}

ThemedAlert* themedAlert(QWidget* presenting, ThemedPresentationBinding* isPresented, ThemedAlertViewModel* viewModel,
                         ThemedAlertTheme theme) {
    return new ThemedAlert(presenting, isPresented, viewModel, theme);
}

namespace {

// The view model is created without a parent because its owner, the alert, does not exist yet.
// Setting the parent afterwards ties its lifetime to the alert, which callers can still reach
// through viewModel().
ThemedAlert* alertOwningModel(QWidget* presenting, ThemedPresentationBinding* isPresented, ThemedAlertModel model,
                              ThemedAlertTheme theme) {
    auto* viewModel = new ThemedAlertViewModel(std::move(model));
    auto* alert = new ThemedAlert(presenting, isPresented, viewModel, theme);
    viewModel->setParent(alert);
    return alert;
}

} // namespace

// Unlike the overload above, this one takes the texts before the binding and makes its own view
// model.
ThemedAlert* themedAlert(QWidget* presenting, QString title, std::optional<QString> message,
                         ThemedPresentationBinding* isPresented, ThemedAlertTheme theme) {
    return alertOwningModel(presenting, isPresented, ThemedAlertModel::simple(std::move(title), std::move(message)),
                            theme);
}

ThemedAlert* themedConfirmationAlert(QWidget* presenting, QString title, std::optional<QString> message,
                                     ThemedPresentationBinding* isPresented, ThemedAlertTheme theme,
                                     std::function<void()> onConfirm) {
    return alertOwningModel(presenting, isPresented,
                            ThemedAlertModel::confirmation(std::move(title), std::move(message), std::move(onConfirm)),
                            theme);
}

ThemedAlert* themedDestructiveAlert(QWidget* presenting, QString title, std::optional<QString> message,
                                    ThemedPresentationBinding* isPresented, ThemedAlertTheme theme,
                                    std::function<void()> onDelete) {
    return alertOwningModel(presenting, isPresented,
                            ThemedAlertModel::destructive(std::move(title), std::move(message), std::move(onDelete)),
                            theme);
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedAlert.cpp"
