// The themed menu: a pull-down menu whose trigger is an optional symbol and
// an optional title on a surface coloured by variant and sized by size. The
// caller's builder fills the menu once, when the view is made; a disabled
// menu opens nothing.
#pragma once

#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"

#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class QMenu;

namespace PeloxComponents::Kit {

struct ThemedMenuModel {
    QString title;
    std::optional<QString> icon;
    bool isDisabled = false;

    static ThemedMenuModel iconOnly(QString icon) { return {QString(), std::move(icon)}; }
    bool operator==(const ThemedMenuModel&) const = default;
};

struct ThemedMenuTheme {
    enum class Variant { primary, secondary, tertiary, ghost };
    using Size = ControlSize;
    static constexpr std::array allVariants{Variant::primary, Variant::secondary, Variant::tertiary, Variant::ghost};
    static constexpr std::array allSizes{Size::small, Size::medium, Size::large};

    Variant variant = Variant::primary;
    Size size = Size::medium;

    static ThemedMenuTheme defaultTheme();
    static ThemedMenuTheme primary();
    static ThemedMenuTheme secondary();
    static ThemedMenuTheme tertiary();
    static ThemedMenuTheme ghost();
    static ThemedMenuTheme small();
    static ThemedMenuTheme large();
    static ThemedMenuTheme prominent();
    static ThemedMenuTheme subtle();
};

class ThemedMenuViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedMenuViewModel(ThemedMenuModel model, QObject* parent = nullptr);
    ThemedMenuViewModel(QString title, QObject* parent = nullptr);
    ThemedMenuViewModel(QString icon, QString title, QObject* parent = nullptr);
    static ThemedMenuViewModel* iconOnly(QString icon, QObject* parent = nullptr);

    const ThemedMenuModel& model() const { return m_model; }
    void setModel(ThemedMenuModel model) { assign(m_model, std::move(model)); }

private:
    ThemedMenuModel m_model;
};

KitLabelLook themedMenuTriggerLook(const ResolvedTheme& theme, const ThemedMenuTheme& menuTheme,
                                   const ThemedMenuModel& model);

class ThemedMenu final : public KitButton {
    Q_OBJECT

public:
    using Content = std::function<void(QMenu& menu)>;

    ThemedMenu(ThemedMenuViewModel* viewModel, ThemedMenuTheme menuTheme, const Content& content,
               QWidget* parent = nullptr);
    ThemedMenu(QString title, ThemedMenuTheme menuTheme, const Content& content, QWidget* parent = nullptr);
    ThemedMenu(QString icon, QString title, ThemedMenuTheme menuTheme, const Content& content,
               QWidget* parent = nullptr);

    ThemedMenuViewModel* viewModel() const { return m_viewModel; }
    QMenu* menu() const { return m_menu; }
    KitLabelLook look() const override;
    bool canAct() const override;

private:
    void openMenu();

    QPointer<ThemedMenuViewModel> m_viewModel;
    ThemedMenuTheme m_menuTheme;
    QMenu* m_menu;
};

} // namespace PeloxComponents::Kit
