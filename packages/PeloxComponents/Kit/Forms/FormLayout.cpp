/*
 * Lays out and draws two form parts: a field label with an optional required marker, and a section
 * with a title, rows and a footer. Both work the same way: a plain function turns the effective
 * theme and the model into a look, and refresh() passes that look on to the widget. The effective
 * theme is worked out at each call from the explicit theme, if one was given, and the widget's
 * current one. The label paints its own text, so its size hint and its painting must measure
 * alike, whereas the section leaves text and rows to child widgets and paints only the background
 * behind them.
 */
#include "PeloxComponents/Kit/Forms/FormLayout.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

// ---- Form field label ----

FormFieldLabelTheme FormFieldLabelTheme::fromTheme(const Theme& theme) {
    return {theme.layout()->spacingXS(), theme.colors()->secondaryText(), theme.colors()->error(),
            theme.typography()->caption(), theme.usesGlassEffect()};
}

FormFieldLabelTheme FormFieldLabelTheme::standard() {
    return preset<FormFieldLabelTheme>([] {
        return FormFieldLabelTheme{4, SystemColors::secondaryLabel(), SystemColors::red(),
                                   ThemeFont::preferred(TextStyle::caption1), false};
    });
}

// Depends on nothing but its arguments, so a look can be computed without a widget.
FormFieldLabelLook formFieldLabelLook(const FormFieldLabelTheme& theme, const FormFieldLabelModel& model) {
    FormFieldLabelLook look;
    look.caption = model.text;
    if (model.isRequired) {
        // The marker is translatable, so its width is not fixed; the size hint and the painting
        // both measure it.
        look.marker = QCoreApplication::translate("FormFieldLabel", "*");
    }
    look.font = theme.font;
    look.labelColor = theme.labelColor;
    look.markerColor = theme.requiredIndicatorColor;
    look.spacing = theme.spacing;
    // Only glass draws a panel behind the text and needs room around it. Without glass the insets
    // are zero and the label is just as large as its text.
    look.padding = theme.usesGlassEffect ? EdgeInsets{4, 8, 4, 8} : EdgeInsets{};
    look.background = {theme.usesGlassEffect, false, GlassShape::rect(6), ThemeColor::clear(), std::nullopt,
                       ThemeColor::clear(), 0, QSizeF()};
    look.accessibilityIdentifier = model.accessibilityIdentifier.value_or(QStringLiteral("formFieldLabel"));
    // The marker is part of the spoken name: a required "Email" is announced as "Email *".
    look.accessibleName = look.marker ? model.text + QLatin1Char(' ') + *look.marker : model.text;
    return look;
}

FormFieldLabel::FormFieldLabel(FormFieldLabelViewModel* viewModel, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    refresh();
}

FormFieldLabel::FormFieldLabel(FormFieldLabelViewModel* viewModel, FormFieldLabelTheme theme, QWidget* parent)
    : FormFieldLabel(viewModel, parent) {
    m_explicitTheme = std::move(theme);
    // The constructor delegated to has already refreshed without the explicit theme, so the name
    // and the geometry are updated once more now that it is set.
    refresh();
}

FormFieldLabelTheme FormFieldLabel::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

FormFieldLabelLook FormFieldLabel::look() const {
    // Without a view model the label falls back to a default model, so painting and measuring
    // still work.
    return formFieldLabelLook(effective(), m_viewModel ? m_viewModel->model() : FormFieldLabelModel{});
}

void FormFieldLabel::refresh() {
    const FormFieldLabelLook current = look();
    setObjectName(current.accessibilityIdentifier);
    setAccessibleName(current.accessibleName);
    // The text, the font and the glass padding all affect the size hint, and with a fixed size
    // policy the label would keep its old size without this call.
    updateGeometry();
    update();
}

void FormFieldLabel::themeDidChange() { refresh(); }

// Adds up the same parts that paintEvent() lays side by side. With a caption 40 wide, a spacing of
// 4, a marker 6 wide and 8 of padding on either side, the width is 66. The sum is rounded up, so a
// fractional text width does not clip the last letter.
QSize FormFieldLabel::sizeHint() const {
    const FormFieldLabelLook current = look();
    const QFontMetricsF metrics(current.font.toQFont());
    double width = metrics.horizontalAdvance(current.caption);
    if (current.marker) {
        width += current.spacing + metrics.horizontalAdvance(*current.marker);
    }
    return {static_cast<int>(std::ceil(width + current.padding.leading + current.padding.trailing)),
            static_cast<int>(std::ceil(metrics.height() + current.padding.top + current.padding.bottom))};
}

void FormFieldLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const FormFieldLabelLook current = look();
    const ColorScheme scheme = theme().colorScheme();
    const GlassBackground glass = current.background.resolved(scheme);
    // The glass is painted in two passes with the text between them: this one goes under the text,
    // paintOver() on top of it.
    glass.paintBehind(painter, rect(), scheme);
    const QFont font = current.font.toQFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const QRectF inner = QRectF(rect()).adjusted(current.padding.leading, current.padding.top, -current.padding.trailing,
                                                 -current.padding.bottom);
    painter.setPen(formTextInk(current.labelColor.resolved(scheme), theme()));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, current.caption);
    if (current.marker) {
        painter.setPen(formTextInk(current.markerColor.resolved(scheme), theme()));
        // The same sum as in sizeHint(): with 8 of leading padding, a caption 40 wide and a
        // spacing of 4, the marker starts at 52. The two have to change together, or the marker is
        // cut off.
        const double x = inner.left() + metrics.horizontalAdvance(current.caption) + current.spacing;
        painter.drawText(QRectF(x, inner.top(), inner.right() - x, inner.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         *current.marker);
    }
    glass.paintOver(painter, rect());
}

// ---- Form section ----

namespace {

// Holds what the three fixed presets share; they differ only in fill, border and shadow. The
// values are matched to the fields of FormSectionTheme by position, so a field added or moved
// there has to be followed here and in fromTheme().
FormSectionTheme formSectionPreset(ThemeColor fill, ThemeColor border, double shadowRadius, QSizeF shadowOffset) {
    return {12,
            {12, 16, 12, 16},
            12,
            16,
            std::move(fill),
            SystemColors::label(),
            std::move(border),
            ThemeFont::preferred(TextStyle::headline, FontWeight::semibold),
            ThemeFont::preferred(TextStyle::caption1),
            ThemeColor::black().opacity(0.1),
            shadowRadius,
            shadowOffset,
            ThemeAnimation::easeInOut(0.2),
            1.0,
            false};
}

} // namespace

FormSectionTheme FormSectionTheme::fromTheme(const Theme& theme) {
    const auto layout = theme.layout();
    // The derived section has a clear fill and border and a shadow radius of 0. It takes the
    // colour of the theme's small shadow, but not its size.
    return {theme.corners()->medium(),
            {layout->spacingSmall(), layout->spacingMedium(), layout->spacingSmall(), layout->spacingMedium()},
            layout->spacingMedium(),
            layout->spacingMedium(),
            ThemeColor::clear(),
            theme.colors()->primaryText(),
            ThemeColor::clear(),
            theme.typography()->headline(),
            theme.typography()->caption(),
            theme.shadows()->small().color,
            0,
            QSizeF(),
            theme.animations()->fast(),
            1.0,
            theme.usesGlassEffect()};
}

FormSectionTheme FormSectionTheme::standard() {
    return preset<FormSectionTheme>(
        [] { return formSectionPreset(ThemeColor::clear(), ThemeColor::clear(), 0, QSizeF()); });
}

FormSectionTheme FormSectionTheme::bordered() {
    return preset<FormSectionTheme>([] {
        return formSectionPreset(formSectionWash(), SystemColors::gray().opacity(0.3), 0, QSizeF());
    });
}

FormSectionTheme FormSectionTheme::elevated() {
    return preset<FormSectionTheme>(
        [] { return formSectionPreset(ThemeColor::white(), ThemeColor::clear(), 4, QSizeF(0, 2)); });
}

// The view model belongs to the given parent. With a null parent the caller has to delete it.
FormSectionViewModel* FormSectionViewModel::withTitle(QString title, QObject* parent) {
    return new FormSectionViewModel(FormSectionModel{std::move(title), std::nullopt, std::nullopt}, false, parent);
}

FormSectionViewModel* FormSectionViewModel::withTitle(QString title, QString footer, QObject* parent) {
    return new FormSectionViewModel(FormSectionModel{std::move(title), std::move(footer), std::nullopt}, false, parent);
}

FormSectionViewModel* FormSectionViewModel::empty() {
    // Created on the first call, without a parent, and then shared by all callers. Nobody may
    // delete it, and a change made through one pointer shows in every section that uses it.
    static FormSectionViewModel* const shared = new FormSectionViewModel(FormSectionModel{}, false, nullptr);
    return shared;
}

FormSectionLook formSectionLook(const FormSectionTheme& theme, const FormSectionViewModel& viewModel) {
    FormSectionLook look;
    look.title = viewModel.model().title;
    look.footer = viewModel.model().footer;
    look.titleFont = theme.titleFont;
    look.footerFont = theme.footerFont;
    look.titleColor = theme.foregroundColor;
    // The footer colour is the system's secondary label colour in every theme; unlike the title
    // colour, it cannot be set through FormSectionTheme.
    look.footerColor = SystemColors::secondaryLabel();
    look.padding = theme.padding;
    look.spacing = theme.spacing;
    look.headerSpacing = theme.headerSpacing;
    look.background = {theme.usesGlassEffect, false,          GlassShape::rect(theme.cornerRadius),
                       theme.backgroundColor, theme.borderColor, theme.shadowColor,
                       theme.shadowRadius,    theme.shadowOffset};
    // Being disabled only dims the section here, to 0.6; the look carries nothing that stops the
    // rows from taking input.
    look.opacity = viewModel.isDisabled() ? 0.6 : 1.0;
    return look;
}

FormSection::FormSection(FormSectionViewModel* viewModel, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_column(new QVBoxLayout(this)), m_content(new QVBoxLayout),
      m_title(new KitText({}, this)), m_footer(new KitText({}, this)), m_opacity(new QGraphicsOpacityEffect(this)) {
    m_title->setObjectName(QStringLiteral("formSection.title"));
    m_footer->setObjectName(QStringLiteral("formSection.footer"));
    m_footer->setWraps(true);
    m_column->addWidget(m_title);
    // The content layout is made without a parent and gets its owner here. Its place between title
    // and footer in the column fixes the order on screen.
    m_column->addLayout(m_content);
    m_column->addWidget(m_footer);
    m_opacity->setOpacity(1.0);
    // Off until a look asks for dimming, as an enabled effect draws the whole section, rows
    // included, through a buffer.
    m_opacity->setEnabled(false);
    setGraphicsEffect(m_opacity);
    // As tall as its rows; extra room goes below the section, not into it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    if (viewModel) {
        // With this as the context object, Qt drops the connection when the section is destroyed,
        // so a view model that lives longer never calls into a dead widget.
        connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    }
    refresh();
}

FormSection::FormSection(FormSectionViewModel* viewModel, FormSectionTheme theme, QWidget* parent)
    : FormSection(viewModel, parent) {
    m_explicitTheme = std::move(theme);
    // The first refresh ran in the other constructor, before the explicit theme was set, so the
    // margins, fonts and colours have to be applied again.
    refresh();
}

FormSectionTheme FormSection::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

FormSectionLook FormSection::look() const {
    return m_viewModel ? formSectionLook(effective(), *m_viewModel) : FormSectionLook{};
}

// A disabled effect dims nothing whatever value it stores, so full opacity is reported in that
// case.
double FormSection::shownOpacity() const { return m_opacity->isEnabled() ? m_opacity->opacity() : 1.0; }

void FormSection::refresh() {
    const FormSectionLook current = look();
    m_column->setContentsMargins(static_cast<int>(current.padding.leading), static_cast<int>(current.padding.top),
                                 static_cast<int>(current.padding.trailing), static_cast<int>(current.padding.bottom));
    // Two different gaps: headerSpacing separates the title, the rows as a block and the footer,
    // while spacing separates one row from the next.
    m_column->setSpacing(static_cast<int>(current.headerSpacing));
    m_content->setSpacing(static_cast<int>(current.spacing));
    // A hidden widget takes no room in a Qt layout, so a section without a title or footer leaves
    // no gap for it.
    m_title->setVisible(current.title.has_value());
    m_title->setText(current.title.value_or(QString()));
    m_title->setFont(current.titleFont);
    m_title->setColor(current.titleColor);
    m_footer->setVisible(current.footer.has_value());
    m_footer->setText(current.footer.value_or(QString()));
    m_footer->setFont(current.footerFont);
    m_footer->setColor(current.footerColor);
    m_opacity->setOpacity(current.opacity);
    // A disabled section at 0.6 switches the effect on; back at 1.0 it is switched off again, and
    // shownOpacity() relies on this.
    m_opacity->setEnabled(current.opacity < 1.0);
    update();
}

void FormSection::themeDidChange() {
    // Margins, spacings, fonts and text colours were copied into the layouts and child widgets, so
    // repainting alone would leave them on the old theme.
    refresh();
    Themed<QWidget>::themeDidChange();
}

void FormSection::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = theme().colorScheme();
    const GlassBackground glass = look().background.resolved(scheme);
    // Half a pixel in on each side, so that a one-pixel line drawn along the frame falls on whole
    // pixels and stays inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    glass.paintBehind(painter, frame, scheme);
    // Both passes run in the section's own paint event. Qt paints child widgets after their
    // parent, so even this one lies beneath the title, the rows and the footer.
    glass.paintOver(painter, frame);
}

} // namespace PeloxComponents::Kit

#include "moc_FormLayout.cpp"
