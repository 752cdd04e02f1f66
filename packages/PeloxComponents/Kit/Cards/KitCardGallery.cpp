/*
 * Builds sample pages that show the kit's calendars and cards in different states, such as idle,
 * busy, disabled, with a preset theme or with a picture that fails to load. makeKitCardGallery
 * makes the tabs and gets each one from makeKitCardGallerySection, which hands a bare page to a
 * section builder and then puts the filled page into a scroll area. The builders lay out the page
 * and make it the parent of the view models, so these go when the page goes. The clock reaches the
 * calendars and the stats cards; the still flag reaches the feedback section alone, where it puts
 * view models into their shown state while the page is being built.
 */
#include "PeloxComponents/Kit/Cards/KitCardGallery.h"

#include "PeloxComponents/Kit/Calendars/CalendarDatePickerView.h"
#include "PeloxComponents/Kit/Calendars/WeeklyCalendarView.h"
#include "PeloxComponents/Kit/Cards/ActionCard.h"
#include "PeloxComponents/Kit/Cards/Card.h"
#include "PeloxComponents/Kit/Cards/CardImageView.h"
#include "PeloxComponents/Kit/Cards/DetailCard.h"
#include "PeloxComponents/Kit/Cards/InteractiveCard.h"
#include "PeloxComponents/Kit/Cards/MediaCard.h"
#include "PeloxComponents/Kit/Cards/OverlayCard.h"
#include "PeloxComponents/Kit/Cards/PricingCard.h"
#include "PeloxComponents/Kit/Cards/ProgressCard.h"
#include "PeloxComponents/Kit/Cards/StatsCard.h"
#include "PeloxComponents/Kit/Cards/StepCard.h"
#include "PeloxComponents/Kit/Cards/WisdomCard.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

namespace {

using namespace Symbols::Literals;

// Asks for the full size of the page inside it, where a plain QScrollArea caps its hint at a size
// based on the font. A section shown by itself can so open without scroll bars if the screen has
// room. Until a page is set, the base hint is used.
class CardGalleryScroll final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
};

// Starts from the label's own font and adds to it, so headings follow the application font: a 10
// point font gives a 12 point demi-bold heading.
QLabel* cardGalleryHeading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() + 2);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

// Takes the time from the given clock, so a fixed clock gives the same calendars on each run. The
// result is in local time, which makes its date() the local day.
QDateTime cardGalleryNow(const Clock::TimeSource& clock) {
    return QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(clock.now()));
}

QWidget* makeCalendarsSection(QWidget* page, const Clock::TimeSource& clock) {
    auto* column = new QVBoxLayout(page);
    column->setSpacing(16);
    column->addWidget(cardGalleryHeading(QObject::tr("Calendar date picker"), page));
    auto* pickers = new QHBoxLayout;
    pickers->setSpacing(24);
    // Read once, so the chosen date, the sample items and the start of the weekly view rest on the
    // same moment, even if midnight passes while the page is being built.
    const QDateTime now = cardGalleryNow(clock);
    // One picker starts with a date three days ahead and the next with none, so both starting
    // states are on the page.
    auto* chosen = new CalendarDatePickerView(KitCalendar::current().addingDays(now, 3), page, &clock);
    chosen->setObjectName(QStringLiteral("pickerWithDate"));
    auto* empty = new CalendarDatePickerView(std::nullopt, page, &clock);
    empty->setObjectName(QStringLiteral("pickerWithoutDate"));
    auto* status = new QLabel(page);
    status->setObjectName(QStringLiteral("pickerStatus"));
    status->setWordWrap(true);
    // The label has no text until a picker reports something; the minimum width keeps its place in
    // the row until then.
    status->setMinimumWidth(220);
    // Both pickers get a copy of this function and write to the same label, which so shows the
    // latest event from either. It holds the label by plain pointer; that works because label and
    // pickers live on the same page.
    const auto report = [status](const QString& text) { status->setText(text); };
    for (CalendarDatePickerView* picker : {chosen, empty}) {
        picker->onDateSelected = [report](const QDateTime& date) {
            report(QObject::tr("Chose %1").arg(QLocale().toString(date, QLocale::LongFormat)));
        };
        picker->onClear = [report] { report(QObject::tr("Cleared the date")); };
        pickers->addWidget(picker, 0, Qt::AlignTop);
    }
    pickers->addWidget(status, 1, Qt::AlignTop);
    column->addLayout(pickers);

    column->addWidget(cardGalleryHeading(QObject::tr("Weekly calendar"), page));
    const QDate today = now.date();
    // Returns the sample items for one day, chosen by its distance from today. If today is the
    // 10th, the 10th has three items, the 12th five and the 9th one; any other day gets an empty
    // list. Today is captured by value, so the function does not lean on this scope after it has
    // ended.
    auto items = [today](const QDateTime& day) {
        QList<WeeklyCalendarItem> list;
        // Positive for days after today and negative for days before it, so 2 is the day after
        // tomorrow and -1 is yesterday.
        const qint64 offset = today.daysTo(day.date());
        if (offset == 0) {
            list.append({1, QStringLiteral("SPY 0DTE straddle review"), QStringLiteral("Opening range"),
                         PeloxDesignSystem::DisplayFormat::time(QTime(9, 45)), SystemColors::blue()});
            list.append({2, QStringLiteral("CPI release"), std::nullopt, PeloxDesignSystem::DisplayFormat::time(QTime(8, 30)), SystemColors::orange()});
            list.append({3, QStringLiteral("Journal the session"), std::nullopt, std::nullopt, SystemColors::green()});
        } else if (offset == 2) {
            // The leading numbers run from 10 to 14, clear of the 1 to 3 used for today and the 20
            // used for yesterday, so none is repeated between days. Teal and purple alternate,
            // beginning and ending with teal.
            for (int index = 0; index < 5; ++index) {
                list.append({10 + index, QStringLiteral("Rehearsal %1").arg(index + 1), std::nullopt, std::nullopt,
                             index % 2 ? SystemColors::purple() : SystemColors::teal()});
            }
        } else if (offset == -1) {
            list.append({20, QStringLiteral("Back-test run"), std::nullopt, std::nullopt, SystemColors::red()});
        }
        return list;
    };
    auto* weekly = new WeeklyCalendarView(now, 2, items, page, &clock);
    weekly->setMinimumWidth(560);
    weekly->setMaximumWidth(720);
    column->addWidget(weekly);
    // Takes up the spare height, so the calendars stay at the top of a tall page.
    column->addStretch(1);
    return page;
}

QWidget* cardGalleryText(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

// Fills a grid three columns wide, with a heading across all columns above each group of cards. A
// view model has to exist before the card that shows it, so the page is its parent and not the
// card.
QWidget* makeCardsSection(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setSpacing(16);
    // The row moves on with the last widget of each line: headings use row++ at once, while the
    // first two cards of a line use row and the third row++. Headings are so on row 0, then 2, and
    // the cards on row 1, then 3. A card added to a line must leave the increment with the last
    // one, or the next heading lands on the same row.
    int row = 0;
    grid->addWidget(cardGalleryHeading(QObject::tr("Cards"), page), row++, 0, 1, 3);
    // With an alignment given, the grid keeps a widget at its own size hint instead of filling the
    // cell, so cards of unequal height in a line share their top edge.
    grid->addWidget(new Card(CardViewModel::withTitle(QStringLiteral("Card"), QStringLiteral("Derived from the theme"), page),
                             cardGalleryText(QStringLiteral("Content the host supplies."), nullptr), std::nullopt, page),
                    row, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(new Card(CardViewModel::withTitle(QStringLiteral("Standard preset"), page),
                             cardGalleryText(QStringLiteral("An explicit theme wins whole."), nullptr),
                             CardTheme::standard(), page),
                    row, 1, Qt::AlignTop | Qt::AlignLeft);
    // The flag disables the card's view model and not the button, which is passed separately as
    // content; the sample lets both be seen together.
    grid->addWidget(new Card(new CardViewModel({QStringLiteral("Disabled"), std::nullopt, std::nullopt}, true, page),
                             new QPushButton(QStringLiteral("Still usable")), CardTheme::accent(), page),
                    row++, 2, Qt::AlignTop | Qt::AlignLeft);

    grid->addWidget(cardGalleryHeading(QObject::tr("Action cards"), page), row++, 0, 1, 3);
    auto* plus = new QLabel;
    // The symbol is rendered once, in a fixed colour and at the page's present pixel ratio. The
    // label then holds a plain picture, so it does not follow a later change of theme.
    plus->setPixmap(Symbols::pixmap(QString::fromLatin1("plus.circle"_symbol), 22, QColor(10, 132, 255), page->devicePixelRatioF()));
    grid->addWidget(new ActionCard(new ActionCardViewModel({QStringLiteral("Add a watchlist"),
                                                            QStringLiteral("Track tickers you trade often")},
                                                           false, page),
                                   plus, std::nullopt, page),
                    row, 0);
    // The .invalid ending is reserved and never resolves in public DNS, so this picture cannot
    // turn into a real one and the sample keeps showing the failed state.
    grid->addWidget(new ActionCard(new ActionCardViewModel({QStringLiteral("Picture unavailable"),
                                                            QStringLiteral("A failed load shows the placeholder"),
                                                            QUrl(QStringLiteral("http://example.invalid/chart.png"))},
                                                           false, page),
                                   new QPushButton(QStringLiteral("Open")), ActionCardTheme::standard(), page),
                    row, 1);
    grid->addWidget(new ActionCard(new ActionCardViewModel({QStringLiteral("Compact and disabled")}, true, page),
                                   new QPushButton(QStringLiteral("Still usable")), ActionCardTheme::compact(), page),
                    row++, 2);

    grid->addWidget(cardGalleryHeading(QObject::tr("Interactive cards"), page), row++, 0, 1, 3);
    // The action ends as soon as it starts, which gives the card something to run when it is
    // tapped without any lasting effect on the page.
    grid->addWidget(new InteractiveCard(new InteractiveCardViewModel({QStringLiteral("Refresh quotes"),
                                                                      QStringLiteral("arrow.clockwise"),
                                                                      QStringLiteral("Idle, with a subtitle")},
                                                                     false, [] () -> QCoro::Task<> { co_return; }, page),
                                        std::nullopt, page),
                    row, 0);
    auto* busy = new InteractiveCardViewModel({QStringLiteral("Syncing"), std::nullopt, QStringLiteral("Action running")},
                                              false, {}, page);
    // Loading is set by hand, with no action behind it, and nothing here sets it back. The card so
    // stays in its busy look, dimmed and with the spinner wanted, for as long as the page lives.
    busy->setLoading(true);
    grid->addWidget(new InteractiveCard(busy, InteractiveCardTheme::default_(), page), row, 1);
    // Dimmed like the busy card beside it but without a spinner, since it is disabled and not
    // loading. With neither icon nor subtitle it also shows the smallest set of rows.
    grid->addWidget(new InteractiveCard(new InteractiveCardViewModel({QStringLiteral("Disabled")}, true, {}, page),
                                        std::nullopt, page),
                    row++, 2);

    grid->addWidget(cardGalleryHeading(QObject::tr("Media cards"), page), row++, 0, 1, 3);
    grid->addWidget(new MediaCard(new MediaCardViewModel({QStringLiteral("Opening range replay"),
                                                          QStringLiteral("Tappable, no picture")},
                                                         false, [] () -> QCoro::Task<> { co_return; }, page),
                                  std::nullopt, page),
                    row, 0);
    // Differs from the card before it in two ways: it has a picture address that cannot be loaded,
    // and the empty braces leave it without an action.
    grid->addWidget(new MediaCard(new MediaCardViewModel({QStringLiteral("Picture refused"),
                                                          QStringLiteral("Plain http off this computer"),
                                                          QUrl(QStringLiteral("http://example.invalid/clip.png"))},
                                                         false, {}, page),
                                  MediaCardTheme::compact(), page),
                    row, 1);
    // Carries an action as well as the disabled flag, so what is seen here comes from the flag and
    // not from a missing action.
    grid->addWidget(new MediaCard(new MediaCardViewModel({QStringLiteral("Disabled")}, true,
                                                         [] () -> QCoro::Task<> { co_return; }, page),
                                  MediaCardTheme::compact(), page),
                    row++, 2);

    grid->addWidget(cardGalleryHeading(QObject::tr("Overlay card"), page), row++, 0, 1, 3);
    // The overlay card and its button share one host widget, which lets them take a single grid
    // line across all three columns with a layout of their own.
    auto* overlayHost = new QWidget(page);
    overlayHost->setObjectName(QStringLiteral("overlayHost"));
    auto* overlayColumn = new QVBoxLayout(overlayHost);
    // The style's default margins would push the overlay in from the edge that the other cards
    // line up on.
    overlayColumn->setContentsMargins(0, 0, 0, 0);
    auto* overlay = new OverlayCardViewModel(
        {QStringLiteral("Tip"), QStringLiteral("Positions update as the stream ticks"), OverlayCardModel::OverlayPosition::top},
        false, true, page);
    overlayColumn->addWidget(new OverlayCard(overlay, new QPushButton(QStringLiteral("Got it")), std::nullopt, overlayHost));
    auto* toggle = new QPushButton(QObject::tr("Show or hide the tip"), overlayHost);
    toggle->setObjectName(QStringLiteral("toggleOverlay"));
    // The view model is also the context object of the connection, so Qt drops the connection when
    // it is deleted and the captured pointer is not used after that.
    QObject::connect(toggle, &QPushButton::clicked, overlay, [overlay] { overlay->toggle(); });
    overlayColumn->addWidget(toggle, 0, Qt::AlignLeft);
    grid->addWidget(overlayHost, row++, 0, 1, 3);
    // After the last increment the row is one past the last line used. Giving that empty row all
    // the stretch keeps the cards together at the top instead of spreading them down the page.
    grid->setRowStretch(row, 1);
    return page;
}

// A small price chart drawn here, standing for a picture that has loaded.
QImage galleryChartPicture() {
    QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0, QColor(24, 60, 110));
    sky.setColorAt(1, QColor(12, 26, 48));
    // A new QImage has undefined pixels, so this fill must cover the whole picture and come before
    // the line is drawn.
    painter.fillRect(image.rect(), sky);
    QPolygonF line;
    const double closes[] = {120, 110, 126, 98, 104, 80, 92, 70, 76, 58, 66, 44};
    // The values are used directly as y positions. Since y grows downwards, the fall from 120 to
    // 44 is drawn as a rising line. The x positions run from 12 to 12 + 11 * 27 = 309, inside the
    // width of 320. The limit of 12 has to match the number of values.
    for (int index = 0; index < 12; ++index) {
        line << QPointF(12 + index * 27, closes[index]);
    }
    painter.setPen(QPen(QColor(90, 200, 140), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    return image;
}

// The address of a sample whose picture the gallery shows itself; the load
// it would start is cancelled before anything is sent.
QUrl gallerySampleAddress(const QString& name) { return QUrl(QStringLiteral("http://localhost/") + name); }

// Lays out detail cards on one line and step cards on the next, in the same three-column scheme as
// makeCardsSection. Between them the samples show a picture supplied here, an address that fails
// and no picture at all.
QWidget* makeDetailCardsSection(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setSpacing(16);
    for (int column = 0; column < 3; ++column) {
        // Equal factors share the width evenly, so the long title in the middle column does not
        // take room from its neighbours.
        grid->setColumnStretch(column, 1);
    }
    int row = 0;
    grid->addWidget(cardGalleryHeading(QObject::tr("Detail cards"), page), row++, 0, 1, 3);
    auto* shown = new DetailCard(
        new DetailCardViewModel({QStringLiteral("Watchlist"), QStringLiteral("SPY"), QStringLiteral("S&P 500 ETF, 0DTE chain"),
                                 gallerySampleAddress(QStringLiteral("spy.png")),
                                 {QStringLiteral("Index"), QStringLiteral("Liquid"), QStringLiteral("Weekly")},
                                 QStringLiteral("Live")},
                                [] () -> QCoro::Task<> { co_return; }, page),
        std::nullopt, page);
    // The model carries a sample address, but the picture comes from here. It is handed over
    // straight after the card is built, so the gallery needs no server to show a card with its
    // picture loaded.
    shown->imageView()->showImage(galleryChartPicture());
    grid->addWidget(shown, row, 0, Qt::AlignTop);
    grid->addWidget(new DetailCard(new DetailCardViewModel({QStringLiteral("Picture refused"),
                                                            QStringLiteral("QQQ weekly iron condor with wide wings, a "
                                                                           "title long enough to be cut on its second line"),
                                                            QStringLiteral("Plain http off this computer"),
                                                            QUrl(QStringLiteral("http://example.invalid/qqq.png")),
                                                            {QStringLiteral("Tech")}, std::nullopt},
                                                           {}, page),
                                   DetailCardTheme::compact(), page),
                    row, 1, Qt::AlignTop);
    // The factory takes the title and the badge alone, so the subtitle is added to the plain
    // struct before the view model is built from it. The empty braces below leave the card without
    // an action.
    DetailCardModel draft = DetailCardModel::withBadge(QStringLiteral("Put spread"), QStringLiteral("Draft"));
    draft.subtitle = QStringLiteral("Not tappable, no picture");
    grid->addWidget(new DetailCard(new DetailCardViewModel(draft, {}, page), std::nullopt, page), row++, 2,
                    Qt::AlignTop);

    grid->addWidget(cardGalleryHeading(QObject::tr("Step cards"), page), row++, 0, 1, 3);
    // Two step cards are stacked in a nested column, so this grid line holds four of them in three
    // cells. The stretch added at the end keeps the pair at the top when a neighbouring card is
    // taller.
    auto* firstSteps = new QVBoxLayout;
    firstSteps->setSpacing(16);
    // This card is made by the factory straight from its fields, the others from a view model
    // built here, so both ways of making a step card are in use on the page.
    firstSteps->addWidget(StepCard::create(1, QStringLiteral("Mark the opening range"),
                                           QStringLiteral("Note the high and low of the first fifteen minutes before "
                                                          "you place anything."),
                                           std::nullopt, std::nullopt, {}, page));
    firstSteps->addWidget(new StepCard(new StepCardViewModel(StepCardModel::withDetails(
                                                           2, QStringLiteral("Size the position"),
                                                           QStringLiteral("Risk at most one percent of the account."),
                                                           {{QStringLiteral("Max loss"), QStringLiteral("$120")},
                                                            {QStringLiteral("Contracts"), QStringLiteral("2")}}),
                                                       page),
                                 StepCardTheme::compact(), page));
    firstSteps->addStretch(1);
    grid->addLayout(firstSteps, row, 0);
    auto* chart = new StepCard(new StepCardViewModel(StepCardModel::withImage(
                                                         3, QStringLiteral("Check the chart"),
                                                         QStringLiteral("The picture spans the card and keeps its height."),
                                                         gallerySampleAddress(QStringLiteral("range.png"))),
                                                     page),
                               std::nullopt, page);
    // As with the first detail card, the picture is supplied right after the card is built instead
    // of being fetched.
    chart->pictureView()->showImage(galleryChartPicture());
    grid->addWidget(chart, row, 1, Qt::AlignTop);
    StepCardModel refused = StepCardModel::withImage(4, QStringLiteral("Picture refused"),
                                                     QStringLiteral("A failed load shows the photo symbol."),
                                                     QUrl(QStringLiteral("http://example.invalid/step.png")));
    // The image factory is given no subtitle, so it is set on the struct before the view model
    // receives it.
    refused.subtitle = QStringLiteral("Plain http off this computer");
    grid->addWidget(new StepCard(new StepCardViewModel(refused, page), std::nullopt, page), row++, 2, Qt::AlignTop);
    grid->setRowStretch(row, 1);
    return page;
}

// Makes the view model for a progress card. With still set it is marked visible and its animated
// progress is put at the target, so a model at 0.42 is at 0.42 before the card is even built.
// Without it, both are left as the view model sets them.
ProgressCardViewModel* galleryProgress(ProgressCardModel model, bool still, QObject* parent) {
    auto* viewModel = new ProgressCardViewModel(std::move(model), parent);
    if (still) {
        viewModel->setVisible(true);
        // The progress is read back from the view model because the model argument has been moved
        // from by now.
        viewModel->setAnimatedProgress(viewModel->model().progress);
    }
    return viewModel;
}

// The stats counterpart of galleryProgress: with still set, the appearance is handled here, before
// a card exists. Without it, this helper leaves the view model as it was constructed.
StatsCardViewModel* galleryStats(StatsCardModel model, bool still, const Clock::TimeSource& clock, QObject* parent) {
    auto* viewModel = new StatsCardViewModel(std::move(model), clock, parent);
    if (still) {
        viewModel->handleAppear(false);
    }
    return viewModel;
}

// The progress, stats and wisdom samples each get their view model from a helper that knows the
// still flag. The pricing cards are built directly, as the flag plays no part in them.
QWidget* makeFeedbackCardsSection(QWidget* page, bool still, const Clock::TimeSource& clock) {
    auto* grid = new QGridLayout(page);
    grid->setSpacing(16);
    int row = 0;
    grid->addWidget(cardGalleryHeading(QObject::tr("Pricing cards"), page), row++, 0, 1, 3);
    grid->addWidget(new PricingCard(new PricingCardViewModel({QStringLiteral("Starter"), QStringLiteral("$0"),
                                                              QStringLiteral("forever")},
                                                             {}, page),
                                    std::nullopt, page),
                    row, 0);
    grid->addWidget(new PricingCard(new PricingCardViewModel({QStringLiteral("Pro"), QStringLiteral("$19"),
                                                              QStringLiteral("per month"), true,
                                                              QStringLiteral("Most popular")},
                                                             {}, page),
                                    std::nullopt, page),
                    row, 1);
    grid->addWidget(new PricingCard(new PricingCardViewModel({QStringLiteral("Desk"), QStringLiteral("$49"),
                                                              QStringLiteral("per seat, billed yearly")},
                                                             {}, page),
                                    PricingCardTheme::compact(), page),
                    row++, 2);

    grid->addWidget(cardGalleryHeading(QObject::tr("Progress cards"), page), row++, 0, 1, 3);
    grid->addWidget(new ProgressCard(galleryProgress(ProgressCardModel::make(
                                         QStringLiteral("Back-test"), 0.42, QStringLiteral("42 of 100 sessions")), still, page),
                                     std::nullopt, page),
                    row, 0);
    // The finished end of the range; its neighbours at 0.42 and 0.75 show a bar that is partly
    // filled.
    grid->addWidget(new ProgressCard(galleryProgress(ProgressCardModel::make(QStringLiteral("Import"), 1.0), still, page),
                                     ProgressCardTheme::green(), page),
                    row, 1);
    // Names one bar colour in the model and a different one through its preset theme, which makes
    // it easy to see which of the two the card uses.
    grid->addWidget(new ProgressCard(galleryProgress(ProgressCardModel::make(
                                         QStringLiteral("Capture"), 0.75, QStringLiteral("Own bar colour"),
                                         SystemColors::pink()), still, page),
                                     ProgressCardTheme::purple(), page),
                    row++, 2);

    grid->addWidget(cardGalleryHeading(QObject::tr("Stats cards"), page), row++, 0, 1, 3);
    // Between them, the three stats samples cover plain digits, a currency sign with a thousands
    // separator, and a negative number. The changes beside them cover a rise, a fall and none at
    // all.
    grid->addWidget(new StatsCard(galleryStats({QStringLiteral("1234"), QStringLiteral("Trades reviewed"), QStringLiteral("+12%"),
                                                   QStringLiteral("chart.bar.fill")},
                                                  still, clock, page),
                                  std::nullopt, page),
                    row, 0);
    grid->addWidget(new StatsCard(galleryStats({QStringLiteral("$12,400"), QStringLiteral("Premium collected"),
                                                   QStringLiteral("-3%"), QStringLiteral("dollarsign.circle")},
                                                  still, clock, page),
                                  StatsCardTheme::warning(), page),
                    row, 1);
    grid->addWidget(new StatsCard(galleryStats({QStringLiteral("-50"), QStringLiteral("Net delta")}, still, clock, page),
                                  StatsCardTheme::error(), page),
                    row++, 2);

    grid->addWidget(cardGalleryHeading(QObject::tr("Wisdom cards"), page), row++, 0, 1, 3);
    // Does for wisdom cards what galleryProgress and galleryStats do for theirs, as a local
    // function because page and still are the same for all three. With still set, show() is called
    // before the card exists.
    const auto wisdom = [page, still](WisdomCardModel model) {
        auto* viewModel = new WisdomCardViewModel(std::move(model), page);
        if (still) {
            viewModel->show();
        }
        return viewModel;
    };
    grid->addWidget(new WisdomCard(wisdom({QStringLiteral("Plan the trade, then trade the plan."),
                                           QStringLiteral("Trading desk saying")}),
                                   std::nullopt, page),
                    row, 0);
    grid->addWidget(new WisdomCard(wisdom({QStringLiteral("Small size keeps you in the game long enough to learn."),
                                           std::nullopt, QStringLiteral("lightbulb")}),
                                   WisdomCardTheme::orange(), page),
                    row, 1);
    // The second field is present but holds an empty QString, where the card before it has
    // nullopt. These are two different inputs for the card, so keep both samples.
    grid->addWidget(new WisdomCard(wisdom({QStringLiteral("The market can stay irrational longer than you can stay solvent."),
                                           QString()}),
                                   WisdomCardTheme::minimal(), page),
                    row++, 2);
    grid->setRowStretch(row, 1);
    return page;
}

} // namespace

// There is no default case, so a compiler with switch warnings on can point out a section that was
// added to the enum and not here. A value outside the enum falls through to the empty string.
QString kitCardGallerySectionTitle(KitCardGallerySection section) {
    switch (section) {
    case KitCardGallerySection::calendars:
        return QObject::tr("Calendars");
    case KitCardGallerySection::cards:
        return QObject::tr("Cards");
    case KitCardGallerySection::detailCards:
        return QObject::tr("Detail and Step");
    case KitCardGallerySection::feedbackCards:
        return QObject::tr("Pricing, Progress, Stats and Wisdom");
    }
    return {};
}

// Builds one section, to be used as a tab or shown by itself. The caller may pass a clock and the
// still flag to get the same page each time.
QWidget* makeKitCardGallerySection(KitCardGallerySection section, QWidget* parent, const Clock::TimeSource* clock,
                                   bool still) {
    // A null clock means the shared system clock, so the builders can take a reference and need no
    // null check.
    const Clock::TimeSource& now = clock ? *clock : Clock::SystemClock::shared();
    auto* scroll = new CardGalleryScroll(parent);
    scroll->setObjectName(QStringLiteral("kitCardGallerySection"));
    // Lets the page grow with the viewport, so the column stretches and the space at the bottom
    // take effect. Without it the page would stay at its own size hint.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    // The builders fill the page they are given and return that same pointer, so the result is not
    // needed here. A value outside the enum would leave the page empty.
    switch (section) {
    case KitCardGallerySection::calendars:
        makeCalendarsSection(page, now);
        break;
    case KitCardGallerySection::cards:
        makeCardsSection(page);
        break;
    case KitCardGallerySection::detailCards:
        makeDetailCardsSection(page);
        break;
    case KitCardGallerySection::feedbackCards:
        makeFeedbackCardsSection(page, still, now);
        break;
    }
    // Has to come after the page has its layout: Qt does not show a scroll area's widget whose
    // layout is added later. The call also makes the scroll area the owner of the page, which had
    // no parent until now.
    scroll->setWidget(page);
    return scroll;
}

QWidget* makeKitCardGallery(QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("kitCardGallery"));
    // The order of this list is the order of the tabs. A new section needs an entry here as well
    // as a case in the title switch and in the switch that builds the page.
    for (KitCardGallerySection section :
         {KitCardGallerySection::calendars, KitCardGallerySection::cards, KitCardGallerySection::detailCards,
          KitCardGallerySection::feedbackCards}) {
        // Clock and still flag are left at their declared defaults. All sections are built at
        // once, not when their tab is first opened.
        tabs->addTab(makeKitCardGallerySection(section, tabs), kitCardGallerySectionTitle(section));
    }
    tabs->setMinimumSize(1000, 640);
    return tabs;
}

} // namespace PeloxComponents::Kit
