// The themed text field: the kit's single-line input under the kit theme.
//
// Top to bottom: an optional label, the field row (an optional leading
// symbol, the input, and a clear button while the input has focus and
// text), then one line: the error message when the model has one (even an
// empty one), else the helper text. The component theme picks a style
// (outlined, filled, underlined, plain) and a size (small, regular, large);
// every colour, font and radius is a role of the current theme, chosen by
// themedTextFieldLook.
//
// Text changes: every change of the view model's text the view sees (typing,
// pasting, the clear button, the owner writing `text`) runs the view model's
// handleTextChange once: the text is cut to `maxLength` characters (grapheme
// clusters), stored, and `onTextChange` is called once with it. Return calls
// `onSubmit`. Focus changes are mirrored into `isFocused`, one way.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedTextParts.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QGraphicsOpacityEffect;

namespace PeloxComponents::Kit {

class FormLineEdit;
class FormSymbolButton;
struct StyledTextBinding;

struct ThemedTextFieldModel {
    QString placeholder;
    std::optional<QString> label;
    std::optional<QString> helperText;
    std::optional<QString> errorMessage;
    std::optional<QString> icon;
    bool isSecure = false;
    bool isDisabled = false;
    std::optional<int> maxLength;

    static ThemedTextFieldModel make(QString placeholder);
    static ThemedTextFieldModel labelled(QString label, QString placeholder);
    static ThemedTextFieldModel withIcon(QString icon, QString placeholder);
    static ThemedTextFieldModel email(QString placeholder);
    static ThemedTextFieldModel password(QString placeholder);
    static ThemedTextFieldModel search(QString placeholder);
    bool operator==(const ThemedTextFieldModel&) const = default;
};

struct ThemedTextFieldTheme {
    enum class Style { outlined, filled, underlined, plain };
    enum class Size { small, regular, large };

    Style style = Style::outlined;
    Size size = Size::regular;

    // Outlined, regular: the look of a caller with no particular wish.
    static ThemedTextFieldTheme default_();
    static const std::vector<Style>& allStyles();
    static const std::vector<Size>& allSizes();
};

class ThemedTextFieldViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    using Submit = std::function<void()>;
    using TextChange = std::function<void(const QString&)>;

    ThemedTextFieldViewModel(ThemedTextFieldModel model, QString text = {}, Submit onSubmit = {},
                             TextChange onTextChange = {}, QObject* parent = nullptr);
    ThemedTextFieldViewModel(QString placeholder, QString text, QObject* parent = nullptr);
    static ThemedTextFieldViewModel* email(QString text = {}, TextChange onTextChange = {}, QObject* parent = nullptr);
    static ThemedTextFieldViewModel* password(QString text = {}, Submit onSubmit = {}, QObject* parent = nullptr);
    static ThemedTextFieldViewModel* search(QString text = {}, TextChange onTextChange = {}, QObject* parent = nullptr);

    const ThemedTextFieldModel& model() const { return m_model; }
    void setModel(ThemedTextFieldModel model) { assign(m_model, std::move(model)); }
    const QString& text() const { return m_text; }
    void setText(QString text) { assign(m_text, std::move(text)); }
    bool isFocused() const { return m_isFocused; }
    void setFocused(bool focused) { assign(m_isFocused, focused); }
    const Submit& onSubmit() const { return m_onSubmit; }
    void setOnSubmit(Submit onSubmit);
    const TextChange& onTextChange() const { return m_onTextChange; }
    void setOnTextChange(TextChange onTextChange);

    // Cuts `text` to the model's length limit, stores it (silently when
    // equal) and calls onTextChange once with the stored text.
    void handleTextChange(const QString& text);
    void setError(QString message);
    void clearError();

private:
    ThemedTextFieldModel m_model;
    QString m_text;
    bool m_isFocused = false;
    Submit m_onSubmit;
    TextChange m_onTextChange;
};

struct ThemedTextFieldLook {
    std::optional<QString> label;
    FontRole labelFont = FontRole::subheadline;
    ColorRole labelColor = ColorRole::secondaryText;
    double stackSpacing = 4;
    double rowSpacing = 8;
    std::optional<QString> icon;
    FontRole iconFont = FontRole::body;
    ColorRole iconColor = ColorRole::tertiaryText;
    FontRole inputFont = FontRole::body;
    bool masksInput = false;
    bool showsClearButton = false;
    QMarginsF rowPadding;
    ThemedFieldSurfaceLook surface;
    // The line under the row: the error (error colour) or the helper text.
    std::optional<QString> message;
    bool messageIsError = false;
    FontRole messageFont = FontRole::caption;
    ColorRole messageColor = ColorRole::tertiaryText;
    double opacity = 1;
    bool inputEnabled = true;

    bool operator==(const ThemedTextFieldLook&) const = default;
};

ThemedTextFieldLook themedTextFieldLook(const ResolvedTheme& theme, const ThemedTextFieldTheme& fieldTheme,
                                        const ThemedTextFieldModel& model, bool focused, bool hasText);

class ThemedTextField final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedTextField(ThemedTextFieldViewModel* viewModel, ThemedTextFieldTheme fieldTheme = {},
                    QWidget* parent = nullptr);
    ~ThemedTextField() override;
    // The binding form: a view model of its own holding only the
    // placeholder, the binding's text, and every new text written back.
    static ThemedTextField* bound(QString placeholder, StyledTextBinding binding, ThemedTextFieldTheme fieldTheme = {},
                                  QWidget* parent = nullptr);

    ThemedTextFieldViewModel* viewModel() const { return m_viewModel; }
    const ThemedTextFieldTheme& fieldTheme() const { return m_fieldTheme; }
    ThemedTextFieldLook look() const;
    FormLineEdit* input() const { return m_input; }
    void themeDidChange() override;

private:
    void refresh();
    void runTextRule();

    QPointer<ThemedTextFieldViewModel> m_viewModel;
    ThemedTextFieldTheme m_fieldTheme;
    bool m_focused = false;
    // The text the change rule last ran for; the owner's writes differ from it.
    QString m_handledText;
    bool m_handling = false;
    ThemedTextLine* m_label;
    ThemedFieldSurface* m_row;
    ThemedTextLine* m_icon;
    FormLineEdit* m_input;
    FormSymbolButton* m_clear;
    ThemedTextLine* m_message;
    QGraphicsOpacityEffect* m_dim;
};

} // namespace PeloxComponents::Kit
