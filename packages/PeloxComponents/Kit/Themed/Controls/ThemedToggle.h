// The themed toggle: an on/off choice drawn as a switch, a button or a check
// box, with a label row (an optional symbol, the label and an optional
// subtitle) whose fonts follow the size, tinted with the theme's brand
// colour. The state lives in the view model; each change reports to
// `onChange` once (WatchedValueViewModel).
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Kit/Themed/Controls/ControlSupport.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace PeloxComponents::Kit {

struct ThemedToggleModel {
    QString label;
    std::optional<QString> subtitle;
    std::optional<QString> icon;
    bool isDisabled = false;

    static ThemedToggleModel withIcon(QString icon, QString label) { return {std::move(label), std::nullopt, std::move(icon)}; }
    bool operator==(const ThemedToggleModel&) const = default;
};

struct ThemedToggleTheme {
    enum class Style { switch_, button, checkbox };
    enum class Size { compact, regular, large };
    static constexpr std::array allStyles{Style::switch_, Style::button, Style::checkbox};
    static constexpr std::array allSizes{Size::compact, Size::regular, Size::large};

    Style style = Style::switch_;
    Size size = Size::regular;

    static ThemedToggleTheme defaultTheme();
    static ThemedToggleTheme switch_();
    static ThemedToggleTheme button();
    static ThemedToggleTheme checkbox();
    static ThemedToggleTheme compact();
    static ThemedToggleTheme large();
};

// The label row's fonts by size: the symbol in a platform text style (body,
// title 3, title 2), the label and subtitle in theme roles.
TextStyle toggleIconTextStyle(ThemedToggleTheme::Size size);
FontRole toggleLabelRole(ThemedToggleTheme::Size size);
FontRole toggleSubtitleRole(ThemedToggleTheme::Size size);

class ThemedToggleViewModel final : public WatchedValueViewModel {
    Q_OBJECT

public:
    using OnChange = std::function<void(bool)>;

    ThemedToggleViewModel(ThemedToggleModel model, bool isOn, OnChange onChange = {}, QObject* parent = nullptr);
    ThemedToggleViewModel(QString label, bool isOn, OnChange onChange = {}, QObject* parent = nullptr);
    ThemedToggleViewModel(QString label, std::optional<QString> subtitle, std::optional<QString> icon, bool isOn,
                          OnChange onChange = {}, QObject* parent = nullptr);

    const ThemedToggleModel& model() const { return m_model; }
    void setModel(ThemedToggleModel model) { assign(m_model, std::move(model)); }
    bool isOn() const { return m_isOn; }
    // A real change reports to onChange while a view watches.
    void setOn(bool isOn);
    void setOnChange(OnChange onChange);

    // Flips the state unless disabled, and reports it once.
    void toggle();

private:
    void report() const;

    ThemedToggleModel m_model;
    bool m_isOn;
    OnChange m_onChange;
};

class ThemedToggle final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    ThemedToggle(ThemedToggleViewModel* viewModel, ThemedToggleTheme toggleTheme, QWidget* parent = nullptr);
    // Over a caller's Boolean: starts from its value, writes each flip back.
    ThemedToggle(QString label, ThemedBinding<bool> isOn, ThemedToggleTheme toggleTheme, QWidget* parent = nullptr);

    ThemedToggleViewModel* viewModel() const { return m_viewModel; }
    const ThemedToggleTheme& toggleTheme() const { return m_toggleTheme; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    void refresh();
    ControlTextBlock textBlock() const;
    QSizeF controlSize() const;

    QPointer<ThemedToggleViewModel> m_viewModel;
    std::unique_ptr<WatchingView<ThemedToggleViewModel>> m_watch;
    ThemedToggleTheme m_toggleTheme;
};

} // namespace PeloxComponents::Kit
