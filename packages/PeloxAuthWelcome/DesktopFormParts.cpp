/*
 * Draws and assembles the parts of a sign-in form: the header, the card with its rows, the
 * confirmation line and the foot with its two links. The card and the confirmation panel apply
 * their stored styling again on a theme change, while the spacings of the header and foot are read
 * once, when those are built. Widgets are created under Qt parents, which delete them, so the
 * pointers handed back are not for the caller to free. The foot's links ask whether the form is
 * busy at each click and do nothing while it is.
 */
#include "PeloxAuthWelcome/DesktopFormParts.h"

#include "PeloxAuthWelcome/WelcomeControls.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace PeloxAuth {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::ColorScheme;
using PeloxComponents::FontRole;
using PeloxComponents::FontWeight;

// Rounds to the nearest whole pixel, halves away from zero: 12.5 gives 13, where a plain cast
// would give 12.
int DesktopFormParts::points(double value) {
    return static_cast<int>(std::lround(value));
}

QColor desktopCardFill(const PeloxComponents::ResolvedTheme& theme) {
    // The dark appearance's control background: the palette's base colour.
    return theme.colorScheme() == ColorScheme::dark ? theme.palette().color(QPalette::Base) : QColor(Qt::white);
}

// The layout and the shadow effect must exist before restyle() runs, as it writes into both. The
// card owns them.
DesktopFormCard::DesktopFormCard(QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("form.card"));
    m_rows = new QVBoxLayout(this);
    setGraphicsEffect(new QGraphicsDropShadowEffect(this));
    restyle();
}

// Margins, spacing and shadow are stored in the layout and the effect, so they have to be set
// again; the fill and corner radius are read afresh at each paint.
void DesktopFormCard::themeDidChange() {
    restyle();
    Themed<QWidget>::themeDidChange();
}

// Only the gap between rows changes; the padding round them stays the same.
void DesktopFormCard::setCompact(bool compact) {
    m_compact = compact;
    restyle();
}

void DesktopFormCard::restyle() {
    const auto& current = theme();
    const int padding = DesktopFormParts::points(current.layout().spacingLarge() + current.layout().spacingXS());
    m_rows->setContentsMargins(padding, padding, padding, padding);
    m_rows->setSpacing(DesktopFormParts::points(m_compact ? current.layout().spacingMedium()
                                                          : current.layout().spacingLarge()));
    // The cast gives null if the effect was removed or replaced by another kind, and the shadow is
    // then left out.
    if (auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(graphicsEffect())) {
        const auto large = current.shadows().large();
        shadow->setColor(current.resolve(large.color));
        // The theme's radius is doubled for Qt: a radius of 8 becomes a blur radius of 16.
        shadow->setBlurRadius(large.radius * 2);
        shadow->setOffset(large.offset);
    }
}

void DesktopFormCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a pen there is no outline. The corners outside the rounded shape stay unpainted, and
    // the shadow follows the painted shape.
    painter.setPen(Qt::NoPen);
    painter.setBrush(desktopCardFill(theme()));
    const double radius = theme().corners().extraLarge();
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

ThemedLinkButton::ThemedLinkButton(const QString& title, FontRole font, FontWeight weight, ColorRole colour,
                                   QWidget* parent, QString leadingSymbol)
    : Themed<QAbstractButton>(parent), m_font(font), m_weight(weight), m_colour(colour),
      m_symbol(std::move(leadingSymbol)) {
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The link keeps exactly its size hint, so sizeHint() must reserve all the room that
    // paintEvent() uses.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Shared by sizeHint() and paintEvent(), so the text is measured in the font it is drawn in.
QFont ThemedLinkButton::labelFont() const {
    return roleFont(theme(), m_font, m_weight);
}

QSize ThemedLinkButton::sizeHint() const {
    const QFontMetrics metrics(labelFont());
    // With a font height of 16 this reserves 20 for the symbol. paintEvent() uses 14 for the
    // symbol and 4 for the gap, so the text starts at 3 + 18 = 21 and has 5 left on its right.
    const int symbol = m_symbol.isEmpty() ? 0 : metrics.height() + 4;
    return {metrics.horizontalAdvance(text()) + symbol + 6, metrics.height() + 4};
}

void ThemedLinkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor colour = theme().color(m_colour);
    if (!isEnabled()) {
        // Scales the colour's own alpha instead of replacing it, so a translucent role stays in
        // proportion: 0.8 becomes 0.4. Disabled is tested first and wins over pressed.
        colour.setAlphaF(colour.alphaF() * 0.5f);
    } else if (isDown()) {
        colour.setAlphaF(colour.alphaF() * 0.7f);
    }
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    int x = 3;
    if (!m_symbol.isEmpty()) {
        const int size = metrics.height() - 2;
        painter.drawPixmap(x, (height() - size) / 2, Symbols::pixmap(m_symbol, size, colour, devicePixelRatioF()));
        x += size + 4;
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(colour, 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
        // right and bottom edges are pulled in to stay inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

namespace DesktopFormParts {

// Takes over symbolArea by making it a child of the header. The bottom margin keeps the header
// apart from whatever follows it.
QWidget* header(QWidget* symbolArea, const QString& title, const QString& subtitle, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("form.header"));
    auto* layout = new QVBoxLayout(box);
    const auto& values = PeloxComponents::resolvedTheme(parent).layout();
    layout->setContentsMargins(0, 0, 0, points(values.spacingLarge() + values.spacingXS()));
    layout->setSpacing(points(values.spacingSmall()));
    symbolArea->setParent(box);
    layout->addWidget(symbolArea, 0, Qt::AlignHCenter);
    layout->addWidget(new WelcomeText(title, FontRole::title1, FontWeight::bold, Qt::white, box));
    layout->addWidget(new WelcomeText(subtitle, FontRole::subheadline, FontWeight::regular, whiteAt(0.7), box));
    return box;
}

namespace {

// A symbol centred on an optional disc. A symbol of 36 on a circle of 80 makes a widget of 80 with
// the symbol at 22; with a circle of 0 the widget is 36, the symbol sits at 0 and no disc is
// drawn.
class SymbolBadge : public QWidget {
public:
    SymbolBadge(QString symbol, int symbolSize, int circle, QWidget* parent)
        : QWidget(parent), m_symbol(std::move(symbol)), m_symbolSize(symbolSize), m_circle(circle) {
        const int side = std::max(symbolSize, circle);
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_circle > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(whiteAt(0.2));
            painter.drawEllipse(rect());
        }
        painter.drawPixmap((width() - m_symbolSize) / 2, (height() - m_symbolSize) / 2,
                           Symbols::pixmap(m_symbol, m_symbolSize, Qt::white, devicePixelRatioF()));
    }

private:
    QString m_symbol;
    int m_symbolSize;
    int m_circle;
};

// A check mark and a wrapping text on a faint tint of the success colour. It has no Q_OBJECT,
// which is why setConfirmationText() finds it by dynamic_cast.
class ConfirmationPanel : public PeloxComponents::Themed<QWidget> {
public:
    explicit ConfirmationPanel(QWidget* parent) : Themed<QWidget>(parent) {
        auto* row = new QHBoxLayout(this);
        const auto& values = theme().layout();
        const int inset = points(values.spacingSmall() + values.spacingXS());
        row->setContentsMargins(inset, inset, inset, inset);
        row->setSpacing(points(values.spacingSmall()) + 2);
        m_check = new QLabel(this);
        // Top alignment keeps the mark beside the first line when the text wraps.
        row->addWidget(m_check, 0, Qt::AlignTop);
        m_text = new QLabel(this);
        m_text->setObjectName(QStringLiteral("form.confirmationText"));
        // Stops the label from reading markup in the message; a "<" is shown as typed.
        m_text->setTextFormat(Qt::PlainText);
        m_text->setWordWrap(true);
        row->addWidget(m_text, 1);
        restyle();
    }
    void setText(const QString& text) { m_text->setText(text); }
    void themeDidChange() override {
        restyle();
        Themed<QWidget>::themeDidChange();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor tint = theme().color(ColorRole::success);
        tint.setAlphaF(0.1f);
        painter.setBrush(tint);
        const double radius = theme().corners().medium();
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }

private:
    // The labels hold their font, colour and pixmap, so this has to run again on each theme
    // change. The constructor calls it last, once both labels exist.
    void restyle() {
        const auto& current = theme();
        const QFont caption = current.font(FontRole::caption);
        m_text->setFont(caption);
        QPalette palette = m_text->palette();
        palette.setColor(QPalette::WindowText, current.color(ColorRole::primaryText));
        m_text->setPalette(palette);
        // Makes the check mark as tall as one line of the caption.
        const int size = QFontMetrics(caption).height();
        m_check->setPixmap(Symbols::pixmap("checkmark.circle.fill"_symbol, size, current.color(ColorRole::success),
                                           devicePixelRatioF()));
    }
    QLabel* m_check;
    QLabel* m_text;
};

} // namespace

QWidget* symbolBadge(const QString& symbol, int symbolSize, int circle, QWidget* parent) {
    return new SymbolBadge(symbol, symbolSize, circle, parent);
}

// Appends a centred prompt and link to the card's rows; the stretches on both sides share the
// spare width. The row layout is created without a parent and belongs to rows once added.
ThemedLinkButton* addSwitchRow(QVBoxLayout* rows, const QString& prompt, const QString& linkTitle,
                               const PeloxComponents::ResolvedTheme& theme, QWidget* card) {
    const auto& values = theme.layout();
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, points(values.spacingXS()), 0, 0);
    row->setSpacing(points(values.spacingXS()));
    row->addStretch(1);
    row->addWidget(new PeloxComponents::ThemedText(prompt, FontRole::body, ColorRole::secondaryText, card));
    auto* link = new ThemedLinkButton(linkTitle, FontRole::body, FontWeight::semibold, ColorRole::brandPrimary, card);
    row->addWidget(link);
    row->addStretch(1);
    rows->addLayout(row);
    return link;
}

// Call it after the form's own rows are in place: the switch row goes to the end of rows, then the
// wrapper, the back link and a final stretch go into layout. The connections end with context, so
// what the callbacks capture need only live as long as that.
FormFoot addFormFoot(QVBoxLayout* layout, QWidget* wrapper, QVBoxLayout* rows, QWidget* card, const QString& prompt,
                     const QString& linkTitle, const PeloxComponents::ResolvedTheme& theme, QObject* context,
                     std::function<bool()> busy, std::function<void()> onSwitch, std::function<void()> onBack) {
    // busy is asked at the click, not here, so one handler serves the form's whole life. Neither
    // busy nor the actions are checked for being empty, and calling an empty std::function throws.
    const auto whenIdle = [busy](std::function<void()> action) {
        return [busy, action = std::move(action)] {
            if (!busy()) {
                action();
            }
        };
    };
    FormFoot foot;
    foot.switchLink = addSwitchRow(rows, prompt, linkTitle, theme, card);
    QObject::connect(foot.switchLink, &QAbstractButton::clicked, context, whenIdle(std::move(onSwitch)));
    layout->addWidget(wrapper);

    layout->addSpacing(points(theme.layout().spacingMedium()));
    const QString back = QCoreApplication::translate("PeloxAuth::DesktopFormParts", "Back");
    auto* link = new WelcomeLinkButton(back, layout->parentWidget(), FontRole::caption, 0.8, false);
    link->setObjectName(QStringLiteral("form.back"));
    // The mark is added outside the translated text, so translators handle only the word.
    link->setText(QStringLiteral("‹ ") + back);
    QObject::connect(link, &QAbstractButton::clicked, context, whenIdle(std::move(onBack)));
    layout->addWidget(link, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    foot.back = link;
    return foot;
}

QWidget* confirmationLine(const QString& objectName, QWidget* parent) {
    auto* line = new ConfirmationPanel(parent);
    line->setObjectName(objectName);
    // An explicitly hidden child stays hidden when its parent is shown, so the line appears only
    // once it is given a text.
    line->hide();
    return line;
}

// An empty text hides the line, and any other shows it. A widget that is not a confirmation panel
// only has its visibility changed; line itself must not be null.
void setConfirmationText(QWidget* line, const QString& text) {
    if (auto* panel = dynamic_cast<ConfirmationPanel*>(line)) {
        panel->setText(text);
    }
    line->setVisible(!text.isEmpty());
}

} // namespace DesktopFormParts

} // namespace PeloxAuth

#include "moc_DesktopFormParts.cpp"
