// The kit's compact composer bar: one text field on a capsule or rounded
// plate, with optional accessory widgets before and after it, that hands its
// text to the host on Return and reports every edit and focus change. The
// plate takes the focus fill and a faint border while the field has focus
// (or is the glass material instead). On the vertical axis the field grows
// line by line; Shift+Return breaks the line there.
// See KitBase.h for the component pattern.
#pragma once

#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QPlainTextEdit;

namespace PeloxComponents::Kit {

class FormBox;
class FormLineEdit;

struct QuickInputBarModel {
    QString placeholder;
    Qt::Orientation axis = Qt::Horizontal;
    // Carried for hosts: the vertical field has no upper bound.
    std::optional<int> lineLimit;
    std::optional<QString> accessibilityIdentifier;

    static QuickInputBarModel singleLine(QString placeholder) { return {std::move(placeholder), Qt::Horizontal}; }
    static QuickInputBarModel multiline(QString placeholder, std::optional<int> lineLimit = std::nullopt) {
        return {std::move(placeholder), Qt::Vertical, lineLimit};
    }
    bool operator==(const QuickInputBarModel&) const = default;
};

struct QuickInputBarTheme {
    double cornerRadius = 22;
    bool usesCapsuleShape = true;
    double horizontalPadding = 12;
    double verticalPadding = 8;
    double outerSpacing = 8;
    ThemeColor backgroundColor;
    ThemeColor focusBackgroundColor;
    ThemeColor foregroundColor;
    ThemeColor focusBorderColor;
    double focusBorderOpacity = 0.3;
    ThemeFont font;
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.15);
    bool usesGlassEffect = false;

    static QuickInputBarTheme fromTheme(const Theme& theme);
    static QuickInputBarTheme standard();
    static QuickInputBarTheme rounded();
    static QuickInputBarTheme solid();
    static QuickInputBarTheme minimal();
    static QuickInputBarTheme inline_();
};

class QuickInputBarViewModel final : public KitViewModel {
public:
    using Submit = std::function<void(const QString&)>;
    using TextChanged = std::function<void(const QString& oldText, const QString& newText)>;
    using FocusChanged = std::function<void(bool)>;

    QuickInputBarViewModel(QuickInputBarModel model, QString text = {}, Submit onSubmit = {},
                           TextChanged onTextChanged = {}, FocusChanged onFocusChanged = {}, QObject* parent = nullptr);
    static QuickInputBarViewModel* singleLine(QString placeholder, Submit onSubmit, QObject* parent = nullptr);
    static QuickInputBarViewModel* multiline(QString placeholder, Submit onSubmit, QObject* parent = nullptr);

    const QuickInputBarModel& model() const { return m_model; }
    const QString& text() const { return m_text; }
    void setText(QString text) { assign(m_text, std::move(text)); }
    bool isFocused() const { return m_isFocused; }
    void setFocused(bool value) { assign(m_isFocused, value); }
    bool hasText() const { return !m_text.isEmpty(); }

    void setOnSubmit(Submit callback) { m_onSubmit = std::move(callback); }
    void setOnTextChanged(TextChanged callback) { m_onTextChanged = std::move(callback); }
    void setOnFocusChanged(FocusChanged callback) { m_onFocusChanged = std::move(callback); }

    // Empties the text and reports the change, even from an empty text.
    void clear();
    // What the field does: a write through the field always reports (old, new).
    void writeFromField(const QString& text);
    void focusFromField(bool focused);
    void submit();

private:
    QuickInputBarModel m_model;
    QString m_text;
    bool m_isFocused = false;
    Submit m_onSubmit;
    TextChanged m_onTextChanged;
    FocusChanged m_onFocusChanged;
};

// The plate for the theme and the bar's own focus.
KitBackground quickInputBarPlate(const QuickInputBarTheme& theme, bool focused);

class QuickInputBar final : public Themed<QWidget> {
    Q_OBJECT

public:
    // `leading` and `trailing` are the accessories (either may be null); the
    // bar takes them as children.
    QuickInputBar(QuickInputBarViewModel* viewModel, std::optional<QuickInputBarTheme> theme = std::nullopt,
                  QWidget* leading = nullptr, QWidget* trailing = nullptr, QWidget* parent = nullptr);

    QuickInputBarViewModel* viewModel() const { return m_viewModel; }
    QuickInputBarTheme effective() const;
    // The bar's own focus: whether its field holds keyboard focus.
    bool fieldHasFocus() const { return m_focused; }
    FormBox* plate() const { return m_plate; }
    QWidget* field() const;
    void themeDidChange() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void fitLines();

    QPointer<QuickInputBarViewModel> m_viewModel;
    std::optional<QuickInputBarTheme> m_explicitTheme;
    FormBox* m_plate;
    FormLineEdit* m_line = nullptr;
    QPlainTextEdit* m_lines = nullptr;
    bool m_focused = false;
};

} // namespace PeloxComponents::Kit
