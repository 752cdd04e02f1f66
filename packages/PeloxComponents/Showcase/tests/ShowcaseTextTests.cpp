// The showcase's text piece: it wraps at its maximum width whatever width a
// layout offers, stops after its line limit, shrinks before it cuts, and
// shows capitals without changing its text.
#include "PeloxComponents/Showcase/ShowcaseChrome.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Showcase;

const QString longShowcaseText = QStringLiteral(
    "Classification and embedding runs locally. You can continue working while every document is indexed, "
    "and the report follows when the last one is done.");

TEST(ShowcaseText, AWrappedTextIsAsTallAtAnyOfferedWidthAsAtItsMaximum) {
    ShowcaseText text(longShowcaseText, textStyle(FontRole::body, ColorRole::primaryText));
    const int free = text.heightForWidth(600);
    text.setMaximumWidth(160);
    // A layout offering more than the maximum still gets the height of the
    // lines at the maximum width, so the text is never squeezed.
    EXPECT_EQ(text.heightForWidth(600), text.heightForWidth(160));
    EXPECT_GT(text.heightForWidth(160), free);
    text.resize(160, text.heightForWidth(160));
    EXPECT_FALSE(text.isCut());
    text.resize(160, text.heightForWidth(160) - 4);
    EXPECT_TRUE(text.isCut());
}

TEST(ShowcaseText, ALineLimitStopsTheHeightAtThatManyLines) {
    ShowcaseText wrapped(longShowcaseText, textStyle(FontRole::footnote, ColorRole::secondaryText));
    ShowcaseText limited(longShowcaseText, textStyle(FontRole::footnote, ColorRole::secondaryText));
    limited.setWrap(ShowcaseText::Wrap::lines, 2);
    ShowcaseText single(QStringLiteral("One"), textStyle(FontRole::footnote, ColorRole::secondaryText));
    single.setWrap(ShowcaseText::Wrap::lines, 2);
    const int line = single.heightForWidth(120);
    EXPECT_GT(wrapped.heightForWidth(120), 2 * line + 2);
    EXPECT_LE(limited.heightForWidth(120), 2 * line + 2);
    EXPECT_GT(limited.heightForWidth(120), line);
}

TEST(ShowcaseText, OneLineTextsCutAndShrinkingTextsFirstShrink) {
    ShowcaseText cut(QStringLiteral("secondary secondary"), textStyle(FontRole::caption2, ColorRole::tertiaryText));
    cut.setWrap(ShowcaseText::Wrap::oneLine);
    ShowcaseText shrinking(QStringLiteral("secondary secondary"), textStyle(FontRole::caption2, ColorRole::tertiaryText));
    shrinking.setWrap(ShowcaseText::Wrap::shrink, 1, 0.7);
    const int natural = cut.sizeHint().width();
    const int height = cut.sizeHint().height();
    for (ShowcaseText* text : {&cut, &shrinking}) {
        text->resize(natural, height);
        EXPECT_FALSE(text->isCut());
    }
    // At 80 % of its width the shrinking text still fits; below 70 % it is cut.
    cut.resize(natural * 8 / 10, height);
    shrinking.resize(natural * 8 / 10, height);
    EXPECT_TRUE(cut.isCut());
    EXPECT_FALSE(shrinking.isCut());
    shrinking.resize(natural * 6 / 10, height);
    EXPECT_TRUE(shrinking.isCut());
}

TEST(ShowcaseText, CapitalsAreShownWithoutChangingTheText) {
    ShowcaseText overline(QStringLiteral("Presiding Judge"), monoStyle(FontRole::caption2, ColorRole::brandPrimary, 2.1, true));
    EXPECT_EQ(overline.text(), QStringLiteral("Presiding Judge"));
    EXPECT_EQ(overline.fontNow().capitalization(), QFont::AllUppercase);
    EXPECT_NEAR(overline.fontNow().letterSpacing(), 2.1, 0.01);
    // The face actually used, whatever other families the machine has
    // (fontconfig's "monospace" may name one that is not fixed-pitch).
    const QFontInfo used(overline.fontNow());
    EXPECT_EQ(used.family(), QString::fromLatin1(monospacedFamily));
    EXPECT_TRUE(used.fixedPitch());
}

TEST(ShowcaseText, MonospacedRunsUseTheInstalledFixedPitchFamily) {
    // The family scripts/install-deps installs is there and fixed-pitch.
    ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(monospacedFamily)));
    EXPECT_TRUE(QFontDatabase::isFixedPitch(QString::fromLatin1(monospacedFamily)));
    const ShowcaseText body(QStringLiteral("0123"), monoStyle(FontRole::body, ColorRole::primaryText));
    for (const QFont& font : {monospacedFont(), ThemeFont::system(10, FontWeight::bold, FontDesign::monospaced).toQFont(),
                              body.fontNow()}) {
        const QFontInfo used(font);
        EXPECT_EQ(used.family(), QString::fromLatin1(monospacedFamily));
        EXPECT_TRUE(used.fixedPitch());
    }
}

} // namespace
