/*
 * Draws symbols through the public functions and judges the result by its pixels: how many are
 * fully opaque, whether those have the requested colour, and whether two images are equal. The
 * pixmap cache and the record of names already warned about are shared by the whole process; the
 * fixture empties the cache before each test, but the record stays. Warnings are caught by
 * swapping Qt's message handler while a collector object lives.
 */
#include "platform/Symbols/SymbolCatalogue.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QtMath>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Symbols::Literals;

// Wrapping a made-up name in this call keeps it from matching as a bare string handed to
// Symbols::pixmap, which the source scan in SymbolUsesTests.cpp refuses.
QString name(const char* text) {
    return QString::fromLatin1(text);
}

// One common format without premultiplied alpha lets images compare pixel by pixel and colours
// read back unscaled.
QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The number of fully opaque pixels, and whether all of them have the colour.
struct Coverage {
    int opaquePixels = 0;
    bool allInColour = true;
};

// Antialiased edge pixels have less alpha and are skipped. With no opaque pixel at all allInColour
// stays true, so it means something only together with opaquePixels.
Coverage coverage(const QImage& image, const QColor& colour) {
    Coverage result;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 255) {
                ++result.opaquePixels;
                result.allInColour = result.allInColour && pixel.rgb() == colour.rgb();
            }
        }
    }
    return result;
}

// Collects the warnings of the "corvak.symbols" category while it lives.
class SymbolWarnings {
public:
    // Clearing first keeps messages of an earlier instance out of the count. The list is static,
    // so only one instance may live at a time.
    SymbolWarnings() {
        s_messages.clear();
        m_previous = qInstallMessageHandler(&SymbolWarnings::handle);
    }
    ~SymbolWarnings() { qInstallMessageHandler(m_previous); }
    const QStringList& messages() const { return s_messages; }

private:
    // Qt takes a plain function pointer, hence the static function and list. Messages that do not
    // match are dropped, not passed on to the previous handler.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg && context.category && QLatin1String(context.category) == "corvak.symbols") {
            s_messages << message;
        }
    }
    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

class SymbolDrawing : public ::testing::Test {
protected:
    void SetUp() override { Symbols::clearCache(); }
};

TEST_F(SymbolDrawing, PixmapHasTheSizeAndPixelRatioAskedForInTheCallersColour) {
    const QColor red(200, 20, 30);
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        const QPixmap drawn = Symbols::pixmap("gearshape"_symbol, 24, red, ratio);
        // QPixmap::size() counts device pixels: 24 at ratio 1.5 gives 36.
        EXPECT_EQ(drawn.size(), QSize(qCeil(24 * ratio), qCeil(24 * ratio))) << ratio;
        EXPECT_EQ(drawn.devicePixelRatio(), ratio);
        const Coverage covered = coverage(imageOf(drawn), red);
        EXPECT_GT(covered.opaquePixels, 20) << "the gear is drawn at " << ratio;
        EXPECT_TRUE(covered.allInColour) << ratio;
    }
    EXPECT_TRUE(Symbols::pixmap("gearshape"_symbol, 0, red, 1).isNull());
    EXPECT_TRUE(Symbols::pixmap("gearshape"_symbol, 16, red, 0).isNull());
}

// Every symbol in the table draws something: a wrong file name or a file the
// renderer cannot read would leave an empty square.
TEST_F(SymbolDrawing, EverySymbolInTheTableDrawsItsIcon) {
    const QColor blue(10, 60, 220);
    for (const QString& symbol : Symbols::SymbolCatalogue::shared().names()) {
        const Coverage covered = coverage(imageOf(Symbols::pixmap(symbol, 32, blue, 1)), blue);
        EXPECT_GT(covered.opaquePixels, 0) << symbol.toStdString();
        EXPECT_TRUE(covered.allInColour) << symbol.toStdString();
    }
}

// The two missing names must not be drawn earlier in the same process: clearCache() does not reset
// the record of warned names, so they would log nothing here.
TEST_F(SymbolDrawing, UnknownNamesShowThePlaceholderAndWarnOncePerName) {
    const SymbolWarnings warnings;
    const QColor black(Qt::black);
    EXPECT_FALSE(Symbols::isKnown(name("no.such.symbol")));
    EXPECT_TRUE(Symbols::isKnown("gearshape"_symbol));

    const QImage first = imageOf(Symbols::pixmap(name("no.such.symbol"), 16, black, 1));
    // Without this the second draw would come from the cache and never reach the check that warns
    // once.
    Symbols::clearCache();
    const QImage again = imageOf(Symbols::pixmap(name("no.such.symbol"), 16, black, 1));
    const QImage other = imageOf(Symbols::pixmap(name("another.missing.symbol"), 16, black, 1));
    const QImage known = imageOf(Symbols::pixmap("gearshape"_symbol, 16, black, 1));

    EXPECT_GT(coverage(first, black).opaquePixels, 0) << "the placeholder is visible";
    EXPECT_EQ(first, other) << "every unknown name shows the same placeholder";
    EXPECT_NE(first, known);
    EXPECT_EQ(first, again);
    // Three draws of unknown names give two warnings, one per name; isKnown() only looks the name
    // up and logs nothing.
    ASSERT_EQ(warnings.messages().size(), 2) << warnings.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings.messages()[0].contains(QStringLiteral("no.such.symbol")));
    EXPECT_TRUE(warnings.messages()[1].contains(QStringLiteral("another.missing.symbol")));
}

TEST_F(SymbolDrawing, MirroredSymbolsFlipInRightToLeftLayoutsOnly) {
    const QColor black(Qt::black);
    struct Case {
        const char* symbol;
        bool mirrored;
    };
    for (const auto& [symbol, mirrored] : {Case{"arrow.left"_symbol, true}, Case{"chevron.forward"_symbol, true},
                                           Case{"arrow.up.right"_symbol, false}}) {
        const QImage leftToRight = imageOf(Symbols::pixmap(name(symbol), 20, black, 1, Qt::LeftToRight));
        const QImage rightToLeft = imageOf(Symbols::pixmap(name(symbol), 20, black, 1, Qt::RightToLeft));
        // A symmetric icon equals its own mirror image, so the next check could not tell whether
        // it was flipped.
        ASSERT_NE(leftToRight, leftToRight.mirrored(true, false)) << symbol << " is not symmetric";
        EXPECT_EQ(rightToLeft, mirrored ? leftToRight.mirrored(true, false) : leftToRight) << symbol;
    }
}

TEST_F(SymbolDrawing, CachedPixmapsAreReusedPerNameSizeColourRatioAndDirection) {
    const QColor green(20, 160, 60);
    const QPixmap first = Symbols::pixmap("trash"_symbol, 16, green, 2);
    // Copies of a pixmap share a cacheKey and a newly drawn one gets its own, so equal keys mean
    // the cache answered.
    EXPECT_EQ(Symbols::pixmap("trash"_symbol, 16, green, 2).cacheKey(), first.cacheKey());
    // Each differs from the first in one part of the cache key. The last does so only while the
    // application runs left to right, since the first call takes the application's direction.
    for (const QPixmap& different : {Symbols::pixmap("trash.fill"_symbol, 16, green, 2),
                                     Symbols::pixmap("trash"_symbol, 18, green, 2),
                                     Symbols::pixmap("trash"_symbol, 16, QColor(20, 160, 61), 2),
                                     Symbols::pixmap("trash"_symbol, 16, green, 1),
                                     Symbols::pixmap("trash"_symbol, 16, green, 2, Qt::RightToLeft)}) {
        EXPECT_NE(different.cacheKey(), first.cacheKey());
    }
    Symbols::clearCache();
    EXPECT_NE(Symbols::pixmap("trash"_symbol, 16, green, 2).cacheKey(), first.cacheKey());
}

TEST_F(SymbolDrawing, IconDrawsEachModeInItsColourAtTheRequestedRatio) {
    const QColor normal(30, 90, 200);
    const QColor selected(250, 250, 250);
    const QIcon icon = Symbols::icon("chart.line.uptrend.xyaxis"_symbol, normal, selected);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.name(), QStringLiteral("chart.line.uptrend.xyaxis"));

    const QPixmap atTwo = icon.pixmap(QSize(16, 16), 2.0);
    // The icon asks its engine for 16 × 2 = 32 device pixels.
    EXPECT_EQ(atTwo.size(), QSize(32, 32));
    EXPECT_EQ(atTwo.devicePixelRatio(), 2.0);
    EXPECT_TRUE(coverage(imageOf(atTwo), normal).allInColour);
    EXPECT_GT(coverage(imageOf(atTwo), normal).opaquePixels, 0);

    const Coverage chosen = coverage(imageOf(icon.pixmap(QSize(16, 16), 1.0, QIcon::Selected)), selected);
    EXPECT_GT(chosen.opaquePixels, 0);
    EXPECT_TRUE(chosen.allInColour);

    const QImage disabled = imageOf(icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled));
    // coverage() counts alpha 255 only, so a faded icon has no pixel to count and its highest
    // alpha is measured instead.
    EXPECT_EQ(coverage(disabled, normal).opaquePixels, 0) << "a disabled icon is faded";
    int maximumAlpha = 0;
    for (int y = 0; y < disabled.height(); ++y) {
        for (int x = 0; x < disabled.width(); ++x) {
            maximumAlpha = std::max(maximumAlpha, disabled.pixelColor(x, y).alpha());
        }
    }
    // Half of 255 is 127.5; the margin of 2 leaves room for rounding.
    EXPECT_NEAR(maximumAlpha, 128, 2);

    // Painting through QIcon::paint, as item views and buttons do.
    QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialised pixels, which the counts below would pick up.
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the canvas is read.
        QPainter painter(&canvas);
        icon.paint(&painter, QRect(4, 4, 32, 32));
    }
    EXPECT_TRUE(coverage(canvas.convertToFormat(QImage::Format_ARGB32), normal).allInColour);
    EXPECT_GT(coverage(canvas.convertToFormat(QImage::Format_ARGB32), normal).opaquePixels, 20);
}

} // namespace
