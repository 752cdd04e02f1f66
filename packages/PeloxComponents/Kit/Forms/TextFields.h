// The kit's labelled single-line inputs.
//
// PeloxTextField: caption row, box and, while the field has an error, an
// error row. Its view model may hold a validator that turns the current text
// into an error message; the model's fixed message wins over it. The box
// shows the error look before the focused look, and nothing is animated.
//
// PeloxSecureField: the password input. The box holds a masked input and an
// eye button that shows the typed characters; the model's error message gives
// the error look. The password is never logged, and it is cleared (text,
// visibility, focus) when the field's window closes or the field goes away.
// See KitBase.h for the component pattern.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace PeloxComponents::Kit {

struct TextFieldModel {
    QString label;
    QString placeholder;
    std::optional<QString> errorMessage;
    bool isRequired = false;
    std::optional<QString> accessibilityIdentifier;

    static TextFieldModel required(QString label, QString placeholder) {
        return {std::move(label), std::move(placeholder), std::nullopt, true, std::nullopt};
    }
    bool operator==(const TextFieldModel&) const = default;
};

struct TextFieldTheme {
    double cornerRadius = 12;
    double padding = 12;
    double spacing = 8;
    // Carried for hosts: the border is drawn 1 point wide.
    double borderWidth = 1;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor placeholderColor;
    ThemeColor borderColor;
    ThemeColor errorBorderColor;
    ThemeColor focusedBorderColor;
    ThemeFont inputFont;
    ThemeFont labelFont;
    ThemeFont errorFont;
    ThemeColor labelColor;
    ThemeColor requiredIndicatorColor;
    ThemeColor errorBackground;
    ThemeColor focusedBackground;
    // Carried for hosts: focus and error changes show at once.
    ThemeAnimation focusAnimation = ThemeAnimation::easeInOut(0.15);
    bool usesGlassEffect = false;

    static TextFieldTheme fromTheme(const Theme& theme);
    static TextFieldTheme standard();
    static TextFieldTheme compact();
    static TextFieldTheme error();
};

class TextFieldViewModel final : public KitViewModel {
public:
    using Validator = std::function<std::optional<QString>(const QString&)>;

    TextFieldViewModel(TextFieldModel model, QString text = {}, bool isDisabled = false, Validator validator = {},
                       QObject* parent = nullptr);
    TextFieldViewModel(QString label, QString placeholder, QObject* parent = nullptr);
    static TextFieldViewModel* email(QString text = {}, QObject* parent = nullptr);
    static TextFieldViewModel* password(QString text = {}, QObject* parent = nullptr);

    const TextFieldModel& model() const { return m_model; }
    const QString& text() const { return m_text; }
    void setText(QString text) { assign(m_text, std::move(text)); }
    bool isFocused() const { return m_isFocused; }
    void setFocused(bool value) { assign(m_isFocused, value); }
    bool isDisabled() const { return m_isDisabled; }
    void setDisabled(bool value) { assign(m_isDisabled, value); }
    bool isEnabled() const { return !m_isDisabled; }
    const Validator& validator() const { return m_validator; }
    // Always signals: two validators cannot be compared.
    void setValidator(Validator validator);

    // The model's message, else the validator's answer for the current text.
    std::optional<QString> displayedError() const;
    bool hasError() const { return displayedError().has_value(); }
    bool isValid() const { return !hasError(); }
    void clear() { setText(QString()); }

private:
    TextFieldModel m_model;
    QString m_text;
    bool m_isFocused = false;
    bool m_isDisabled = false;
    Validator m_validator;
};

FormFieldFrameLook textFieldLook(const TextFieldTheme& theme, const TextFieldViewModel& viewModel);

class PeloxTextField final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit PeloxTextField(TextFieldViewModel* viewModel, QWidget* parent = nullptr);
    PeloxTextField(TextFieldViewModel* viewModel, TextFieldTheme theme, QWidget* parent = nullptr);

    TextFieldViewModel* viewModel() const { return m_viewModel; }
    TextFieldTheme effective() const;
    FormFieldFrame* frame() const { return m_frame; }
    void themeDidChange() override;

private:
    void refresh();

    QPointer<TextFieldViewModel> m_viewModel;
    std::optional<TextFieldTheme> m_explicitTheme;
    FormFieldFrame* m_frame;
};

struct SecureFieldModel {
    QString label;
    QString placeholder;
    std::optional<QString> errorMessage;
    bool isRequired = false;
    std::optional<QString> accessibilityIdentifier;

    bool operator==(const SecureFieldModel&) const = default;
};

struct SecureFieldTheme {
    double cornerRadius = 12;
    double padding = 12;
    double spacing = 8;
    double labelSpacing = 6;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor borderColor;
    ThemeColor errorBorderColor;
    ThemeColor errorBackgroundColor;
    ThemeColor placeholderColor;
    ThemeColor visibilityToggleColor;
    ThemeFont labelFont;
    ThemeFont inputFont;
    ThemeFont errorFont;
    ThemeColor shadowColor;
    double shadowRadius = 2;
    QSizeF shadowOffset{0, 1};
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.15);
    bool usesGlassEffect = false;

    static SecureFieldTheme fromTheme(const Theme& theme);
    static SecureFieldTheme standard();
};

class SecureFieldViewModel final : public KitViewModel {
public:
    SecureFieldViewModel(SecureFieldModel model, QString text = {}, bool isDisabled = false, QObject* parent = nullptr);
    SecureFieldViewModel(QString label, QString placeholder, QString text = {},
                         std::optional<QString> errorMessage = std::nullopt, QObject* parent = nullptr);

    const SecureFieldModel& model() const { return m_model; }
    const QString& text() const { return m_text; }
    void setText(QString text) { assign(m_text, std::move(text)); }
    bool isPasswordVisible() const { return m_isPasswordVisible; }
    void setPasswordVisible(bool value) { assign(m_isPasswordVisible, value); }
    bool isFocused() const { return m_isFocused; }
    void setFocused(bool value) { assign(m_isFocused, value); }
    bool isDisabled() const { return m_isDisabled; }
    void setDisabled(bool value) { assign(m_isDisabled, value); }
    bool isEnabled() const { return !m_isDisabled; }

    // Flips the visibility; always signals.
    void togglePasswordVisibility();
    // Empties the text, masks it again and drops the focus flag.
    void clear();
    // Text other than spaces and tabs (line breaks count as text).
    bool hasText() const;
    // At least `length` characters (grapheme clusters).
    bool hasMinimumLength(int length) const;
    bool hasError() const { return m_model.errorMessage.has_value(); }

private:
    SecureFieldModel m_model;
    QString m_text;
    bool m_isPasswordVisible = false;
    bool m_isFocused = false;
    bool m_isDisabled = false;
};

FormFieldFrameLook secureFieldLook(const SecureFieldTheme& theme, const SecureFieldViewModel& viewModel);

class PeloxSecureField final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit PeloxSecureField(SecureFieldViewModel* viewModel, QWidget* parent = nullptr);
    PeloxSecureField(SecureFieldViewModel* viewModel, SecureFieldTheme theme, QWidget* parent = nullptr);
    ~PeloxSecureField() override;

    SecureFieldViewModel* viewModel() const { return m_viewModel; }
    SecureFieldTheme effective() const;
    FormFieldFrame* frame() const { return m_frame; }
    void themeDidChange() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refresh();
    void watchWindow();
    void wipe();

    QPointer<SecureFieldViewModel> m_viewModel;
    std::optional<SecureFieldTheme> m_explicitTheme;
    FormFieldFrame* m_frame;
    QPointer<QWidget> m_watchedWindow;
};

// The number of characters (grapheme clusters) of `text`.
int graphemeCount(const QString& text);

} // namespace PeloxComponents::Kit
