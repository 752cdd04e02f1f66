/*
 * Shows one piece of text in a style, colour and alignment chosen by a model, under the current
 * theme. The model factories fill in a style and sometimes a colour; small mapping functions turn
 * those choices into theme roles and Qt flags; refresh applies the results to a single text line.
 * It runs once at construction and again whenever the view model signals a change. The widget
 * factories at the end also create the view model and tie its lifetime to the widget.
 */
#include "PeloxComponents/Kit/Themed/Text/ThemedText.h"

#include "PeloxComponents/Kit/Themed/Text/ThemedTextParts.h"

#include <QVBoxLayout>

namespace PeloxComponents::Kit {

namespace {

// Leaves alignment, line limit and truncation at the model's defaults. With no colour given, the
// component theme's variant decides it later in themedTextColor.
ThemedTextModel themedTextSample(QString content, ThemedTextModel::TextStyle style,
                                 std::optional<ThemedTextModel::TextColor> color = std::nullopt) {
    ThemedTextModel model;
    model.content = std::move(content);
    model.style = style;
    model.color = color;
    return model;
}

} // namespace

ThemedTextModel ThemedTextModel::body(QString content) { return themedTextSample(std::move(content), TextStyle::body); }
ThemedTextModel ThemedTextModel::title(QString content) { return themedTextSample(std::move(content), TextStyle::title); }
ThemedTextModel ThemedTextModel::headline(QString content) {
    return themedTextSample(std::move(content), TextStyle::headline);
}
ThemedTextModel ThemedTextModel::subheadline(QString content) {
    return themedTextSample(std::move(content), TextStyle::subheadline);
}
ThemedTextModel ThemedTextModel::caption(QString content) {
    return themedTextSample(std::move(content), TextStyle::caption);
}
// Sets a fixed colour on body style, so the text stays in the error colour under each variant, for
// example tertiary.
ThemedTextModel ThemedTextModel::error(QString content) {
    return themedTextSample(std::move(content), TextStyle::body, TextColor::error);
}
ThemedTextModel ThemedTextModel::success(QString content) {
    return themedTextSample(std::move(content), TextStyle::body, TextColor::success);
}

// Built on first use and kept until the program ends, so the reference stays valid. A new style
// must be added here by hand as well as in themedTextFont.
const std::vector<ThemedTextModel::TextStyle>& ThemedTextModel::allStyles() {
    static const std::vector<TextStyle> styles{TextStyle::largeTitle, TextStyle::title,       TextStyle::title2,
                                               TextStyle::title3,     TextStyle::headline,    TextStyle::subheadline,
                                               TextStyle::body,       TextStyle::callout,     TextStyle::footnote,
                                               TextStyle::caption,    TextStyle::caption2};
    return styles;
}

const std::vector<ThemedTextModel::TextColor>& ThemedTextModel::allColors() {
    static const std::vector<TextColor> colors{TextColor::primary, TextColor::secondary, TextColor::tertiary,
                                               TextColor::brand,   TextColor::error,     TextColor::success,
                                               TextColor::warning};
    return colors;
}

// The trailing underscore is needed because default is a C++ keyword. It gives the same theme as
// primary.
ThemedTextTheme ThemedTextTheme::default_() { return {Variant::primary}; }
ThemedTextTheme ThemedTextTheme::primary() { return {Variant::primary}; }
ThemedTextTheme ThemedTextTheme::secondary() { return {Variant::secondary}; }
ThemedTextTheme ThemedTextTheme::tertiary() { return {Variant::tertiary}; }

const std::vector<ThemedTextTheme::Variant>& ThemedTextTheme::allVariants() {
    static const std::vector<Variant> variants{Variant::primary, Variant::secondary, Variant::tertiary};
    return variants;
}

// Names match one to one except title, which maps to title1.
FontRole themedTextFont(ThemedTextModel::TextStyle style) {
    using Style = ThemedTextModel::TextStyle;
    switch (style) {
    case Style::largeTitle: return FontRole::largeTitle;
    case Style::title: return FontRole::title1;
    case Style::title2: return FontRole::title2;
    case Style::title3: return FontRole::title3;
    case Style::headline: return FontRole::headline;
    case Style::subheadline: return FontRole::subheadline;
    case Style::body: return FontRole::body;
    case Style::callout: return FontRole::callout;
    case Style::footnote: return FontRole::footnote;
    case Style::caption: return FontRole::caption;
    case Style::caption2: return FontRole::caption2;
    }
    // Reached just by a value outside the enumeration, such as one cast from a number. With no
    // default label in the switch, a compiler that warns about unhandled enumerators can point out
    // a forgotten style.
    return FontRole::body;
}

// The model's own colour wins over the variant. A model set to warning under the secondary variant
// gives warning; a model without a colour under the same variant gives secondaryText.
ColorRole themedTextColor(std::optional<ThemedTextModel::TextColor> color, ThemedTextTheme::Variant variant) {
    using Color = ThemedTextModel::TextColor;
    if (color) {
        switch (*color) {
        case Color::primary: return ColorRole::primaryText;
        case Color::secondary: return ColorRole::secondaryText;
        case Color::tertiary: return ColorRole::tertiaryText;
        case Color::brand: return ColorRole::brandPrimary;
        case Color::error: return ColorRole::error;
        case Color::success: return ColorRole::success;
        case Color::warning: return ColorRole::warning;
        }
    }
    // Also the fallback for a colour value that matched no case above.
    switch (variant) {
    case ThemedTextTheme::Variant::primary: return ColorRole::primaryText;
    case ThemedTextTheme::Variant::secondary: return ColorRole::secondaryText;
    case ThemedTextTheme::Variant::tertiary: return ColorRole::tertiaryText;
    }
    return ColorRole::primaryText;
}

// Sets the horizontal side alone. Leading and trailing are relative to the reading direction, so
// in a right-to-left layout Qt puts leading text on the right.
Qt::Alignment themedTextAlignment(ThemedTextModel::Alignment alignment) {
    switch (alignment) {
    case ThemedTextModel::Alignment::leading: return Qt::AlignLeading;
    case ThemedTextModel::Alignment::center: return Qt::AlignHCenter;
    case ThemedTextModel::Alignment::trailing: return Qt::AlignTrailing;
    }
    return Qt::AlignLeading;
}

// The mode names the part that is cut away, and Qt names the side where the dots go: head turns
// "abcdef" into something like "…def", tail into "abc…".
Qt::TextElideMode themedTextElideMode(ThemedTextModel::TruncationMode mode) {
    switch (mode) {
    case ThemedTextModel::TruncationMode::head: return Qt::ElideLeft;
    case ThemedTextModel::TruncationMode::tail: return Qt::ElideRight;
    case ThemedTextModel::TruncationMode::middle: return Qt::ElideMiddle;
    }
    return Qt::ElideRight;
}

ThemedText::ThemedText(ThemedTextViewModel* viewModel, ThemedTextTheme textTheme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_textTheme(textTheme), m_line(new ThemedTextLine({}, this)) {
    setObjectName(QStringLiteral("themedText"));
    m_line->setObjectName(QStringLiteral("themedText.line"));
    // Wrapping is fixed here, while the number of lines comes from the model in each refresh.
    m_line->setWraps(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_line);
    // A null view model is accepted and leaves an empty line, because refresh returns early.
    if (m_viewModel) {
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedText::refresh);
    }
    refresh();
}

namespace {

// The widget's constructor needs the view model, so that is created first without a parent and
// handed over afterwards. Deleting the widget then deletes the view model too, and callers of the
// factories have one object to manage.
ThemedText* themedTextOwning(ThemedTextModel model, ThemedTextTheme textTheme, QWidget* parent) {
    auto* viewModel = new ThemedTextViewModel(std::move(model));
    auto* text = new ThemedText(viewModel, textTheme, parent);
    viewModel->setParent(text);
    return text;
}

} // namespace

ThemedText* ThemedText::body(QString content, ThemedTextTheme textTheme, QWidget* parent) {
    return themedTextOwning(ThemedTextModel::body(std::move(content)), textTheme, parent);
}

ThemedText* ThemedText::title(QString content, ThemedTextTheme textTheme, QWidget* parent) {
    return themedTextOwning(ThemedTextModel::title(std::move(content)), textTheme, parent);
}

ThemedText* ThemedText::headline(QString content, ThemedTextTheme textTheme, QWidget* parent) {
    return themedTextOwning(ThemedTextModel::headline(std::move(content)), textTheme, parent);
}

// Applies the whole model each time instead of tracking what changed, so a new model field that
// affects the display needs a line here.
void ThemedText::refresh() {
    if (!m_viewModel) {
        return;
    }
    const ThemedTextModel& model = m_viewModel->model();
    m_line->setText(model.content);
    m_line->setFontRole(themedTextFont(model.style));
    // The variant belongs to the widget and the colour to the model, so both are combined here, at
    // display time.
    m_line->setInk({themedTextColor(model.color, m_textTheme.variant)});
    m_line->setTextAlignment(themedTextAlignment(model.alignment));
    m_line->setLineLimit(model.lineLimit);
    m_line->setElideMode(themedTextElideMode(model.truncationMode));
    // Gives assistive tools the full text even when the visible line is cut short by the line
    // limit.
    setAccessibleName(model.content);
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedText.cpp"
