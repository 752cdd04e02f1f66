/*
 * Builds the page footer: a rule across the top, then one row in which the leading and trailing
 * texts share the width in the same mono style.
 */
#include "PeloxComponents/Showcase/ShowcaseSections.h"

namespace PeloxComponents::Showcase {

ShowcaseBox* makeFooterSection(const Content::Footer& footer, QWidget* parent) {
    auto* root = ShowcaseBox::vertical(parent, 0);
    root->setObjectName(QStringLiteral("showcase.section.footer"));
    root->add(makeRule(root));
    auto* row = root->add(ShowcaseBox::horizontal(root, 8, Qt::AlignVCenter));
    row->setPadding(0, spaceMedium, 0, 0);
    const ShowcaseTextStyle style = monoStyle(FontRole::caption2, ColorRole::tertiaryText, 0.66, true);
    row->addShared(showcaseText(row, footer.leading, style))->setObjectName(QStringLiteral("showcase.footer.leading"));
    auto* trailing = row->addShared(showcaseText(row, footer.trailing, style));
    trailing->setObjectName(QStringLiteral("showcase.footer.trailing"));
    // Right alignment carries the text to the outer edge of its share, opposite the leading text.
    trailing->setTextAlignment(Qt::AlignRight);
    return root;
}

} // namespace PeloxComponents::Showcase
