/*
 * Assembles a card once in the constructor and afterwards only refreshes what depends on the
 * theme. Theme changes restyle the content and recut the media's rounded mask; an event filter on
 * the media recuts it on resize too. Media, content and actions may each be null, so each use
 * checks first.
 */
#include "PeloxPatternKit/ContentCard.h"

#include "PeloxPatternKit/Data/ContentLayout.h"
#include "PeloxDesignSystem/CardStyles.h"
#include "PeloxDesignSystem/DesignLabel.h"
#include "PeloxDesignSystem/DesignTheme.h"

#include <QEvent>
#include <QPainterPath>
#include <QVBoxLayout>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

namespace {

using PeloxDesignSystem::DesignLabel;

// The label starts without a parent; the card's layouts give it one when they are joined to the
// box.
DesignLabel* cardLabel(const QString& text, DesignTypographyRole role, DesignLabel::Tone tone, const QString& name) {
    auto* label = new DesignLabel(text, role, tone);
    label->setObjectName(name);
    return label;
}

// Starts from the widget's current palette, so only the two text roles change. Child widgets
// inherit the font and colours unless they set their own.
void setLook(QWidget* widget, const QFont& font, const QColor& colour) {
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

} // namespace

ContentCard::ContentCard(QString title, std::optional<QString> subtitle, QWidget* media, QWidget* content,
                         QWidget* actions, QWidget* parent)
    : DesignThemed<QWidget>(parent),
      m_box(new PeloxDesignSystem::BrandCardGroupBox),
      m_title(cardLabel(title, DesignTypographyRole::headline, DesignLabel::Tone::text, QStringLiteral("contentCardTitle"))),
      m_media(media), m_content(content), m_actions(actions) {
    setObjectName(QStringLiteral("contentCard"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_box);
    auto* stack = new QVBoxLayout;
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    m_box->contentLayout()->addLayout(stack);
    if (m_media != nullptr) {
        // A name the caller gave is kept; the default only fills an empty one.
        m_media->setObjectName(m_media->objectName().isEmpty() ? QStringLiteral("contentCardMedia")
                                                               : m_media->objectName());
        m_media->installEventFilter(this);
        stack->addWidget(m_media);
    }
    auto* titles = new QVBoxLayout;
    titles->setSpacing(8);
    titles->addWidget(m_title);
    if (subtitle) {
        m_subtitle = cardLabel(*subtitle, DesignTypographyRole::body, DesignLabel::Tone::secondary,
                               QStringLiteral("contentCardSubtitle"));
        titles->addWidget(m_subtitle);
    }
    stack->addLayout(titles);
    if (m_content != nullptr) {
        stack->addWidget(m_content);
    }
    if (m_actions != nullptr) {
        // Leading alignment keeps the actions at their own width instead of stretching them across
        // the card.
        stack->addWidget(m_actions, 0, Qt::AlignLeading);
    }
    // A card stretched beside a taller one keeps its parts together at the top.
    stack->addStretch();
    // Runs last, when the members and layouts it relies on are in place, to give the first styling
    // and mask.
    designThemeDidChange();
}

double ContentCard::mediaRadius() const {
    return ContentLayout::cardMediaRadius(PeloxDesignSystem::designTheme(this).cardRadius);
}

// A mask is a fixed region in the media's own coordinates and does not grow with the widget, so it
// has to be cut again whenever the size or the radius changes.
void ContentCard::clipMedia() {
    if (m_media == nullptr) {
        return;
    }
    const double radius = mediaRadius();
    if (radius <= 0) {
        // Removes a mask left from an earlier theme with a larger radius.
        m_media->clearMask();
        return;
    }
    QPainterPath shape;
    shape.addRoundedRect(QRectF(m_media->rect()), radius, radius);
    // The curve is flattened to a polygon with whole-number points, since a region holds whole
    // pixels.
    m_media->setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

// Qt sends the resize event after the new geometry is set, so the mask is cut from the new size.
// The event is passed on rather than consumed, and the media still handles it itself.
bool ContentCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_media && event->type() == QEvent::Resize) {
        clipMedia();
    }
    return DesignThemed<QWidget>::eventFilter(watched, event);
}

void ContentCard::designThemeDidChange() {
    const DesignTheme theme = currentDesignTheme();
    if (m_content != nullptr) {
        setLook(m_content, theme.font(DesignTypographyRole::body), theme.text);
    }
    clipMedia();
    DesignThemed<QWidget>::designThemeDidChange();
}

} // namespace PeloxPatternKit

#include "moc_ContentCard.cpp"
