/*
 * Builds three cards of the patterns section: a judge's profile, a running simulation and a
 * scoring card. Each builder fills a content box with the help of small local functions, then
 * passes it to makePatternCard along with its entry from patternCardTexts(). The sample people,
 * speeches and scores are fixed in the code; no data is loaded or updated while the page is open.
 * On the scoring card one number feeds both scoreText, for the figure, and scoreFillWidth, for the
 * bar, so the two come from the same value.
 */
#include "PeloxComponents/Showcase/ShowcaseSections.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QObject>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace PeloxComponents::Showcase {

using namespace Symbols::Literals;

namespace {

// One colour role drives the whole chip at three strengths: 12% for the fill, 40% for the border
// and full for the value. The role label stays in secondary text so the figure stands out. The
// value arrives as finished text and is shown without formatting.
ShowcaseBox* judgeScoreChip(const QString& role, const QString& value, ColorRole color, QWidget* parent) {
    auto* chip = ShowcaseBox::horizontal(parent, 6, Qt::AlignVCenter);
    chip->setObjectName(QStringLiteral("showcase.judge.chip"));
    chip->setPadding(spaceSmall, 5);
    ShowcaseSurface capsule;
    capsule.shape = ShowcaseSurface::Shape::capsule;
    capsule.fill = ShowcaseInk::of(color, 0.12);
    capsule.border = ShowcaseInk::of(color, 0.4);
    chip->setSurface(capsule);
    chip->add(showcaseText(chip, role, monoStyle(FontRole::caption2, ColorRole::secondaryText, 0.4)))
        ->setWrap(ShowcaseText::Wrap::oneLine);
    chip->add(showcaseText(chip, value, monoStyle(FontRole::caption, color)))->setWrap(ShowcaseText::Wrap::oneLine);
    // Fixed in both directions so that a row with spare width leaves the capsule at the size of
    // its texts instead of stretching it.
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return chip;
}

// A score as a bar: a capsule track with the value's share filled from the
// leading edge.
class ShowcaseScoreBar final : public Themed<QWidget> {
public:
    // The value is stored as given, without a range check; scoreFillWidth limits it when the bar
    // is painted. The height is pinned to 6 pixels while the width follows the layout.
    ShowcaseScoreBar(double value, ColorRole color, QWidget* parent)
        : Themed<QWidget>(parent), m_value(value), m_color(color) {
        setObjectName(QStringLiteral("showcase.score.bar"));
        setFixedHeight(6);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    // Colours are looked up from the theme on each paint rather than kept from construction, so a
    // repaint picks up the theme then in force. The track is drawn first because the fill lies on
    // top of it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = height() / 2.0;
        QPainterPath track;
        track.addRoundedRect(QRectF(rect()), radius, radius);
        painter.fillPath(track, ShowcaseInk::of(ColorRole::tertiaryBackground, 0.5).resolve(theme()));
        // At a width of 280, a value of 0.46 fills 128.8 pixels. Zero, negative and non-finite
        // values give 0, and then just the empty track is visible.
        const double filled = scoreFillWidth(m_value, width());
        if (filled > 0) {
            QPainterPath fill;
            // The horizontal radius is held to half the filled width, so a sliver still gets
            // matching round ends. With the height of 6 the radius is 3: a fill of 128.8 keeps 3,
            // while a fill of 2.8 uses 1.4.
            fill.addRoundedRect(QRectF(0, 0, filled, height()), std::min(radius, filled / 2), radius);
            painter.fillPath(fill, theme().color(m_color));
        }
    }

private:
    double m_value;
    ColorRole m_color;
};

// Stacks a line of label and figure over the bar. The same value goes to both: 0.46 reads "0.46"
// and fills 46% of the track. A value above 1 would still be printed as it is, although the bar
// stops at full width.
ShowcaseBox* judgeScoreBlock(const QString& label, double value, ColorRole color, QWidget* parent) {
    auto* block = ShowcaseBox::vertical(parent, 4);
    block->setObjectName(QStringLiteral("showcase.score"));
    auto* line = block->add(ShowcaseBox::horizontal(block, 6, Qt::AlignVCenter));
    line->add(showcaseText(line, label, textStyle(FontRole::footnote, ColorRole::primaryText)))
        ->setWrap(ShowcaseText::Wrap::oneLine);
    // The stretch takes up the spare width and so pushes the figure to the far end, away from the
    // label.
    line->addStretch();
    line->add(showcaseText(line, scoreText(value), monoStyle(FontRole::footnote, color)))
        ->setWrap(ShowcaseText::Wrap::oneLine);
    block->add(new ShowcaseScoreBar(value, color, block));
    return block;
}

// The accent marks who is speaking: it colours the rule on the leading edge and the speaker's
// name, while the spoken text keeps the primary colour. The streaming flag changes the object name
// and adds a cursor; padding and surface are the same in both cases.
ShowcaseBox* judgeBubble(const QString& speaker, ColorRole accent, const QString& text, bool streaming,
                         QWidget* parent) {
    auto* bubble = ShowcaseBox::vertical(parent, spaceSmall);
    bubble->setObjectName(streaming ? QStringLiteral("showcase.bubble.streaming") : QStringLiteral("showcase.bubble"));
    bubble->setPadding(spaceMedium);
    ShowcaseSurface surface;
    surface.radius = radiusMedium;
    surface.fill = ShowcaseInk::of(ColorRole::tertiaryBackground, 0.5);
    surface.leadingRule = ShowcaseInk::of(accent);
    surface.leadingRuleWidth = 2;
    bubble->setSurface(surface);
    bubble->add(showcaseText(bubble, speaker, monoStyle(FontRole::caption2, accent, 2, true)));
    QList<ShowcaseRun> runs{{text}};
    if (streaming) {
        // The cursor is a second run of the same text rather than a widget of its own, so it
        // follows the last word wherever the lines wrap. Its leading space keeps it off that word.
        runs.append(ShowcaseRun{QObject::tr(" ▎"), ShowcaseInk::of(ColorRole::brandPrimary)});
    }
    bubble->add(new ShowcaseText(runs, textStyle(FontRole::callout, ColorRole::primaryText), bubble))
        ->setObjectName(QStringLiteral("showcase.bubble.text"));
    return bubble;
}

ShowcaseText* judgeKicker(const QString& text, QWidget* parent) {
    return showcaseText(parent, text, monoStyle(FontRole::caption2, ColorRole::brandPrimary, 2, true));
}

ShowcaseBox* judgeInsight(const QString& text, QWidget* parent) {
    auto* line = ShowcaseBox::horizontal(parent, spaceSmall, Qt::AlignTop);
    line->setObjectName(QStringLiteral("showcase.insight"));
    // The row is aligned at the top, so a wrapped insight keeps its bullet beside the first line.
    // The 8 pixels above the small dot lower it from the top edge towards the middle of that line.
    line->add(padded(line,
                     new ShowcaseSymbol(QString::fromLatin1("circle.fill"_symbol), 4,
                                        ShowcaseInk::of(ColorRole::brandPrimary), {}, line),
                     0, 8, 0, 0));
    line->add(showcaseText(line, text, textStyle(FontRole::footnote, ColorRole::secondaryText)), {}, 1);
    return line;
}

} // namespace

ShowcaseBox* makeJudgeProfilePattern(QWidget* parent) {
    // Built without a parent because the card that will hold it does not exist yet.
    // makePatternCard creates the card at the end and places the content inside it.
    auto* content = ShowcaseBox::vertical(nullptr, spaceMedium);
    content->setObjectName(QStringLiteral("showcase.judge.profile"));
    content->setPadding(21, 0, 21, spaceMedium);
    ShowcaseSurface tint;
    tint.shape = ShowcaseSurface::Shape::rect;
    // The 0.07 matches the 7% quoted in this card's subheadline, so a change to one calls for a
    // change to the other.
    tint.fill = ShowcaseInk::of(ColorRole::brandPrimary, 0.07);
    tint.horizontalInset = spaceSmall;
    content->setSurface(tint);

    auto* header = content->add(ShowcaseBox::horizontal(content, spaceSmall, Qt::AlignVCenter));
    auto* avatar = header->add(ShowcaseBox::vertical(header, 0, Qt::AlignCenter));
    // The equal lengths give the disc a square box, and the symbol is centred within it.
    avatar->setFixedLengths(44, 44);
    ShowcaseSurface disc;
    disc.shape = ShowcaseSurface::Shape::circle;
    disc.fill = ShowcaseInk::of(ColorRole::brandPrimary, 0.18);
    avatar->setSurface(disc);
    avatar->add(new ShowcaseSymbol(QString::fromLatin1("person.crop.square"_symbol), 18,
                                   ShowcaseInk::of(ColorRole::brandPrimary), {}, avatar),
                Qt::AlignCenter);
    auto* names = header->add(ShowcaseBox::vertical(header, 2), {}, 1);
    names->add(showcaseText(names, QObject::tr("Hon. M. Ormsdel"), textStyle(FontRole::headline, ColorRole::primaryText)));
    names->add(showcaseText(names, QObject::tr("Tenn. Chancery · Shelby Co. · since 2014"),
                            monoStyle(FontRole::caption2, ColorRole::tertiaryText, 0.4)));

    auto* chips = content->add(ShowcaseBox::horizontal(content, spaceSmall, Qt::AlignVCenter));
    // These figures are typed as text and repeat the 0.46 and 0.61 that
    // makeJudgeScoringCardPattern passes as numbers. Nothing links the two places, so they have to
    // be changed together for the cards to agree.
    chips->add(judgeScoreChip(QStringLiteral("Pros."), QStringLiteral("0.46"), ColorRole::brandAccent, chips));
    chips->add(judgeScoreChip(QStringLiteral("Def."), QStringLiteral("0.61"), ColorRole::brandSecondary, chips));
    chips->addStretch();

    ShowcaseTextStyle note = textStyle(FontRole::title3, ColorRole::primaryText);
    note.italic = true;
    content->add(showcaseText(content, QObject::tr("“Counsel will be brief. The Court has read the briefs.”"), note));
    content->add(showcaseText(content, QObject::tr("— Ormsdel, J., hearing transcript, 21 Apr 2026"),
                              textStyle(FontRole::caption, ColorRole::tertiaryText)));
    // The card text is chosen by position: index 2 is the judge profile. The list is a temporary,
    // but it lives until this full expression ends, which covers the whole call that reads the
    // entry.
    return makePatternCard(patternCardTexts()[2], content, parent);
}

ShowcaseBox* makeLiveSimulationPattern(QWidget* parent) {
    auto* content = ShowcaseBox::vertical(nullptr, spaceMedium);
    auto* header = content->add(ShowcaseBox::horizontal(content, spaceSmall, Qt::AlignVCenter));
    // The side padding of 21 equals that of the card's own header, which keeps this row in line
    // with the heading above. The transcript row below repeats it.
    header->setPadding(21, 0);
    header->add(makePill(QStringLiteral("ROUND 3"), ShowcaseInk::of(ColorRole::brandPrimary), false, PillStyle::filled,
                         header));
    header->add(showcaseText(header, QObject::tr("Motion to suppress"), textStyle(FontRole::headline, ColorRole::primaryText)))
        ->setWrap(ShowcaseText::Wrap::oneLine);
    // Spare width collects here, which keeps the round and motion on the left and the live
    // indicator on the right.
    header->addStretch();
    auto* live = header->add(ShowcaseBox::horizontal(header, 8, Qt::AlignVCenter));
    live->setObjectName(QStringLiteral("showcase.live"));
    live->add(new ShowcaseSymbol(QString::fromLatin1("circle.fill"_symbol), 6, ShowcaseInk::of(ColorRole::error), {}, live));
    live->add(showcaseText(live, QObject::tr("LIVE · 12:42 elapsed"), monoStyle(FontRole::caption2, ColorRole::secondaryText)))
        ->setWrap(ShowcaseText::Wrap::oneLine);

    auto* transcript = content->add(ShowcaseBox::horizontal(content, spaceMedium, Qt::AlignTop));
    transcript->setPadding(21, 0, 21, spaceMedium);
    transcript->addShared(judgeBubble(
        QStringLiteral("Prosecution"), ColorRole::brandAccent,
        QStringLiteral("Your Honor, the State's evidence falls within the inevitable-discovery exception. The "
                       "surveillance order issued earlier that day would have located the contraband within the hour."),
        false, transcript));
    // This is the streaming bubble, so its text breaks off mid-sentence and has no closing full
    // stop; the cursor is drawn right after "after".
    transcript->addShared(judgeBubble(
        QStringLiteral("Defense"), ColorRole::brandSecondary,
        QStringLiteral("Counsel mischaracterises the record. The order issued at 14:02; the stop occurred at 13:47. "
                       "Inevitability requires lawful means already in motion — not means contemplated after"),
        true, transcript));
    return makePatternCard(patternCardTexts()[3], content, parent);
}

ShowcaseBox* makeJudgeScoringCardPattern(QWidget* parent) {
    auto* content = ShowcaseBox::horizontal(nullptr, spaceLarge, Qt::AlignTop);
    content->setPadding(21, 0, 21, spaceMedium);
    auto* scores = content->add(ShowcaseBox::vertical(content, spaceSmall));
    scores->setObjectName(QStringLiteral("showcase.scoring.scores"));
    // The width is pinned to 280 and the height left open, so the column grows with its blocks
    // while the insights beside it take the remaining width.
    scores->setFixedLengths(280, std::nullopt);
    scores->add(judgeKicker(QObject::tr("Round 3 score"), scores));
    scores->add(judgeScoreBlock(QStringLiteral("Prosecution"), 0.46, ColorRole::brandAccent, scores));
    scores->add(judgeScoreBlock(QStringLiteral("Defense"), 0.61, ColorRole::brandSecondary, scores));
    auto* insights = content->add(ShowcaseBox::vertical(content, spaceSmall), {}, 1);
    insights->setObjectName(QStringLiteral("showcase.scoring.insights"));
    insights->add(judgeKicker(QObject::tr("Judge insights — Hon. M. Ormsdel"), insights));
    insights->add(judgeInsight(QStringLiteral("Judge Ormsdel's rulings favor textualism; the statute reads your way."),
                               insights));
    insights->add(judgeInsight(QStringLiteral("The Court has previously declined inevitable-discovery on order-timing."),
                               insights));
    insights->add(judgeInsight(
        QStringLiteral("Defense's procedural-record argument aligns with Ormsdel's voir dire pattern."), insights));
    return makePatternCard(patternCardTexts()[4], content, parent);
}

} // namespace PeloxComponents::Showcase
