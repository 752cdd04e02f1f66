/*
 * Lays out a navigating row from two nested box layouts, and provides the accessory that can stand
 * at its end. The outer layout holds the inner one and the trailing view; the inner one holds the
 * leading view and the text column. Children are created or adopted once, in the constructors.
 * After that a theme change only re-measures: the row picks direction, spacing and insets again
 * from the text scale, and the accessory has its chevron disc report a new size. Both constructors
 * finish by calling designThemeDidChange, so the first arrangement takes the same path as later
 * ones.
 */
#include "PeloxPatternKit/ContentListRow.h"

#include "PeloxPatternKit/Data/ContentLayout.h"
#include "PeloxDesignSystem/DesignGlyph.h"
#include "PeloxDesignSystem/DesignLabel.h"
#include "PeloxDesignSystem/DesignTheme.h"

#include <QBoxLayout>
#include <QPainter>

#include <cmath>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;
using PeloxDesignSystem::DesignLabel;

namespace {

// The parent widget owns the new label, which is why the classes here can keep plain pointers to
// their labels.
DesignLabel* rowLabel(const QString& text, DesignTypographyRole role, DesignLabel::Tone tone, const QString& name,
                      QWidget* parent) {
    auto* label = new DesignLabel(text, role, tone, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

// Either view may be null and is then left out. m_texts must stay declared before m_title in the
// class, because members are initialised in declaration order and the title is created as a child
// of m_texts.
ContentListRow::ContentListRow(QString title, std::optional<QString> subtitle, QWidget* leading, QWidget* trailing,
                               QWidget* parent)
    : DesignThemed<QWidget>(parent), m_outer(new QBoxLayout(QBoxLayout::LeftToRight, this)),
      m_inner(new QBoxLayout(QBoxLayout::LeftToRight)), m_texts(new QWidget(this)),
      m_title(rowLabel(title, DesignTypographyRole::action, DesignLabel::Tone::text, QStringLiteral("contentListRowTitle"),
                       m_texts)), m_leading(leading),
      m_trailing(trailing) {
    setObjectName(QStringLiteral("contentListRow"));
    // Installed on m_texts itself; applyArrangement later finds it through m_texts->layout() to
    // set the insets.
    auto* texts = new QVBoxLayout(m_texts);
    texts->setSpacing(2);
    texts->addWidget(m_title);
    // Without a subtitle m_subtitle stays null, so callers of subtitleLabel() must check it. An
    // empty but present string still creates a label.
    if (subtitle) {
        m_subtitle = rowLabel(*subtitle, DesignTypographyRole::body, DesignLabel::Tone::secondary,
                              QStringLiteral("contentListRowSubtitle"), m_texts);
        texts->addWidget(m_subtitle);
    }
    // The texts keep their own height (they wrap, never cut) and stand centred between the views.
    m_texts->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // The same children in both arrangements: the layouts only change direction.
    m_inner->setContentsMargins(0, 0, 0, 0);
    if (m_leading != nullptr) {
        m_inner->addWidget(m_leading);
    }
    // The stretch of 1 hands the spare width to the texts; the leading view has no stretch.
    m_inner->addWidget(m_texts, 1);
    m_outer->setContentsMargins(0, 4, 0, 4);
    // m_inner was created without a parent. Joining m_outer makes the row the parent of the
    // widgets already in it, so from here the row owns the leading view.
    m_outer->addLayout(m_inner, 1);
    if (m_trailing != nullptr) {
        m_outer->addWidget(m_trailing);
    }
    // Must come last: setAlignment only finds widgets already in their layout, and the text layout
    // has to exist. Inside the constructor the call runs this class's version, even when a
    // subclass overrides it.
    designThemeDidChange();
}

// Can be run again at any time, since it sets every value outright and adds nothing. At standard
// sizes spacing is 0 and the gap beside the texts comes from their inset of 16; stacked, the inset
// is 0 and both layouts space their items by 12.
void ContentListRow::applyArrangement() {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    const ContentLayout::RowArrangement arrangement = ContentLayout::rowArrangement(theme.typography.textScale());
    m_stacked = arrangement.stacked;
    const auto direction = m_stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    const auto spacing = static_cast<int>(arrangement.spacing);
    // Both layouts have to turn together; if only the inner one did, the trailing view would stay
    // beside a stacked pair.
    for (QBoxLayout* layout : {m_outer, m_inner}) {
        layout->setDirection(direction);
        layout->setSpacing(spacing);
    }
    const auto inset = static_cast<int>(arrangement.textInset);
    m_texts->layout()->setContentsMargins(inset, 0, inset, 0);
    // Side by side, the views stand centred against the texts; stacked, they keep to the leading edge.
    const Qt::Alignment side = m_stacked ? Qt::AlignLeading : Qt::AlignVCenter;
    if (m_leading != nullptr) {
        m_inner->setAlignment(m_leading, side);
    }
    // No alignment lets the stacked texts fill the full width, which their wrapping needs.
    // AlignVCenter alone leaves the horizontal direction filling too.
    m_inner->setAlignment(m_texts, m_stacked ? Qt::Alignment() : Qt::AlignVCenter);
    if (m_trailing != nullptr) {
        m_outer->setAlignment(m_trailing, side);
    }
}

void ContentListRow::designThemeDidChange() {
    applyArrangement();
    DesignThemed<QWidget>::designThemeDidChange();
}

// The chevron in its filled disc, hidden from assistive technologies.
class ChevronDisc : public PeloxDesignSystem::DesignThemed<QWidget> {
public:
    explicit ChevronDisc(QWidget* parent) : DesignThemed<QWidget>(parent) {
        setObjectName(QStringLiteral("listNavigationChevron"));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    double side() const { return ContentLayout::chevronSide(PeloxDesignSystem::designTheme(this).density); }

    // The 16 is 8 on each side of the glyph and has to match ContentLayout::chevronDiscSide.
    // Rounding up keeps a fractional side from being clipped.
    QSize sizeHint() const override {
        const auto disc = static_cast<int>(std::ceil(side() + 16));
        return {disc, disc};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const DesignTheme theme = PeloxDesignSystem::designTheme(this);
        const double glyph = side();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.fill);
        painter.drawEllipse(QRectF(rect()));
        const QPointF centre = QRectF(rect()).center();
        // Moving the origin to the centre makes the mirroring below flip the glyph in place.
        // Around the widget's left edge, scale(-1, 1) would throw it outside the disc. A 16-point
        // glyph is painted from -8 to 8.
        painter.translate(centre);
        // The glyph points right; in a right-to-left layout it is turned to point toward the trailing edge.
        if (layoutDirection() == Qt::RightToLeft) {
            painter.scale(-1, 1);
        }
        PeloxDesignSystem::DesignGlyph::paint(painter, QRectF(-glyph / 2, -glyph / 2, glyph, glyph),
                                              QString::fromLatin1(PeloxDesignSystem::DesignGlyph::chevronRight),
                                              theme.text);
    }
};

ListNavigationAccessory::ListNavigationAccessory(std::optional<QString> detail, QWidget* parent)
    : DesignThemed<QWidget>(parent), m_chevron(new ChevronDisc(this)) {
    setObjectName(QStringLiteral("listNavigationAccessory"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(8);
    if (detail) {
        // The action font without its tracking, in the tertiary colour.
        m_detail = rowLabel(*detail, DesignTypographyRole::action, DesignLabel::Tone::tertiary,
                            QStringLiteral("listNavigationDetail"), this);
        m_detail->setRole(DesignTypographyRole::action, 0.0);
        m_detail->setWordWrap(false);
        row->addWidget(m_detail, 0, Qt::AlignVCenter);
    }
    row->addWidget(m_chevron, 0, Qt::AlignVCenter);
    // The width stays at the size hint, so in a row the texts give way rather than the detail or
    // the chevron.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    designThemeDidChange();
}

// Defined here because the header only forward-declares ChevronDisc.
double ListNavigationAccessory::chevronSide() const {
    return m_chevron->side();
}

// The disc's size hint follows the density, but layouts cache hints; without updateGeometry the
// old disc size would remain.
void ListNavigationAccessory::designThemeDidChange() {
    m_chevron->updateGeometry();
    DesignThemed<QWidget>::designThemeDidChange();
}

} // namespace PeloxPatternKit

#include "moc_ContentListRow.cpp"
