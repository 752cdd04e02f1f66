/*
 * Puts a dialog with a column of choices on screen for as long as a binding is true, and runs the
 * action of the chosen button. The presenter listens to two sources: the binding, which makes
 * follow create or remove the card and its layer, and the view model, whose change signal makes
 * refresh fill the card again. A press travels from the card to press, which looks the action up
 * in the current model, turns the binding false and then calls it. The model holds a button list
 * of free length, which goes to the card unchanged.
 */
#include "PeloxComponents/Kit/Themed/Presentations/ThemedConfirmationDialog.h"

#include "PeloxComponents/Kit/Themed/Presentations/PresentationLayer.h"

namespace PeloxComponents::Kit {

namespace {

// Has no action, so choosing it does no more than close the dialog.
ThemedPresentationButton dialogCancelButton() {
    return {QObject::tr("Cancel"), ThemedPresentationButtonRole::cancel, {}};
}

} // namespace

ThemedConfirmationDialogModel ThemedConfirmationDialogModel::actionSheet(QString title,
                                                                         std::vector<DialogButton> buttons) {
    // Cancel goes last: two caller buttons take indices 0 and 1 and Cancel gets 2. If the caller's
    // list already has a cancel button, the card uses that earlier one as its cancelIndex.
    buttons.push_back(dialogCancelButton());
    return {std::move(title), std::nullopt, std::move(buttons)};
}

// The order is Delete at 0 and Cancel at 1, and a close request is therefore handled as press(1).
ThemedConfirmationDialogModel ThemedConfirmationDialogModel::deleteConfirmation(QString title,
                                                                                std::optional<QString> message,
                                                                                std::function<void()> onDelete) {
    return {std::move(title),
            std::move(message),
            {DialogButton{QObject::tr("Delete"), ThemedPresentationButtonRole::destructive, std::move(onDelete)},
             dialogCancelButton()}};
}

ThemedConfirmationDialogTheme ThemedConfirmationDialogTheme::default_() { return {Variant::standard}; }
ThemedConfirmationDialogTheme ThemedConfirmationDialogTheme::standard() { return {Variant::standard}; }
// The variant is just carried along by the presenter. It adds no Cancel button; that is done by
// the model factory of the same name.
ThemedConfirmationDialogTheme ThemedConfirmationDialogTheme::actionSheet() { return {Variant::actionSheet}; }
ThemedConfirmationDialogTheme ThemedConfirmationDialogTheme::destructive() { return {Variant::destructive}; }
ThemedConfirmationDialogTheme ThemedConfirmationDialogTheme::informational() { return {Variant::informational}; }

// Takes the buttons as given and adds no Cancel. Without a cancel role in the list, a close
// request turns the binding false and runs no action.
ThemedConfirmationDialogViewModel::ThemedConfirmationDialogViewModel(QString title, std::optional<QString> message,
                                                                     std::vector<ThemedPresentationButton> buttons,
                                                                     QObject* parent)
    : ThemedConfirmationDialogViewModel(
          ThemedConfirmationDialogModel{std::move(title), std::move(message), std::move(buttons)}, parent) {}

// Ownership goes to parent; without one the caller must delete the result.
ThemedConfirmationDialogViewModel* ThemedConfirmationDialogViewModel::actionSheet(
    QString title, std::vector<ThemedPresentationButton> buttons, QObject* parent) {
    return new ThemedConfirmationDialogViewModel(
        ThemedConfirmationDialogModel::actionSheet(std::move(title), std::move(buttons)), parent);
}

ThemedConfirmationDialogViewModel* ThemedConfirmationDialogViewModel::deleteConfirmation(
    QString title, std::optional<QString> message, std::function<void()> onDelete, QObject* parent) {
    return new ThemedConfirmationDialogViewModel(
        ThemedConfirmationDialogModel::deleteConfirmation(std::move(title), std::move(message), std::move(onDelete)),
        parent);
}

void ThemedConfirmationDialogViewModel::setModel(ThemedConfirmationDialogModel model) {
    // Equal models may still carry other actions: those are kept too.
    const bool same = model == m_model;
    // The equality test must precede this move, because the parameter loses its contents here. The
    // assignment is unconditional so that new actions behind unchanged titles and roles take
    // effect at the next press.
    m_model = std::move(model);
    if (!same) {
        emit changed();
    }
}

// The presenting widget becomes the parent and so sets the dialog presenter's lifetime. The
// binding and view model stay with their owners and are watched through QPointers.
ThemedConfirmationDialog::ThemedConfirmationDialog(QWidget* presenting, ThemedPresentationBinding* isPresented,
                                                   ThemedConfirmationDialogViewModel* viewModel,
                                                   ThemedConfirmationDialogTheme dialogTheme)
    : QObject(presenting), m_presenting(presenting), m_isPresented(isPresented), m_viewModel(viewModel),
      m_dialogTheme(dialogTheme) {
    setObjectName(QStringLiteral("themedConfirmationDialogPresenter"));
    if (m_isPresented) {
        connect(m_isPresented, &ThemedPresentationBinding::presentedChanged, this, &ThemedConfirmationDialog::follow);
    }
    if (m_viewModel) {
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedConfirmationDialog::refresh);
    }
    // Catches a binding that was true before the connection was made, for which no signal would
    // arrive.
    if (m_isPresented && m_isPresented->isPresented()) {
        follow(true);
    }
}

// Removes a layer that is still showing. If the layer was destroyed earlier, the QPointer is null
// and there is nothing to do.
ThemedConfirmationDialog::~ThemedConfirmationDialog() {
    if (m_layer) {
        delete m_layer.data();
    }
}

// Returns null while nothing is shown, so callers should not keep the pointer beyond the
// presentation.
ThemedChoiceCard* ThemedConfirmationDialog::card() const { return m_layer ? m_card : nullptr; }

// The state is the layer pointer itself: a layer is created just when none exists and dropped just
// when one does, so a repeated signal changes nothing.
void ThemedConfirmationDialog::follow(bool presented) {
    if (presented && !m_layer && m_presenting) {
        m_card = new ThemedChoiceCard(QStringLiteral("themedConfirmationDialog"), ThemedChoiceCard::Arrangement::column);
        connect(m_card, &ThemedChoiceCard::buttonPressed, this, &ThemedConfirmationDialog::press);
        // The card gets its content before it is passed to the layer; with m_layer still null,
        // refresh leaves out place().
        refresh();
        m_layer = new ThemedPresentationLayer(m_presenting, m_card, ThemedPresentationLayer::Scrim::dimmed, true);
        connect(m_layer, &ThemedPresentationLayer::closeRequested, this, [this] {
            if (m_card && m_card->cancelIndex()) {
                // Goes through press, so closing this way has the same effect as clicking the
                // cancel button, including its action.
                press(*m_card->cancelIndex());
            } else if (m_isPresented) {
                m_isPresented->setPresented(false);
            }
        });
    } else if (!presented && m_layer) {
        // Hiding takes effect immediately, while deletion waits for the event loop, because the
        // clicked button inside the layer may still be emitting its signal.
        m_layer->hide();
        m_layer->deleteLater();
        // Both pointers are cleared without waiting for the deletion, so a binding that turns true
        // again straight away gets a fresh card and layer.
        m_layer = nullptr;
        m_card = nullptr;
    }
}

void ThemedConfirmationDialog::refresh() {
    if (m_card && m_viewModel) {
        const ThemedConfirmationDialogModel& model = m_viewModel->model();
        // Rebuilds the buttons from the model's list in its own order, which is why press can use
        // the card's index on that list directly.
        m_card->present(model.title, model.message, model.buttons);
        if (m_layer) {
            // The card's size may have changed with its content, so the layer has to position it
            // again.
            m_layer->place();
        }
    }
}

void ThemedConfirmationDialog::press(int index) {
    if (!m_viewModel) {
        return;
    }
    // The action of the model as it is now, not as it was when shown.
    const std::vector<ThemedPresentationButton>& buttons = m_viewModel->model().buttons;
    // Guards the lookup below: with three buttons, indices 0 to 2 pass and others return without
    // closing the dialog.
    if (index < 0 || index >= static_cast<int>(buttons.size())) {
        return;
    }
    // A copy is needed because buttons refers into the view model. Turning the binding false, or
    // the action itself, may replace the model and with it the stored function.
    const std::function<void()> action = buttons[static_cast<std::size_t>(index)].action;
    if (m_isPresented) {
        m_isPresented->setPresented(false);
    }
    // Runs last, when the binding is already false, so the action can present this dialog again.
    // Buttons without an action stop here.
    if (action) {
        action();
    }
}

ThemedConfirmationDialog* themedConfirmationDialog(QWidget* presenting, ThemedPresentationBinding* isPresented,
                                                   ThemedConfirmationDialogViewModel* viewModel,
                                                   ThemedConfirmationDialogTheme theme) {
    return new ThemedConfirmationDialog(presenting, isPresented, viewModel, theme);
}

namespace {

// The dialog needs the view model in its constructor, so the parent can be set just afterwards.
// From then on the view model is deleted together with the dialog.
ThemedConfirmationDialog* dialogOwningModel(QWidget* presenting, ThemedPresentationBinding* isPresented,
                                            ThemedConfirmationDialogModel model, ThemedConfirmationDialogTheme theme) {
    auto* viewModel = new ThemedConfirmationDialogViewModel(std::move(model));
    auto* dialog = new ThemedConfirmationDialog(presenting, isPresented, viewModel, theme);
    viewModel->setParent(dialog);
    return dialog;
}

} // namespace

// The caller passes its own choices without a cancel button, as the model factory appends one.
ThemedConfirmationDialog* themedActionSheet(QWidget* presenting, QString title, ThemedPresentationBinding* isPresented,
                                            ThemedConfirmationDialogTheme theme,
                                            std::vector<ThemedPresentationButton> buttons) {
    return dialogOwningModel(presenting, isPresented,
                             ThemedConfirmationDialogModel::actionSheet(std::move(title), std::move(buttons)), theme);
}

ThemedConfirmationDialog* themedDeleteConfirmation(QWidget* presenting, QString title, std::optional<QString> message,
                                                   ThemedPresentationBinding* isPresented,
                                                   ThemedConfirmationDialogTheme theme, std::function<void()> onDelete) {
    return dialogOwningModel(
        presenting, isPresented,
        ThemedConfirmationDialogModel::deleteConfirmation(std::move(title), std::move(message), std::move(onDelete)),
        theme);
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedConfirmationDialog.cpp"
