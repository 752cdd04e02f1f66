// The themed confirmation dialog: a titled list of actions (the title always
// shown, an optional message) presented over the presenting widget's window
// while the caller's binding is true, in the platform's look under every
// theme and variant. One button per entry, in list order; nothing is added
// (a "Cancel" entry exists only when the model holds one). Choosing a
// button closes the dialog (the binding turns false), then runs its action,
// taken from the view model's model at the moment of the choice. Escape
// chooses the cancel entry, or just closes.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Kit/Themed/Presentations/ThemedChoiceCard.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

namespace PeloxComponents::Kit {

class ThemedPresentationBinding;
class ThemedPresentationLayer;

struct ThemedConfirmationDialogModel {
    // Identified by its title.
    using DialogButton = ThemedPresentationButton;

    QString title;
    std::optional<QString> message;
    std::vector<DialogButton> buttons;

    // The buttons, then "Cancel".
    static ThemedConfirmationDialogModel actionSheet(QString title, std::vector<DialogButton> buttons);
    // "Delete" (destructive) running onDelete, then "Cancel".
    static ThemedConfirmationDialogModel deleteConfirmation(QString title, std::optional<QString> message,
                                                            std::function<void()> onDelete);
    bool operator==(const ThemedConfirmationDialogModel&) const = default;
};

struct ThemedConfirmationDialogTheme {
    enum class Variant { standard, actionSheet, destructive, informational };

    Variant variant = Variant::standard;

    static ThemedConfirmationDialogTheme default_();
    static ThemedConfirmationDialogTheme standard();
    static ThemedConfirmationDialogTheme actionSheet();
    static ThemedConfirmationDialogTheme destructive();
    static ThemedConfirmationDialogTheme informational();
};

class ThemedConfirmationDialogViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedConfirmationDialogViewModel(ThemedConfirmationDialogModel model, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    ThemedConfirmationDialogViewModel(QString title, std::optional<QString> message,
                                      std::vector<ThemedPresentationButton> buttons, QObject* parent = nullptr);
    static ThemedConfirmationDialogViewModel* actionSheet(QString title, std::vector<ThemedPresentationButton> buttons,
                                                          QObject* parent = nullptr);
    static ThemedConfirmationDialogViewModel* deleteConfirmation(QString title, std::optional<QString> message,
                                                                 std::function<void()> onDelete,
                                                                 QObject* parent = nullptr);

    const ThemedConfirmationDialogModel& model() const { return m_model; }
    // Always stores the model (its actions too); signals only when it differs.
    void setModel(ThemedConfirmationDialogModel model);

private:
    ThemedConfirmationDialogModel m_model;
};

class ThemedConfirmationDialog final : public QObject {
    Q_OBJECT

public:
    ThemedConfirmationDialog(QWidget* presenting, ThemedPresentationBinding* isPresented,
                             ThemedConfirmationDialogViewModel* viewModel, ThemedConfirmationDialogTheme dialogTheme = {});
    ~ThemedConfirmationDialog() override;

    ThemedConfirmationDialogViewModel* viewModel() const { return m_viewModel; }
    ThemedChoiceCard* card() const;
    bool isShown() const { return m_layer != nullptr; }

private:
    void follow(bool presented);
    void refresh();
    void press(int index);

    QPointer<QWidget> m_presenting;
    QPointer<ThemedPresentationBinding> m_isPresented;
    QPointer<ThemedConfirmationDialogViewModel> m_viewModel;
    ThemedConfirmationDialogTheme m_dialogTheme;
    QPointer<ThemedPresentationLayer> m_layer;
    ThemedChoiceCard* m_card = nullptr;
};

ThemedConfirmationDialog* themedConfirmationDialog(QWidget* presenting, ThemedPresentationBinding* isPresented,
                                                   ThemedConfirmationDialogViewModel* viewModel,
                                                   ThemedConfirmationDialogTheme theme = {});
ThemedConfirmationDialog* themedActionSheet(QWidget* presenting, QString title, ThemedPresentationBinding* isPresented,
                                            ThemedConfirmationDialogTheme theme,
                                            std::vector<ThemedPresentationButton> buttons);
ThemedConfirmationDialog* themedDeleteConfirmation(QWidget* presenting, QString title, std::optional<QString> message,
                                                   ThemedPresentationBinding* isPresented,
                                                   ThemedConfirmationDialogTheme theme, std::function<void()> onDelete);

} // namespace PeloxComponents::Kit
