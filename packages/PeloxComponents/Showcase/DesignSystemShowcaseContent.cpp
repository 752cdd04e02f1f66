/*
 * Supplies the standard copy for every section of the page as a single value. A builder function
 * fills one member after another from string literals, and standard() keeps the result and hands
 * out copies of it. The showcase constructor then passes each member to the section it belongs to.
 * The text is not run through tr, and figures quoted in it are typed by hand, so they do not
 * follow the tokens or components they describe.
 */
#include "PeloxComponents/Showcase/DesignSystemShowcaseContent.h"

namespace PeloxComponents::Showcase {

namespace {

// Members are filled by position, and nearly all fields are strings, so two swapped entries still
// compile and only show up on the page. Keep the order of the fields when editing.
DesignSystemShowcaseContent makeStandardShowcaseContent() {
    DesignSystemShowcaseContent content;
    // The third string has the dotted form of a symbol name, like "play.fill" among the buttons,
    // and is not copy to be reworded.
    content.identity = {QStringLiteral("Marrow"), QStringLiteral("by"),
                        QStringLiteral("arrowtriangle.right.and.line.vertical.and.arrowtriangle.left")};
    // The headline is split into pieces that are passed on separately. The first keeps its
    // trailing space because the cut falls between two words.
    content.hero = {QStringLiteral("Private conference "), QStringLiteral("at the bench"),
                    QStringLiteral("— a design system for trial preparation."),
                    QStringLiteral("Marrowby is built for trial counsel preparing dense legal arguments — long evening "
                                   "sessions on macOS, occasional review on iPad. The visual register is a senior "
                                   "partner's corner office: warm paper, deep ink, a single decorative accent (brass) "
                                   "for judicial authority.")};
    // The inner braces group the four strings into one nested value. The token and component
    // counts are plain text; the component count appears again in the headline of the components
    // intro, so change both together.
    content.metadata = {{QStringLiteral("Version 1.0 · Apr 2026"),
                         QStringLiteral("Platform · macOS 26 · SwiftUI · Liquid Glass"),
                         QStringLiteral("Tokens · 94 · Components · 22"), QStringLiteral("Audience · Trial Counsel")}};
    // Each section intro has the same four parts: number, name, headline and description. The
    // numbers run from "01" to "08" and are typed in, so inserting a section means renumbering
    // those after it.
    content.principles = {QStringLiteral("01"), QStringLiteral("Principles"), QStringLiteral("Gravity without drama."),
                          QStringLiteral("Four principles govern every decision. When a choice is ambiguous, the "
                                         "principle closer to the top wins.")};
    // Both the count and the order matter here: the intro above speaks of four principles and lets
    // the one closer to the top win. The cards have their own numbering, separate from that of the
    // sections.
    content.principleCards = {
        {QStringLiteral("01"), QStringLiteral("Authoritative calm"),
         QStringLiteral("A senior partner's corner office — never a startup's ping-pong room. Remove every element "
                        "that is decorative rather than useful.")},
        {QStringLiteral("02"), QStringLiteral("Read for hours"),
         QStringLiteral("Typography, line-height, and contrast are tuned for evening sessions of dense legal text. "
                        "Body type is the hero; chrome recedes.")},
        {QStringLiteral("03"), QStringLiteral("Dense, not cluttered"),
         QStringLiteral("Evidence tables, citation lists, and round-by-round scores must feel organized. Whitespace "
                        "is a structural tool, not a flourish.")},
        {QStringLiteral("04"), QStringLiteral("Motion with purpose"),
         QStringLiteral("Streaming text is alive but not theatrical. Transitions are quick — an attorney will not "
                        "wait for an animation to finish.")}};
    // Only the heading text of the colour section lives here. The swatches and tiles come from the
    // tables next to makeColorSection, so a new palette needs edits in both places.
    content.color = {QStringLiteral("02"), QStringLiteral("Color"),
                     QStringLiteral("Warm inks. Muted brass. Role-true functional color."),
                     QStringLiteral("Dark mode is the canonical appearance. Neutrals carry a subtle warm cast (≈70° "
                                    "hue) so the UI feels like paper and leather rather than cold screen glass. Brass "
                                    "is the only decorative accent; everything else earns its saturation through a "
                                    "functional role.")};
    // The typefaces named here are part of the prose. Changing them selects no font.
    content.typography = {QStringLiteral("03"), QStringLiteral("Typography"),
                          QStringLiteral("Three voices: display, body, citation."),
                          QStringLiteral("SF Pro is the native voice on macOS; Inter is the canonical web fallback. A "
                                         "restrained serif (Newsreader) lifts judicial notes and report titles — an "
                                         "echo of printed law reporters. Monospace (SF Mono / JetBrains Mono) carries "
                                         "every case number, docket, timestamp, and citation.")};
    content.typographyPullQuote = {QStringLiteral("A private conference at the bench. "),
                                   QStringLiteral("Round three — motion to suppress."), QString()};
    // The grid step and the numbers of radii and elevations are statements in the text, so they
    // need a manual update when those scales change.
    content.spacing = {QStringLiteral("04"), QStringLiteral("Scale & surface"),
                       QStringLiteral("A 4-point grid, five radii, three elevations."),
                       QStringLiteral("All spatial decisions snap to a 4px base. Radii step through five sizes from "
                                      "input-corner to modal-shelf. Shadows are dark and cool — they suggest depth "
                                      "without bloom.")};
    // The icons themselves are not part of this content: the constructor passes
    // standardShowcaseIcons() alongside this intro.
    content.iconography = {QStringLiteral("05"), QStringLiteral("Iconography"),
                           QStringLiteral("Abstract marks — never literal."),
                           QStringLiteral("Icons are 1.25px strokes on a 24px grid, following SF Symbols conventions. "
                                          "We use abstractions of balance, argument, and analysis. No gavels, no "
                                          "columned façades, no cartoon scales.")};
    content.components = {QStringLiteral("06"), QStringLiteral("Components"),
                          QStringLiteral("Twenty-two components, tuned for data density."),
                          QStringLiteral("Every component respects the same dark-neutral surface treatment and shares "
                                         "the hairline, radii, and type tokens defined above.")};
    content.patterns = {QStringLiteral("07"), QStringLiteral("Patterns in situ"), QStringLiteral("The system, applied."),
                        QStringLiteral("Five patterns drawn from the five key screens. These are specimens, not final "
                                       "layouts — but every token, radius, and color is production-true.")};
    content.voice = {QStringLiteral("08"), QStringLiteral("Voice"),
                     QStringLiteral("Senior partner. Never marketer. Never coach."),
                     QStringLiteral("Copy is plain-spoken, precise, and never congratulatory. The product does not "
                                    "celebrate; it reports. Empty states invite work; error states explain what "
                                    "happened and what to do.")};
    // In each pair the first text is the advice and the second the habit to avoid. Both are plain
    // strings, so only their position tells them apart.
    content.voiceLines = {
        {QStringLiteral("Use the single brass accent sparingly — judicial authority, primary actions, the streaming "
                        "cursor, active nav."),
         QStringLiteral("Introduce a second decorative colour. The answer is always 'use brass less,' never 'add "
                        "green.'")},
        {QStringLiteral("Reach for mono for case numbers, dockets, timestamps, citations, and token names."),
         QStringLiteral("Set body copy in mono. Mono is metadata; it should never carry reading text.")},
        {QStringLiteral("Pair every role-coloured element with a textual label."),
         QStringLiteral("Communicate party affiliation by colour alone.")},
        {QStringLiteral("Snap all spacing to the 4-pt grid via named tokens."),
         QStringLiteral("Use raw pixel values, or stretch leading below 1.5 — long sessions punish dense leading.")}};
    // Version, platform and month repeat what the masthead metadata says in slightly different
    // wording. Update both places together.
    content.footer = {QStringLiteral("Marrowby · Design System · v1.0"),
                      QStringLiteral("macOS 26 · SwiftUI · Liquid Glass · April 2026")};
    return content;
}

} // namespace

// Returns by value, so a caller can alter its copy without touching the shared original. The
// constructor of DesignSystemShowcase uses this as its default argument and moves the copy into
// its own member. Since QString shares its data until it is changed, copying the text fields does
// not duplicate the characters.
DesignSystemShowcaseContent DesignSystemShowcaseContent::standard() {
    // A function-local static is initialised once, thread-safely.
    static const DesignSystemShowcaseContent content = makeStandardShowcaseContent();
    return content;
}

} // namespace PeloxComponents::Showcase
