// A padded box around any content widget: a rounded background (colour fill
// or glass, through the theme core's glass background), an optional border
// and shadow, and an optional header of a title and a subtitle above the
// content. Disabled, the whole box (background and shadow included) draws at
// 0.6 opacity while the content stays interactive.
#pragma once

#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace PeloxComponents::Kit {

struct ContainerModel {
    std::optional<QString> title;
    std::optional<QString> subtitle;
    std::optional<QString> accessibilityIdentifier;

    bool operator==(const ContainerModel&) const = default;
};

struct ContainerTheme {
    double cornerRadius = 16;
    EdgeInsets padding = EdgeInsets::all(16);
    double spacing = 8;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor borderColor;
    ThemeFont titleFont;
    ThemeFont subtitleFont;
    ThemeColor shadowColor;
    double shadowRadius = 4;
    QSizeF shadowOffset{0, 2};
    // Carried with the theme; the container neither animates nor scales.
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.2);
    double pressScale = 1.0;
    bool usesGlassEffect = false;

    static ContainerTheme fromTheme(const Theme& theme);
    static ContainerTheme default_();
    static ContainerTheme tinted();
    static ContainerTheme flat();
    static ContainerTheme hardShadow();
    bool operator==(const ContainerTheme&) const = default;
};

class ContainerViewModel final : public KitViewModel {
public:
    explicit ContainerViewModel(ContainerModel model = {}, bool isDisabled = false, QObject* parent = nullptr);
    static ContainerViewModel* withTitle(const QString& title, QObject* parent = nullptr);
    static ContainerViewModel* withTitle(const QString& title, const QString& subtitle, QObject* parent = nullptr);

    const ContainerModel& model() const { return m_model; }
    bool isDisabled() const { return m_isDisabled; }
    void setDisabled(bool disabled) { assign(m_isDisabled, disabled); }

private:
    ContainerModel m_model;
    bool m_isDisabled = false;
};

// What the container shows for a theme and a model.
struct ContainerLook {
    bool showsHeader = false;
    std::optional<QString> title;
    ThemeFont titleFont;
    std::optional<QString> subtitle;
    ThemeFont subtitleFont;
    ThemeColor subtitleColor;
    ThemeColor foreground;
    EdgeInsets padding;
    // Between the header and the content; none without a header.
    double spacing = 0;
    KitBackground background;
    double opacity = 1;

    bool operator==(const ContainerLook&) const = default;
};

ContainerLook containerLook(const ContainerTheme& theme, const ContainerModel& model, bool isDisabled);

class Container final : public Themed<QWidget> {
    Q_OBJECT

public:
    // The container takes `content` as its child (it may be null).
    Container(ContainerViewModel* viewModel, QWidget* content, std::optional<ContainerTheme> theme = std::nullopt,
              QWidget* parent = nullptr);

    ContainerViewModel* viewModel() const { return m_viewModel; }
    QWidget* content() const { return m_content; }
    ContainerTheme effective() const;
    ContainerLook look() const;

    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void apply();

    QPointer<ContainerViewModel> m_viewModel;
    std::optional<ContainerTheme> m_explicitTheme;
    QWidget* m_content;
    QVBoxLayout* m_column;
    QLabel* m_title;
    QLabel* m_subtitle;
    // Room around the box for its shadow.
    double m_shadowMargin = 0;
};

} // namespace PeloxComponents::Kit
