// The themed text editor: a multi-line input under the kit theme.
//
// Top to bottom: a label row when the model has a label (the label, and the
// character count when asked for: "42/100" with a limit, in plain digits and
// coloured by how many characters remain, else the count alone in the user's
// locale; a negative limit is no limit), the editor surface (the
// placeholder while the text is empty; a border in the error colour while the
// model has an error, else the brand colour while focused, else the
// separator), then the error row (a warning symbol and the message) or the
// helper line. The component theme holds a size: the surface's padding.
//
// Every write from the editor runs handleTextChange: the text is cut to
// `maxLength` characters (grapheme clusters), stored, and `onTextChange` is
// called with it, also when nothing changed. An owner's write of `text`
// shows in the editor and calls nothing. Tab moves the focus on.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedTextParts.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPlainTextEdit;

namespace PeloxComponents::Kit {

struct StyledTextBinding;

struct ThemedTextEditorModel {
    std::optional<QString> placeholder;
    std::optional<QString> label;
    std::optional<QString> helperText;
    std::optional<QString> errorMessage;
    bool isDisabled = false;
    std::optional<int> maxLength;
    double minHeight = 100;
    bool showCharacterCount = false;

    static ThemedTextEditorModel make(std::optional<QString> placeholder);
    static ThemedTextEditorModel labelled(std::optional<QString> label, std::optional<QString> placeholder);
    static ThemedTextEditorModel notes(std::optional<QString> placeholder);
    static ThemedTextEditorModel description(std::optional<QString> placeholder);
    static ThemedTextEditorModel comment(std::optional<QString> placeholder);
    // Placeholder "Enter text...", the count shown.
    static ThemedTextEditorModel withCharacterLimit(int maxLength, std::optional<QString> label);
    bool operator==(const ThemedTextEditorModel&) const = default;
};

struct ThemedTextEditorTheme {
    enum class Size { small, medium, large };

    Size size = Size::medium;

    static ThemedTextEditorTheme small();
    static ThemedTextEditorTheme medium();
    static ThemedTextEditorTheme large();
    static ThemedTextEditorTheme standard();
    static const std::vector<Size>& allSizes();
};

class ThemedTextEditorViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    using TextChange = std::function<void(const QString&)>;

    ThemedTextEditorViewModel(ThemedTextEditorModel model, QString text = {}, TextChange onTextChange = {},
                              QObject* parent = nullptr);
    ThemedTextEditorViewModel(std::optional<QString> placeholder, QString text, QObject* parent = nullptr);
    static ThemedTextEditorViewModel* withCharacterLimit(int maxLength, QString text = {},
                                                         std::optional<QString> label = std::nullopt,
                                                         QObject* parent = nullptr);
    static ThemedTextEditorViewModel* notes(QString text = {}, TextChange onTextChange = {}, QObject* parent = nullptr);
    static ThemedTextEditorViewModel* description(QString text = {}, TextChange onTextChange = {},
                                                  QObject* parent = nullptr);
    static ThemedTextEditorViewModel* comment(QString text = {}, TextChange onTextChange = {},
                                              QObject* parent = nullptr);

    const ThemedTextEditorModel& model() const { return m_model; }
    void setModel(ThemedTextEditorModel model) { assign(m_model, std::move(model)); }
    const QString& text() const { return m_text; }
    void setText(QString text);
    bool isFocused() const { return m_isFocused; }
    void setFocused(bool focused) { assign(m_isFocused, focused); }
    const TextChange& onTextChange() const { return m_onTextChange; }
    void setOnTextChange(TextChange onTextChange);

    void handleTextChange(const QString& text);
    // Grapheme clusters of `text` (counted once per text).
    int characterCount() const;
    // The limit minus the count; negative past the limit, none without one.
    std::optional<int> remainingCharacters() const;
    void setError(QString message);
    void clearError();

private:
    ThemedTextEditorModel m_model;
    QString m_text;
    bool m_isFocused = false;
    TextChange m_onTextChange;
    mutable std::optional<int> m_count;
};

struct ThemedTextEditorLook {
    std::optional<QString> label;
    // The count text ("42/100" or "42"); none without a label or the count.
    std::optional<QString> count;
    ColorRole countColor = ColorRole::secondaryText;
    double spacing = 8;
    std::optional<QString> placeholder;
    QMarginsF padding;
    double minHeight = 100;
    ThemedFieldSurfaceLook surface;
    std::optional<QString> helper;
    std::optional<QString> error;
    bool inputEnabled = true;

    bool operator==(const ThemedTextEditorLook&) const = default;
};

// The count colour for the characters left: error below 0, warning up to 9,
// else the secondary text colour.
ColorRole themedCharacterCountColor(int remaining);

ThemedTextEditorLook themedTextEditorLook(const ResolvedTheme& theme, const ThemedTextEditorTheme& editorTheme,
                                          const ThemedTextEditorViewModel& viewModel, bool focused);

class ThemedTextEditor final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedTextEditor(ThemedTextEditorViewModel* viewModel, ThemedTextEditorTheme editorTheme = {},
                     QWidget* parent = nullptr);
    ~ThemedTextEditor() override;
    // The binding form: the placeholder, every new text written back.
    static ThemedTextEditor* bound(QString placeholder, StyledTextBinding binding,
                                   ThemedTextEditorTheme editorTheme = {}, QWidget* parent = nullptr);

    ThemedTextEditorViewModel* viewModel() const { return m_viewModel; }
    ThemedTextEditorLook look() const;
    QPlainTextEdit* editor() const { return m_editor; }
    void themeDidChange() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void editorWrote();

    QPointer<ThemedTextEditorViewModel> m_viewModel;
    ThemedTextEditorTheme m_editorTheme;
    bool m_focused = false;
    bool m_applying = false;
    // What the editor holds, so a refresh need not read the document back.
    QString m_editorText;
    ThemedTextLine* m_label;
    ThemedTextLine* m_count;
    ThemedFieldSurface* m_surface;
    QPlainTextEdit* m_editor;
    ThemedTextLine* m_helper;
    ThemedTextLine* m_error;
};

} // namespace PeloxComponents::Kit
