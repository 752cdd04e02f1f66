// The themed secure field: the kit's password input under the kit theme.
//
// Top to bottom: an optional label, the field row (an optional leading
// symbol, the input, and the reveal button when the model asks for it), then
// the error line (a warning symbol and the message) when the model has an
// error, else the helper line. The input is masked while `isSecured` is true;
// the reveal button flips it. The component theme holds a size, which
// changes only the row's padding.
//
// Text changes: each edit in the input runs handleTextChange once (cut to
// `maxLength` grapheme clusters, stored, `onTextChange` called once); the
// owner writing `text` runs nothing. A disabled model blocks the input and
// the reveal button. The text is never logged, and it is cleared (text,
// masking, focus) when the field's window closes, when the presentation
// that shows it closes (clearSecureTexts), or when the field goes away.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedTextParts.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace PeloxComponents::Kit {

class FormLineEdit;
class FormSymbolButton;
struct StyledTextBinding;

struct ThemedSecureFieldModel {
    QString placeholder;
    std::optional<QString> label;
    std::optional<QString> helperText;
    std::optional<QString> errorMessage;
    std::optional<QString> icon;
    bool showToggle = false;
    bool isDisabled = false;
    std::optional<int> maxLength;

    // Label and placeholder, the lock symbol and the reveal button.
    static ThemedSecureFieldModel labelled(QString label, QString placeholder);
    static ThemedSecureFieldModel password(QString placeholder);
    static ThemedSecureFieldModel confirmPassword(QString placeholder);
    // Six characters at most.
    static ThemedSecureFieldModel pin(QString placeholder);
    bool operator==(const ThemedSecureFieldModel&) const = default;
};

struct ThemedSecureFieldTheme {
    enum class Size { small, medium, large };

    Size size = Size::medium;

    static ThemedSecureFieldTheme default_();
    static const std::vector<Size>& allSizes();
};

class ThemedSecureFieldViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    using Submit = std::function<void()>;
    using TextChange = std::function<void(const QString&)>;

    ThemedSecureFieldViewModel(ThemedSecureFieldModel model, QString text = {}, Submit onSubmit = {},
                               TextChange onTextChange = {}, QObject* parent = nullptr);
    // The placeholder with the lock symbol and the reveal button.
    ThemedSecureFieldViewModel(QString placeholder, QString text, QObject* parent = nullptr);
    static ThemedSecureFieldViewModel* password(QString text = {}, Submit onSubmit = {}, QObject* parent = nullptr);
    static ThemedSecureFieldViewModel* confirmPassword(QString text = {}, Submit onSubmit = {},
                                                       QObject* parent = nullptr);
    static ThemedSecureFieldViewModel* pin(QString text = {}, Submit onSubmit = {}, QObject* parent = nullptr);

    const ThemedSecureFieldModel& model() const { return m_model; }
    void setModel(ThemedSecureFieldModel model) { assign(m_model, std::move(model)); }
    const QString& text() const { return m_text; }
    void setText(QString text) { assign(m_text, std::move(text)); }
    bool isSecured() const { return m_isSecured; }
    void setSecured(bool secured) { assign(m_isSecured, secured); }
    bool isFocused() const { return m_isFocused; }
    void setFocused(bool focused) { assign(m_isFocused, focused); }
    const Submit& onSubmit() const { return m_onSubmit; }
    void setOnSubmit(Submit onSubmit);
    const TextChange& onTextChange() const { return m_onTextChange; }
    void setOnTextChange(TextChange onTextChange);

    void handleTextChange(const QString& text);
    // Flips `isSecured`; always signals.
    void toggleVisibility();
    void setError(QString message);
    void clearError();
    // Empties the text and masks it again; the field's focus flag drops.
    void wipe();

private:
    ThemedSecureFieldModel m_model;
    QString m_text;
    bool m_isSecured = true;
    bool m_isFocused = false;
    Submit m_onSubmit;
    TextChange m_onTextChange;
};

struct ThemedSecureFieldLook {
    std::optional<QString> label;
    double stackSpacing = 8;
    double rowSpacing = 8;
    std::optional<QString> icon;
    ColorRole iconColor = ColorRole::secondaryText;
    bool masksInput = true;
    // The reveal button's symbol; none hides the button.
    std::optional<QString> toggleSymbol;
    bool toggleEnabled = true;
    QMarginsF rowPadding;
    ThemedFieldSurfaceLook surface;
    std::optional<QString> helper;
    std::optional<QString> error;
    bool inputEnabled = true;

    bool operator==(const ThemedSecureFieldLook&) const = default;
};

ThemedSecureFieldLook themedSecureFieldLook(const ResolvedTheme& theme, const ThemedSecureFieldTheme& fieldTheme,
                                            const ThemedSecureFieldModel& model, bool isSecured, bool focused);

class ThemedSecureField final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedSecureField(ThemedSecureFieldViewModel* viewModel, ThemedSecureFieldTheme fieldTheme = {},
                      QWidget* parent = nullptr);
    ~ThemedSecureField() override;
    // The binding form: the placeholder, the lock symbol and the reveal
    // button; every edit (after the cut) is written to the binding.
    static ThemedSecureField* bound(QString placeholder, StyledTextBinding binding,
                                    ThemedSecureFieldTheme fieldTheme = {}, QWidget* parent = nullptr);

    ThemedSecureFieldViewModel* viewModel() const { return m_viewModel; }
    ThemedSecureFieldLook look() const;
    FormLineEdit* input() const { return m_input; }
    void themeDidChange() override;
    // Clears the text from the view model and the input.
    void wipe();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void watchWindow();

    QPointer<ThemedSecureFieldViewModel> m_viewModel;
    ThemedSecureFieldTheme m_fieldTheme;
    bool m_focused = false;
    ThemedTextLine* m_label;
    ThemedFieldSurface* m_row;
    ThemedTextLine* m_icon;
    FormLineEdit* m_input;
    FormSymbolButton* m_toggle;
    ThemedTextLine* m_helper;
    ThemedTextLine* m_error;
    QPointer<QWidget> m_watchedWindow;
};

// Wipes every themed secure field inside `root` (a closing presentation).
void clearSecureTexts(QWidget* root);

} // namespace PeloxComponents::Kit
