/*
 * Offers the desktop look as free functions for colours, fonts, shadows and material strengths,
 * plus widgets and helpers that apply it. Colours come from the platform palette or the brand
 * configuration; many are fetched on first request and then kept, others are asked for on each
 * call. Two user settings, the contrast boost and the font scale, are read afresh by the functions
 * that use them directly. The widgets at the end take their colour scheme from the theme resolved
 * for them, and form fields restyle themselves when the theme manager reports a change.
 */
#include "PeloxComponents/PlatformDesign/AppleDesignSystem.h"

#include "PeloxComponents/ComponentRegistry/BrandConfiguration.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSettings>

namespace PeloxComponents::AppleDesignSystem {

namespace Platform = PeloxComponents::SystemColors;

// The boost is on unless a stored value clearly says otherwise. "false" and "0" turn it off, "2"
// turns it on, and text that is neither a boolean nor a number, such as "maybe", leaves it on.
bool secondaryTextContrastBoostEnabled() {
    const QVariant value = QSettings().value(ThemeManager::secondaryTextContrastBoostKey());
    if (!value.isValid()) {
        return true;
    }
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    // Some settings backends hand a stored boolean back as text, so the words are checked before
    // trying a number.
    const QString text = value.toString().trimmed().toLower();
    if (text == u"true" || text == u"false") {
        return text == u"true";
    }
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber ? number != 0 : true;
}

// A missing or non-numeric setting fails the conversion and gives 1.0, while text such as "1.2"
// converts and is used.
double userFontScale() {
    bool isNumber = false;
    const double scale = QSettings().value(ThemeManager::fontScaleKey()).toDouble(&isNumber);
    return isNumber ? scale : 1.0;
}

double preferredPointSize(FontTextStyle style) {
    switch (style) {
    case FontTextStyle::largeTitle:
        // The outer namespace must be spelled out, since this function's own name hides the
        // overload that takes a TextStyle.
        return PeloxComponents::preferredPointSize(TextStyle::largeTitle);
    case FontTextStyle::title:
        return PeloxComponents::preferredPointSize(TextStyle::title1);
    case FontTextStyle::title2:
        return PeloxComponents::preferredPointSize(TextStyle::title2);
    case FontTextStyle::title3:
        return PeloxComponents::preferredPointSize(TextStyle::title3);
    case FontTextStyle::headline:
        return PeloxComponents::preferredPointSize(TextStyle::headline);
    case FontTextStyle::subheadline:
        return PeloxComponents::preferredPointSize(TextStyle::subheadline);
    case FontTextStyle::callout:
        return PeloxComponents::preferredPointSize(TextStyle::callout);
    case FontTextStyle::footnote:
        return PeloxComponents::preferredPointSize(TextStyle::footnote);
    case FontTextStyle::caption:
        return PeloxComponents::preferredPointSize(TextStyle::caption1);
    case FontTextStyle::caption2:
        return PeloxComponents::preferredPointSize(TextStyle::caption2);
    // These two share the body size. Naming them instead of using a default lets the compiler warn
    // about a style added later.
    case FontTextStyle::body:
    case FontTextStyle::extraLargeTitle:
        break;
    }
    return PeloxComponents::preferredPointSize(TextStyle::body);
}

QFont scaledSystemFont(FontTextStyle style, QFont::Weight weight) {
    QFont font = ThemeFont::system(preferredPointSize(style) * 1.05 * userFontScale()).toQFont();
    font.setWeight(weight);
    return font;
}

namespace {

// Every lambda has its own type, so each call site gets its own instantiation and its own static
// value. Passing a shared function pointer from several places would make them share the first
// colour. Initialisation of the static is thread-safe, and the value lasts for the rest of the
// process.
template <typename Make>
ThemeColor once(Make make) {
    static const ThemeColor value = make();
    return value;
}

// Reads the setting on each call, so a caller that wants changes to show must not keep the result.
ThemeColor boosted(const ThemeColor& color) {
    return secondaryTextContrastBoostEnabled() ? color.opacity(0.9) : color;
}

} // namespace

namespace SystemColors {
// Platform means the outer palette; a plain SystemColors in here would name this namespace. What
// is kept is a ThemeColor, which is still resolved against a colour scheme later.
ThemeColor label() { return once([] { return Platform::label(); }); }
// Not kept like its neighbours, because it depends on a setting that can change while the program
// runs.
ThemeColor secondaryLabel() { return boosted(Platform::secondaryLabel()); }
ThemeColor tertiaryLabel() { return once([] { return Platform::tertiaryLabel(); }); }
ThemeColor quaternaryLabel() { return once([] { return Platform::quaternaryLabel(); }); }
ThemeColor background() { return once([] { return Platform::windowBackground(); }); }
ThemeColor secondaryBackground() { return once([] { return Platform::controlBackground(); }); }
ThemeColor tertiaryBackground() { return once([] { return Platform::underPageBackground(); }); }
ThemeColor accent() { return once([] { return Platform::accent(); }); }
ThemeColor separator() { return once([] { return Platform::separator(); }); }
ThemeColor fill() { return once([] { return Platform::control(); }); }
ThemeColor secondaryFill() { return once([] { return Platform::controlBackground(); }); }
ThemeColor tertiaryFill() { return once([] { return Platform::tertiarySystemFill(); }); }
ThemeColor quaternaryFill() { return once([] { return Platform::quaternarySystemFill(); }); }
ThemeColor quaternarySystemFill() { return once([] { return Platform::quaternarySystemFill(); }); }
} // namespace SystemColors

namespace SystemPalette {
ThemeColor red() { return Platform::red(); }
ThemeColor orange() { return Platform::orange(); }
ThemeColor yellow() { return Platform::yellow(); }
ThemeColor green() { return Platform::green(); }
ThemeColor mint() { return Platform::mint(); }
ThemeColor teal() { return Platform::teal(); }
ThemeColor cyan() { return Platform::cyan(); }
ThemeColor blue() { return Platform::blue(); }
ThemeColor indigo() { return Platform::indigo(); }
ThemeColor purple() { return Platform::purple(); }
ThemeColor pink() { return Platform::pink(); }
ThemeColor brown() { return Platform::brown(); }
// The status colours are aliases of palette entries, so changing green, red or orange changes them
// too.
ThemeColor success() { return green(); }
ThemeColor error() { return red(); }
ThemeColor warning() { return orange(); }
} // namespace SystemPalette

namespace BrandColors {
// The brand colours go through the loaded configuration on every call and hold no copy here.
ThemeColor primary() { return BrandConfiguration::loaded().primary; }
ThemeColor secondary() { return BrandConfiguration::loaded().secondary; }
ThemeColor accent() { return BrandConfiguration::loaded().accent; }
ThemeColor success() { return BrandConfiguration::loaded().success; }
ThemeColor error() { return BrandConfiguration::loaded().error; }
ThemeColor warning() { return BrandConfiguration::loaded().warning; }
} // namespace BrandColors

namespace ComponentColors {
ThemeColor primaryText() { return once([] { return SystemColors::label(); }); }
// Kept at first use, so the contrast setting in force at that moment decides the result;
// SystemColors::secondaryLabel() follows later changes. The same goes for tabBarUnselected().
ThemeColor secondaryText() { return once([] { return SystemColors::secondaryLabel(); }); }
ThemeColor tertiaryText() { return once([] { return SystemColors::tertiaryLabel(); }); }
ThemeColor placeholderText() { return Platform::placeholderText(); }
ThemeColor cardBackground() { return once([] { return SystemColors::secondaryBackground(); }); }
ThemeColor cardBorder() { return once([] { return SystemColors::separator(); }); }
ThemeColor inputBackground() { return Platform::textBackground(); }
ThemeColor inputBorder() { return once([] { return SystemColors::separator(); }); }
// Holds the brand colour seen at the first call, whereas BrandColors::primary() asks the
// configuration each time.
ThemeColor primaryButtonBackground() { return once([] { return BrandColors::primary(); }); }
ThemeColor primaryButtonText() { return once([] { return ThemeColor::white(); }); }
ThemeColor secondaryButtonBackground() { return once([] { return SystemColors::secondaryBackground(); }); }
ThemeColor secondaryButtonText() { return once([] { return SystemColors::label(); }); }
ThemeColor tabBarBackground() { return once([] { return SystemColors::background(); }); }
ThemeColor tabBarSelected() { return once([] { return SystemColors::accent(); }); }
ThemeColor tabBarUnselected() { return once([] { return SystemColors::secondaryLabel(); }); }
} // namespace ComponentColors

namespace Typography {
// Each function builds its font anew, so a changed scale takes effect at the next call. The weight
// is fixed per style and doesn't come from the platform.
QFont largeTitle() { return scaledSystemFont(FontTextStyle::largeTitle, QFont::Bold); }
QFont title() { return scaledSystemFont(FontTextStyle::title, QFont::DemiBold); }
QFont title2() { return scaledSystemFont(FontTextStyle::title2, QFont::DemiBold); }
QFont title3() { return scaledSystemFont(FontTextStyle::title3, QFont::DemiBold); }
QFont headline() { return scaledSystemFont(FontTextStyle::headline, QFont::DemiBold); }
QFont subheadline() { return scaledSystemFont(FontTextStyle::subheadline, QFont::Medium); }
QFont body() { return scaledSystemFont(FontTextStyle::body, QFont::Normal); }
QFont callout() { return scaledSystemFont(FontTextStyle::callout, QFont::Normal); }
QFont caption() { return scaledSystemFont(FontTextStyle::caption, QFont::Medium); }
QFont caption2() { return scaledSystemFont(FontTextStyle::caption2, QFont::Medium); }
QFont footnote() { return scaledSystemFont(FontTextStyle::footnote, QFont::Normal); }
} // namespace Typography

namespace Shadows {
// The three shadows are the same black and differ only in opacity, from 0.1 to 0.3.
ThemeColor small() { return once([] { return ThemeColor::black().opacity(0.1); }); }
ThemeColor medium() { return once([] { return ThemeColor::black().opacity(0.2); }); }
ThemeColor large() { return once([] { return ThemeColor::black().opacity(0.3); }); }
} // namespace Shadows

// Ordered from thinnest to thickest. The array length is part of the return type, so another
// thickness means changing the declaration as well.
std::array<MaterialThickness, 5> allMaterialThicknesses() {
    return {MaterialThickness::ultraThin, MaterialThickness::thin, MaterialThickness::regular,
            MaterialThickness::thick, MaterialThickness::ultraThick};
}

QString displayName(MaterialThickness thickness) {
    switch (thickness) {
    case MaterialThickness::ultraThin:
        return QStringLiteral("Ultra Thin");
    case MaterialThickness::thin:
        return QStringLiteral("Thin");
    case MaterialThickness::regular:
        return QStringLiteral("Regular");
    case MaterialThickness::thick:
        return QStringLiteral("Thick");
    case MaterialThickness::ultraThick:
        return QStringLiteral("Ultra Thick");
    }
    // Reached only by a value that matches no enumerator; the name is then empty.
    return {};
}

// Opacity rises with thickness, and a value outside the enumeration is treated as regular.
double fillOpacity(MaterialThickness thickness) {
    switch (thickness) {
    case MaterialThickness::ultraThin:
        return 0.35;
    case MaterialThickness::thin:
        return 0.5;
    case MaterialThickness::regular:
        return 0.65;
    case MaterialThickness::thick:
        return 0.8;
    case MaterialThickness::ultraThick:
        return 0.9;
    }
    return 0.65;
}

namespace Materials {
ThemeColor label() { return Platform::label(); }
// Uses the same boost as SystemColors::secondaryLabel(), so both follow the setting alike.
ThemeColor secondaryLabel() { return boosted(Platform::secondaryLabel()); }
ThemeColor tertiaryLabel() { return Platform::tertiaryLabel(); }
ThemeColor quaternaryLabel() { return Platform::quaternaryLabel(); }
ThemeColor controlBackground() { return Platform::controlBackground(); }
ThemeColor textBackground() { return Platform::textBackground(); }
ThemeColor separator() { return Platform::separator(); }
ThemeColor accent() { return Platform::accent(); }
ThemeColor selectedContentBackground() { return Platform::selectedContentBackground(); }
ThemeColor unemphasizedSelectedContentBackground() { return Platform::unemphasizedSelectedContentBackground(); }
ThemeColor control() { return Platform::control(); }
ThemeColor controlText() { return Platform::controlText(); }
ThemeColor windowBackground() { return Platform::windowBackground(); }
ThemeColor underPageBackground() { return Platform::underPageBackground(); }
} // namespace Materials

// None of the listed types maps to 0, so a result of 0 tells the caller that the type matched no
// case.
int nsMaterial(MaterialType type) {
    switch (type) {
    case MaterialType::sidebar:
        return 7;
    case MaterialType::contentBackground:
        return 18;
    case MaterialType::windowBackground:
        return 12;
    case MaterialType::headerView:
        return 10;
    case MaterialType::menu:
        return 5;
    case MaterialType::popover:
        return 6;
    case MaterialType::titlebar:
        return 3;
    case MaterialType::selection:
        return 4;
    case MaterialType::underPageBackground:
        return 22;
    case MaterialType::hudWindow:
        return 13;
    }
    return 0;
}

namespace {

// Paints a flat, partly transparent fill in the window background colour. The scheme is looked up
// while painting, so a new theme shows at the next repaint.
class VisualEffectView final : public QWidget {
public:
    explicit VisualEffectView(QWidget* parent) : QWidget(parent) {
        // Lets clicks through to whatever lies beneath, so the view can be laid over or behind
        // content without taking its input.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Replaced as a whole by updateView(), which then asks for a repaint; setting it alone doesn't
    // redraw the view.
    VisualEffectBackground values;

protected:
    void paintEvent(QPaintEvent*) override {
        const ColorScheme scheme = resolvedTheme(this).colorScheme();
        QColor fill = Platform::windowBackground().resolved(scheme);
        // Inactive is tested first, so a view that is both inactive and emphasized is drawn at
        // 0.9, not 0.85.
        fill.setAlphaF(values.state == VisualEffectState::inactive ? 0.9f : (values.isEmphasized ? 0.85f : 0.72f));
        QPainter(this).fillRect(rect(), fill);
    }
};

// Keeps a form field's frame in the colours of the scheme in force.
class FormFieldStyler final : public QObject {
public:
    // The field is the parent, so Qt deletes this object with it and m_field stays usable as long
    // as the styler listens.
    FormFieldStyler(QWidget* field, QString selector, QString padding) : QObject(field), m_field(field),
        m_selector(std::move(selector)), m_padding(std::move(padding)) {
        // The first call gives the field its colours at once, since the signal only reports later
        // changes. With this object as context, the connection ends when it is destroyed.
        apply();
        QObject::connect(&themeManager(field), &ThemeManager::changed, this, [this] { apply(); });
    }

private:
    void apply() {
        const ColorScheme scheme = resolvedTheme(m_field).colorScheme();
        // HexArgb keeps the alpha channel, which the default name format would drop from
        // translucent colours.
        const auto css = [&](const ThemeColor& color) { return color.resolved(scheme).name(QColor::HexArgb); };
        // This replaces the field's entire own style sheet on every theme change, so rules set on
        // the field elsewhere don't survive. The multi-argument arg() fills all four places in one
        // pass, so a percent sign in an inserted value isn't expanded again.
        m_field->setStyleSheet(QStringLiteral("%1 { background-color: %2; border: 1px solid %3; border-radius: 8px; "
                                              "padding: %4; }")
                                   .arg(m_selector, css(Platform::textBackground()), css(ComponentColors::inputBorder()),
                                        m_padding));
    }

    QWidget* m_field;
    QString m_selector;
    QString m_padding;
};

} // namespace

// The parent owns the new view; with a null parent, the caller does. The current values are
// applied before it is returned.
QWidget* VisualEffectBackground::makeView(QWidget* parent) const {
    auto* view = new VisualEffectView(parent);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    updateView(view);
    return view;
}

void VisualEffectBackground::updateView(QWidget* view) const {
    // A null pointer or any other kind of widget fails the cast and is left alone. The values are
    // copied, so this object needn't outlive the view.
    if (auto* effect = dynamic_cast<VisualEffectView*>(view)) {
        effect->values = *this;
        effect->update();
    }
}

void applyStandardFormTextFieldStyle(QLineEdit* field) {
    if (field == nullptr) {
        return;
    }
    field->setFixedHeight(static_cast<int>(Forms::fieldHeight));
    // The pointer isn't kept because the field owns the styler. Each call adds another one, so one
    // call per field is enough.
    new FormFieldStyler(field, QStringLiteral("QLineEdit"), QStringLiteral("0px 10px"));
}

void applyMultilineFormTextFieldStyle(QPlainTextEdit* field) {
    if (field == nullptr) {
        return;
    }
    // A minimum instead of a fixed height lets the area grow with its layout. The padding is 10px
    // on all sides, while the single-line field pads only left and right.
    field->setMinimumHeight(static_cast<int>(Forms::textAreaMinHeight));
    new FormFieldStyler(field, QStringLiteral("QPlainTextEdit"), QStringLiteral("10px"));
}

// Cards get the same style as other multi-line fields, and a null field is handled by the function
// it calls.
void applyCardMultilineFormTextFieldStyle(QPlainTextEdit* field) {
    applyMultilineFormTextFieldStyle(field);
}

} // namespace PeloxComponents::AppleDesignSystem
