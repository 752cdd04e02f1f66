// The kit's styled inputs.
//
// StyledTextField: an optional caption row, a rounded box with an optional
// leading symbol, the text or masked entry and, on a secure field, a
// show/hide button, and an error row while the view model holds an error
// message. The text can also be mirrored into a host's binding.
//
// StyledTextArea: a caption row above a rounded box holding a multi-line
// editor, with a placeholder while the text is empty and a border that takes
// the focus colour while the editor has focus.
// See KitBase.h for the component pattern.
#pragma once

#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QPlainTextEdit;

namespace PeloxComponents::Kit {

class FormBox;
class KitText;

// What stays fixed for the life of a field. The view model takes one in its constructor and hands
// it out by const reference, while the values that move (text, error, focus, reveal) live in the
// view model.
struct StyledTextFieldModel {
    QString label;
    QString placeholder;
    std::optional<QString> icon;
    bool isSecure = false;
    // The struct is an aggregate, so a model filled in by hand keeps this value exactly as
    // written; the rule for secure fields belongs to make().
    bool showPasswordToggle = false;
    bool isRequired = false;
    bool hideLabel = false;
    std::optional<QString> accessibilityIdentifier;

    // A secure field always gets its show/hide button.
    static StyledTextFieldModel make(QString label, QString placeholder, std::optional<QString> icon = std::nullopt,
                                     bool isSecure = false, bool showPasswordToggle = false, bool isRequired = false,
                                     bool hideLabel = false,
                                     std::optional<QString> accessibilityIdentifier = std::nullopt);
    static StyledTextFieldModel email(QString label, std::optional<QString> icon = std::nullopt, bool hideLabel = false);
    static StyledTextFieldModel password(QString label, std::optional<QString> icon = std::nullopt,
                                         bool hideLabel = false);
    static StyledTextFieldModel name(QString label, std::optional<QString> icon = std::nullopt, bool hideLabel = false);
    // Being defaulted, the comparison covers each field above, so a newly added one joins it
    // without further work.
    bool operator==(const StyledTextFieldModel&) const = default;
};

struct StyledTextFieldTheme {
    double cornerRadius = 12;
    double padding = 12;
    double spacing = 8;
    // Carried for hosts: the border is drawn 1 point wide.
    double borderWidth = 1;
    ThemeColor backgroundColor;
    ThemeColor textColor;
    ThemeColor placeholderColor;
    ThemeColor borderColor;
    ThemeColor focusedBorderColor;
    ThemeColor errorColor;
    ThemeColor labelColor;
    ThemeColor requiredIndicatorColor;
    ThemeColor iconColor;
    ThemeColor iconFocusedColor;
    double iconSize = 17;
    ThemeColor toggleIconColor;
    ThemeColor errorBackground;
    ThemeColor focusedBackground;
    ThemeFont inputFont;
    ThemeFont labelFont;
    ThemeFont errorFont;
    ThemeAnimation focusAnimation = ThemeAnimation::easeInOut(0.15);
    bool usesGlassEffect = false;

    static StyledTextFieldTheme fromTheme(const Theme& theme);
    static StyledTextFieldTheme standard();
    static StyledTextFieldTheme compact();
};

// Run-time state of one field. The setters go through the base's assign() instead of writing the
// member, and a new setter should do the same to keep changes on one path.
class StyledTextFieldViewModel final : public KitViewModel {
public:
    StyledTextFieldViewModel(StyledTextFieldModel model, QString text = {},
                             std::optional<QString> errorMessage = std::nullopt, QObject* parent = nullptr);
    static StyledTextFieldViewModel* password(QString text = {}, QObject* parent = nullptr);
    static StyledTextFieldViewModel* name(QString text = {}, QObject* parent = nullptr);
    static StyledTextFieldViewModel* email(QString text = {}, QObject* parent = nullptr);

    const StyledTextFieldModel& model() const { return m_model; }
    const QString& text() const { return m_text; }
    void setText(QString text) { assign(m_text, std::move(text)); }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    // An empty string is still a message: after setError("") the optional holds a value and
    // hasError() is true. Use clearError() to leave the error state.
    void setError(QString message) { assign(m_errorMessage, std::optional<QString>(std::move(message))); }
    void clearError() { assign(m_errorMessage, std::optional<QString>()); }
    bool hasError() const { return m_errorMessage.has_value(); }
    bool isFocused() const { return m_isFocused; }
    void setFocused(bool value) { assign(m_isFocused, value); }
    bool showPassword() const { return m_showPassword; }
    void setShowPassword(bool value) { assign(m_showPassword, value); }
    // Empties the text alone. The error message, the focus flag and the reveal flag keep their
    // values, so a caller resetting a whole form must also call clearError().
    void clear() { setText(QString()); }

private:
    StyledTextFieldModel m_model;
    QString m_text;
    std::optional<QString> m_errorMessage;
    bool m_isFocused = false;
    bool m_showPassword = false;
};

// Takes both inputs by const reference and returns the complete look by value, so it can be
// evaluated without creating a widget.
FormFieldFrameLook styledTextFieldLook(const StyledTextFieldTheme& theme, const StyledTextFieldViewModel& viewModel);

// A host's two-way text: read when the field comes on screen, written on
// every edit.
struct StyledTextBinding {
    // Anything these functions capture by reference must live as long as the field, because the
    // field keeps the binding as a member.
    std::function<QString()> read;
    std::function<void(const QString&)> write;
};

class StyledTextField final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit StyledTextField(StyledTextFieldViewModel* viewModel, QWidget* parent = nullptr);
    // The field holds the view model through a QPointer, which does not keep it alive: a view
    // model without a QObject parent still needs an owner.
    StyledTextField(StyledTextFieldViewModel* viewModel, StyledTextFieldTheme theme, QWidget* parent = nullptr);
    // The binding form: its own view model (no caption row), the text
    // mirrored into `binding`.
    static StyledTextField* bound(QString placeholder, StyledTextBinding binding,
                                  std::optional<QString> icon = std::nullopt, bool isSecure = false,
                                  QWidget* parent = nullptr);

    // Turns null once the view model is destroyed, even while the field lives on, so check the
    // result before using it.
    StyledTextFieldViewModel* viewModel() const { return m_viewModel; }
    StyledTextFieldTheme effective() const;
    FormFieldFrame* frame() const { return m_frame; }
    void themeDidChange() override;

protected:
    // Qt can deliver a show event many times in a widget's life, for instance after each hide and
    // show, so work done here must bear repeating.
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    QPointer<StyledTextFieldViewModel> m_viewModel;
    // An optional, so that having no theme of its own can be told apart from a theme whose values
    // happen to equal the defaults.
    std::optional<StyledTextFieldTheme> m_explicitTheme;
    std::optional<StyledTextBinding> m_binding;
    // A plain pointer with no initialiser: a constructor has to set it before anything reaches
    // refresh() or frame().
    FormFieldFrame* m_frame;
};

struct StyledTextAreaModel {
    QString label;
    QString placeholder;
    bool isRequired = false;
    // Kept in the model and not in the theme, so two areas sharing one theme can still ask for
    // different heights.
    double minHeight = 100;

    bool operator==(const StyledTextAreaModel&) const = default;
};

// Unlike the text field's theme this one has no error or icon colours, in step with the area's
// view model, which holds no error message.
struct StyledTextAreaTheme {
    double cornerRadius = 12;
    double padding = 12;
    double spacing = 8;
    double borderWidth = 1;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor placeholderColor;
    ThemeColor borderColor;
    ThemeColor focusedBorderColor;
    ThemeFont inputFont;
    ThemeFont labelFont;
    ThemeColor labelColor;
    ThemeColor requiredIndicatorColor;
    ThemeAnimation focusAnimation = ThemeAnimation::easeInOut(0.15);
    bool usesGlassEffect = false;

    static StyledTextAreaTheme fromTheme(const Theme& theme);
    static StyledTextAreaTheme standard();
    static StyledTextAreaTheme compact();
};

class StyledTextAreaViewModel final : public KitViewModel {
public:
    // The members are initialised directly and not through the setters, so the starting text does
    // not pass through assign().
    StyledTextAreaViewModel(StyledTextAreaModel model, QString text = {}, QObject* parent = nullptr)
        : KitViewModel(parent), m_model(std::move(model)), m_text(std::move(text)) {}
    static StyledTextAreaViewModel* notes(QString text = {}, QObject* parent = nullptr);
    static StyledTextAreaViewModel* description(QString text = {}, QObject* parent = nullptr);

    const StyledTextAreaModel& model() const { return m_model; }
    const QString& text() const { return m_text; }
    void setText(QString text) { assign(m_text, std::move(text)); }
    bool isFocused() const { return m_isFocused; }
    void setFocused(bool value) { assign(m_isFocused, value); }
    // Characters as the reader counts them (grapheme clusters).
    int characterCount() const;
    // Tests for no characters at all: a single space or line break already makes this false.
    bool isEmpty() const { return m_text.isEmpty(); }
    // Leaves the focus flag as it is, so an area cleared while being edited still counts as
    // focused.
    void clear() { setText(QString()); }

private:
    StyledTextAreaModel m_model;
    QString m_text;
    bool m_isFocused = false;
};

// A plain value holding the resolved texts, fonts, colours and sizes of one area. The defaulted
// equality lets two looks be compared as a whole.
struct StyledTextAreaLook {
    QString caption;
    std::optional<QString> marker;
    ThemeFont labelFont;
    ThemeColor labelColor;
    ThemeColor markerColor;
    double spacing = 8;
    KitBackground box;
    double padding = 12;
    double minHeight = 100;
    ThemeFont inputFont;
    ThemeColor inputColor;
    // Shown while the text is empty and the placeholder is not.
    std::optional<QString> placeholder;
    ThemeColor placeholderColor;

    bool operator==(const StyledTextAreaLook&) const = default;
};

StyledTextAreaLook styledTextAreaLook(const StyledTextAreaTheme& theme, const StyledTextAreaViewModel& viewModel);

class StyledTextArea final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit StyledTextArea(StyledTextAreaViewModel* viewModel, QWidget* parent = nullptr);
    StyledTextArea(StyledTextAreaViewModel* viewModel, StyledTextAreaTheme theme, QWidget* parent = nullptr);

    StyledTextAreaViewModel* viewModel() const { return m_viewModel; }
    StyledTextAreaTheme effective() const;
    QPlainTextEdit* editor() const { return m_editor; }
    FormBox* box() const { return m_box; }
    void themeDidChange() override;

protected:
    // The editor is a separate widget and receives its own focus events, which this widget's
    // handlers do not see; a filter can observe them. Returning true from a filter stops the event
    // from reaching the watched object, so events that are merely observed must be passed on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    // A QPointer because the view model may be destroyed before the widget; code using it has to
    // allow for null.
    QPointer<StyledTextAreaViewModel> m_viewModel;
    std::optional<StyledTextAreaTheme> m_explicitTheme;
    // These four pointers have no initialisers, so they must be set during construction before the
    // first refresh().
    KitText* m_caption;
    KitText* m_marker;
    FormBox* m_box;
    QPlainTextEdit* m_editor;
};

} // namespace PeloxComponents::Kit
