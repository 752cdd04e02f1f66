/*
 * Supplies the default icon list and lays a list of icons out as labelled tiles inside a single
 * card. The two functions are independent: the section draws the list it is given, so a caller may
 * pass standardShowcaseIcons() or another one. Tiles follow list order, and repeated entries give
 * repeated tiles.
 */
#include "PeloxComponents/Showcase/ShowcaseSections.h"

#include "platform/Symbols/SymbolLiteral.h"

namespace PeloxComponents::Showcase {

using namespace Symbols::Literals;

QList<IconEntry> standardShowcaseIcons() {
    // Both arguments are decoded as Latin-1, so a label with characters beyond that range, such as
    // a curly quote, would come out garbled here.
    const auto entry = [](const char* symbol, const char* label) {
        return IconEntry{QString::fromLatin1(symbol), QString::fromLatin1(label)};
    };
    return {entry("folder"_symbol, "case"),
            entry("doc.text"_symbol, "evidence"),
            entry("scale.3d"_symbol, "judge"),
            entry("arrow.left.arrow.right"_symbol, "debate"),
            entry("person"_symbol, "profile"),
            entry("play.fill"_symbol, "simulate"),
            entry("doc.richtext"_symbol, "report"),
            entry("sparkles"_symbol, "what-if"),
            entry("list.bullet.indent"_symbol, "docket"),
            entry("text.quote"_symbol, "transcript"),
            entry("magnifyingglass"_symbol, "search"),
            entry("ear"_symbol, "hearing"),
            entry("play.circle"_symbol, "run"),
            entry("pause.circle"_symbol, "pause"),
            entry("stop.circle"_symbol, "stop"),
            entry("arrow.up"_symbol, "upload")};
}

ShowcaseBox* makeIconographySection(const SectionIntro& intro, const QList<IconEntry>& icons, QWidget* parent) {
    auto* root = ShowcaseBox::vertical(parent, spaceLarge);
    root->setObjectName(QStringLiteral("showcase.section.iconography"));
    root->add(makeSectionHeader(intro, root));
    auto* card = root->add(ShowcaseBox::grid(root, 8, 0, 0, Qt::AlignTop));
    card->setObjectName(QStringLiteral("showcase.iconography.grid"));
    card->setPadding(spaceLarge);
    showcaseCard(card);
    card->setShadow(ShowcaseShadow::of(ShowcaseShadow::Role::medium));
    for (const IconEntry& icon : icons) {
        // The tile is filled before it joins the grid. Tiles share one object name, so a lookup by
        // name has to collect several children and tell them apart by position or label.
        auto* tile = ShowcaseBox::vertical(card, spaceMedium, Qt::AlignHCenter);
        tile->setObjectName(QStringLiteral("showcase.icon"));
        tile->setPadding(0, spaceLarge, 0, spaceLarge);
        tile->add(new ShowcaseSymbol(icon.symbol, 22, ShowcaseInk::of(ColorRole::primaryText), QSize(22, 60), tile));
        tile->add(showcaseText(tile, icon.label, monoStyle(FontRole::caption2, ColorRole::tertiaryText)), Qt::AlignHCenter)
            ->setWrap(ShowcaseText::Wrap::oneLine);
        card->add(tile);
    }
    if (icons.isEmpty()) {
        // An empty card keeps its padding under the header.
        card->setMinimumHeight(1);
    }
    return root;
}

} // namespace PeloxComponents::Showcase
