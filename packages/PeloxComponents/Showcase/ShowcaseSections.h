// The ten sections of the design system showcase and the fixed specimen
// tables they draw. Each section is built from its part of the content and
// reads everything else from the current kit theme when it paints; the
// tables below are plain data (colours that follow the theme are named by
// their role, resolved when drawn).
#pragma once

#include "PeloxComponents/Showcase/DesignSystemShowcaseContent.h"
#include "PeloxComponents/Showcase/ShowcaseChrome.h"

#include <QList>
#include <QString>

class QWidget;

namespace PeloxComponents::Showcase {

using Content = DesignSystemShowcaseContent;

// Every section's root carries the object name "showcase.section.<name>".
ShowcaseBox* makeMastheadSection(const Content::Identity& identity, const Content::Hero& hero,
                                 const Content::Metadata& metadata, QWidget* parent);
ShowcaseBox* makeFooterSection(const Content::Footer& footer, QWidget* parent);
ShowcaseBox* makePrinciplesSection(const SectionIntro& intro, const QList<Content::Principle>& cards,
                                   QWidget* parent);
ShowcaseBox* makeColorSection(const SectionIntro& intro, QWidget* parent);
ShowcaseBox* makeTypographySection(const SectionIntro& intro, const Content::PullQuote& pullQuote, QWidget* parent);
ShowcaseBox* makeSpacingRadiiElevationSection(const SectionIntro& intro, QWidget* parent);
struct IconEntry {
    QString symbol;
    QString label;
    bool operator==(const IconEntry&) const = default;
};
ShowcaseBox* makeIconographySection(const SectionIntro& intro, const QList<IconEntry>& icons, QWidget* parent);
ShowcaseBox* makeComponentsSection(const SectionIntro& intro, QWidget* parent);
ShowcaseBox* makePatternsInSituSection(const SectionIntro& intro, QWidget* parent);
ShowcaseBox* makeVoiceAndEmptyStatesSection(const SectionIntro& intro, const QList<Content::VoiceLine>& lines,
                                            QWidget* parent);

// The masthead's wordmark: the prefix and (when present) the accent, joined.
QList<ShowcaseRun> wordmarkRuns(const Content::Identity& identity);
// The hero sentence: prefix, emphasis, a line break, suffix.
QList<ShowcaseRun> heroRuns(const Content::Hero& hero);

// --- Colour ---
struct InkSwatch {
    QString stop;
    QString role;
    QString hex;
    double height = 0;
};
struct BrassSwatch {
    QString stop;
    QString role;
    QString hex;
};
struct FunctionalTileModel {
    QString name;
    QString description;
    ColorRole color;
};
const QList<InkSwatch>& inkScale();
const QList<BrassSwatch>& brassScale();
QList<FunctionalTileModel> courtroomRoleTiles();
QList<FunctionalTileModel> statusTiles();
// Fallbacks of the fixed hex colours: the platform's grey, orange and brown.
QColor showcaseGrey();
QColor showcaseOrange();
QColor showcaseBrown();

// --- Typography ---
struct TypographySpecimen {
    QString token;
    QString spec;
    QString text;
    FontRole font = FontRole::body;
    std::optional<FontWeight> weight;
    bool monospaced = false;
    double tracking = 0;
    bool italic = false;
    bool accent = false;
    bool uppercase = false;
};
QList<TypographySpecimen> typographySpecimens();
ShowcaseTextStyle specimenStyle(const TypographySpecimen& specimen);

// --- Spacing, radii, elevation ---
struct SpacingToken {
    QString token;
    double value = 0;
};
struct RadiusSample {
    QString label;
    ShowcaseLength value;
};
struct ElevationSample {
    QString label;
    ShowcaseShadow::Role shadow;
};
const QList<SpacingToken>& spacingScale();
QList<RadiusSample> radiusSamples();
QList<ElevationSample> elevationSamples();
// A spacing value as a whole number (truncated), in the user's locale; a
// value that is not finite or out of range shows "—".
QString spacingValueText(double value);

// --- Iconography ---
QList<IconEntry> standardShowcaseIcons();

// --- Components ---
enum class KwButtonStyle { primary, secondary, ghost, danger };
enum class KwButtonSize { small, medium, large };
struct KwButtonMetrics {
    double horizontalPadding = 0;
    double verticalPadding = 0;
    FontRole font = FontRole::footnote;
    double iconSize = 12;
};
struct ButtonLook {
    ShowcaseInk foreground;
    ShowcaseSurface surface;
};
KwButtonMetrics kwButtonMetrics(KwButtonSize size);
ButtonLook kwButtonLook(KwButtonStyle style);
enum class StateButtonStyle { primary, secondary, ghost };
ButtonLook stateButtonLook(StateButtonStyle style);
struct TokenReferenceRow {
    QString cssVar;
    QString tokenValue;
    QString description;
};
const QList<TokenReferenceRow>& tokenReference();

// --- Patterns ---
struct PatternCardText {
    QString heading;
    QString subheadline;
};
// The six pattern cards' texts, in the order of the section.
QList<PatternCardText> patternCardTexts();
ShowcaseBox* makePatternCard(const PatternCardText& text, QWidget* content, QWidget* parent);
struct SampleCase {
    QString title;
    QString subtitle;
    QString classification;
    QString docket;
    QString updated;
};
const QList<SampleCase>& sampleCases();
struct EvidenceRow {
    QString title;
    QString subtitle;
    QString classification;
    ColorRole color;
    QString hash;
    QString filed;
};
QList<EvidenceRow> evidenceRows();
// A score between 0 and 1 as text with two decimals and a full stop.
QString scoreText(double value);
// The filled share of a score bar of `width`: the value clamped to 0...1.
double scoreFillWidth(double value, double width);

ShowcaseBox* makeCaseDashboardPattern(QWidget* parent);
ShowcaseBox* makeEvidenceTablePattern(QWidget* parent);
ShowcaseBox* makeJudgeProfilePattern(QWidget* parent);
ShowcaseBox* makeLiveSimulationPattern(QWidget* parent);
ShowcaseBox* makeJudgeScoringCardPattern(QWidget* parent);
ShowcaseBox* makeReportPattern(QWidget* parent);

} // namespace PeloxComponents::Showcase
