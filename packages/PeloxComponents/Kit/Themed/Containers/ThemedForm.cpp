/*
 * Shows a caller's content on a scrolling page between an optional title and footer. The look
 * function resolves model, style and theme into values, and apply() writes them to the labels,
 * margins, scroll bar and palettes; it runs at construction, on the view model's changed signal
 * and on a theme change. The group behind the content paints itself from a new look, and the event
 * filter asks for one to decide whether the wheel may scroll.
 */
#include "PeloxComponents/Kit/Themed/Containers/ThemedForm.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Themed/Containers/ContainerSupport.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

using FormStyle = ThemedFormTheme::FormStyle;
using FormSpacing = ThemedFormTheme::Spacing;

ThemedFormTheme formPreset(FormStyle style, FormSpacing spacing) { return {style, spacing}; }

// The rounded group the grouped styles put the content on.
class FormGroup final : public Themed<QWidget> {
public:
    FormGroup(const ThemedForm* form, QWidget* parent) : Themed<QWidget>(parent), m_form(form) {
        setObjectName(QStringLiteral("themedForm.group"));
    }

protected:
    // For the plain style nothing is drawn, so the page's background shows through behind the
    // content. The same widget serves every style, which spares apply() from rebuilding the tree.
    void paintEvent(QPaintEvent*) override {
        const ThemedFormLook look = m_form->look();
        if (!look.grouped) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.groupBackground);
        painter.drawRoundedRect(QRectF(rect()), look.cornerRadius, look.cornerRadius);
    }

private:
    const ThemedForm* m_form;
};

} // namespace

// Holds the same values as grouped().
ThemedFormTheme ThemedFormTheme::default_() {
    return preset<ThemedFormTheme>([] { return formPreset(FormStyle::grouped, FormSpacing::regular); });
}
ThemedFormTheme ThemedFormTheme::grouped() {
    return preset<ThemedFormTheme>([] { return formPreset(FormStyle::grouped, FormSpacing::regular); });
}
ThemedFormTheme ThemedFormTheme::plain() {
    return preset<ThemedFormTheme>([] { return formPreset(FormStyle::plain, FormSpacing::regular); });
}
ThemedFormTheme ThemedFormTheme::inset() {
    return preset<ThemedFormTheme>([] { return formPreset(FormStyle::inset, FormSpacing::regular); });
}
ThemedFormTheme ThemedFormTheme::compact() {
    return preset<ThemedFormTheme>([] { return formPreset(FormStyle::grouped, FormSpacing::compact); });
}
ThemedFormTheme ThemedFormTheme::comfortable() {
    return preset<ThemedFormTheme>([] { return formPreset(FormStyle::grouped, FormSpacing::comfortable); });
}
ThemedFormTheme ThemedFormTheme::groupedCompact() {
    return preset<ThemedFormTheme>([] { return formPreset(FormStyle::grouped, FormSpacing::compact); });
}
ThemedFormTheme ThemedFormTheme::insetComfortable() {
    return preset<ThemedFormTheme>([] { return formPreset(FormStyle::inset, FormSpacing::comfortable); });
}

// A pure function of its arguments. Title and footer count as shown when they are set, even if the
// text is empty.
ThemedFormLook themedFormLook(const ThemedFormModel& model, const ThemedFormTheme& formTheme, const ResolvedTheme& theme) {
    ThemedFormLook look;
    look.showsTitle = model.title.has_value();
    look.showsFooter = model.footer.has_value();
    // Grouped and inset both put the content on the rounded group; plain alone does not.
    look.grouped = formTheme.style != FormStyle::plain;
    look.scrolls = !model.isScrollDisabled;
    look.titleFont = wrapperWeighted(theme.font(FontRole::title3), QFont::DemiBold);
    look.titleColor = theme.color(ColorRole::primaryText);
    look.footerFont = theme.font(FontRole::caption);
    look.footerColor = theme.color(ColorRole::secondaryText);
    look.tint = theme.color(ColorRole::brandPrimary);
    look.background = look.grouped ? theme.color(ColorRole::groupedBackground) : theme.color(ColorRole::primaryBackground);
    look.groupBackground = theme.color(ColorRole::secondaryGroupedBackground);
    look.cornerRadius = theme.corners().medium();
    look.spacing = theme.layout().spacingMedium();
    return look;
}

// A null content leaves the group empty, and a null view model makes the form use a default model.
// The page has no parent at first; setWidget() gives it to the scroll area, while a view model
// passed in stays with the caller.
ThemedForm::ThemedForm(ThemedFormViewModel* viewModel, ThemedFormTheme formTheme, QWidget* content, QWidget* parent)
    : Themed<QScrollArea>(parent), m_viewModel(viewModel), m_formTheme(formTheme), m_page(new QWidget) {
    setObjectName(QStringLiteral("themedForm"));
    setFrameShape(QFrame::NoFrame);
    // Lets the page follow the viewport's width, which matters because the horizontal scroll bar
    // is switched off.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_page->setObjectName(QStringLiteral("themedForm.page"));
    auto* column = new QVBoxLayout(m_page);
    m_title = makeWrapperLabel(QStringLiteral("themedForm.title"), m_page, true);
    column->addWidget(m_title);
    m_group = new FormGroup(this, m_page);
    auto* groupColumn = new QVBoxLayout(m_group);
    if (content) {
        groupColumn->addWidget(content);
    }
    column->addWidget(m_group);
    m_footer = makeWrapperLabel(QStringLiteral("themedForm.footer"), m_page, true);
    column->addWidget(m_footer);
    // Takes up the spare height, so a short form stays at the top and its rows are not spread over
    // the viewport.
    column->addStretch(1);
    // Comes after the page has its layout, as QScrollArea expects of a widget it is given.
    setWidget(m_page);
    // Without this the viewport would not fill itself with the Window colour that apply() puts in
    // its palette.
    viewport()->setAutoFillBackground(true);
    viewport()->installEventFilter(this);
    if (m_viewModel) {
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedForm::apply);
    }
    apply();
}

// Starts with no footer and with scrolling enabled. The view model is adopted after the delegated
// constructor returns, since the form cannot serve as a parent before that.
ThemedForm::ThemedForm(std::optional<QString> title, ThemedFormTheme formTheme, QWidget* content, QWidget* parent)
    : ThemedForm(new ThemedFormViewModel({std::move(title), std::nullopt, false}), formTheme, content, parent) {
    m_viewModel->setParent(this);
}

// Without a view model the fonts and colours still come from the theme; just the model part falls
// back to its defaults.
ThemedFormLook ThemedForm::look() const {
    return themedFormLook(m_viewModel ? m_viewModel->model() : ThemedFormModel{}, m_formTheme, theme());
}

void ThemedForm::themeDidChange() {
    apply();
    Themed<QScrollArea>::themeDidChange();
}

bool ThemedForm::eventFilter(QObject* watched, QEvent* event) {
    // With scrolling off the wheel does not move the form.
    if (watched == viewport() && event->type() == QEvent::Wheel && !look().scrolls) {
        // Consumes the event before the scroll area can act on it.
        return true;
    }
    // QScrollArea also watches its page through this method to keep the scroll range in step with
    // the page's size, so other events have to reach the base class.
    return Themed<QScrollArea>::eventFilter(watched, event);
}

// Sets absolute values throughout, so it can run again at any time after the widgets exist.
void ThemedForm::apply() {
    const ThemedFormLook shown = look();
    const ThemedFormModel model = m_viewModel ? m_viewModel->model() : ThemedFormModel{};
    m_title->setVisible(shown.showsTitle);
    // An absent title clears the text as well, so the hidden label does not hold on to an old one.
    m_title->setText(model.title.value_or(QString()));
    styleWrapperLabel(m_title, shown.titleFont, shown.titleColor);
    m_footer->setVisible(shown.showsFooter);
    m_footer->setText(model.footer.value_or(QString()));
    styleWrapperLabel(m_footer, shown.footerFont, shown.footerColor);
    setVerticalScrollBarPolicy(shown.scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (!shown.scrolls) {
        // A form that was scrolled when scrolling is turned off would otherwise stay part of the
        // way down: an offset of 120 returns to 0.
        verticalScrollBar()->setValue(0);
    }
    const int gap = static_cast<int>(std::lround(shown.spacing));
    // The side margins are twice the vertical ones: a medium spacing of 16 gives 32 left and
    // right, 16 above and below, and 16 between the parts.
    m_page->layout()->setContentsMargins(gap * 2, gap, gap * 2, gap);
    m_page->layout()->setSpacing(gap);
    // The plain style has no visible edge to keep clear of, so its content gets no extra inset.
    const int inner = shown.grouped ? gap : 0;
    m_group->layout()->setContentsMargins(inner, inner, inner, inner);
    // Starts from the current palette so that replacing one role keeps the others.
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, shown.background);
    viewport()->setPalette(palette);
    // The controls inside take the brand colour as their accent.
    QPalette tinted = m_group->palette();
    tinted.setColor(QPalette::Highlight, shown.tint);
    // Child widgets inherit the palette from the group, so the tint reaches the caller's controls
    // but not the title and footer, which sit outside it.
    m_group->setPalette(tinted);
    // The group's fill and corner radius come from the look and not from its palette, so it is
    // asked to repaint explicitly.
    m_group->update();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedForm.cpp"
