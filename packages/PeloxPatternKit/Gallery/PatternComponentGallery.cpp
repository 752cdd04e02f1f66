// The pattern kit's component gallery pages: the timeline stepper, content
// cards, rows and thumbnails, the toast message, the progress tracker with
// the rating and the collection, and the desktop toasts with the digit entry
// and the chart blocks, over fixed sample data drawn in the current design
// theme.
#include "PeloxPatternKit/Gallery/PatternComponentGallery.h"

#include "PeloxPatternKit/ChartsPattern.h"
#include "PeloxPatternKit/ContentCard.h"
#include "PeloxPatternKit/ContentListRow.h"
#include "PeloxPatternKit/ContentThumbnail.h"
#include "PeloxPatternKit/LoadingStateView.h"
#include "PeloxPatternKit/MacToastCenter.h"
#include "PeloxPatternKit/MacToastView.h"
#include "PeloxPatternKit/MacToastWindow.h"
#include "PeloxPatternKit/OvalynCollection.h"
#include "PeloxPatternKit/OvalynDigitEntry.h"
#include "PeloxPatternKit/OvalynRatingIndicator.h"
#include "PeloxPatternKit/OvalynThumbnail.h"
#include "PeloxPatternKit/OvalynToastMessage.h"
#include "PeloxPatternKit/ProgressTracker.h"
#include "PeloxPatternKit/TimelineStepper.h"
#include "PeloxDesignSystem/DesignTheme.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxPatternKit {

namespace {

using namespace Symbols::Literals;

// A landscape picture painted from two theme colours, with a sun and a hill,
// so thumbnails and card media show real pictures in either scheme.
QImage picture(const QColor& sky, const QColor& ground, const QColor& sun, QSize size = {320, 200}) {
    // A new QImage holds undefined pixels. The gradient below fills the whole rectangle, so it has
    // to come first, and leaving it out would show garbage around the shapes.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Runs straight down the picture, from a lighter tint of the sky at the top to the plain
    // colour at the bottom edge.
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, sky.lighter(130));
    gradient.setColorAt(1, sky);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    // Both radii are taken from the height, so the sun stays round whatever the picture's
    // proportions. At 320 by 200 its centre is at about (230, 64) and its radius is 28.
    painter.drawEllipse(QPointF(size.width() * 0.72, size.height() * 0.32), size.height() * 0.14, size.height() * 0.14);
    painter.setBrush(ground);
    // The ellipse is larger than the picture, so only its upper part shows, as a hill. At 320 by
    // 200 it runs from x = -64 to 384 and from y = 120 to 320; the image edge cuts off the rest.
    // Being drawn last, it would cover a sun that reached that low.
    painter.drawEllipse(QRectF(-size.width() * 0.2, size.height() * 0.6, size.width() * 1.4, size.height()));
    return image;
}

QList<QImage> pictures(const PeloxDesignSystem::DesignTheme& theme) {
    // Callers index this list directly, up to images[3], so it must keep at least four pictures.
    // Their order decides which one each sample shows.
    return {picture(theme.accent, theme.success, theme.warning), picture(theme.secondary, theme.accent, theme.onAccent),
            picture(theme.success, theme.secondary, theme.warning), picture(theme.danger, theme.text, theme.surface)};
}

QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // A QLabel guesses the format by default; fixing it to plain text shows a caption that looks
    // like markup exactly as written.
    label->setTextFormat(Qt::PlainText);
    QFont font;
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

QWidget* makePatternTimelineGallery(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* columns = new QHBoxLayout(page);
    // Each step gives an id, a title, its state, a line of text and an optional longer detail,
    // which may hold a line break as the second step's does. This run stops halfway: two steps
    // completed, one active and two still pending, the last with an empty line of text.
    auto* stepper = new TimelineStepper({
        {"fetch", "Fetch option chains", TimelineStepState::completed, "SPY, QQQ and IWM loaded", std::nullopt},
        {"capture", "Capture quotes", TimelineStepState::completed, "1,204 contracts",
         "session Jun 12, 2025, 9:30 AM–4:00 PM ET\nwritten to captures.sqlite"},
        {"score", "Score candidates", TimelineStepState::active, "Scoring 318 of 1,204", std::nullopt},
        {"backtest", "Back-test", TimelineStepState::pending, "Waiting for scores", std::nullopt},
        {"report", "Write report", TimelineStepState::pending, "", std::nullopt},
    });
    // Equal stretch gives both steppers half the width, and the top alignment lets each keep its
    // own height, so the shorter one is not pulled to match the longer.
    columns->addWidget(stepper, 1, Qt::AlignTop);
    // The second run adds the skipped and failed states that the first one lacks, with the error
    // text as the failed step's detail and a pending step after it.
    auto* failed = new TimelineStepper({
        {"sync", "Sync account history", TimelineStepState::completed, "Orders and transactions", std::nullopt},
        {"forensics", "Pair round trips", TimelineStepState::skipped, "No new fills", std::nullopt},
        {"export", "Export CSV", TimelineStepState::failed, "The folder is read-only",
         "open(\"/media/archive/trades.csv\"): Permission denied"},
        {"notify", "Notify", TimelineStepState::pending, "", std::nullopt},
    });
    columns->addWidget(failed, 1, Qt::AlignTop);
    return page;
}


QWidget* makePatternContentGallery(QWidget* parent) {
    // The theme comes from the parent because the page does not exist yet. The pictures are
    // painted once from its colours and stay as they are if the theme changes later.
    const PeloxDesignSystem::DesignTheme theme = PeloxDesignSystem::designTheme(parent);
    const QList<QImage> images = pictures(theme);
    auto* page = new QWidget(parent);
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(24);

    auto* cards = new QHBoxLayout;
    cards->setSpacing(16);
    auto* media = new QLabel;
    // The expanding mode covers the target size instead of fitting inside it: 320 by 200 becomes
    // about 260 by 163, since scaling to a height of 130 would leave it only 208 wide.
    media->setPixmap(QPixmap::fromImage(images[0].scaled(260, 130, Qt::KeepAspectRatioByExpanding)));
    media->setFixedHeight(130);
    // The pixmap is drawn to the label's full rectangle, so it leaves no gap at the side when the
    // layout makes the label wider than the pixmap.
    media->setScaledContents(true);
    auto* actions = new QWidget;
    auto* buttons = new QHBoxLayout(actions);
    // Without this the button row would keep the layout's default margins and sit indented against
    // the card's other content.
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(new QPushButton(QStringLiteral("Open")));
    buttons->addWidget(new QPushButton(QStringLiteral("Share")));
    // The first card fills each slot: title, subtitle, media, body and actions. The second leaves
    // out the subtitle and the media, to show the card without them.
    cards->addWidget(new ContentCard(QStringLiteral("Morning breakout"), QStringLiteral("SPY · 0DTE calls"), media,
                                     new QLabel(QStringLiteral("Entered on the first close above the opening "
                                                               "range; exited at +42% premium.")),
                                     actions));
    auto* body = new QLabel(QStringLiteral("Entries below the lower band after a gap down, held until the "
                                           "index crosses its mean. 14 trades, 9 winners."));
    // A QLabel keeps its text on one line unless told to wrap, and this sentence would then force
    // the card to be very wide.
    body->setWordWrap(true);
    // The title is long on purpose of the sample, next to an absent subtitle and a null media
    // widget, so the card's handling of a lengthy heading can be seen.
    cards->addWidget(new ContentCard(QStringLiteral("Mean reversion after a gap down through the lower band of the "
                                                    "twenty-day envelope"),
                                     std::nullopt, nullptr, body, new QPushButton(QStringLiteral("Review"))));
    // Spans both columns, so that the rows on the left and the thumbnails on the right share the
    // width beneath the cards.
    grid->addLayout(cards, 0, 0, 1, 2);

    auto* rows = new QVBoxLayout;
    // The layout adds nothing between the rows, so any distance seen there belongs to the rows
    // themselves.
    rows->setSpacing(0);
    rows->addWidget(caption(QStringLiteral("Rows"), page));
    // The three rows differ in what they leave out: this one has a subtitle, an avatar and a
    // trailing text, the next has no subtitle and a bare accessory, and the last puts a group of
    // pictures beside a count.
    rows->addWidget(new ContentListRow(QStringLiteral("Ada Lovelace"), QStringLiteral("Research lead"),
                                       new ContentThumbnail(ContentThumbnail::Content::avatar("Ada Lovelace"),
                                                            QStringLiteral("Ada Lovelace")),
                                       new ListNavigationAccessory(QStringLiteral("Admin"))));
    rows->addWidget(new ContentListRow(QStringLiteral("Weekly report"), std::nullopt,
                                       new ContentThumbnail(ContentThumbnail::Content::image(images[1])),
                                       new ListNavigationAccessory()));
    rows->addWidget(new ContentListRow(
        QStringLiteral("Straddle back-tests"), QStringLiteral("Three runs compared side by side across expiries"),
        new ContentThumbnail(ContentThumbnail::Content::group(images)), new ListNavigationAccessory(QStringLiteral("3"))));
    // Takes the spare height when the thumbnails beside it are taller; otherwise the rows would be
    // spread apart.
    rows->addStretch();
    grid->addLayout(rows, 1, 0);

    // Row 0 holds the caption across five columns, row 1 the ContentThumbnail kinds, and rows 2
    // and 3 the OvalynThumbnail kinds. Similar content sits in roughly the same column, so the two
    // types can be compared from top to bottom.
    auto* thumbs = new QGridLayout;
    thumbs->addWidget(caption(QStringLiteral("Thumbnails"), page), 0, 0, 1, 5);
    thumbs->addWidget(new ContentThumbnail(ContentThumbnail::Content::avatar("grace"), QStringLiteral("Grace")), 1, 0);
    thumbs->addWidget(new ContentThumbnail(ContentThumbnail::Content::image(images[2])), 1, 1);
    thumbs->addWidget(new ContentThumbnail(
                          ContentThumbnail::Content::icon(PatternGlyph::symbol(QString::fromLatin1("chart.bar"_symbol)))),
                      1, 2);
    thumbs->addWidget(new ContentThumbnail(ContentThumbnail::Content::placeholder()), 1, 3);
    // Only the first two pictures go in here, while the row on the left passes all four, so the
    // page shows a group at two sizes.
    thumbs->addWidget(new ContentThumbnail(ContentThumbnail::Content::group(images.mid(0, 2))), 1, 4);
    thumbs->addWidget(new OvalynThumbnail(OvalynThumbnail::Content::initials("Linus"), QStringLiteral("Linus")), 2, 0);
    thumbs->addWidget(new OvalynThumbnail(OvalynThumbnail::Content::image(images[3]), QStringLiteral("Photo")), 2, 1);
    thumbs->addWidget(new OvalynThumbnail(OvalynThumbnail::Content::icon(PatternGlyph::symbol(
                                              QString::fromLatin1("bell"_symbol))),
                                          QStringLiteral("Alerts")),
                      2, 2);
    thumbs->addWidget(new OvalynThumbnail(OvalynThumbnail::Content::placeholder(PatternGlyph::symbol(
                                              QString::fromLatin1("person.fill"_symbol))),
                                          QStringLiteral("Nobody")),
                      2, 3);
    thumbs->addWidget(new OvalynThumbnail(OvalynThumbnail::Content::group(images), QStringLiteral("Album")), 2, 4);
    // A group without pictures is the edge case of this content kind, kept apart from the filled
    // album above it.
    thumbs->addWidget(new OvalynThumbnail(OvalynThumbnail::Content::group({}), QStringLiteral("Empty album")), 3, 0);
    // Row 4 holds nothing and takes the spare height, which keeps the thumbnail rows together at
    // the top.
    thumbs->setRowStretch(4, 1);
    grid->addLayout(thumbs, 1, 1);
    return page;
}


QWidget* makePatternToastMessageGallery(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(16);
    // The three messages vary in length: a single sentence here, then two long sentences, then an
    // empty second text with only the title and symbol left.
    column->addWidget(new OvalynToastMessage(QStringLiteral("Capture saved"),
                                             QStringLiteral("1,204 option quotes were written to the capture store."),
                                             PatternGlyph::symbol(QString::fromLatin1("checkmark.circle"_symbol))));
    column->addWidget(new OvalynToastMessage(
        QStringLiteral("Schwab session ends soon"),
        QStringLiteral("Sign in again within 30 minutes to keep streaming quotes. The back-test and the saved "
                       "history stay available while signed out."),
        PatternGlyph::symbol(QString::fromLatin1("exclamationmark.triangle"_symbol))));
    column->addWidget(new OvalynToastMessage(QStringLiteral("Copied"), QString(),
                                             PatternGlyph::symbol(QString::fromLatin1("doc.on.doc"_symbol))));
    column->addStretch();
    return page;
}

namespace {

// A collection cell: a picture tile over its name.
QWidget* collectionCell(const QImage& image, const QString& name) {
    // The cell has no parent yet; the caller collects the cells and hands them to a collection
    // through setCells.
    auto* cell = new QWidget;
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    // The alignment keeps the thumbnail at its own width in the middle of the cell; without it the
    // layout could stretch it across a wide one.
    column->addWidget(new OvalynThumbnail(OvalynThumbnail::Content::image(image), name), 0, Qt::AlignHCenter);
    auto* label = new QLabel(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    column->addWidget(label);
    return cell;
}

} // namespace

QWidget* makePatternProgressRatingGallery(QWidget* parent) {
    using PeloxDesignSystem::ProgressTrackState;
    const PeloxDesignSystem::DesignTheme theme = PeloxDesignSystem::designTheme(parent);
    const QList<QImage> images = pictures(theme);
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    column->addWidget(caption(QStringLiteral("Progress tracker"), page));
    // This tracker is given a callback and the next one none, so both ways of creating it are on
    // the page. The sample has no use for the id it receives. "Export" is the only step whose last
    // flag is false, whereas the next tracker's inactive step has it set.
    column->addWidget(new ProgressTracker({{"account", "Connect account", ProgressTrackState::completed, true},
                                           {"history", "Import history", ProgressTrackState::completed, true},
                                           {"review", "Review round trips", ProgressTrackState::active, true},
                                           {"export", "Export", ProgressTrackState::inactive, false}},
                                          [](const QString&) {}));
    column->addWidget(new ProgressTracker({{"a", "Scan", ProgressTrackState::completed, true},
                                           {"b", "Score", ProgressTrackState::active, true},
                                           {"c", "Report", ProgressTrackState::inactive, true}}));

    column->addWidget(caption(QStringLiteral("Rating"), page));
    // Renders a symbol in the given colour and turns it into an image, the form the rating
    // indicator is given. Each star is rendered once and reused for the ratings below.
    const auto star = [&](const char* name, const QColor& colour) {
        return Symbols::pixmap(QString::fromLatin1(name), 48, colour, 1.0).toImage();
    };
    const QImage filled = star("star.fill"_symbol, theme.accent);
    const QImage empty = star("star"_symbol, theme.tertiaryText);
    auto* ratings = new QHBoxLayout;
    // Shows the empty end of the scale, a value in the middle and 5 side by side. The gap is added
    // after each one, and the stretch after the loop keeps them together at the left.
    for (int value : {0, 3, 5}) {
        ratings->addWidget(new OvalynRatingIndicator(value, filled, empty));
        ratings->addSpacing(24);
    }
    ratings->addStretch();
    column->addLayout(ratings);

    column->addWidget(caption(QStringLiteral("Collection: row"), page));
    // The grid further down reads the first six names by index, so the list must not become
    // shorter than that.
    const QStringList names{QStringLiteral("Breakouts"), QStringLiteral("Mean reversion"),
                            QStringLiteral("Straddles"), QStringLiteral("Captures"), QStringLiteral("Forensics"),
                            QStringLiteral("Reports"), QStringLiteral("Optimizer"), QStringLiteral("Glossary")};
    auto* row = new OvalynCollection(OvalynCollectionLayout::row);
    QList<QWidget*> rowCells;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The pictures repeat when there are more names than images: with four pictures,
        // "Captures" at index 3 takes the last one and "Forensics" at index 4 starts again with
        // the first.
        rowCells << collectionCell(images[i % images.size()], names[i]);
    }
    row->setCells(rowCells);
    column->addWidget(row);

    column->addWidget(caption(QStringLiteral("Collection: grid"), page));
    auto* grid = new OvalynCollection(OvalynCollectionLayout::grid);
    QList<QWidget*> gridCells;
    for (qsizetype i = 0; i < 6; ++i) {
        // Shifted by one picture against the row above: "Breakouts" has picture 0 there and
        // picture 1 here, and index 3 wraps round to picture 0. A widget can have only one parent,
        // so the grid needs new cells and cannot reuse those of the row.
        gridCells << collectionCell(images[(i + 1) % images.size()], names[i]);
    }
    grid->setCells(gridCells);
    column->addWidget(grid);
    column->addStretch();
    return page;
}

QWidget* makePatternToastsEntryAndChartsGallery(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    auto* toasts = new QHBoxLayout;
    // These toast views are placed straight into the page's layout, without a center or a
    // presenter, so they stand still as samples. One is vertical and the other horizontal.
    toasts->addWidget(new MacToastView({"saved", MacToast::ToastStyle::vertical, "checkmark.circle", "Saved",
                                        "Two files were written to the research folder.",
                                        MacToast::anchorFor(MacToast::Position::top), 3}),
                      0, Qt::AlignTop);
    toasts->addWidget(new MacToastView({"copied", MacToast::ToastStyle::horizontal, "info.circle", "Copied",
                                        "The run's parameters are on the clipboard.",
                                        MacToast::anchorFor(MacToast::Position::bottom), 3}),
                      0, Qt::AlignTop);
    toasts->addStretch();
    column->addLayout(toasts);
    auto* entry = new OvalynDigitEntry(QStringLiteral("Verification code"), DigitCodeLength::six);
    // Four digits in a field for six, so the sample shows an entry that is only partly filled.
    entry->setCode(QStringLiteral("4815"));
    column->addWidget(entry, 0, Qt::AlignLeft);
    auto* charts = new QHBoxLayout;
    std::vector<ChartSample> samples;
    std::vector<ChartSample> calls;
    const char* days[] = {"Mon", "Tue", "Wed", "Thu", "Fri"};
    for (int d = 0; d < 5; ++d) {
        // The two series run in opposite directions: calls rise 4, 5.5, 7, 8.5, 10 while puts fall
        // 6, 5, 4, 3, 2. The letter and the day number together make each sample's id unique.
        samples.push_back({"a" + std::to_string(d), days[d], "Calls", 4.0 + d * 1.5, std::nullopt});
        samples.push_back({"b" + std::to_string(d), days[d], "Puts", 6.0 - d, std::nullopt});
        // Once both samples of the day are added, the last but one is the call. Adding the puts
        // first, or a third series after them, would make this copy the wrong one.
        calls.push_back(samples[samples.size() - 2]);
    }
    // "Wed" has to be spelled as in the days list above to name one of the samples' labels; for
    // that day the values are 7 calls and 4 puts.
    auto* bars = new ChartsPattern(samples, ChartKind::comparisonBar, "Wed", QStringLiteral("Contracts"));
    bars->setMinimumWidth(400);
    charts->addWidget(bars, 0, Qt::AlignTop);
    // Gets the calls alone, one value per day, with a mean of 35 / 5 = 7. No day is named here.
    auto* average = new ChartsPattern(calls, ChartKind::averageBar, std::nullopt, QStringLiteral("Contracts"));
    average->setMinimumWidth(360);
    charts->addWidget(average, 0, Qt::AlignTop);
    auto* invalid = new ChartsPattern(samples, ChartKind::trend, std::nullopt, QStringLiteral("Contracts"));
    // This chart is given a minimum height as well as a width, unlike the two before it.
    invalid->setMinimumSize(300, 260);
    charts->addWidget(invalid, 0, Qt::AlignTop);
    column->addLayout(charts);
    return page;
}

QWidget* makePatternToastWindowsGallery(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("patternToastWindows"));
    auto* column = new QVBoxLayout(page);
    column->setSpacing(16);
    // The page's own queue and presenter, so its toasts never mix with the app's.
    auto* center = new MacToastCenter(page);
    // The presenter takes the center by reference, so the center has to be created first.
    auto* presenter = new MacToastPresenter(*center, page);
    // Makes the page the presenter's parent whatever the constructor does with its second
    // argument, so the presenter is destroyed along with the page.
    presenter->setParent(page);
    presenter->setObjectName(QStringLiteral("patternToastPresenter"));
    auto* buttons = new QHBoxLayout;
    // The names are pointers to string literals, which last for the whole program, so the click
    // handlers can keep them after this local array is gone.
    const struct {
        const char* name;
        QString title;
        MacToast::Position position;
        MacToast::ToastStyle style;
    } toasts[] = {
        {"patternToastTop", QObject::tr("Show at the top"), MacToast::Position::top, MacToast::ToastStyle::vertical},
        {"patternToastBottom", QObject::tr("Show at the bottom"), MacToast::Position::bottom,
         MacToast::ToastStyle::horizontal},
    };
    for (const auto& toast : toasts) {
        auto* button = new QPushButton(toast.title, page);
        button->setObjectName(QString::fromLatin1(toast.name));
        // The fields are copied into the lambda one by one because `toast` refers to an element of
        // a local array that no longer exists when the button is clicked. The center is the
        // context object, so the connection ends when the center is destroyed.
        QObject::connect(button, &QPushButton::clicked, center, [center, name = toast.name, style = toast.style,
                                                                 position = toast.position] {
            // The button's object name doubles as the toast's id, so repeated clicks on one button
            // send the same id, while the two buttons send different ones.
            center->show({name, style, "checkmark.circle", "Capture saved",
                          "1,204 option quotes were written to the capture store.", MacToast::anchorFor(position), 3});
        });
        buttons->addWidget(button);
    }
    buttons->addStretch();
    column->addLayout(buttons);
    column->addWidget(caption(QObject::tr("A screen loading its content"), page));
    auto* loading = new LoadingStateView(new QLabel(QObject::tr("Loading option chains\u2026")), page);
    loading->setObjectName(QStringLiteral("patternLoadingState"));
    // Aligned left so that the view keeps its own width instead of being stretched across the
    // page.
    column->addWidget(loading, 0, Qt::AlignLeft);
    column->addStretch();
    return page;
}

} // namespace PeloxPatternKit
