/*
 * Builds the section that shows three example state cards side by side: empty, processing and
 * error. The section function supplies fixed texts and one action widget per card; stateCard lays
 * them out in the same frame, and stateButton draws the button-like actions. Actions are made
 * without a parent and pass into the card's ownership inside stateCard, so a card has to be
 * created for any action that is built. The controls are pictures of buttons: no click is
 * connected to them here.
 */
#include "PeloxComponents/Showcase/ShowcaseSections.h"

#include <QObject>

namespace PeloxComponents::Showcase {

namespace {

// Draws a label in a box with the surface and colour that stateButtonLook gives for the style, so
// the button's looks stay in that one place.
ShowcaseBox* stateButton(const QString& label, StateButtonStyle style, QWidget* parent) {
    const ButtonLook look = stateButtonLook(style);
    auto* button = ShowcaseBox::horizontal(parent, 0, Qt::AlignVCenter);
    button->setObjectName(QStringLiteral("showcase.stateButton"));
    button->setPadding(11, 6);
    button->setSurface(look.surface);
    ShowcaseTextStyle caption = textStyle(FontRole::caption, ColorRole::primaryText);
    caption.weight = FontWeight::medium;
    // Replaces the primary text colour passed to textStyle above; the style's own foreground is
    // what is drawn.
    caption.ink = look.foreground;
    button->add(showcaseText(button, label, caption))->setWrap(ShowcaseText::Wrap::oneLine);
    // The fixed policy keeps the button at the size of its label and padding when the surrounding
    // layout has room to spare.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

// A state card: the eyebrow, then the title, paragraph and action; extra
// height goes between the paragraph and the action.
ShowcaseBox* stateCard(const QString& eyebrow, ColorRole eyebrowColor, const QString& title, const QString& paragraph,
                       QWidget* action, QWidget* parent) {
    auto* card = ShowcaseBox::vertical(parent, spaceSmall);
    card->setObjectName(QStringLiteral("showcase.stateCard"));
    card->setPadding(spaceLarge);
    // A floor, not a fixed height: a longer paragraph can still make the card taller.
    card->setMinimumHeight(200);
    showcaseCard(card);
    card->setShadow(ShowcaseShadow::of(ShowcaseShadow::Role::medium));
    card->add(showcaseText(card, eyebrow, monoStyle(FontRole::caption2, eyebrowColor, 2, true)))
        ->setObjectName(QStringLiteral("showcase.stateCard.eyebrow"));
    // The content box has the card's only stretch, so spare height reaches it and not the eyebrow.
    // Inside it the stretch before the action takes up that height, which pushes the action to the
    // bottom.
    auto* content = card->add(ShowcaseBox::vertical(card, spaceSmall), {}, 1);
    content->add(showcaseText(content, title, textStyle(FontRole::title3, ColorRole::primaryText)));
    content->add(showcaseText(content, paragraph, textStyle(FontRole::footnote, ColorRole::secondaryText)));
    content->addStretch();
    // The callers pass an action that has no parent; from here the content box owns it and deletes
    // it along with the card.
    action->setParent(content);
    // Left alignment leaves the action at its own width instead of spreading it across the card.
    content->add(action, Qt::AlignLeft);
    return card;
}

} // namespace

ShowcaseBox* makeVoiceAndEmptyStatesSection(const SectionIntro& intro, const QList<Content::VoiceLine>&,
                                            QWidget* parent) {
    // The writing rules are accepted from the page; the section shows the
    // three state cards they describe.
    auto* root = ShowcaseBox::vertical(parent, spaceLarge);
    root->setObjectName(QStringLiteral("showcase.section.voice"));
    root->add(makeSectionHeader(intro, root));
    auto* row = root->add(ShowcaseBox::horizontal(root, spaceLarge, Qt::AlignTop));

    // The button is created with a null parent because its card does not exist yet when the
    // arguments are evaluated.
    row->addShared(stateCard(QStringLiteral("Empty state"), ColorRole::brandPrimary, QObject::tr("Ready when you are."),
                             QObject::tr("Drag evidence in, or create your first case to begin. Marrowby works "
                                         "entirely on-device."),
                             stateButton(QStringLiteral("+ New case"), StateButtonStyle::secondary, nullptr), row));
    // The action can be any widget; here it is a pill that reports progress. Its 42 repeats the
    // number in the title, so the two texts have to change together.
    row->addShared(stateCard(QStringLiteral("Processing"), ColorRole::brandPrimary, QObject::tr("Parsing 42 documents."),
                             QObject::tr("Classification and embedding runs locally. You can continue working — we'll "
                                         "notify you when everything is indexed."),
                             makePill(QStringLiteral("18 of 42 · 00:02:30 remaining"),
                                      ShowcaseInk::of(ColorRole::brandPrimary), true, PillStyle::filled, nullptr),
                             row));
    // Two buttons have to pass as one action, so they sit in a box of their own. The buttons
    // belong to that box from the start, and the box moves into the card as a whole.
    auto* actions = ShowcaseBox::horizontal(nullptr, spaceSmall, Qt::AlignVCenter);
    actions->add(stateButton(QStringLiteral("Retry"), StateButtonStyle::primary, actions));
    actions->add(stateButton(QStringLiteral("Continue partial"), StateButtonStyle::ghost, actions));
    // Without the fixed policy the pair could be stretched, which would pull the two buttons
    // apart.
    actions->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addShared(stateCard(QStringLiteral("Error"), ColorRole::error, QObject::tr("CourtListener unreachable."),
                             QObject::tr("Judge profiling needs the public records API. Your case data is safe and "
                                         "local. We'll retry automatically, or you can continue with the partial "
                                         "profile."),
                             actions, row));
    return root;
}

} // namespace PeloxComponents::Showcase
