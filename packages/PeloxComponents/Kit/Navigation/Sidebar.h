// A themed sidebar column: fixed width, full available height, an optional
// title at the top, the caller's content below it and the rest left empty.
// The column is padded and set on either the glass material (a plain
// rectangle) or a solid colour with a one-point border (none when the border
// colour is clear) and a shadow. Disabled, the whole column draws at 0.6
// opacity and its content still takes input. The sidebar keeps no selection:
// its content does that. The model's accessibility identifier, when set,
// becomes the column's object name.
// See KitBase.h for the component pattern.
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

struct SidebarModel {
    std::optional<QString> title;
    std::optional<QString> accessibilityIdentifier;

    static SidebarModel default_() { return {}; }
    bool operator==(const SidebarModel&) const = default;
};

struct SidebarTheme {
    double width = 280;
    EdgeInsets padding = EdgeInsets::all(16);
    double spacing = 12;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor borderColor;
    ThemeFont titleFont;
    ThemeColor shadowColor;
    double shadowRadius = 0;
    QSizeF shadowOffset{0, 0};
    // Carried with the theme; the sidebar neither animates nor scales.
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.2);
    double pressScale = 1.0;
    bool usesGlassEffect = false;

    static SidebarTheme fromTheme(const Theme& theme);
    static SidebarTheme default_();
    static SidebarTheme glass();
    static SidebarTheme compact();
    bool operator==(const SidebarTheme&) const = default;
};

class SidebarViewModel final : public KitViewModel {
public:
    explicit SidebarViewModel(SidebarModel model = {}, bool isDisabled = false, QObject* parent = nullptr);
    // A view model whose model has `title` and no identifier, enabled.
    static SidebarViewModel* withTitle(const QString& title, QObject* parent = nullptr);
    // One shared view model for the whole process: no title, enabled.
    static SidebarViewModel* default_();

    const SidebarModel& model() const { return m_model; }
    bool isDisabled() const { return m_isDisabled; }
    void setDisabled(bool disabled) { assign(m_isDisabled, disabled); }
    bool isEnabled() const { return !m_isDisabled; }

private:
    const SidebarModel m_model;
    bool m_isDisabled = false;
};

struct SidebarLook {
    std::optional<QString> title;
    ThemeFont titleFont;
    ThemeColor foreground;
    EdgeInsets padding;
    double spacing = 0;
    double width = 280;
    KitBackground background;
    double opacity = 1;

    bool operator==(const SidebarLook&) const = default;
};

SidebarLook sidebarLook(const SidebarTheme& theme, const SidebarModel& model, bool isDisabled);

class Sidebar final : public Themed<QWidget> {
    Q_OBJECT

public:
    // The sidebar takes `content` as its child (it may be null).
    Sidebar(SidebarViewModel* viewModel, QWidget* content, std::optional<SidebarTheme> theme = std::nullopt,
            QWidget* parent = nullptr);

    SidebarViewModel* viewModel() const { return m_viewModel; }
    QWidget* content() const { return m_content; }
    SidebarTheme effective() const;
    SidebarLook look() const;

    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void apply();

    QPointer<SidebarViewModel> m_viewModel;
    std::optional<SidebarTheme> m_explicitTheme;
    QWidget* m_content;
    QVBoxLayout* m_column;
    QLabel* m_title;
};

} // namespace PeloxComponents::Kit
