// The kit's two icon buttons.
//
// IconActionButton: one symbol in a square of the model's size, filled circle,
// outlined rectangle or plain, never smaller than 44 by 44 points; a spinner
// replaces the symbol while its action runs and it dims to 0.5 while it cannot
// act. Its accessible name is the model's label, else the symbol name.
//
// IconButton: a fixed square (a 44-point circle by default) with one symbol
// and an optional caption under it; disabled and loading show the disabled
// colours, loading a spinner instead of the content. Its accessibility
// identifier (the widget's object name) is the model's, else "icon_button".
#pragma once

#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QList>

#include <optional>

namespace PeloxComponents::Kit {

enum class IconActionButtonStyle { filled, outlined, plain };

QList<IconActionButtonStyle> allIconActionButtonStyles();
QString rawValue(IconActionButtonStyle style);
std::optional<IconActionButtonStyle> iconActionButtonStyleFromRawValue(const QString& text);

struct IconActionButtonModel {
    QString icon;
    IconActionButtonStyle style = IconActionButtonStyle::filled;
    double size = 44;
    std::optional<QString> accessibilityLabel;

    static IconActionButtonModel filled(QString icon, double size) { return {std::move(icon), IconActionButtonStyle::filled, size}; }
    static IconActionButtonModel outlined(QString icon, double size) { return {std::move(icon), IconActionButtonStyle::outlined, size}; }
    static IconActionButtonModel plain(QString icon, double size) { return {std::move(icon), IconActionButtonStyle::plain, size}; }
    bool operator==(const IconActionButtonModel&) const = default;
};

struct IconActionButtonTheme {
    double cornerRadius = 12;
    ThemeColor filledBackgroundColor;
    ThemeColor filledForegroundColor;
    ThemeColor secondaryBackgroundColor;
    ThemeColor borderColor;
    ThemeColor primaryForegroundColor;
    // Carried with the theme; no drawing applies them.
    ThemeAnimation pressAnimation = ThemeAnimation::easeInOut(0.15);
    double pressScale = 0.95;
    bool usesGlassEffect = false;

    static IconActionButtonTheme fromTheme(const Theme& theme);
    static IconActionButtonTheme standard();
    static IconActionButtonTheme destructive();
    static IconActionButtonTheme success();
};

class IconActionButtonViewModel final : public KitViewModel {
public:
    IconActionButtonViewModel(IconActionButtonModel model, bool isDisabled, KitAction action, QObject* parent = nullptr);
    // Size 44, no accessibility label.
    IconActionButtonViewModel(QString icon, IconActionButtonStyle style, KitAction action, QObject* parent = nullptr);

    const IconActionButtonModel& model() const { return m_model; }
    bool isLoading() const { return m_isLoading; }
    void setLoading(bool value) { assign(m_isLoading, value); }
    bool isDisabled() const { return m_isDisabled; }
    void setDisabled(bool value) { assign(m_isDisabled, value); }
    bool canPerformAction() const { return !m_isDisabled && !m_isLoading; }

    QCoro::Task<> performAction();

private:
    IconActionButtonModel m_model;
    bool m_isLoading = false;
    bool m_isDisabled = false;
    KitAction m_action;
};

KitLabelLook iconActionButtonLook(const IconActionButtonTheme& theme, const IconActionButtonViewModel& viewModel);

class IconActionButton final : public KitButton {
    Q_OBJECT

public:
    explicit IconActionButton(IconActionButtonViewModel* viewModel,
                              std::optional<IconActionButtonTheme> theme = std::nullopt, QWidget* parent = nullptr);

    static IconActionButton* create(QString icon, IconActionButtonStyle style, double size, KitAction action,
                                    QWidget* parent = nullptr);

    IconActionButtonViewModel* viewModel() const { return m_viewModel; }
    KitLabelLook look() const override;
    bool canAct() const override { return m_viewModel && m_viewModel->canPerformAction(); }

private:
    QPointer<IconActionButtonViewModel> m_viewModel;
    std::optional<IconActionButtonTheme> m_explicitTheme;
};

struct IconButtonModel {
    QString icon;
    std::optional<QString> label;
    std::optional<QString> accessibilityIdentifier;

    bool operator==(const IconButtonModel&) const = default;
};

size_t qHash(const IconButtonModel& model, size_t seed = 0);

struct IconButtonTheme {
    double size = 44;
    double cornerRadius = 22;
    // Carried with the theme; the glyph size comes from `font`.
    double iconSize = 18;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor disabledBackgroundColor;
    ThemeColor disabledForegroundColor;
    ThemeFont font = ThemeFont::system(18, FontWeight::semibold);
    ThemeFont labelFont;
    // Carried with the theme; the icon button draws no shadow.
    ThemeColor shadowColor;
    double shadowRadius = 3;
    QSizeF shadowOffset{0, 2};
    ThemeAnimation pressAnimation = ThemeAnimation::easeInOut(0.15);
    double pressScale = 1.0;
    bool usesGlassEffect = false;

    static IconButtonTheme fromTheme(const Theme& theme);
    static IconButtonTheme standard();
    static IconButtonTheme small();
    static IconButtonTheme large();
    static IconButtonTheme rounded();
    static IconButtonTheme destructive();
};

class IconButtonViewModel final : public KitViewModel {
public:
    IconButtonViewModel(IconButtonModel model, bool isDisabled, KitAction action, QObject* parent = nullptr);
    IconButtonViewModel(QString icon, std::optional<QString> label, KitAction action = {}, QObject* parent = nullptr);

    const IconButtonModel& model() const { return m_model; }
    bool isLoading() const { return m_isLoading; }
    void setLoading(bool value) { assign(m_isLoading, value); }
    bool isDisabled() const { return m_isDisabled; }
    void setDisabled(bool value) { assign(m_isDisabled, value); }
    bool canPerformAction() const { return !m_isDisabled && !m_isLoading; }

    QCoro::Task<> performAction();

private:
    IconButtonModel m_model;
    bool m_isLoading = false;
    bool m_isDisabled = false;
    KitAction m_action;
};

KitLabelLook iconButtonLook(const IconButtonTheme& theme, const IconButtonViewModel& viewModel);
// The model's accessibility identifier, else "icon_button".
QString iconButtonIdentifier(const IconButtonModel& model);

class IconButton final : public KitButton {
    Q_OBJECT

public:
    explicit IconButton(IconButtonViewModel* viewModel, std::optional<IconButtonTheme> theme = std::nullopt,
                        QWidget* parent = nullptr);

    IconButtonViewModel* viewModel() const { return m_viewModel; }
    KitLabelLook look() const override;
    bool canAct() const override { return m_viewModel && m_viewModel->canPerformAction(); }

private:
    QPointer<IconButtonViewModel> m_viewModel;
    std::optional<IconButtonTheme> m_explicitTheme;
};

} // namespace PeloxComponents::Kit
