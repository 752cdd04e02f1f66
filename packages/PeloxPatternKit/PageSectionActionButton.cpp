#include "PeloxPatternKit/PageSectionActionButton.h"

#include "PeloxDesignSystem/DesignGlyph.h"

namespace PeloxPatternKit {

PageSectionActionButton::PageSectionActionButton(PageSectionAction action, QWidget* parent)
    : BrandListAccessoryButton(PeloxDesignSystem::ListAccessoryContent::icon, action.title,
                               QString::fromLatin1(PeloxDesignSystem::DesignGlyph::chevronRight), false, parent),
      m_action(std::move(action)) {
    setObjectName(QStringLiteral("pageSectionAction"));
    // The title is spoken and shown on hover, never drawn.
    setText(QString());
    setToolTip(m_action.title);
    setAccessibleName(m_action.title);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action.action) {
            m_action.action();
        }
    });
}

double PageSectionActionButton::glyphSide() const {
    return currentDesignTheme().density == PeloxDesignSystem::DesignDensity::compact ? 16 : 24;
}

} // namespace PeloxPatternKit
