/*
 * Turns the design system's list accessory button into a picture-only button that runs a stored
 * callback. The constructor blanks the drawn text, keeps the title for tooltip and accessibility,
 * and picks the drawing direction; later direction changes come through changeEvent to the same
 * helper, which adds or removes a mirroring effect.
 */
#include "PeloxPatternKit/PageSectionActionButton.h"

#include "PeloxDesignSystem/DesignGlyph.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QPainter>

namespace PeloxPatternKit {
namespace {

// Draws its widget flipped left to right.
class MirrorEffect final : public QGraphicsEffect {
public:
    using QGraphicsEffect::QGraphicsEffect;

protected:
    void draw(QPainter* painter) override {
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
        const QRectF bounds = boundingRect();
        painter->save();
        // Together the two transforms send x to left + right - x: with bounds from 10 to 34, 10
        // lands on 34 and the picture stays inside the same bounds.
        painter->translate(bounds.left() + bounds.right(), 0);
        painter->scale(-1, 1);
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }
};

} // namespace

PageSectionActionButton::PageSectionActionButton(PageSectionAction action, QWidget* parent)
    : BrandListAccessoryButton(PeloxDesignSystem::ListAccessoryContent::icon, action.title,
                               QString::fromLatin1(PeloxDesignSystem::DesignGlyph::chevronRight), false, parent),
      m_action(std::move(action)) {
    setObjectName(QStringLiteral("pageSectionAction"));
    // The title is spoken and shown on hover, never drawn.
    setText(QString());
    // The parameter has been moved from by now, so the title is read from the member.
    setToolTip(m_action.title);
    setAccessibleName(m_action.title);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action.action) {
            m_action.action();
        }
    });
    followLayoutDirection();
}

void PageSectionActionButton::changeEvent(QEvent* event) {
    BrandListAccessoryButton::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        followLayoutDirection();
    }
}

void PageSectionActionButton::followLayoutDirection() {
    if (layoutDirection() == Qt::RightToLeft) {
        if (graphicsEffect() == nullptr) {
            setGraphicsEffect(new MirrorEffect(this));
        }
    } else {
        // Passing null makes Qt delete the installed effect, so a later switch back creates a new
        // one.
        setGraphicsEffect(nullptr);
    }
}

double PageSectionActionButton::glyphSide() const {
    return currentDesignTheme().density == PeloxDesignSystem::DesignDensity::compact ? 16 : 24;
}

} // namespace PeloxPatternKit

#include "moc_PageSectionActionButton.cpp"
