/*
 * Shows a card with a scrolling column of destination rows, either flat or under collapsible group
 * headings, with an optional footer below the card. Clicks change nothing here: they emit
 * destinationChosen() or groupToggled(), and the owner answers through setSelection() or
 * setExpandedGroups(). Those setters store the new state and call rebuild(), which replaces the
 * rows, since a row's look is fixed when it is made. paintEvent() draws the card's surface and
 * shadow behind the transparent scroll area.
 */
#include "PeloxPatternKit/FloatingSidebarPanel.h"

#include "PeloxPatternKit/SidebarDisclosureButton.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/DesignTheme.h"
#include "platform/Symbols/Symbols.h"

#include <QAbstractButton>
#include <algorithm>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignDensity;
using PeloxDesignSystem::DesignTypographyRole;

namespace {

// Shared by the rows and the panel's artworkSize(), so both follow the same density rule.
double artworkSide(const QWidget* widget) {
    return PeloxDesignSystem::designTheme(widget).density == DesignDensity::compact ? 28 : 48;
}

// One destination: its artwork and title, in the primary colour while selected
// and the secondary text colour otherwise, 4 points above and below.
class DestinationRow final : public PeloxComponents::Themed<QAbstractButton> {
public:
    DestinationRow(SidebarDestination destination, std::optional<QPixmap> artwork, bool selected, QWidget* parent)
        : Themed<QAbstractButton>(parent), m_destination(std::move(destination)), m_artwork(std::move(artwork)),
          m_selected(selected) {
        setObjectName(QStringLiteral("sidebar-destination-") + m_destination.id);
        setText(m_destination.title);
        setAccessibleName(m_destination.title);
        setFocusPolicy(Qt::StrongFocus);
    }

    // Artwork, an 8 point gap and the title side by side. In compact density a title 100 wide and
    // 17 high gives 28 + 8 + 100 = 136 by max(28, 17) + 8 = 36.
    QSize sizeHint() const override {
        const auto theme = PeloxDesignSystem::designTheme(this);
        const QFontMetrics metrics(theme.font(DesignTypographyRole::body));
        const double side = artworkSide(this);
        return {static_cast<int>(side + 8 + metrics.horizontalAdvance(text())),
                static_cast<int>(std::max<double>(side, metrics.height()) + 8)};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const auto theme = PeloxDesignSystem::designTheme(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const double side = artworkSide(this);
        const QColor colour = m_selected ? theme.text : theme.secondaryText;
        // Centred vertically: a row 36 high with a side of 28 puts the square at y = 4.
        const QRectF square(0, (height() - side) / 2, side, side);
        if (m_artwork) {
            QPainterPath backing;
            backing.addRoundedRect(square, 6, 6);
            painter.fillPath(backing, theme.artworkSurface);
            // The whole picture stays visible: 100 by 50 in a 48 square becomes 48 by 24, with the
            // backing showing above and below.
            const QSizeF fitted = QSizeF(m_artwork->size()).scaled(square.size(), Qt::KeepAspectRatio);
            painter.drawPixmap(QRectF(square.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted),
                               *m_artwork, QRectF(m_artwork->rect()));
        } else {
            // Both possible sides, 28 and 48, exceed 20, so the symbol stays at 20 and is centred
            // in the square rather than filling it.
            const int glyph = static_cast<int>(std::min(side, 20.0));
            painter.drawPixmap(QRectF(square.center().x() - glyph / 2.0, square.center().y() - glyph / 2.0, glyph, glyph)
                                   .toRect(),
                               Symbols::pixmap(m_destination.systemImage, glyph, colour, devicePixelRatioF()));
        }
        painter.setFont(theme.font(DesignTypographyRole::body));
        painter.setPen(colour);
        // Starts where sizeHint() reserved the title's place; a narrower row shortens the title
        // with an ellipsis.
        const QRectF titleArea(side + 8, 0, width() - side - 8, height());
        painter.drawText(titleArea, Qt::AlignLeading | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(text(), Qt::ElideRight, static_cast<int>(titleArea.width())));
        if (hasFocus()) {
            painter.setPen(QPen(theme.accent, 1.5));
            // The inset of 1 keeps the 1.5 wide line, which reaches 0.75 to either side of its
            // path, inside the widget.
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
        }
    }

private:
    SidebarDestination m_destination;
    std::optional<QPixmap> m_artwork;
    // Set once in the constructor; a new selection reaches the row only because rebuild() creates
    // another one.
    bool m_selected;
};

// The first three thumbnails fanned out (tilted +12, -12, +12 degrees,
// overlapping by 8 points), centred in the artwork square, or else the group's image.
void paintGroupArtwork(QPainter& painter, const QRectF& square, const SidebarGroup& group,
                       const PeloxDesignSystem::DesignTheme& theme) {
    // The painter belongs to the heading button, so its state is put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!group.thumbnails.isEmpty()) {
        const auto count = std::min<qsizetype>(3, group.thumbnails.size());
        constexpr double thumb = 18;
        // Three thumbnails take 3 * 18 - 2 * 8 = 38, two take 28 and one takes 18. With three, the
        // left edges lie at -19, -9 and 1 from the centre, a step of 10.
        const double fanWidth = count * thumb - (count - 1) * 8;
        double x = square.center().x() - fanWidth / 2;
        for (qsizetype i = 0; i < count; ++i) {
            const QRectF frame(x, square.center().y() - thumb / 2, thumb, thumb);
            painter.save();
            // Moving the origin to the thumbnail's centre and back makes it turn in place instead
            // of around the painter's origin.
            painter.translate(frame.center());
            painter.rotate(i == 1 ? -12 : 12);
            painter.translate(-frame.center());
            QPainterPath shape;
            shape.addRoundedRect(frame, 4, 4);
            // The shadow and the surface are filled before the clip is set, as the clip would cut
            // off the shadow's lower edge.
            painter.fillPath(shape.translated(0, 1), PeloxDesignSystem::withOpacity(theme.text, 0.12));
            painter.fillPath(shape, theme.surface);
            painter.setClipPath(shape);
            const QPixmap& pixmap = group.thumbnails[i];
            // Fills the frame and lets the rest overhang: a 36 by 18 picture keeps that size in
            // the 18 square, and the clip removes 9 on each side.
            const QSizeF filled = QSizeF(pixmap.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
            painter.drawPixmap(QRectF(frame.center() - QPointF(filled.width() / 2, filled.height() / 2), filled), pixmap,
                               QRectF(pixmap.rect()));
            // Drops the rotation and the clip, which would otherwise add up over the following
            // thumbnails.
            painter.restore();
            x += thumb - 8;
        }
    } else if (group.image) {
        const QSizeF fitted = QSizeF(group.image->size()).scaled(square.size(), Qt::KeepAspectRatio);
        painter.drawPixmap(QRectF(square.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted),
                           *group.image, QRectF(group.image->rect()));
    }
    painter.restore();
}

} // namespace

FloatingSidebarPanel::FloatingSidebarPanel(QList<SidebarDestination> destinations, QList<SidebarGroup> groups,
                                           SidebarIcon icon, QWidget* footer, QWidget* parent)
    : Themed<QWidget>(parent), m_destinations(std::move(destinations)), m_groups(std::move(groups)),
      m_icon(std::move(icon)) {
    setObjectName(QStringLiteral("floatingSidebar"));
    m_outer = new QVBoxLayout(this);
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("floatingSidebarCard"));
    auto* scroll = new QScrollArea(m_card);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The card's surface shows through the scroll area.
    QPalette clear;
    // Descendants inherit these two background roles, so neither the scroll area nor its content
    // covers the surface that paintEvent() draws.
    clear.setColor(QPalette::Window, Qt::transparent);
    clear.setColor(QPalette::Base, Qt::transparent);
    scroll->setPalette(clear);
    scroll->viewport()->setAutoFillBackground(false);
    // Created without a parent; setWidget() below makes the scroll area its owner.
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    m_rows = new QVBoxLayout(content);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    scroll->setWidget(content);
    auto* cardLayout = new QVBoxLayout(m_card);
    cardLayout->addWidget(scroll);
    m_outer->addWidget(m_card, 1);
    if (footer != nullptr) {
        // The panel takes ownership of the footer, which stands outside the card and does not
        // scroll with the rows.
        footer->setParent(this);
        m_outer->addWidget(footer);
    }
    // Needs m_outer and the card's layout, as it sets the margins of both, so it cannot run
    // earlier in the constructor.
    themeDidChange();
    rebuild();
}

double FloatingSidebarPanel::innerPadding() const {
    return PeloxDesignSystem::designTheme(this).density == DesignDensity::compact ? 16 : 24;
}

double FloatingSidebarPanel::outerPadding() const {
    return PeloxDesignSystem::designTheme(this).density == DesignDensity::compact ? 12 : 20;
}

double FloatingSidebarPanel::artworkSize() const {
    return artworkSide(this);
}

// The margins are the theme values stored in the layouts, so they are set again here; paintEvent()
// and the rows look the theme up when they draw.
void FloatingSidebarPanel::themeDidChange() {
    const int outer = static_cast<int>(outerPadding());
    const int inner = static_cast<int>(innerPadding());
    m_outer->setContentsMargins(outer, outer, outer, outer);
    m_card->layout()->setContentsMargins(inner, inner, inner, inner);
    Themed<QWidget>::themeDidChange();
}

// Emits nothing, so an owner can call it in answer to destinationChosen() without starting a loop.
// An equal id keeps the existing rows; an id that matches no destination leaves no row selected.
void FloatingSidebarPanel::setSelection(const std::optional<QString>& id) {
    if (id != m_selection) {
        m_selection = id;
        rebuild();
    }
}

// Replaces the whole set rather than toggling one group, so the caller passes the ids of all
// groups that are to be open.
void FloatingSidebarPanel::setExpandedGroups(const QSet<QString>& ids) {
    if (ids != m_expanded) {
        m_expanded = ids;
        rebuild();
    }
}

QWidget* FloatingSidebarPanel::destinationRow(const SidebarDestination& destination) {
    // The icon function may be empty; without artwork the row draws the destination's symbol
    // instead.
    std::optional<QPixmap> artwork = m_icon ? m_icon(destination.id) : std::nullopt;
    // An empty m_selection compares unequal to any id. The row has no parent until rebuild() adds
    // it to the layout.
    auto* row = new DestinationRow(destination, std::move(artwork), m_selection == destination.id, nullptr);
    connect(row, &QAbstractButton::clicked, this, [this, id = destination.id] { emit destinationChosen(id); });
    return row;
}

QWidget* FloatingSidebarPanel::groupHeading(const SidebarGroup& group) {
    SidebarDisclosureButton::Artwork artwork;
    // With neither thumbnails nor an image the function stays empty, which tells the button that
    // there is no artwork to paint.
    if (!group.thumbnails.isEmpty() || group.image) {
        // The group is captured by value because the function runs at later paints; the theme is
        // looked up at each paint and so stays current.
        artwork = [this, group](QPainter& painter, const QRectF& square) {
            paintGroupArtwork(painter, square, group, PeloxDesignSystem::designTheme(this));
        };
    }
    auto* heading = new SidebarDisclosureButton(group.title, std::move(artwork));
    heading->setObjectName(QStringLiteral("sidebar-group-") + group.id);
    heading->setExpanded(m_expanded.contains(group.id));
    connect(heading, &QAbstractButton::clicked, this, [this, id = group.id] { emit groupToggled(id); });
    return heading;
}

// Empties the column and fills it again from m_destinations, m_groups, m_selection and m_expanded.
// Pointers to earlier rows are invalid afterwards.
void FloatingSidebarPanel::rebuild() {
    // takeAt() only detaches an item, so both widget and item are deleted here. The stretch at the
    // end has no widget, and deleting null does nothing.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Returns the first destination with the id, or null if there is none.
    const auto find = [this](const QString& id) -> const SidebarDestination* {
        for (const auto& destination : m_destinations) {
            if (destination.id == id) {
                return &destination;
            }
        }
        return nullptr;
    };
    if (m_groups.isEmpty()) {
        for (const auto& destination : m_destinations) {
            m_rows->addWidget(destinationRow(destination));
        }
    } else {
        // Once there are groups, they alone decide what is listed: a destination in no group is
        // not shown, and one in two open groups appears twice.
        for (const auto& group : m_groups) {
            m_rows->addWidget(groupHeading(group));
            if (!m_expanded.contains(group.id)) {
                continue;
            }
            for (const QString& id : group.destinations) {
                // A group may name an id that has no destination; it is skipped.
                if (const SidebarDestination* destination = find(id)) {
                    m_rows->addWidget(destinationRow(*destination));
                }
            }
        }
    }
    // Takes up the spare height, so that a short list stays at the top of the card.
    m_rows->addStretch(1);
}

void FloatingSidebarPanel::paintEvent(QPaintEvent*) {
    const auto theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The card is a direct child, so its geometry is already in the coordinates this painter uses.
    const QRectF card = QRectF(m_card->geometry());
    QPainterPath shape;
    shape.addRoundedRect(card, theme.panelRadius, theme.panelRadius);
    if (!PeloxDesignSystem::effectiveReduceTransparency(this)) {
        // A soft shadow of the text colour at 6 %, 24 points of blur, 4 down,
        // approximated by widening rings of falling opacity.
        constexpr int rings = 12;
        // The largest ring has a spread of 24: it grows the card by 12 on each side and moves it 4
        // down, reaching 8 above and 16 below.
        for (int i = rings; i >= 1; --i) {
            const double spread = 24.0 * i / rings;
            QPainterPath ring;
            ring.addRoundedRect(card.adjusted(-spread / 2, -spread / 2 + 4, spread / 2, spread / 2 + 4),
                                theme.panelRadius + spread / 2, theme.panelRadius + spread / 2);
            // Each ring gets the same opacity, 0.06 / 12 * 2 = 0.01. The fall-off comes from
            // overlap, as more rings lie on top of each other near the card than at the outer
            // edge.
            painter.fillPath(ring, PeloxDesignSystem::withOpacity(theme.text, 0.06 / rings * 2));
        }
    }
    // Drawn after the rings, which are filled shapes and also cover the card's own area.
    painter.fillPath(shape, theme.surface);
    if (PeloxDesignSystem::effectiveIncreasedContrast(this)) {
        // Half of the 2 wide line falls outside its path, so the inset of 1 lines its outer edge
        // up with the card's; the radius shrinks by 1 to keep the corners parallel.
        painter.setPen(QPen(theme.text, 2));
        painter.drawPath([&] {
            QPainterPath inset;
            inset.addRoundedRect(card.adjusted(1, 1, -1, -1), theme.panelRadius - 1, theme.panelRadius - 1);
            return inset;
        }());
    }
}

} // namespace PeloxPatternKit

#include "moc_FloatingSidebarPanel.cpp"
