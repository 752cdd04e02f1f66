/*
 * Draws small capsule buttons for list rows and gives item views their frame, colours, fonts and
 * row spacing from the design theme. A button turns presses into an opacity through MotionAware,
 * whose callback stores the value and repaints; the selection toggle reuses that button and feeds
 * its checked state into the selected look. The treatment functions set what does not depend on
 * the theme once and hand DesignThemeFollower a function for the rest. Lists and tables share
 * applyViewLook, while the row treatment only repaints, since its delegate looks the theme up when
 * painting.
 */
#include "PeloxDesignSystem/ListStyles.h"

#include "PeloxDesignSystem/DesignGlyph.h"
#include "PeloxDesignSystem/DesignThemeFollower.h"
#include "PeloxDesignSystem/MotionAware.h"
#include "PeloxDesignSystem/StyleShapes.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QTableView>

#include <cmath>

namespace PeloxDesignSystem {

namespace {

// Rows of a plain list stand this much taller than their text.
constexpr int listRowVerticalPadding = 10;

// The press feedback of the accessory buttons.
const PeloxComponents::ThemeAnimation pressSpring = PeloxComponents::ThemeAnimation::spring(0.5, 0.85);

} // namespace

BrandListAccessoryButton::BrandListAccessoryButton(const QString& text, bool selected, QWidget* parent)
    : BrandListAccessoryButton(ListAccessoryContent::text, text, QString(), selected, parent) {}

// The label becomes the button's text, which an icon button uses as its accessible name but does
// not paint. Without a parent, the caller has to own the returned button or add it to a layout.
BrandListAccessoryButton* BrandListAccessoryButton::icon(const QString& glyph, const QString& label, bool selected,
                                                         QWidget* parent) {
    return new BrandListAccessoryButton(ListAccessoryContent::icon, label, glyph, selected, parent);
}

// Both public ways of making a button and the selection toggle end here. m_opacity must hold the
// resting value before m_press is made, because it is MotionAware's starting value.
BrandListAccessoryButton::BrandListAccessoryButton(ListAccessoryContent content, const QString& text,
                                                   const QString& glyph, bool selected, QWidget* parent)
    : DesignThemed<QAbstractButton>(parent), m_content(content), m_glyph(glyph), m_selected(selected) {
    setObjectName(QStringLiteral("brandListAccessoryButton"));
    setText(text);
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    m_opacity = listAccessoryOpacity(isEnabled(), false);
    m_press = new MotionAware(this, pressSpring, m_opacity, [this](double value) {
        m_opacity = value;
        update();
    });
    // Both signals lead to one slot that reads isDown(), so dragging off a held button, which Qt
    // reports as released, also fades it back.
    connect(this, &QAbstractButton::pressed, this, &BrandListAccessoryButton::pressChanged);
    connect(this, &QAbstractButton::released, this, &BrandListAccessoryButton::pressChanged);
}

void BrandListAccessoryButton::setSelected(bool selected) {
    m_selected = selected;
    update();
}

StyleInsets BrandListAccessoryButton::insets() const {
    return listAccessoryInsets(m_content, currentDesignTheme().density);
}

// sizeHint and paintEvent both take the font from here. Leaving the letter spacing out of one of
// them would make the measured width differ from the drawn one.
QFont BrandListAccessoryButton::labelFont() const {
    QFont font = currentDesignTheme().font(DesignTypographyRole::action);
    font.setLetterSpacing(QFont::AbsoluteSpacing, roleTracking(DesignTypographyRole::action));
    return font;
}

double BrandListAccessoryButton::glyphSide() const {
    return QFontMetricsF(labelFont()).height();
}

void BrandListAccessoryButton::pressChanged() {
    m_press->setValue(listAccessoryOpacity(isEnabled(), isDown()));
}

void BrandListAccessoryButton::changeEvent(QEvent* event) {
    DesignThemed<QAbstractButton>::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // The disabled look applies at once, without the spring.
        m_opacity = listAccessoryOpacity(isEnabled(), isDown());
        update();
    }
}

// The size policy is Fixed, so layouts use this size. Fractions round up to keep the content from
// being cut: a text 30.2 wide with insets of 8 gives 46.2, hence 47.
QSize BrandListAccessoryButton::sizeHint() const {
    const StyleInsets inset = insets();
    const QFontMetricsF metrics(labelFont());
    const double contentWidth = m_content == ListAccessoryContent::icon ? glyphSide() : metrics.horizontalAdvance(text());
    const double contentHeight = m_content == ListAccessoryContent::icon ? glyphSide() : metrics.height();
    return {static_cast<int>(std::ceil(contentWidth + 2 * inset.horizontal)),
            static_cast<int>(std::ceil(contentHeight + 2 * inset.vertical))};
}

void BrandListAccessoryButton::paintEvent(QPaintEvent*) {
    const DesignTheme theme = currentDesignTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? m_opacity : disabledButtonOpacity);
    const QRectF frame(rect());
    // Selected, the accent darkens as little as it takes for its title to
    // read at 4.5 to 1.
    const QColor accent =
        theme.accent.alpha() == 255 ? PeloxComponents::readableFillUnder(theme.accent, theme.onAccent) : theme.accent;
    painter.fillPath(capsuleShape(frame), m_selected ? accent : theme.fill);
    // The border is always drawn so that switching contrast never changes
    // anything but its colour; it is clear without increased contrast.
    const QColor border =
        PeloxComponents::themeManager(this).increaseContrast() ? theme.secondaryText : QColor(Qt::transparent);
    QPen pen(border, listAccessoryBorderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    strokeInside(painter, frame, frame.height() / 2, pen);

    const QColor foreground = m_selected ? theme.onAccent : theme.text;
    const StyleInsets inset = insets();
    const QRectF inner = frame.adjusted(inset.horizontal, inset.vertical, -inset.horizontal, -inset.vertical);
    if (m_content == ListAccessoryContent::icon) {
        const double side = glyphSide();
        // Multiplying keeps the button's fade and adds the glyph's own: during a press at 0.7, an
        // unchecked toggle gets 0.7 × 0 = 0 and a checked one 0.7. The capsule is already painted
        // and is not affected.
        painter.setOpacity(painter.opacity() * glyphOpacity());
        DesignGlyph::paint(painter, QRectF(inner.center().x() - side / 2, inner.center().y() - side / 2, side, side),
                           m_glyph, foreground);
        return;
    }
    painter.setFont(labelFont());
    painter.setPen(foreground);
    painter.drawText(inner, Qt::AlignCenter, text());
}

BrandListSelectionToggle::BrandListSelectionToggle(const QString& label, bool on, QWidget* parent)
    : BrandListAccessoryButton(ListAccessoryContent::icon, label, QString::fromLatin1(DesignGlyph::checkmark), on,
                               parent) {
    setObjectName(QStringLiteral("brandListSelectionToggle"));
    // setChecked does nothing on a button that is not checkable, so this comes first. The initial
    // check happens before the connection is made, and an initial false emits no toggled signal,
    // hence the direct stateChanged call at the end.
    setCheckable(true);
    setChecked(on);
    connect(this, &QAbstractButton::toggled, this, &BrandListSelectionToggle::stateChanged);
    stateChanged(on);
}

double BrandListSelectionToggle::glyphSide() const {
    return selectionCheckmarkSide(currentDesignTheme().density);
}

// Keeps m_selected equal to isChecked(). Calling setSelected alone would change the capsule while
// the checkmark, which follows isChecked(), stayed as it was.
void BrandListSelectionToggle::stateChanged(bool on) {
    setSelected(on);
    setAccessibleDescription(on ? tr("Selected") : tr("Not selected"));
}

BrandListRowDelegate::BrandListRowDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), m_view(view) {}

// Lets the base class draw the item in a narrowed copy of the option, then adds the line on top.
// With an inset of 4, a row 200 wide starting at 0 spans pixels 4 to 195.
void BrandListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem inset = option;
    inset.rect = option.rect.adjusted(static_cast<int>(listRowHorizontalInset), 0,
                                      -static_cast<int>(listRowHorizontalInset), 0);
    QStyledItemDelegate::paint(painter, inset, index);
    const DesignTheme theme = designTheme(m_view);
    painter->save();
    painter->setPen(QPen(theme.separator, 1));
    // QRect's bottom() is the last pixel row inside, top + height - 1. For a row 31 high at 0 that
    // is 30, and 30.5 centres the line on it; right() likewise needs 1 added to reach the edge.
    const double y = option.rect.bottom() + 0.5;
    painter->drawLine(QPointF(inset.rect.left(), y), QPointF(inset.rect.right() + 1, y));
    painter->restore();
}

// Reserves the room that paint takes away: with an inset of 4, a hint of 100 by 20 becomes 108 by
// 31, the height being 20 + 10 + 1.
QSize BrandListRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize hint = QStyledItemDelegate::sizeHint(option, index);
    // A plain list row's own vertical padding, plus the separator's line.
    return {hint.width() + static_cast<int>(2 * listRowHorizontalInset), hint.height() + listRowVerticalPadding + 1};
}

namespace {

// The palette and font every treatment gives its view.
void applyViewLook(QAbstractItemView* view, const DesignTheme& theme) {
    QPalette palette = view->palette();
    setEnabledColor(palette, QPalette::Base, theme.surface);
    setEnabledColor(palette, QPalette::Window, theme.surface);
    setEnabledColor(palette, QPalette::Text, theme.text);
    const SelectionColors selection = selectionColors(PeloxComponents::resolvedTheme(view));
    setEnabledColor(palette, QPalette::Highlight, selection.fill);
    setEnabledColor(palette, QPalette::HighlightedText, selection.text);
    view->setPalette(palette);
    // Rows may cover only part of the view; the viewport's own fill puts the surface behind the
    // rest.
    view->viewport()->setAutoFillBackground(true);
    view->setFont(theme.font(DesignTypographyRole::body));
}

} // namespace

SelectionColors selectionColors(const PeloxComponents::ResolvedTheme& theme) {
    // The palette's highlight: the brand fill, deepened where its on-brand
    // text would not read on it.
    const QColor fill = theme.palette().color(QPalette::Active, QPalette::Highlight);
    return {fill, readableColor(theme.color(PeloxComponents::ColorRole::onBrandPrimary), fill)};
}

// The frame is set once, while colours and font sit in the function given to the follower. That
// function captures nothing, and its cast relies on the target being the view passed to follow.
void brandListTreatment(QAbstractItemView* view) {
    view->setFrameShape(QFrame::NoFrame);
    DesignThemeFollower::follow(view, QStringLiteral("brandListTreatment"),
                                [](QWidget* target) {
                                    auto* list = static_cast<QAbstractItemView*>(target);
                                    applyViewLook(list, designTheme(list));
                                });
}

void brandListRowTreatment(QAbstractItemView* view) {
    // A view does not take ownership of its delegate, so it is the delegate's parent, the same
    // view, that frees it.
    view->setItemDelegate(new BrandListRowDelegate(view));
    // A repaint is enough here, because paint reads the separator colour afresh.
    DesignThemeFollower::follow(view, QStringLiteral("brandListRowTreatment"),
                                [](QWidget* target) { static_cast<QAbstractItemView*>(target)->viewport()->update(); });
}

void brandTableTreatment(QTableView* table) {
    table->setFrameShape(QFrame::NoFrame);
    table->setAlternatingRowColors(false);
    table->setShowGrid(false);
    DesignThemeFollower::follow(table, QStringLiteral("brandTableTreatment"), [](QWidget* target) {
        auto* view = static_cast<QTableView*>(target);
        const DesignTheme theme = designTheme(view);
        applyViewLook(view, theme);
        // The headers sit on the same surface, titled in the secondary text colour.
        for (QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()}) {
            QPalette palette = header->palette();
            setEnabledColor(palette, QPalette::Button, theme.surface);
            setEnabledColor(palette, QPalette::Window, theme.surface);
            setEnabledColor(palette, QPalette::ButtonText, theme.secondaryText);
            header->setPalette(palette);
        }
        // The inset look keeps the rows off the view's edges.
        const int inset = static_cast<int>(theme.layout().sectionHeaderSpacing);
        view->setContentsMargins(inset, 0, inset, 0);
        // applyViewLook fills only the viewport; the margins lie outside it and need the view's
        // own fill to show the surface.
        view->setAutoFillBackground(true);
    });
}

} // namespace PeloxDesignSystem

#include "moc_ListStyles.cpp"
