// The themed alert: a modal alert with a title, an optional message and up
// to two buttons, presented over the presenting widget's window while the
// caller's binding is true. It looks the same under every theme and variant
// (the platform's look); the variant is carried with the presentation.
//
// Buttons: the single button alone when present (the pair is then ignored),
// else the primary then the secondary button, each when present; none at
// all gives the alert no buttons (Escape closes it). A press closes the
// alert (the binding turns false), then runs the button's action. The
// action is taken from the view model's model when pressed: a replaced model
// whose buttons carry other actions runs the new ones, even though it
// compares equal to the old one and so signals nothing.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Kit/Themed/Presentations/ThemedChoiceCard.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

namespace PeloxComponents::Kit {

class ThemedPresentationBinding;
class ThemedPresentationLayer;

struct ThemedAlertModel {
    using AlertButton = ThemedPresentationButton;

    QString title;
    std::optional<QString> message;
    std::optional<AlertButton> primaryButton;
    std::optional<AlertButton> secondaryButton;
    std::optional<AlertButton> singleButton;

    // One "OK" button that only closes the alert.
    static ThemedAlertModel simple(QString title, std::optional<QString> message);
    // "Confirm" running onConfirm, then "Cancel".
    static ThemedAlertModel confirmation(QString title, std::optional<QString> message, std::function<void()> onConfirm);
    // "Delete" (destructive) running onDelete, then "Cancel".
    static ThemedAlertModel destructive(QString title, std::optional<QString> message, std::function<void()> onDelete);
    bool operator==(const ThemedAlertModel&) const = default;
};

// The buttons the alert shows, in order.
std::vector<ThemedPresentationButton> themedAlertButtons(const ThemedAlertModel& model);

struct ThemedAlertTheme {
    enum class Variant { standard, informational, warning, error };

    Variant variant = Variant::standard;

    static ThemedAlertTheme default_();
    static ThemedAlertTheme standard();
    static ThemedAlertTheme informational();
    static ThemedAlertTheme warning();
    static ThemedAlertTheme error();
};

class ThemedAlertViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedAlertViewModel(ThemedAlertModel model, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    ThemedAlertViewModel(QString title, std::optional<QString> message, QObject* parent = nullptr);
    static ThemedAlertViewModel* confirmation(QString title, std::optional<QString> message,
                                              std::function<void()> onConfirm, QObject* parent = nullptr);
    static ThemedAlertViewModel* destructive(QString title, std::optional<QString> message,
                                             std::function<void()> onDelete, QObject* parent = nullptr);

    const ThemedAlertModel& model() const { return m_model; }
    // Always stores the model (its actions too); signals only when it differs.
    void setModel(ThemedAlertModel model);

private:
    ThemedAlertModel m_model;
};

class ThemedAlert final : public QObject {
    Q_OBJECT

public:
    // Attached to `presenting` (its parent); follows `isPresented` from now on.
    ThemedAlert(QWidget* presenting, ThemedPresentationBinding* isPresented, ThemedAlertViewModel* viewModel,
                ThemedAlertTheme alertTheme = {});
    ~ThemedAlert() override;

    ThemedAlertViewModel* viewModel() const { return m_viewModel; }
    const ThemedAlertTheme& alertTheme() const { return m_alertTheme; }
    // The card while the alert is shown.
    ThemedChoiceCard* card() const;
    bool isShown() const { return m_layer != nullptr; }

private:
    void follow(bool presented);
    void refresh();
    void press(int index);

    QPointer<QWidget> m_presenting;
    QPointer<ThemedPresentationBinding> m_isPresented;
    QPointer<ThemedAlertViewModel> m_viewModel;
    ThemedAlertTheme m_alertTheme;
    QPointer<ThemedPresentationLayer> m_layer;
    ThemedChoiceCard* m_card = nullptr;
};

ThemedAlert* themedAlert(QWidget* presenting, ThemedPresentationBinding* isPresented, ThemedAlertViewModel* viewModel,
                         ThemedAlertTheme theme = {});
ThemedAlert* themedAlert(QWidget* presenting, QString title, std::optional<QString> message,
                         ThemedPresentationBinding* isPresented, ThemedAlertTheme theme = {});
ThemedAlert* themedConfirmationAlert(QWidget* presenting, QString title, std::optional<QString> message,
                                     ThemedPresentationBinding* isPresented, ThemedAlertTheme theme,
                                     std::function<void()> onConfirm);
ThemedAlert* themedDestructiveAlert(QWidget* presenting, QString title, std::optional<QString> message,
                                    ThemedPresentationBinding* isPresented, ThemedAlertTheme theme,
                                    std::function<void()> onDelete);

} // namespace PeloxComponents::Kit
