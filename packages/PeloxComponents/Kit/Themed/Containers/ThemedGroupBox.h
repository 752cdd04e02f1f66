// The themed group box: a titled box round the caller's content. An optional
// header row (symbol and label in the style's accent) stands over the
// content; the whole is padded and backed by the kit's themed surface, whose
// fill and outline follow the style, whose corners follow a corner step, and
// which casts the theme's small shadow in the card style. Highlighting (the
// caller's, through the view model) outlines the box in the full brand
// colour; without an outline nothing shows it.
#pragma once

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;

namespace PeloxComponents::Kit {

struct ThemedGroupBoxModel {
    std::optional<QString> label;
    std::optional<QString> icon;
    bool showBorder = true;

    static ThemedGroupBoxModel withIcon(QString icon, QString label) { return {std::move(label), std::move(icon), true}; }
    bool operator==(const ThemedGroupBoxModel&) const = default;
};

struct ThemedGroupBoxTheme {
    enum class BoxStyle { standard, emphasized, subtle, card };
    enum class CornerRadius { small, medium, large };

    BoxStyle style = BoxStyle::standard;
    CornerRadius cornerRadius = CornerRadius::medium;

    static ThemedGroupBoxTheme default_();
    static ThemedGroupBoxTheme standard();
    static ThemedGroupBoxTheme emphasized();
    static ThemedGroupBoxTheme subtle();
    static ThemedGroupBoxTheme card();
    static ThemedGroupBoxTheme standardLarge();
    static ThemedGroupBoxTheme standardSmall();
    static ThemedGroupBoxTheme cardLarge();
    static ThemedGroupBoxTheme emphasizedSmall();
    bool operator==(const ThemedGroupBoxTheme&) const = default;
};

class ThemedGroupBoxViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedGroupBoxViewModel(ThemedGroupBoxModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}

    const ThemedGroupBoxModel& model() const { return m_model; }
    void setModel(ThemedGroupBoxModel model) { assign(m_model, std::move(model)); }
    bool isHighlighted() const { return m_isHighlighted; }
    void setHighlighted(bool value) { assign(m_isHighlighted, value); }

private:
    ThemedGroupBoxModel m_model;
    bool m_isHighlighted = false;
};

// The box's surface and rows: what the group box style draws.
struct ThemedGroupBoxLook {
    bool showsHeader = false;
    std::optional<QString> icon;
    QString label;
    QFont labelFont;
    QColor accent;
    double spacing = 0;
    double contentPadding = 0;
    double boxPadding = 0;
    GlassBackground background;
};

ThemedGroupBoxLook themedGroupBoxLook(const ThemedGroupBoxModel& model, bool isHighlighted,
                                      const ThemedGroupBoxTheme& boxTheme, const ResolvedTheme& theme);

class ThemedGroupBox final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedGroupBox(ThemedGroupBoxViewModel* viewModel, ThemedGroupBoxTheme boxTheme, QWidget* content,
                   QWidget* parent = nullptr);
    // A new view model: the optional label and symbol, outlined.
    ThemedGroupBox(std::optional<QString> label, std::optional<QString> icon, ThemedGroupBoxTheme boxTheme,
                   QWidget* content, QWidget* parent = nullptr);

    ThemedGroupBoxViewModel* viewModel() const { return m_viewModel; }
    ThemedGroupBoxLook look() const;
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void apply();

    QPointer<ThemedGroupBoxViewModel> m_viewModel;
    ThemedGroupBoxTheme m_boxTheme;
    QWidget* m_header;
    QLabel* m_icon;
    QLabel* m_label;
    QWidget* m_body;
};

} // namespace PeloxComponents::Kit
