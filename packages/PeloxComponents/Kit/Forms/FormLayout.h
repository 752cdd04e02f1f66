// The form's caption and its grouping block.
//
// FormFieldLabel: a caption with a "*" after it when the field is required,
// read by assistive technologies as one element, optionally on a small glass
// plate. Its object name is the model's accessibility identifier, or
// "formFieldLabel".
//
// FormSection: an optional title above the host's controls, an optional
// footer below them, padding, a plate drawn by the glass background, and a
// dimmed look (opacity 0.6) while disabled; the controls inside stay usable.
// See KitBase.h for the component pattern.
#pragma once

#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QGraphicsOpacityEffect;
class QVBoxLayout;

namespace PeloxComponents::Kit {

class KitText;

struct FormFieldLabelModel {
    QString text;
    bool isRequired = false;
    std::optional<QString> accessibilityIdentifier;

    static FormFieldLabelModel optional(QString text) { return {std::move(text), false, std::nullopt}; }
    static FormFieldLabelModel required(QString text) { return {std::move(text), true, std::nullopt}; }
    bool operator==(const FormFieldLabelModel&) const = default;
};

struct FormFieldLabelTheme {
    double spacing = 4;
    ThemeColor labelColor;
    ThemeColor requiredIndicatorColor;
    ThemeFont font;
    bool usesGlassEffect = false;

    static FormFieldLabelTheme fromTheme(const Theme& theme);
    static FormFieldLabelTheme standard();
};

class FormFieldLabelViewModel final : public KitViewModel {
public:
    explicit FormFieldLabelViewModel(FormFieldLabelModel model, QObject* parent = nullptr)
        : KitViewModel(parent), m_model(std::move(model)) {}
    FormFieldLabelViewModel(QString text, bool isRequired, QObject* parent = nullptr)
        : FormFieldLabelViewModel(FormFieldLabelModel{std::move(text), isRequired, std::nullopt}, parent) {}

    const FormFieldLabelModel& model() const { return m_model; }

private:
    FormFieldLabelModel m_model;
};

struct FormFieldLabelLook {
    QString caption;
    // "*" when required.
    std::optional<QString> marker;
    ThemeFont font;
    ThemeColor labelColor;
    ThemeColor markerColor;
    double spacing = 4;
    EdgeInsets padding;
    KitBackground background;
    QString accessibilityIdentifier;
    // What assistive technologies read: caption and marker as one element.
    QString accessibleName;

    bool operator==(const FormFieldLabelLook&) const = default;
};

FormFieldLabelLook formFieldLabelLook(const FormFieldLabelTheme& theme, const FormFieldLabelModel& model);

class FormFieldLabel final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit FormFieldLabel(FormFieldLabelViewModel* viewModel, QWidget* parent = nullptr);
    FormFieldLabel(FormFieldLabelViewModel* viewModel, FormFieldLabelTheme theme, QWidget* parent = nullptr);

    FormFieldLabelTheme effective() const;
    FormFieldLabelLook look() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    QPointer<FormFieldLabelViewModel> m_viewModel;
    std::optional<FormFieldLabelTheme> m_explicitTheme;
};

struct FormSectionModel {
    std::optional<QString> title;
    std::optional<QString> footer;
    std::optional<QString> accessibilityIdentifier;

    bool operator==(const FormSectionModel&) const = default;
};

struct FormSectionTheme {
    double cornerRadius = 12;
    EdgeInsets padding{12, 16, 12, 16};
    double spacing = 12;
    double headerSpacing = 16;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor borderColor;
    ThemeFont titleFont;
    ThemeFont footerFont;
    ThemeColor shadowColor;
    double shadowRadius = 0;
    QSizeF shadowOffset;
    // Carried for hosts; the section attaches no animation or press effect.
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.2);
    double pressScale = 1.0;
    bool usesGlassEffect = false;

    static FormSectionTheme fromTheme(const Theme& theme);
    static FormSectionTheme standard();
    static FormSectionTheme bordered();
    static FormSectionTheme elevated();
};

class FormSectionViewModel final : public KitViewModel {
public:
    explicit FormSectionViewModel(FormSectionModel model, bool isDisabled = false, QObject* parent = nullptr)
        : KitViewModel(parent), m_model(std::move(model)), m_isDisabled(isDisabled) {}
    static FormSectionViewModel* withTitle(QString title, QObject* parent = nullptr);
    static FormSectionViewModel* withTitle(QString title, QString footer, QObject* parent = nullptr);
    // One view model for the whole process, without title or footer.
    static FormSectionViewModel* empty();

    const FormSectionModel& model() const { return m_model; }
    bool isDisabled() const { return m_isDisabled; }
    void setDisabled(bool value) { assign(m_isDisabled, value); }

private:
    FormSectionModel m_model;
    bool m_isDisabled;
};

struct FormSectionLook {
    std::optional<QString> title;
    std::optional<QString> footer;
    ThemeFont titleFont;
    ThemeFont footerFont;
    ThemeColor titleColor;
    // The footer's fixed secondary label colour.
    ThemeColor footerColor;
    EdgeInsets padding;
    double spacing = 12;
    double headerSpacing = 16;
    KitBackground background;
    double opacity = 1;

    bool operator==(const FormSectionLook&) const = default;
};

FormSectionLook formSectionLook(const FormSectionTheme& theme, const FormSectionViewModel& viewModel);

// The host adds its controls to contentLayout().
class FormSection final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit FormSection(FormSectionViewModel* viewModel, QWidget* parent = nullptr);
    FormSection(FormSectionViewModel* viewModel, FormSectionTheme theme, QWidget* parent = nullptr);

    FormSectionTheme effective() const;
    FormSectionLook look() const;
    QVBoxLayout* contentLayout() const { return m_content; }
    double shownOpacity() const;
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    QPointer<FormSectionViewModel> m_viewModel;
    std::optional<FormSectionTheme> m_explicitTheme;
    QVBoxLayout* m_column;
    QVBoxLayout* m_content;
    KitText* m_title;
    KitText* m_footer;
    QGraphicsOpacityEffect* m_opacity;
};

} // namespace PeloxComponents::Kit
