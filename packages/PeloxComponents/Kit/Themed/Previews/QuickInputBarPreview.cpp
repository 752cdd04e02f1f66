/*
 * Builds stand-alone pages that show quick input bars in different themes and with different
 * accessories. Each page starts with previewPage(), which names the widget, installs the column
 * and adds the headline; the builder then appends bars made by bar(). Symbols and accessory
 * buttons are created as children of the page or of a button and passed in as a bar's leading or
 * trailing widget. The finished page has no parent, so whoever calls a builder has to take
 * ownership of it.
 */
#include "PeloxComponents/Kit/Themed/Previews/QuickInputBarPreview.h"

#include "PeloxComponents/Kit/Base/KitRoleText.h"
#include "PeloxComponents/Kit/Forms/QuickInputBar.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// An image in the secondary text colour, at the point size of a text style.
class PreviewSymbol : public Themed<QLabel> {
public:
    PreviewSymbol(QString symbol, FontRole size, QWidget* parent, std::optional<ColorRole> color = std::nullopt)
        : Themed<QLabel>(parent), m_symbol(std::move(symbol)), m_size(size), m_color(color) {
        // Draws the image at once. accessoryButton() reads the size hint straight after
        // construction, and that hint comes from the pixmap.
        themeDidChange();
    }
    void themeDidChange() override {
        // QFontInfo gives the pixel size of the font really in use, also where the font itself was
        // set in points. Despite the variable's name the value is in pixels.
        const int points = QFontInfo(theme().font(m_size)).pixelSize();
        setPixmap(Symbols::pixmap(m_symbol, points, theme().color(m_color.value_or(ColorRole::secondaryText)),
                                  devicePixelRatioF()));
        Themed<QLabel>::themeDidChange();
    }

private:
    QString m_symbol;
    FontRole m_size;
    // Empty means the secondary text colour. The role is kept instead of a colour, so each theme
    // change looks the colour up again.
    std::optional<ColorRole> m_color;
};

// A plain accessory button that does nothing.
QToolButton* accessoryButton(const QString& symbol, FontRole size, QWidget* parent,
                             std::optional<ColorRole> color = std::nullopt) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    // The button has no text, so the symbol's name is what a screen reader can announce.
    button->setAccessibleName(symbol);
    // The image is a child label and not the button's icon, so that it redraws itself when the
    // theme changes.
    auto* image = new PreviewSymbol(symbol, size, button, color);
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image);
    // A tool button works out its own size from its icon and text and takes no account of a child
    // label, so the size is set from the image: a 20 by 20 image gives a 24 by 24 button.
    button->setFixedSize(image->sizeHint() + QSize(4, 4));
    return button;
}

// No size means body, so passing nothing and passing FontRole::body give the same pair of buttons.
QWidget* trailingPair(QWidget* parent, std::optional<FontRole> size) {
    auto* pair = new QWidget(parent);
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(accessoryButton(QString::fromLatin1("bolt"_symbol), size.value_or(FontRole::body), pair));
    layout->addWidget(accessoryButton(QString::fromLatin1("mic.circle"_symbol), size.value_or(FontRole::body), pair));
    return pair;
}

// The page: a centred column, 24 apart, headline first.
QVBoxLayout* previewPage(QWidget* page, const QString& headline, const char* objectName) {
    page->setObjectName(QString::fromLatin1(objectName));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(24);
    layout->setAlignment(Qt::AlignHCenter);
    layout->addWidget(new KitRoleText(headline, FontRole::headline, ColorRole::secondaryText, page), 0, Qt::AlignHCenter);
    return layout;
}

// An empty theme leaves the bar with the application theme. Either accessory may be null, which
// gives a bar without anything on that side.
QuickInputBar* bar(const QString& placeholder, std::optional<QuickInputBarTheme> theme, QWidget* leading,
                   QWidget* trailing, QWidget* page) {
    // The view model is a child of the page, not of the bar, and so is deleted together with the
    // page.
    auto* model = new QuickInputBarViewModel(QuickInputBarModel::singleLine(placeholder), {}, {}, {}, {}, page);
    auto* inputBar = new QuickInputBar(model, std::move(theme), leading, trailing, page);
    // Keeps a bar usable when the page is narrow, whatever accessories it carries.
    inputBar->setMinimumWidth(320);
    return inputBar;
}

} // namespace

QWidget* makeQuickInputBarPreview() {
    auto* page = new QWidget;
    QVBoxLayout* layout = previewPage(page, QStringLiteral("Quick Input Bar"), "quickInputBarPreview");
    layout->addWidget(bar(QStringLiteral("Add a task..."), std::nullopt,
                          new PreviewSymbol(QString::fromLatin1("plus.circle.fill"_symbol), FontRole::title2, page),
                          trailingPair(page, FontRole::body), page));
    layout->addWidget(bar(QStringLiteral("Search or type..."), std::nullopt, nullptr, nullptr, page));
    layout->addWidget(bar(QStringLiteral("Inline input..."), std::nullopt,
                          new PreviewSymbol(QString::fromLatin1("plus.circle"_symbol), FontRole::body, page), nullptr,
                          page));
    return page;
}

QWidget* makeQuickInputBarThemePresetsPreview() {
    auto* page = new QWidget;
    QVBoxLayout* layout = previewPage(page, QStringLiteral("Theme Presets"), "quickInputBarThemePresetsPreview");
    const struct {
        const char* label;
        // A pointer to the preset's factory function, so the theme is made only when the loop
        // reaches its row.
        QuickInputBarTheme (*preset)();
        const char* placeholder;
    } presets[] = {
        {"Default (Capsule)", &QuickInputBarTheme::standard, "Capsule input..."},
        {"Rounded", &QuickInputBarTheme::rounded, "Rounded input..."},
        {"Solid", &QuickInputBarTheme::solid, "Solid input..."},
        {"Minimal", &QuickInputBarTheme::minimal, "Minimal input..."},
        {"Inline", &QuickInputBarTheme::inline_, "Inline input..."},
    };
    for (const auto& preset : presets) {
        // Each bar gets its caption just before it, as the two are separate items in the same
        // column.
        layout->addWidget(new KitRoleText(QString::fromLatin1(preset.label), FontRole::caption, ColorRole::tertiaryText, page));
        layout->addWidget(bar(QString::fromLatin1(preset.placeholder), preset.preset(), nullptr, nullptr, page));
    }
    return page;
}

QWidget* makeQuickInputBarWithButtonsPreview() {
    auto* page = new QWidget;
    QVBoxLayout* layout = previewPage(page, QStringLiteral("With Buttons"), "quickInputBarWithButtonsPreview");
    // One theme for the three bars; bar() takes its theme by value, so each works on its own copy
    // and the bars differ only in their accessories.
    const QuickInputBarTheme capsule = QuickInputBarTheme::standard();
    layout->addWidget(bar(QStringLiteral("Leading + trailing..."), capsule,
                          new PreviewSymbol(QString::fromLatin1("plus.circle.fill"_symbol), FontRole::title2, page),
                          trailingPair(page, std::nullopt), page));
    layout->addWidget(bar(QStringLiteral("Leading only..."), capsule,
                          new PreviewSymbol(QString::fromLatin1("magnifyingglass"_symbol), FontRole::body, page),
                          nullptr, page));
    // The only accessory in a colour of its own; the others fall back to the secondary text
    // colour.
    layout->addWidget(bar(QStringLiteral("Trailing only..."), capsule, nullptr,
                          accessoryButton(QString::fromLatin1("arrow.up.circle.fill"_symbol), FontRole::title2, page,
                                          ColorRole::brandPrimary),
                          page));
    return page;
}

} // namespace PeloxComponents::Kit
