/*
 * Turns each glossary tip into plain Qt strings, then builds one card per tip in a scrolling grid.
 * termTipPreviews() does the glossary lookups up front, so tipCard() works from the preview alone.
 * A card's button looks for the navigation stack only when clicked, because the gallery is built
 * before the stack that holds it.
 */
#include "Corvak/Glossary/TermTipGallery.h"

#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/AlgorithmStudio/StudioSection.h"
#include "Corvak/AlgorithmStudio/StudioSymbol.h"
#include "Corvak/Glossary/GlossaryButton.h"
#include "Corvak/Glossary/GlossaryText.h"
#include "Corvak/Glossary/TermNavigationStack.h"
#include "GlossaryKit/TermLibrary.h"
#include "PeloxComponents/Theme/ThemeStyles.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Corvak {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

std::vector<TermTipPreview> termTipPreviews(const std::vector<GlossaryKit::TermTip>& tips) {
    std::vector<TermTipPreview> previews;
    previews.reserve(tips.size());
    for (const GlossaryKit::TermTip& tip : tips) {
        TermTipPreview preview;
        preview.termKey = glossaryText(tip.termKey);
        preview.title = glossaryText(tip.title());
        // A missing message or image stays nullopt, which tipCard() takes as a label or symbol to
        // leave out.
        if (const auto message = tip.message()) preview.message = glossaryText(*message);
        if (const auto image = tip.image()) preview.image = glossaryText(*image);
        for (const GlossaryKit::TipAction& action : tip.actions()) {
            preview.actions.append({glossaryText(action.id), glossaryText(action.title)});
        }
        // The route names the term's id, which differs from the key for some terms.
        if (const auto term = GlossaryKit::TermLibrary::termForKey(tip.termKey)) preview.termID = glossaryText(term->id);
        previews.push_back(std::move(preview));
    }
    return previews;
}

namespace {

QWidget* tipCard(const TermTipPreview& tip, QWidget* gallery) {
    auto* card = new QWidget(gallery);
    card->setObjectName(QStringLiteral("termTip-") + tip.termKey);
    PeloxComponents::themedCard(card);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 12, 14, 10);
    layout->setSpacing(6);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    if (tip.image) header->addWidget(new StudioSymbol(*tip.image, ColorRole::brandAccent, 20, card), 0, Qt::AlignVCenter);
    auto* title = studioLabel(tip.title, FontRole::headline, ColorRole::primaryText, card);
    title->setObjectName(QStringLiteral("termTipTitle"));
    header->addWidget(title, 1);
    layout->addLayout(header);
    if (tip.message) {
        auto* message = studioLabel(*tip.message, FontRole::subheadline, ColorRole::secondaryText, card);
        message->setObjectName(QStringLiteral("termTipMessage"));
        message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The message takes the spare height, which keeps the buttons at the bottom of the card.
        // Without a message the stretch below does the same.
        layout->addWidget(message, 1);
    } else {
        layout->addStretch(1);
    }
    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    for (const TermTipPreview::Action& action : tip.actions) {
        auto* button = new GlossaryButton(action.title, "arrow.right"_symbol, FontRole::subheadline,
                                          ColorRole::brandAccent, card);
        button->setObjectName(QStringLiteral("termTipAction-") + action.id);
        // The title comes first and the arrow after it.
        button->setLayoutDirection(Qt::RightToLeft);
        const std::optional<QString> termID = tip.termID;
        // A learn-more button is disabled when the tip has no term id, since there would be no
        // page to push.
        button->setEnabled(action.id != QLatin1String("learn-more") || termID.has_value());
        // The gallery is the context object, so the connection ends with it. The ids are captured
        // by value because tip refers into a list that is gone once the constructor's loop ends.
        QObject::connect(button, &QToolButton::clicked, gallery, [gallery = QPointer<QWidget>(gallery), termID, id = action.id] {
            if (!gallery || id != QLatin1String("learn-more") || !termID) return;
            if (auto* stack = TermNavigationStack::of(gallery)) stack->push({*termID});
        });
        actions->addWidget(button);
    }
    actions->addStretch(1);
    layout->addLayout(actions);
    return card;
}

} // namespace

TermTipGallery::TermTipGallery(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("termTipGallery"));
    setWindowTitle(QStringLiteral("Term Tips"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setSpacing(12);
    constexpr int columns = 3;
    int index = 0;
    // The returned vector lives until the loop ends, so the references into it stay valid while
    // the cards are built.
    for (const TermTipPreview& tip : termTipPreviews(GlossaryKit::TermTips::all())) {
        // Cards fill the grid row by row: index 4 lands in row 1, column 1. Adding the card also
        // moves it from the gallery to the scrolled content widget.
        grid->addWidget(tipCard(tip, this), index / columns, index % columns);
        ++index;
    }
    for (int column = 0; column < columns; ++column) grid->setColumnStretch(column, 1);
    // An empty row below the last card takes the leftover height, so the cards stay together at
    // the top. With 13 cards the last one has index 12 and sits in row 4; index ends at 13, and 13
    // / 3 + 1 stretches row 5.
    grid->setRowStretch(index / columns + 1, 1);
    scroll->setWidget(content);
    outer->addWidget(scroll);
}

TermNavigationStack* TermTipGallery::section(QWidget* parent) {
    // The gallery starts without a parent and is handed to the stack as its root page.
    return new TermNavigationStack(new TermTipGallery, parent);
}

} // namespace Corvak

#include "moc_TermTipGallery.cpp"
