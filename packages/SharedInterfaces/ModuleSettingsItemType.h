// The control a settings item shows and its default. The payloads can hold
// callbacks and views, so item types have no equality.
#pragma once

#include "SharedInterfaces/AnyView.h"
#include "SharedInterfaces/SettingsPickerOption.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>
#include <variant>

namespace SharedInterfaces {

// Holds exactly one alternative of Payload, and the type of that alternative alone says which
// control to show. The static functions build an alternative and return it through the converting
// constructor, and defaultStringValue() visits it to get a text. The constructor template
// suppresses the implicit default constructor, so an item cannot be made without choosing a kind.
class ModuleSettingsItemType {
public:
    struct Toggle {
        bool defaultValue = false;
    };
    struct TextField {
        QString defaultValue;
        std::optional<QString> placeholder;
    };
    // Has the same members as TextField and MultilineText but must stay a type of its own, since
    // readers tell the kinds apart by type. An absent placeholder is distinct from an empty one.
    struct SecureField {
        QString defaultValue;
        std::optional<QString> placeholder;
    };
    struct MultilineText {
        QString defaultValue;
        std::optional<QString> placeholder;
    };
    struct Slider {
        double defaultValue = 0;
        double rangeMinimum = 0;
        double rangeMaximum = 1;
        std::optional<double> step;
    };
    // Unlike Slider, the member defaults give an empty span, 0 to 0, so code that builds a Stepper
    // directly has to set the range too.
    struct Stepper {
        qint64 defaultValue = 0;
        qint64 rangeMinimum = 0;
        qint64 rangeMaximum = 0;
        qint64 step = 1;
    };
    struct Picker {
        QString defaultValue;
        QList<SettingsPickerOption> options;
    };
    struct SegmentedPicker {
        QString defaultValue;
        QList<SettingsPickerOption> options;
    };
    // The function may be empty, and calling an empty std::function throws std::bad_function_call,
    // so test it before the call.
    struct Action {
        QString title;
        std::function<void()> action;
    };
    struct Navigation {
        AnyView destination;
    };
    struct Custom {
        AnyView view;
    };

    using Payload = std::variant<Toggle, TextField, SecureField, MultilineText, Slider, Stepper, Picker,
                                 SegmentedPicker, Action, Navigation, Custom>;

    // Not explicit, which lets the functions below return a bare alternative such as Toggle{true}.
    // The constraint takes this constructor out of overload resolution for types the variant
    // cannot be built from.
    template <typename Alternative>
        requires std::is_constructible_v<Payload, Alternative>
    ModuleSettingsItemType(Alternative alternative) : m_payload(std::move(alternative)) {}

    static ModuleSettingsItemType toggle(bool defaultValue) { return Toggle{defaultValue}; }
    static ModuleSettingsItemType textField(QString defaultValue, std::optional<QString> placeholder) {
        return TextField{std::move(defaultValue), std::move(placeholder)};
    }
    static ModuleSettingsItemType secureField(QString defaultValue, std::optional<QString> placeholder) {
        return SecureField{std::move(defaultValue), std::move(placeholder)};
    }
    static ModuleSettingsItemType multilineText(QString defaultValue, std::optional<QString> placeholder) {
        return MultilineText{std::move(defaultValue), std::move(placeholder)};
    }
    // Arguments fill the members of Slider by position, so slider(0.5, 0, 1, std::nullopt) starts
    // at 0.5 in the range 0 to 1 with no step. Reordering the members would silently change their
    // meaning.
    static ModuleSettingsItemType slider(double defaultValue, double minimum, double maximum,
                                         std::optional<double> step) {
        return Slider{defaultValue, minimum, maximum, step};
    }
    static ModuleSettingsItemType stepper(qint64 defaultValue, qint64 minimum, qint64 maximum, qint64 step) {
        return Stepper{defaultValue, minimum, maximum, step};
    }
    static ModuleSettingsItemType picker(QString defaultValue, QList<SettingsPickerOption> options) {
        return Picker{std::move(defaultValue), std::move(options)};
    }
    static ModuleSettingsItemType segmentedPicker(QString defaultValue, QList<SettingsPickerOption> options) {
        return SegmentedPicker{std::move(defaultValue), std::move(options)};
    }
    static ModuleSettingsItemType action(QString title, std::function<void()> action) {
        return Action{std::move(title), std::move(action)};
    }
    static ModuleSettingsItemType navigation(AnyView destination) { return Navigation{std::move(destination)}; }
    static ModuleSettingsItemType custom(AnyView view) { return Custom{std::move(view)}; }

    // The reference points into this item and must not outlive it.
    const Payload& payload() const { return m_payload; }

    // The default as text: "true"/"false" for a toggle, the text of the text
    // kinds and pickers, a slider's number in its shortest form keeping ".0"
    // on whole values, a stepper's integer, and empty for the rest.
    QString defaultStringValue() const;

private:
    Payload m_payload;
};

} // namespace SharedInterfaces
