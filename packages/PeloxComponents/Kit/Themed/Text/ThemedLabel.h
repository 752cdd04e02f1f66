// The themed label: a short title with an icon before or after it, in the
// current theme's colours and fonts. The component theme picks a colour
// variant (primary, secondary, tertiary, brand: the brand title in the brand
// colour, its icon in the secondary brand colour) and a size (caption,
// body, or a headline title with a title3 icon). The icon is a system
// symbol, or an image of the application's resources. Display only.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace PeloxComponents::Kit {

class ThemedTextLine;

struct ThemedLabelModel {
    enum class IconPosition { leading, trailing };

    QString title;
    QString icon;
    IconPosition iconPosition = IconPosition::leading;
    bool isSystemImage = true;

    static ThemedLabelModel leading(QString title, QString icon);
    static ThemedLabelModel trailing(QString title, QString icon);
    static ThemedLabelModel folder(QString title);
    static ThemedLabelModel document(QString title);
    static ThemedLabelModel person(QString title);
    static ThemedLabelModel tag(QString title);
    static ThemedLabelModel star(QString title);
    bool operator==(const ThemedLabelModel&) const = default;
};

struct ThemedLabelTheme {
    enum class Variant { primary, secondary, tertiary, brand };
    enum class Size { small, medium, large };

    Variant variant = Variant::primary;
    Size size = Size::medium;

    static ThemedLabelTheme primary();
    static ThemedLabelTheme secondary();
    static ThemedLabelTheme tertiary();
    static ThemedLabelTheme brand();
    static ThemedLabelTheme small();
    static ThemedLabelTheme medium();
    static ThemedLabelTheme large();
    static ThemedLabelTheme prominent();
    static ThemedLabelTheme subtle();
    static const std::vector<Variant>& allVariants();
    static const std::vector<Size>& allSizes();
};

class ThemedLabelViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedLabelViewModel(ThemedLabelModel model, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}

    const ThemedLabelModel& model() const { return m_model; }
    void setModel(ThemedLabelModel model) { assign(m_model, std::move(model)); }

private:
    ThemedLabelModel m_model;
};

struct ThemedLabelLook {
    ColorRole titleColor = ColorRole::primaryText;
    ColorRole iconColor = ColorRole::primaryText;
    FontRole titleFont = FontRole::body;
    FontRole iconFont = FontRole::body;
    bool iconTrailing = false;
    // Between icon and title: the theme's small spacing after the title,
    // the platform label's own before it.
    double spacing = 6;

    bool operator==(const ThemedLabelLook&) const = default;
};

ThemedLabelLook themedLabelLook(const ResolvedTheme& theme, const ThemedLabelTheme& labelTheme,
                                const ThemedLabelModel& model);

class ThemedLabel final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedLabel(ThemedLabelViewModel* viewModel, ThemedLabelTheme labelTheme = {}, QWidget* parent = nullptr);
    static ThemedLabel* leading(QString title, QString icon, ThemedLabelTheme labelTheme = {},
                                QWidget* parent = nullptr);
    static ThemedLabel* trailing(QString title, QString icon, ThemedLabelTheme labelTheme = {},
                                 QWidget* parent = nullptr);

    ThemedLabelViewModel* viewModel() const { return m_viewModel; }
    ThemedTextLine* line() const { return m_line; }
    void themeDidChange() override;

private:
    void refresh();

    QPointer<ThemedLabelViewModel> m_viewModel;
    ThemedLabelTheme m_labelTheme;
    ThemedTextLine* m_line;
};

} // namespace PeloxComponents::Kit
