/*
 * Shows a checklist as a scrolling column of rows, each a press area around a painted checkbox and
 * a wrapping text, with any sub-steps indented below. The card's own item list is the state: a
 * press toggles the item there by id, then the mark and the text of that row are set from the
 * result. The rows are built once in the constructor, and each click handler keeps pointers to the
 * widgets of its row.
 */
#include "CardGridKit/Cards/PlanningCards.h"

#include "CardGridKit/Cards/CardFontRoles.h"
#include "CardGridKit/Cards/CardParts.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QCoreApplication>
#include <algorithm>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Symbols::Literals;

namespace CardGridCards {

namespace {

// Only paints the state it is told; the press area around it takes the clicks and the card calls
// setOn().
class CheckboxMark final : public PeloxComponents::Themed<QWidget> {
public:
    explicit CheckboxMark(bool on) : m_on(on) {
        setObjectName(QStringLiteral("checkboxMark"));
        setFixedSize(16, 17);
    }
    void setOn(bool on) {
        m_on = on;
        update();
    }
    bool isOn() const { return m_on; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The outline is 1.5 wide and reaches 0.75 beyond the box on each side, so it covers 0 to
        // 16 across and 1 to 17 down and just fits the fixed size. A wider pen needs a smaller
        // box, or its edge is clipped.
        const QRectF box(0.75, 1.75, 14.5, 14.5);
        const double radius = theme().corners().small();
        const QColor tint = theme().color(ColorRole::success);
        QPainterPath shape;
        shape.addRoundedRect(box, radius, radius);
        if (m_on) {
            QColor fill = tint;
            fill.setAlphaF(0.8f);
            painter.fillPath(shape, fill);
        }
        painter.setPen(QPen(m_on ? tint : theme().color(ColorRole::inputBorder), 1.5));
        painter.drawPath(shape);
        if (m_on) {
            // Centres the symbol on (8, 9), the middle of the box. A font height of 12.6 is cut to
            // a side of 12, which puts the symbol at (2, 3).
            const int side = static_cast<int>(QFontMetricsF(theme().font(CardFont::microLabel)).height());
            painter.drawPixmap(QRect(8 - side / 2, 9 - side / 2, side, side),
                               Symbols::pixmap(QString::fromLatin1("checkmark"_symbol), side,
                                               theme().color(ColorRole::primaryText), devicePixelRatioF()));
        }
    }

private:
    bool m_on;
};

// Used when a row is built and again after a press, so both give the same look for the same state.
CardFontStyle checklistTextStyle(bool done) {
    CardFontStyle style{FontRole::subheadline};
    style.strikeOut = done;
    return style;
}

} // namespace

ChecklistCard::ChecklistCard(CardGridKit::CardSize, std::vector<ChecklistItem> items, QWidget* parent)
    : TintedCardChrome(QStringLiteral("Checklist"), QStringLiteral("checklist"), std::nullopt, ColorRole::success,
                       new QScrollArea, parent),
      m_items(std::move(items)) {
    setObjectName(QStringLiteral("checklistCard"));
    const auto& layout = currentCardTheme().layout();
    // Relies on content() giving back the scroll area passed to the base class above; if that
    // argument changes type, so must this cast.
    auto* scroll = static_cast<QScrollArea*>(content());
    scroll->setFrameShape(QFrame::NoFrame);
    // The list follows the viewport's width, which makes the unlimited texts wrap there instead of
    // running past the edge.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget;
    auto* stack = column(layout.spacingSmall());
    for (const ChecklistItem& item : m_items) {
        auto* block = column(layout.spacingXS());
        auto* press = new CardPressArea;
        press->setObjectName(QStringLiteral("checklistRow"));
        press->setProperty("itemId", QString::fromStdString(item.id));
        auto* line = row(layout.spacingSmall());
        press->setRow(line);
        auto* mark = new CheckboxMark(item.isCompleted);
        line->addWidget(mark, 0, Qt::AlignTop);
        auto* text = new CardText(QString::fromStdString(item.text), checklistTextStyle(item.isCompleted),
                                  CardTint(item.isCompleted ? ColorRole::tertiaryText : ColorRole::primaryText), 0);
        text->setObjectName(QStringLiteral("checklistText"));
        line->addWidget(text, 1);
        // The id is captured by value, so the handler does not depend on where the item lies in
        // the vector.
        connect(press, &QAbstractButton::clicked, this, [this, id = item.id, mark, text] {
            // On false the row stays as it was. On true the id must be in m_items, because the
            // search result below is used without a test against end().
            if (!Checklist::toggle(m_items, id)) {
                return;
            }
            // The state is read back from the list rather than flipped in the mark, so the row
            // shows what the list holds. The search stops at the first match, so ids must be
            // unique.
            const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const auto& i) { return i.id == id; });
            mark->setOn(found->isCompleted);
            text->setFontStyle(checklistTextStyle(found->isCompleted));
            text->setTint(CardTint(found->isCompleted ? ColorRole::tertiaryText : ColorRole::primaryText));
        });
        // The sub-steps are added to the block beside the press area, not inside it, so a click on
        // them does not toggle the item.
        block->addWidget(press);
        if (!item.subItems.empty()) {
            auto* steps = column(2);
            // The indent clears the 16-point mark; a wider mark needs a larger one.
            steps->setContentsMargins(26, 0, 0, 0);
            for (const auto& step : item.subItems) {
                auto* stepLine = row(layout.spacingSmall());
                stepLine->addWidget(new CardText(QCoreApplication::translate("CardGridCards", "\u2014"), {FontRole::caption},
                                                 CardTint(ColorRole::quaternaryText)),
                                    0, Qt::AlignTop);
                stepLine->addWidget(new CardText(QString::fromStdString(step), {FontRole::caption},
                                                 CardTint(ColorRole::tertiaryText), 0),
                                    1);
                steps->addLayout(stepLine);
            }
            block->addLayout(steps);
        }
        stack->addLayout(block);
    }
    // Keeps a short list at the top when the scroll area stretches it to the viewport's height.
    stack->addStretch(1);
    list->setLayout(stack);
    // The list needs its layout before this call to be shown properly. The call also turns on the
    // list's background fill, so switching that off has to come after it, or the fill would hide
    // the card's surface.
    scroll->setWidget(list);
    list->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
}

} // namespace CardGridCards

#include "moc_PlanningCards.cpp"
