/*
 * Shows a help definition on screen: a small button opens a popup with the definition's texts, and
 * a title row puts such a button beside a label. The button builds its popup when first presented
 * and reuses it until setDefinition throws it away; the popup's own hiding reaches the button
 * through an event filter. Fonts, colours and spacing are read from the theme in restyle or while
 * painting, so a theme change needs no rebuilding. The tooltip takes its text from helpSummary,
 * the popover from helpPopoverSections.
 */
#include "PeloxComponents/Kit/Help/HelpViews.h"

#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

constexpr int helpPopoverMinWidth = 280;
constexpr int helpPopoverIdealWidth = 340;
constexpr int helpPopoverMaxWidth = 380;

} // namespace

// Keeps the order and the skip rule of helpSummary, so tooltip and popover show the same texts. An
// empty meaning is skipped too, which can leave a popover with its title alone.
QList<HelpPopoverSection> helpPopoverSections(const PeloxHelpDefinition& definition) {
    QList<HelpPopoverSection> sections;
    const auto take = [&sections](const QString& label, const std::optional<QString>& text) {
        if (text && !text->isEmpty()) {
            sections.append({label, *text});
        }
    };
    take(QObject::tr("Meaning"), definition.meaning);
    take(QObject::tr("Calculation"), definition.calculation);
    take(QObject::tr("Source"), definition.source);
    take(QObject::tr("Operator Action"), definition.operatorAction);
    return sections;
}

QString helpButtonAccessibleName(const PeloxHelpDefinition& definition) {
    return QObject::tr("About %1").arg(definition.title);
}

// Works in global coordinates; `edge` names the popover's side that faces the anchor, so top puts
// it below and leading puts it to the right. For a 20 by 20 anchor at (100, 100) and a popover 340
// wide, top gives x = 109 - 170 = -61 and y = 119 + 6 = 125; on a screen starting at 0 the x is
// then pulled to 0.
QRect helpPopoverGeometry(const QRect& anchor, const QSize& size, HelpArrowEdge edge, const QRect& screen) {
    QPoint origin;
    switch (edge) {
    case HelpArrowEdge::top:
        origin = {anchor.center().x() - size.width() / 2, anchor.bottom() + 6};
        break;
    case HelpArrowEdge::bottom:
        origin = {anchor.center().x() - size.width() / 2, anchor.top() - 6 - size.height()};
        break;
    case HelpArrowEdge::leading:
        origin = {anchor.right() + 6, anchor.center().y() - size.height() / 2};
        break;
    case HelpArrowEdge::trailing:
        origin = {anchor.left() - 6 - size.width(), anchor.center().y() - size.height() / 2};
        break;
    }
    QRect placed(origin, size);
    // An empty rectangle means no screen is known and skips the clamping. The std::max keeps the
    // upper bound from falling below the lower one, which std::clamp requires; a popover larger
    // than the screen is thus pinned to its left or top edge.
    if (!screen.isEmpty()) {
        placed.moveLeft(std::clamp(placed.left(), screen.left(), std::max(screen.left(), screen.right() - size.width())));
        placed.moveTop(std::clamp(placed.top(), screen.top(), std::max(screen.top(), screen.bottom() - size.height())));
    }
    return placed;
}

// ---- Popover ----

PeloxHelpPopover::PeloxHelpPopover(PeloxHelpDefinition definition, QWidget* parent)
    : Themed<QWidget>(parent), m_definition(std::move(definition)), m_title(new KitText(m_definition.title, this)) {
    setObjectName(QStringLiteral("helpPopover"));
    auto* column = new QVBoxLayout(this);
    m_title->setObjectName(QStringLiteral("helpPopover.title"));
    m_title->setWraps(true);
    column->addWidget(m_title);
    for (const HelpPopoverSection& section : helpPopoverSections(m_definition)) {
        auto* block = new QVBoxLayout;
        auto* label = new KitText(section.label, this);
        auto* text = new KitText(section.text, this);
        label->setObjectName(QStringLiteral("helpPopover.label"));
        text->setObjectName(QStringLiteral("helpPopover.text"));
        text->setWraps(true);
        block->addWidget(label);
        block->addWidget(text);
        column->addLayout(block);
        m_sections.append(std::make_pair(label, text));
    }
    column->addStretch(1);
    setMinimumWidth(helpPopoverMinWidth);
    setMaximumWidth(helpPopoverMaxWidth);
    restyle();
}

// Runs at the end of the constructor and on a theme change. It needs the QVBoxLayout, which the
// static_cast takes for granted, and m_sections already filled, or the texts would stay unstyled.
void PeloxHelpPopover::restyle() {
    const Theme& current = theme().theme();
    const auto layout = current.layout();
    const auto colors = current.colors();
    const auto typography = current.typography();
    auto* column = static_cast<QVBoxLayout*>(this->layout());
    const int padding = static_cast<int>(layout->spacingMedium());
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(static_cast<int>(layout->spacingSmall()));
    m_title->setFont(typography->headline());
    m_title->setColor(colors->primaryText());
    for (int index = 0; index < column->count(); ++index) {
        // The column also holds the title and the stretch; their items have no layout, so the cast
        // yields null and they are passed over.
        if (auto* block = qobject_cast<QVBoxLayout*>(column->itemAt(index)->layout())) {
            block->setSpacing(static_cast<int>(layout->spacingXS()));
        }
    }
    for (const auto& [label, text] : m_sections) {
        label->setFont(typography->caption());
        label->setColor(colors->tertiaryText());
        text->setFont(typography->body());
        text->setColor(colors->secondaryText());
    }
}

void PeloxHelpPopover::themeDidChange() {
    restyle();
    Themed<QWidget>::themeDidChange();
}

int PeloxHelpPopover::heightForWidth(int width) const { return layout()->heightForWidth(width); }

QSize PeloxHelpPopover::sizeHint() const { return {helpPopoverIdealWidth, heightForWidth(helpPopoverIdealWidth)}; }

void PeloxHelpPopover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = theme().color(ColorRole::secondaryBackground);
    painter.setPen(QPen(theme().color(ColorRole::separator), 1));
    painter.setBrush(fill);
    // The inset of half the one-pixel pen keeps the outline sharp and inside the widget. The
    // corners beyond the curve stay unpainted and show through the popup's translucent window.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

// ---- Button ----

PeloxHelpButton::PeloxHelpButton(std::optional<PeloxHelpDefinition> definition, HelpArrowEdge arrowEdge,
                                 QWidget* parent)
    : Themed<QAbstractButton>(parent), m_definition(std::move(definition)), m_arrowEdge(arrowEdge) {
    setObjectName(componentIdentifier());
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the button but a click does not move focus to it, so a mouse press does not
    // bring up the focus ring.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Presents; the popover's own dismissal hides it again.
    connect(this, &QAbstractButton::clicked, this, [this] { present(); });
    refresh();
}

// The popup holds its own copy of the definition, so the old one has to go; the next present()
// builds a new one. An open popover closes and is not reopened.
void PeloxHelpButton::setDefinition(std::optional<PeloxHelpDefinition> definition) {
    m_definition = std::move(definition);
    dismiss();
    refresh();
}

// Without a definition the button hides, loses its texts and, through sizeHint, shrinks to 0 by 0;
// updateGeometry tells the surrounding layout that the hint changed.
void PeloxHelpButton::refresh() {
    setVisible(m_definition.has_value());
    setToolTip(m_definition ? helpSummary(*m_definition) : QString());
    setAccessibleName(m_definition ? helpButtonAccessibleName(*m_definition) : QString());
    setAccessibleDescription(m_definition ? helpSummary(*m_definition) : QString());
    updateGeometry();
}

QSize PeloxHelpButton::sizeHint() const { return m_definition ? QSize(20, 20) : QSize(0, 0); }

QWidget* PeloxHelpButton::popoverWindow() const { return isPresented() ? m_popup.data() : nullptr; }

void PeloxHelpButton::present() {
    if (!m_definition) {
        return;
    }
    // Once built, the popup is just hidden when the user closes it, and the next call places and
    // shows it again. As a child of the button it is deleted along with it.
    if (!m_popup) {
        m_popup = new QFrame(this, Qt::Popup | Qt::FramelessWindowHint);
        m_popup->setObjectName(QStringLiteral("helpPopover.window"));
        m_popup->setAttribute(Qt::WA_TranslucentBackground);
        auto* column = new QVBoxLayout(m_popup);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new PeloxHelpPopover(*m_definition, m_popup));
        m_popup->installEventFilter(this);
    }
    // Worked out on every call, since the button may have moved or a theme change may have altered
    // the wrapped height.
    const QSize size(helpPopoverIdealWidth, m_popup->layout()->heightForWidth(helpPopoverIdealWidth));
    const QRect anchor(mapToGlobal(QPoint(0, 0)), this->size());
    const QScreen* screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    m_popup->setGeometry(helpPopoverGeometry(anchor, size, m_arrowEdge, area));
    m_popupVisible = true;
    m_popup->show();
}

void PeloxHelpButton::dismiss() {
    // hide() comes while m_popup is still set, so the event filter recognises the sender.
    // deleteLater lets a popup that is still handling an event finish, and clearing m_popup at
    // once makes a present() before the deletion build a fresh one.
    if (m_popup) {
        m_popup->hide();
        m_popup->deleteLater();
        m_popup = nullptr;
    }
    m_popupVisible = false;
}

bool PeloxHelpButton::eventFilter(QObject* watched, QEvent* event) {
    // A press outside or Escape hides a Qt::Popup window without going through dismiss(), so this
    // is how the button learns of it. The event is passed on, not swallowed.
    if (watched == m_popup && event->type() == QEvent::Hide) {
        m_popupVisible = false;
    }
    return Themed<QAbstractButton>::eventFilter(watched, event);
}

void PeloxHelpButton::paintEvent(QPaintEvent*) {
    if (!m_definition) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ThemeFont caption = theme().theme().typography()->caption();
    // The glyph follows the caption size between 10 and 20, so it does not outgrow the 20 by 20
    // button: a caption of 11 points gives 13, drawn 3.5 in from each side.
    const int side = std::clamp(static_cast<int>(caption.pointSize + 2), 10, 20);
    const QColor ink = theme().theme().colors()->tertiaryText().resolved(theme().colorScheme());
    painter.drawPixmap(QPointF((width() - side) / 2.0, (height() - side) / 2.0),
                       Symbols::pixmap(QString::fromLatin1("questionmark.circle"_symbol), side, ink, devicePixelRatioF()));
    if (hasFocus()) {
        painter.setPen(QPen(theme().color(ColorRole::brandPrimary), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

// ---- Title row ----

PeloxHelpTitleRow::PeloxHelpTitleRow(QString title, QString systemImage, std::optional<PeloxHelpDefinition> definition,
                                     std::optional<ThemeColor> iconTint, QWidget* parent)
    : Themed<QWidget>(parent), m_iconTint(std::move(iconTint)), m_label(new KitText(std::move(title), this)),
      m_button(new PeloxHelpButton(definition, HelpArrowEdge::top, this)) {
    setObjectName(componentIdentifier());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_label->setObjectName(QStringLiteral("helpTitleRow.label"));
    m_label->setSymbol(std::move(systemImage), 14, 6);
    row->addWidget(m_label);
    row->addWidget(m_button);
    row->addStretch(1);
    // The button was given a copy of `definition`, not the moved value, because it is still read
    // here. Set on the row, the tooltip also appears over the label.
    setToolTip(definition ? helpSummary(*definition) : QString());
    restyle();
}

PeloxHelpDefinition PeloxHelpTitleRow::previewDefinition() {
    return {QStringLiteral("preview.clicks"),
            QStringLiteral("Clicks"),
            QStringLiteral("Ad click or tap activity during the selected reporting window."),
            QStringLiteral("Clicks divided by impressions gives click-through rate."),
            QStringLiteral("Source: event telemetry or analytics rollups."),
            QStringLiteral("Inspect attribution when clicks spike or stop matching revenue.")};
}

PeloxHelpTitleRow* PeloxHelpTitleRow::registryPreview(QWidget* parent) {
    auto* row = new PeloxHelpTitleRow(QStringLiteral("Clicks"), QStringLiteral("cursorarrow.click.2"),
                                      previewDefinition(), std::nullopt, parent);
    // Replaces the zero margins from the constructor. restyle changes just the spacing, so these
    // margins survive a theme change.
    row->layout()->setContentsMargins(16, 16, 16, 16);
    return row;
}

void PeloxHelpTitleRow::restyle() {
    const Theme& current = theme().theme();
    static_cast<QHBoxLayout*>(layout())->setSpacing(static_cast<int>(current.layout()->spacingSmall()));
    m_label->setFont(current.typography()->body());
    m_label->setColor(current.colors()->primaryText());
    // The symbol takes the tint; the label's text stays in the primary ink.
    m_label->setSymbolColor(m_iconTint.value_or(current.colors()->brandPrimary()));
}

void PeloxHelpTitleRow::themeDidChange() {
    restyle();
    Themed<QWidget>::themeDidChange();
}

} // namespace PeloxComponents::Kit

#include "moc_HelpViews.cpp"
