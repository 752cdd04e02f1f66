/*
 * Draws the building blocks that the screens of this package are put together from: scrolling page
 * with card, header, banner, text field and two buttons. Colours, fonts and measures are read from
 * the current theme when they are needed; values that Qt stores itself, such as palettes, margins,
 * fixed sizes and pixmaps, are set again in the themeDidChange overrides, while paint events read
 * the theme afresh. Shapes are painted by hand, and child widgets supply text and input on top.
 * The widgets hold display state such as a focus progress or a loading flag, and know nothing of
 * the actions behind them.
 */
#include "PeloxAuthScreens/PeloxTemplatePrimitives.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxDesignSystem/MotionAware.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace PeloxAuth {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ResolvedTheme;
using namespace Symbols::Literals;

namespace {

// Rounds to the nearest whole pixel, halves away from zero, so 2.5 becomes 3. Layout margins,
// fixed sizes and size hints take integers; pen widths and corner radii stay fractional and do not
// go through here.
int px(double points) {
    return static_cast<int>(std::lround(points));
}

double iconLarge(const ResolvedTheme& theme) {
    return theme.theme().iconography()->large();
}

double iconBody(const ResolvedTheme& theme) {
    return theme.theme().iconography()->body();
}

double iconSmall(const ResolvedTheme& theme) {
    return theme.theme().iconography()->small();
}

// A lower bound for both button kinds: their size hints grow past it when the font needs more
// room.
double buttonHeight(const ResolvedTheme& theme) {
    return theme.theme().buttonSizes()->primaryButtonSize().height();
}

double buttonRadius(const ResolvedTheme& theme) {
    return theme.theme().buttonSizes()->buttonCornerRadius();
}

// Leading maps to left and trailing to right as they stand; nothing here swaps the two for a
// right-to-left layout.
void setMargins(QLayout* layout, const PeloxComponents::EdgeInsets& insets) {
    layout->setContentsMargins(px(insets.leading), px(insets.top), px(insets.trailing), px(insets.bottom));
}

// A symbol and a title centred as one row in `area`; the leading element is
// the spinner while `spinner` is set.
void paintButtonLabel(QPainter& painter, const QRectF& area, const QString& title, const QFont& font,
                      const QString& symbol, double symbolSize, double spacing, const QColor& color, qreal ratio,
                      const AuthSpinner* spinner) {
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(title);
    // The symbol's width and the gap count even when there is no symbol to draw, so a title keeps
    // its place when the spinner takes over. With an area 200 wide, a symbol of 16, a gap of 8 and
    // a text of 76, the total is 100: the row starts at 50 and the title at 74.
    const double total = symbolSize + spacing + textWidth;
    double x = area.center().x() - total / 2;
    const QRectF lead(x, area.center().y() - symbolSize / 2, symbolSize, symbolSize);
    // The spinner wins over the symbol and is painted into the same square, in the same colour.
    if (spinner) {
        spinner->paint(painter, lead, color);
    } else if (!symbol.isEmpty()) {
        painter.drawPixmap(lead.topLeft(), Symbols::pixmap(symbol, px(symbolSize), color, ratio));
    }
    x += symbolSize + spacing;
    painter.setFont(font);
    painter.setPen(color);
    // The 2 extra units keep a fractional text width from cutting off the last letter; they are
    // left out of the centring sum.
    painter.drawText(QRectF(x, area.top(), textWidth + 2, area.height()), Qt::AlignVCenter | Qt::AlignLeft, title);
}

// The card of the template screen: the secondary background with large
// corners and a hairline in the divider colour.
class TemplateCard : public PeloxComponents::Themed<QWidget> {
public:
    explicit TemplateCard(QWidget* parent) : Themed<QWidget>(parent) {
        setObjectName(QStringLiteral("template.card"));
        // The expanding policy lets the card fill a narrow window, and this cap stops it in a wide
        // one.
        setMaximumWidth(PeloxTemplateScreen::maximumCardWidth);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const auto& resolved = theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double line = 0.25 * resolved.states().focusRingWidth();
        const double radius = resolved.corners().large();
        // A stroke lies half on each side of its path, so the path moves in by half the line and
        // the whole hairline stays inside the widget. A focus ring width of 2 gives a line of 0.5
        // and an inset of 0.25.
        const QRectF area = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
        QPainterPath shape;
        shape.addRoundedRect(area, radius, radius);
        painter.fillPath(shape, resolved.color(ColorRole::secondaryBackground));
        QPen pen(resolved.color(ColorRole::divider));
        pen.setWidthF(line);
        painter.strokePath(shape, pen);
    }
};

} // namespace

// The one place that ties a tone to its symbol and colours; the banner's constructor, applyLook()
// and paintEvent() all ask here. A new tone needs its own case.
PeloxTemplateBannerLook bannerLook(PeloxTemplateBannerTone tone) {
    switch (tone) {
    case PeloxTemplateBannerTone::error:
        return {QString::fromLatin1("exclamationmark.circle.fill"_symbol), ColorRole::error, ColorRole::surfaceDanger};
    case PeloxTemplateBannerTone::success:
        return {QString::fromLatin1("checkmark.circle.fill"_symbol), ColorRole::successDeep, ColorRole::surfaceSuccess};
    }
    // Reached just for a value outside the listed tones; without it the function would end with no
    // return value.
    return {};
}

// Keeps "busy" and "not available" apart. The fields are filled by position: progress, dimming,
// clicks. Enabled and loading gives progress, no dimming and no clicks, so a running action keeps
// its full colour yet cannot be started twice. Disabled and not loading gives no progress, dimming
// and no clicks.
PeloxTemplatePrimaryButtonState primaryButtonState(bool isEnabled, bool isLoading) {
    return {isLoading, !isEnabled, isEnabled && !isLoading};
}

PeloxTemplateText::PeloxTemplateText(QString text, FontRole font, ColorRole color, QWidget* parent)
    : Themed<QLabel>(std::move(text), parent), m_font(font), m_color(color) {
    // Messages and titles come from outside, so text that looks like markup is shown letter by
    // letter; QLabel's default would guess the format and might render it.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // Called by hand because a virtual call made while the base class is being constructed would
    // not reach this override. Both roles are set in the initialiser list, so they can be resolved
    // by now.
    themeDidChange();
}

void PeloxTemplateText::setColorRole(ColorRole color) {
    m_color = color;
    themeDidChange();
}

// Turns the two stored roles into a real font and colour. The palette is copied, changed and set
// back, so its other entries survive; WindowText is the entry QLabel draws its text with.
void PeloxTemplateText::themeDidChange() {
    setFont(theme().font(m_font));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, theme().color(m_color));
    setPalette(palette);
    Themed<QLabel>::themeDidChange();
}

PeloxTemplateScreen::PeloxTemplateScreen(QWidget* content, QWidget* parent) : Themed<QScrollArea>(parent) {
    setObjectName(QStringLiteral("template.screen"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent; setWidget() below hands its ownership to the scroll area.
    m_page = new PeloxComponents::ThemedSurface(ColorRole::primaryBackground);
    auto* column = new QVBoxLayout(m_page);
    auto* row = new QHBoxLayout;
    // The card carries the row's stretch factor and takes the width first. Once it reaches its
    // maximum, the two side stretches share what is left and keep it centred.
    row->addStretch(0);
    m_card = new TemplateCard(m_page);
    auto* cardLayout = new QVBoxLayout(m_card);
    // The card becomes the owner of the content widget, so the caller must not delete it or keep
    // it alive apart from this screen.
    content->setParent(m_card);
    cardLayout->addWidget(content);
    row->addWidget(m_card, 1);
    row->addStretch(0);
    column->addLayout(row);
    // Takes the spare height below the card, which holds the card at the top of a tall window.
    column->addStretch(1);
    // The page already has its layout here; QScrollArea wants that done before the widget is
    // handed over.
    setWidget(m_page);
    // Comes last because it dereferences the layouts of both the page and the card.
    themeDidChange();
}

// Besides the two sets of margins, the viewport gets the page's colour, so an area the page does
// not cover shows no other background.
void PeloxTemplateScreen::themeDidChange() {
    const auto& resolved = theme();
    setMargins(m_page->layout(), resolved.layout().containerPadding());
    setMargins(m_card->layout(), resolved.layout().cardPadding());
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, resolved.color(ColorRole::primaryBackground));
    viewport()->setPalette(palette);
    Themed<QScrollArea>::themeDidChange();
}

PeloxTemplateIcon::PeloxTemplateIcon(QString systemImage, QWidget* parent)
    : Themed<QWidget>(parent), m_systemImage(std::move(systemImage)) {
    setObjectName(QStringLiteral("template.icon"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PeloxTemplateIcon::sizeHint() const {
    const int side = px(iconLarge(theme()));
    return {side, side};
}

// Takes the shorter side, so the disc stays round and centred even if the widget is given an
// uneven size. The symbol has the smaller body icon size, inside a disc whose hint is the large
// one.
void PeloxTemplateIcon::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    const QRectF circle((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(resolved.color(ColorRole::surfaceAccent));
    painter.drawEllipse(circle);
    const int symbol = px(iconBody(resolved));
    // Divides by 2.0 because the size is an integer: a symbol of 17 must move back by 8.5, not 8.
    painter.drawPixmap(QPointF(circle.center().x() - symbol / 2.0, circle.center().y() - symbol / 2.0),
                       Symbols::pixmap(m_systemImage, symbol, resolved.color(ColorRole::brandPrimary),
                                       devicePixelRatioF()));
}

PeloxTemplateHeader::PeloxTemplateHeader(QString eyebrow, QString title, QString subtitle, QString systemImage,
                                         QWidget* parent)
    : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("template.header"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_icon = new PeloxTemplateIcon(systemImage, this);
    column->addWidget(m_icon, 0, Qt::AlignLeft);
    auto* texts = new QVBoxLayout;
    m_eyebrow = new PeloxTemplateText({}, FontRole::caption, ColorRole::brandPrimary, this);
    m_eyebrow->setObjectName(QStringLiteral("template.eyebrow"));
    m_title = new PeloxTemplateText({}, FontRole::title1, ColorRole::primaryText, this);
    m_title->setObjectName(QStringLiteral("template.title"));
    m_subtitle = new PeloxTemplateText({}, FontRole::body, ColorRole::secondaryText, this);
    m_subtitle->setObjectName(QStringLiteral("template.subtitle"));
    texts->addWidget(m_eyebrow);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    column->addLayout(texts);
    // The labels were built empty and get their words here, so the upper-casing lives in one
    // place. The icon already has this symbol, so setTexts() leaves it alone.
    setTexts(eyebrow, title, subtitle, systemImage);
    themeDidChange();
}

// May be called again at any time to change what the header says. The eyebrow is shown in
// capitals, "Sign in" as "SIGN IN", while the original spelling is kept beside it.
void PeloxTemplateHeader::setTexts(const QString& eyebrow, const QString& title, const QString& subtitle,
                                   const QString& systemImage) {
    m_eyebrowRaw = eyebrow;
    m_eyebrow->setText(eyebrow.toUpper());
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    // An icon gets its symbol through its constructor, so another symbol means another widget. It
    // is swapped within the layout, which keeps it first in the column; a pointer to the old icon
    // held elsewhere is invalid afterwards.
    if (m_icon->systemImage() != systemImage) {
        auto* replacement = new PeloxTemplateIcon(systemImage, this);
        layout()->replaceWidget(m_icon, replacement);
        delete m_icon;
        m_icon = replacement;
    }
}

// Returns the capitals on display, not the spelling that was passed in.
QString PeloxTemplateHeader::eyebrowText() const {
    return m_eyebrow->text();
}

QString PeloxTemplateHeader::titleText() const {
    return m_title->text();
}

QString PeloxTemplateHeader::subtitleText() const {
    return m_subtitle->text();
}

QString PeloxTemplateHeader::systemImage() const {
    return m_icon->systemImage();
}

void PeloxTemplateHeader::themeDidChange() {
    const auto& layoutValues = theme().layout();
    if (auto* column = qobject_cast<QVBoxLayout*>(layout())) {
        column->setSpacing(px(layoutValues.spacingMedium()));
        // Index 1 relies on the constructor's order: the icon is item 0 and the column of texts
        // item 1. If a widget were put between them, the cast would give null and the texts would
        // silently keep their old spacing.
        if (auto* texts = qobject_cast<QVBoxLayout*>(column->itemAt(1)->layout())) {
            texts->setSpacing(px(layoutValues.spacingXS()));
        }
    }
    Themed<QWidget>::themeDidChange();
}

PeloxTemplateBanner::PeloxTemplateBanner(QString message, PeloxTemplateBannerTone tone, QWidget* parent)
    : Themed<QWidget>(parent), m_tone(tone) {
    setObjectName(tone == PeloxTemplateBannerTone::error ? QStringLiteral("template.errorBanner")
                                                         : QStringLiteral("template.successBanner"));
    // A wrapping message needs the width it is given to find its height, so
    // the banner takes the column's width and sizes its height from it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* row = new QHBoxLayout(this);
    m_symbol = new QLabel(this);
    row->addWidget(m_symbol, 0, Qt::AlignTop);
    m_message = new PeloxTemplateText(std::move(message), FontRole::footnote, bannerLook(tone).foreground, this);
    m_message->setObjectName(QStringLiteral("template.bannerMessage"));
    row->addWidget(m_message, 1, Qt::AlignTop);
    // Needs the row layout and the symbol label to exist, so it ends the constructor.
    applyLook();
}

QString PeloxTemplateBanner::message() const {
    return m_message->text();
}

void PeloxTemplateBanner::themeDidChange() {
    applyLook();
    Themed<QWidget>::themeDidChange();
}

// The symbol's colour, size and pixel ratio are baked into a pixmap, so a theme change must render
// it again. The message label is not touched here: it resolves its own font and colour from its
// roles.
void PeloxTemplateBanner::applyLook() {
    const auto& resolved = theme();
    const auto look = bannerLook(m_tone);
    setMargins(layout(), resolved.layout().cardPadding());
    layout()->setSpacing(px(resolved.layout().spacingSmall()));
    // The symbol at the size of the body font's letters.
    const int side = QFontMetrics(resolved.font(FontRole::body)).height();
    m_symbol->setFixedSize(side, side);
    m_symbol->setPixmap(Symbols::pixmap(look.symbol, side, resolved.color(look.foreground), devicePixelRatioF()));
}

void PeloxTemplateBanner::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = resolved.corners().medium();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    // Filled without an outline, so the path can follow the full rectangle with no inset.
    painter.fillPath(shape, resolved.color(bannerLook(m_tone).background));
}

PeloxTemplateTextField::PeloxTemplateTextField(Options options, QWidget* parent)
    : Themed<QWidget>(parent), m_options(std::move(options)) {
    setObjectName(QStringLiteral("template.textField"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_title = new PeloxTemplateText(m_options.title, FontRole::caption, ColorRole::secondaryText, this);
    column->addWidget(m_title);
    m_row = new QWidget(this);
    m_row->setObjectName(QStringLiteral("template.inputRow"));
    auto* row = new QHBoxLayout(m_row);
    // An empty widget that just reserves room in the row; paintEvent() draws the symbol at its
    // place, which lets the symbol's colour follow the focus animation.
    m_symbolSlot = new QWidget(m_row);
    row->addWidget(m_symbolSlot);
    m_input = new QLineEdit(m_row);
    m_input->setFrame(false);
    m_input->setPlaceholderText(m_options.placeholder);
    // The row draws its own focus border, so the native ring on macOS is switched off.
    m_input->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_input->setAccessibleName(m_options.title);
    if (m_options.isSecure) {
        m_input->setEchoMode(QLineEdit::Password);
    }
    // Focus arrives at the inner line edit, not at this widget, so it has to be watched from
    // outside; see eventFilter().
    m_input->installEventFilter(this);
    row->addWidget(m_input, 1);
    column->addWidget(m_row);
    // Giving focus to the whole field puts the cursor into the line edit.
    setFocusProxy(m_input);
    // QLineEdit's textChanged also fires for changes made in code, so despite its name textEdited
    // follows setText() as well as typing.
    connect(m_input, &QLineEdit::textChanged, this, &PeloxTemplateTextField::textEdited);
    // The animated value runs between 0 at rest and 1 with focus. Each step stores it and asks for
    // a repaint; border width, border colour and symbol colour are all derived from it.
    m_focusMotion = new PeloxDesignSystem::MotionAware(this, theme().animations().fast(), 0, [this](double progress) {
        m_focusProgress = progress;
        update();
    });
    applyLook();
}

QString PeloxTemplateTextField::text() const {
    return m_input->text();
}

void PeloxTemplateTextField::setText(const QString& text) {
    // Setting an equal text would move the cursor to the end and drop the undo history. The check
    // matters when an owner writes back the very value it has just received from typing.
    if (m_input->text() != text) {
        m_input->setText(text);
    }
}

// Half the focus ring at rest, the full ring with focus. With a ring of 2 the border is 1 at
// progress 0, 1.5 at 0.5 and 2 at 1.
double PeloxTemplateTextField::borderWidth() const {
    const double full = theme().states().focusRingWidth();
    return full / 2 + (full / 2) * m_focusProgress;
}

// Starts the border animation towards its new end. The event is observed and passed on to the base
// class, so the line edit still handles its own focus.
bool PeloxTemplateTextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_input && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_focused = event->type() == QEvent::FocusIn;
        m_focusMotion->setValue(m_focused ? 1.0 : 0.0);
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

void PeloxTemplateTextField::themeDidChange() {
    applyLook();
    Themed<QWidget>::themeDidChange();
}

void PeloxTemplateTextField::applyLook() {
    const auto& resolved = theme();
    const auto& values = resolved.layout();
    layout()->setSpacing(px(values.spacingXS()));
    auto* row = m_row->layout();
    row->setSpacing(px(values.spacingSmall()));
    row->setContentsMargins(px(values.spacingMedium()), px(values.spacingSmall()), px(values.spacingMedium()),
                            px(values.spacingSmall()));
    m_symbolSlot->setFixedSize(px(iconBody(resolved)), px(iconSmall(resolved)));
    m_input->setFont(resolved.font(FontRole::body));
    QPalette palette = m_input->palette();
    // The line edit must not fill its background, or it would cover the input colour painted
    // beneath it by this widget.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, resolved.color(ColorRole::primaryText));
    palette.setColor(QPalette::PlaceholderText, resolved.color(ColorRole::tertiaryText));
    m_input->setPalette(palette);
}

QRect PeloxTemplateTextField::rowRect() const {
    return m_row->geometry();
}

void PeloxTemplateTextField::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double line = borderWidth();
    const double radius = resolved.corners().medium();
    // The inset follows the current border width, so the border grows inwards and its outer edge
    // stays on the row's edge throughout the animation.
    const QRectF area = QRectF(rowRect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    QPainterPath shape;
    shape.addRoundedRect(area, radius, radius);
    painter.fillPath(shape, resolved.color(ColorRole::inputBackground));
    // Blends two colours channel by channel, alpha included: from 0.2 to 0.8 at a progress of 0.5
    // gives 0.5. Progress 0 is the first colour, 1 the second.
    const auto mix = [](const QColor& a, const QColor& b, double t) {
        return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                                static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                                static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                                static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
    };
    QPen pen(mix(resolved.color(ColorRole::inputBorder), resolved.color(ColorRole::inputBorderFocus), m_focusProgress));
    pen.setWidthF(line);
    painter.strokePath(shape, pen);
    const QColor symbolColor =
        mix(resolved.color(ColorRole::tertiaryText), resolved.color(ColorRole::brandPrimary), m_focusProgress);
    const int symbol = px(iconSmall(resolved));
    // The slot's geometry is relative to the row, while the painter works in this widget's
    // coordinates, hence the shift by the row's position.
    const QRect slot = m_symbolSlot->geometry().translated(m_row->pos());
    // QRect::center() works in whole pixels with an inclusive right edge, so half a pixel is added
    // back. A slot 25 wide starting at 10 reports 22, and its middle is 22.5.
    painter.drawPixmap(QPointF(slot.center().x() - symbol / 2.0 + 0.5, slot.center().y() - symbol / 2.0 + 0.5),
                       Symbols::pixmap(m_options.systemImage, symbol, symbolColor, devicePixelRatioF()));
}

PeloxTemplatePrimaryButton::PeloxTemplatePrimaryButton(QString title, QString systemImage, QWidget* parent)
    : Themed<QPushButton>(std::move(title), parent), m_systemImage(std::move(systemImage)),
      m_spinner(new AuthSpinner(this)) {
    setObjectName(QStringLiteral("template.primaryButton"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    apply();
}

void PeloxTemplatePrimaryButton::setTitle(const QString& title, const QString& systemImage) {
    setText(title);
    m_systemImage = systemImage;
    // Needed when just the symbol changes: QPushButton ignores an unchanged title and would not
    // repaint.
    update();
}

void PeloxTemplatePrimaryButton::setLoading(bool loading) {
    m_isLoading = loading;
    apply();
}

// Owners should use this rather than setEnabled(), whose value is overwritten the next time
// apply() runs.
void PeloxTemplatePrimaryButton::setTemplateEnabled(bool enabled) {
    m_isEnabled = enabled;
    apply();
}

// Both setters store their flag and end here, so clicks, spinner and picture follow from one
// state, whichever flag changed first.
void PeloxTemplatePrimaryButton::apply() {
    const auto look = state();
    setEnabled(look.reactsToClicks);
    m_spinner->setRunning(look.showsProgress);
    update();
}

// Adds the same symbol and gap that the painted label reserves, then 32 of extra width. A title of
// 80 with a symbol of 16 and a gap of 8 asks for 136. The height is the theme's button height, or
// the font's height plus 16 if that is larger.
QSize PeloxTemplatePrimaryButton::sizeHint() const {
    const auto& resolved = theme();
    const QFontMetrics metrics(resolved.font(FontRole::bodyEmphasized));
    return {metrics.horizontalAdvance(text()) + px(iconSmall(resolved) + resolved.layout().spacingSmall()) + 32,
            std::max(px(buttonHeight(resolved)), metrics.height() + 16)};
}

// The painted title neither wraps nor shortens, so the layout may not squeeze the button below its
// full hint.
QSize PeloxTemplatePrimaryButton::minimumSizeHint() const {
    return sizeHint();
}

void PeloxTemplatePrimaryButton::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    const auto look = state();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dimmed, the face fades towards the page and stays opaque; the title
    // reads on it at 4.5 to 1 either way.
    const auto face = PeloxComponents::readableButtonFace(
        resolved.color(ColorRole::buttonPrimary), resolved.color(ColorRole::onBrandPrimary),
        resolved.color(ColorRole::primaryBackground), look.isDimmed ? resolved.states().disabledOpacity() : 1.0);
    const double radius = buttonRadius(resolved);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(shape, face.fill);
    if (hasFocus()) {
        QPen focus(resolved.resolve(resolved.states().focusRingColor()));
        focus.setWidthF(resolved.states().focusRingWidth());
        painter.strokePath(shape, focus);
    }
    QFont font = resolved.font(FontRole::bodyEmphasized);
    // The title colour comes from the same computed face as the fill, so the two stay matched when
    // dimmed. The spinner is handed over just while progress shows; otherwise the symbol is drawn.
    paintButtonLabel(painter, rect(), text(), font, m_systemImage, iconSmall(resolved),
                     resolved.layout().spacingSmall(), face.title, devicePixelRatioF(),
                     look.showsProgress ? m_spinner : nullptr);
}

PeloxTemplateSecondaryButton::PeloxTemplateSecondaryButton(QString title, QString systemImage, QWidget* parent)
    : Themed<QPushButton>(std::move(title), parent), m_systemImage(std::move(systemImage)) {
    setObjectName(QStringLiteral("template.secondaryButton"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QSize PeloxTemplateSecondaryButton::sizeHint() const {
    const auto& resolved = theme();
    const QFontMetrics metrics(resolved.font(FontRole::bodyEmphasized));
    return {metrics.horizontalAdvance(text()) + px(iconSmall(resolved) + resolved.layout().spacingSmall()) + 32,
            std::max(px(buttonHeight(resolved)), metrics.height() + 16)};
}

QSize PeloxTemplateSecondaryButton::minimumSizeHint() const {
    return sizeHint();
}

// The outline doubles as the focus mark: a hairline in the divider colour normally, the theme's
// ring colour and width with focus. With a ring of 2 it goes from 0.5 to 2.
void PeloxTemplateSecondaryButton::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = buttonRadius(resolved);
    const double line = 0.25 * resolved.states().focusRingWidth();
    const QRectF area = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    QPainterPath shape;
    shape.addRoundedRect(area, radius, radius);
    painter.fillPath(shape, resolved.color(ColorRole::buttonSecondary));
    QPen outline(hasFocus() ? resolved.resolve(resolved.states().focusRingColor()) : resolved.color(ColorRole::divider));
    outline.setWidthF(hasFocus() ? resolved.states().focusRingWidth() : line);
    painter.strokePath(shape, outline);
    // This button has no busy state, so it passes no spinner.
    paintButtonLabel(painter, rect(), text(), resolved.font(FontRole::bodyEmphasized), m_systemImage,
                     iconSmall(resolved), resolved.layout().spacingSmall(), resolved.color(ColorRole::primaryText),
                     devicePixelRatioF(), nullptr);
}

} // namespace PeloxAuth

#include "moc_PeloxTemplatePrimitives.cpp"
