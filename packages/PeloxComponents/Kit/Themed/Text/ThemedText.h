// The themed text: a string in one of eleven text styles and one of seven
// colour roles of the current theme. The model's colour, when it names one,
// wins; otherwise the component theme's variant picks the primary,
// secondary or tertiary text colour. Lines align leading, centred or
// trailing; an optional line limit cuts the text at its head, middle or
// tail. Display only.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

namespace PeloxComponents::Kit {

class ThemedTextLine;

struct ThemedTextModel {
    enum class TextStyle {
        largeTitle, title, title2, title3, headline, subheadline, body, callout, footnote, caption, caption2
    };
    enum class TextColor { primary, secondary, tertiary, brand, error, success, warning };
    enum class Alignment { leading, center, trailing };
    enum class TruncationMode { head, tail, middle };

    QString content;
    TextStyle style = TextStyle::body;
    std::optional<TextColor> color;
    Alignment alignment = Alignment::leading;
    std::optional<int> lineLimit;
    TruncationMode truncationMode = TruncationMode::tail;

    static ThemedTextModel body(QString content);
    static ThemedTextModel title(QString content);
    static ThemedTextModel headline(QString content);
    static ThemedTextModel subheadline(QString content);
    static ThemedTextModel caption(QString content);
    static ThemedTextModel error(QString content);
    static ThemedTextModel success(QString content);
    static const std::vector<TextStyle>& allStyles();
    static const std::vector<TextColor>& allColors();
    bool operator==(const ThemedTextModel&) const = default;
};

struct ThemedTextTheme {
    enum class Variant { primary, secondary, tertiary };

    Variant variant = Variant::primary;

    static ThemedTextTheme default_();
    static ThemedTextTheme primary();
    static ThemedTextTheme secondary();
    static ThemedTextTheme tertiary();
    static const std::vector<Variant>& allVariants();
};

class ThemedTextViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedTextViewModel(ThemedTextModel model, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}

    const ThemedTextModel& model() const { return m_model; }
    void setModel(ThemedTextModel model) { assign(m_model, std::move(model)); }

private:
    ThemedTextModel m_model;
};

FontRole themedTextFont(ThemedTextModel::TextStyle style);
ColorRole themedTextColor(std::optional<ThemedTextModel::TextColor> color, ThemedTextTheme::Variant variant);
Qt::Alignment themedTextAlignment(ThemedTextModel::Alignment alignment);
Qt::TextElideMode themedTextElideMode(ThemedTextModel::TruncationMode mode);

class ThemedText final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedText(ThemedTextViewModel* viewModel, ThemedTextTheme textTheme = {}, QWidget* parent = nullptr);
    static ThemedText* body(QString content, ThemedTextTheme textTheme = {}, QWidget* parent = nullptr);
    static ThemedText* title(QString content, ThemedTextTheme textTheme = {}, QWidget* parent = nullptr);
    static ThemedText* headline(QString content, ThemedTextTheme textTheme = {}, QWidget* parent = nullptr);

    ThemedTextViewModel* viewModel() const { return m_viewModel; }
    ThemedTextLine* line() const { return m_line; }

private:
    void refresh();

    QPointer<ThemedTextViewModel> m_viewModel;
    ThemedTextTheme m_textTheme;
    ThemedTextLine* m_line;
};

} // namespace PeloxComponents::Kit
