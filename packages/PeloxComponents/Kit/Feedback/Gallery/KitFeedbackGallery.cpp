/*
 * Builds one page of sample views for each section of the gallery and puts the pages in a tab
 * widget. makeKitFeedbackGallery walks the sections in a fixed order and asks
 * makeKitFeedbackSection for each page; that function can also be called alone for a single
 * section. Three of the sections go through feedbackPage, which sets up the scrolling frame and
 * runs a callback that fills a column; the weather section is a view of its own. View models and
 * widgets are parented to the page, so they are freed with it. The sample data is fixed and
 * nothing is loaded from elsewhere.
 */
#include "PeloxComponents/Kit/Feedback/Gallery/KitFeedbackGallery.h"

#include "PeloxComponents/Kit/Containers/Container.h"
#include "PeloxComponents/Kit/Containers/HeroHeader.h"
#include "PeloxComponents/Kit/Containers/Popover.h"
#include "PeloxComponents/Kit/Feedback/EmptyState.h"
#include "PeloxComponents/Kit/Feedback/MessageView.h"
#include "PeloxComponents/Kit/Feedback/RatingBar.h"
#include "PeloxComponents/Kit/Feedback/StarRating.h"
#include "PeloxComponents/Kit/Feedback/StatusBadge.h"
#include "PeloxComponents/Kit/Feedback/TimelineRow.h"
#include "PeloxComponents/Kit/Weather/WeatherEffectShowcase.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <optional>
#include <tuple>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

QWidget* feedbackHeading(const QString& text, QWidget* parent) {
    return new ThemedText(text, FontRole::headline, ColorRole::primaryText, parent);
}

// Takes its colour from the secondary text role, so a caption stays quieter than the sample it
// names under any theme.
QWidget* feedbackCaption(const QString& text, QWidget* parent) {
    auto* caption = new ThemedText(text, FontRole::caption, ColorRole::secondaryText, parent);
    return caption;
}

// Reports the size of its content as its own preferred size. A plain QScrollArea caps its hint, so
// a long page shown outside the tabs would ask for less room than it needs and come up with scroll
// bars.
class FeedbackScroll final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Before setWidget has run there is no content to measure, and the stock hint is used instead.
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
};

// Makes the scroll area, page and column, then calls fill once, before returning, to add the
// samples. The callback gets the page to use as parent and the column to add to; it is not kept,
// so it may safely refer to locals of the caller.
QWidget* feedbackPage(QWidget* parent, const std::function<void(QWidget*, QVBoxLayout*)>& fill) {
    auto* scroll = new FeedbackScroll(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the page follow the width of the viewport, so wrapped text reflows when the window is
    // resized instead of staying at its first width.
    scroll->setWidgetResizable(true);
    // Created without a parent because setWidget below takes ownership and reparents it into the
    // scroll area.
    auto* page = new ThemedSurface(ColorRole::primaryBackground);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(14);
    fill(page, column);
    // Added after the samples so that spare height collects at the bottom; without it a tall
    // window would spread the samples apart.
    column->addStretch(1);
    // Comes after the layout is in place and filled, as QScrollArea expects; the page then belongs
    // to the scroll area.
    scroll->setWidget(page);
    return scroll;
}

QWidget* sampleBody(const QString& text, QWidget* parent) {
    auto* body = new ThemedText(text, FontRole::body, ColorRole::primaryText, parent);
    return body;
}

// Shows containers in a grid, then one without header text, then hero headers and popovers in
// rows. Each sample gets its own view model, so changing the state of one leaves its neighbours
// alone.
QWidget* feedbackContainers(QWidget* parent) {
    return feedbackPage(parent, [](QWidget* page, QVBoxLayout* column) {
        column->addWidget(feedbackHeading(QObject::tr("Containers"), page));
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(18);
        grid->setVerticalSpacing(12);
        // One grid column: the caption above the box, the theme passed to it and its disabled
        // flag. An empty theme means no override is passed, which is how the samples that follow
        // the current theme are made.
        struct Sample {
            QString caption;
            std::optional<ContainerTheme> theme;
            bool disabled;
        };
        const Sample samples[] = {{QObject::tr("From the theme"), std::nullopt, false},
                                  {QObject::tr("Tinted"), ContainerTheme::tinted(), false},
                                  {QObject::tr("Flat"), ContainerTheme::flat(), false},
                                  {QObject::tr("Disabled"), std::nullopt, true}};
        // Serves as both the grid column and the suffix of the object name, so reordering the
        // samples also changes which box a name refers to.
        int index = 0;
        for (const Sample& sample : samples) {
            auto* viewModel = new ContainerViewModel({QObject::tr("Open positions"),
                                                      QObject::tr("Three spreads expire this week"), std::nullopt},
                                                     sample.disabled, page);
            auto* box = new Container(viewModel, sampleBody(QObject::tr("SPY 540/545 call spread, 2 contracts"), page),
                                      sample.theme, page);
            // The names run from gallery.container.0 to gallery.container.3; the last is the
            // disabled sample. Code that looks a box up by name depends on this order.
            box->setObjectName(QStringLiteral("gallery.container.%1").arg(index));
            grid->addWidget(feedbackCaption(sample.caption, page), 0, index);
            grid->addWidget(box, 1, index);
            // Equal stretch on the columns shares the width evenly, however long the captions are.
            grid->setColumnStretch(index, 1);
            ++index;
        }
        column->addLayout(grid);
        // An empty model leaves out the header text, and the box sits outside the grid so that it
        // takes the full width of the page.
        auto* untitled = new Container(new ContainerViewModel({}, false, page),
                                       sampleBody(QObject::tr("A container without a header shows its content alone."), page),
                                       std::nullopt, page);
        column->addWidget(untitled);

        column->addWidget(feedbackHeading(QObject::tr("Hero headers"), page));
        auto* heroes = new QHBoxLayout;
        heroes->setSpacing(18);
        // The caption doubles as the content of the hero, so the name of each look is read on its
        // own background.
        const std::pair<QString, std::optional<HeroHeaderTheme>> looks[] = {
            {QObject::tr("From the theme"), std::nullopt},
            {QObject::tr("Warm"), HeroHeaderTheme::warm()},
            {QObject::tr("Cool"), HeroHeaderTheme::cool()}};
        for (const auto& [caption, theme] : looks) {
            auto* content = new QLabel(caption, page);
            content->setAlignment(Qt::AlignCenter);
            // QWidget::font returns a const reference, so the font is copied, changed and set
            // back. The size is in pixels and does not follow the point size of the application
            // font.
            QFont large = content->font();
            large.setPixelSize(20);
            content->setFont(large);
            // A QLabel does not expand by default; this lets it take the room the hero offers, and
            // the centred alignment then places the caption in the middle.
            content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            auto* hero = new HeroHeader(new HeroHeaderViewModel({140, true, std::nullopt}, page), content, theme, page);
            // The same stretch factor for the three heroes divides the row evenly between them.
            heroes->addWidget(hero, 1);
        }
        column->addLayout(heroes);

        column->addWidget(feedbackHeading(QObject::tr("Popover surfaces"), page));
        auto* popovers = new QHBoxLayout;
        popovers->setSpacing(18);
        const std::pair<QString, std::optional<PopoverTheme>> surfaces[] = {
            {QObject::tr("From the theme"), std::nullopt},
            {QObject::tr("Subtle"), PopoverTheme::subtle()},
            {QObject::tr("Elevated"), PopoverTheme::elevated()}};
        for (const auto& [caption, theme] : surfaces) {
            // With no stretch and top alignment a popover keeps its preferred height instead of
            // growing to match the tallest one. The caption is joined to the body, giving for
            // example "Subtle: Delta 0.42, theta -0.08".
            popovers->addWidget(new Popover(new PopoverViewModel(PopoverModel::top(), page),
                                            sampleBody(caption + QStringLiteral(": ") + QObject::tr("Delta 0.42, theta -0.08"), page),
                                            theme, page),
                                0, Qt::AlignTop);
        }
        // Takes the width left over, which keeps the popovers together at the leading edge.
        popovers->addStretch(1);
        column->addLayout(popovers);
    });
}

// Fills the page from top to bottom with banners, badges, bars and stars. The samples include
// values at and beyond the ends of their range, so a change to those views can be checked here by
// eye.
QWidget* feedbackViews(QWidget* parent) {
    return feedbackPage(parent, [](QWidget* page, QVBoxLayout* column) {
        column->addWidget(feedbackHeading(QObject::tr("Messages"), page));
        column->addWidget(new MessageView(QObject::tr("Welcome back!"), MessageType::success, false, page));
        column->addWidget(new MessageView(QObject::tr("Invalid login credentials. Check your email and password and try again."),
                                          MessageType::error, false, page));
        column->addWidget(new MessageView(QObject::tr("The quote feed is 15 minutes delayed."), MessageType::warning, false, page));
        // The one compact banner on the page; the three above pass false and use the regular fonts
        // and gap, so the two sizes can be compared.
        column->addWidget(new MessageView(QObject::tr("Markets close early on the day after Thanksgiving."),
                                          MessageType::info, true, page));

        column->addWidget(feedbackHeading(QObject::tr("Status badges"), page));
        auto* badges = new QGridLayout;
        badges->setHorizontalSpacing(10);
        badges->setVerticalSpacing(8);
        using Style = StatusBadgeModel::Style;
        using Fill = StatusBadgeModel::Fill;
        // Each entry becomes one column of badges, with the solid fill in row 0 and the soft fill
        // in row 1, so the two fills of a style stand one above the other.
        const std::pair<Style, QString> styles[] = {{Style::success, QObject::tr("VERIFIED")},
                                                    {Style::warning, QObject::tr("+2.4% MoM")},
                                                    {Style::error, QObject::tr("Expired")},
                                                    {Style::info, QObject::tr("Weekly")},
                                                    {Style::neutral, QObject::tr("Draft")}};
        int col = 0;
        for (const auto& [style, text] : styles) {
            badges->addWidget(StatusBadge::create({text, style, Fill::solid}, std::nullopt, page), 0, col, Qt::AlignLeft);
            badges->addWidget(StatusBadge::create({text, style, Fill::soft}, std::nullopt, page), 1, col, Qt::AlignLeft);
            ++col;
        }
        // After the loop col is 5, one past the last badge column. Stretching that empty column
        // absorbs the spare width and keeps the badges close together.
        badges->setColumnStretch(col, 1);
        column->addLayout(badges);

        column->addWidget(feedbackHeading(QObject::tr("Rating bars"), page));
        // Label, value and maximum. Besides an ordinary 3 of 5 the list has a full bar (5 of 5), a
        // value above the maximum (7 of 5), an empty one (0 of 5) and a maximum of zero (3 of 0).
        // Keep these edge cases when changing the samples.
        const std::tuple<QString, int, int> bars[] = {{QObject::tr("Liquidity"), 3, 5},
                                                      {QObject::tr("Spread"), 5, 5},
                                                      {QObject::tr("Implied volatility"), 7, 5},
                                                      {QObject::tr("Skew"), 0, 5},
                                                      {QObject::tr("Not rated"), 3, 0}};
        for (const auto& [label, value, maximum] : bars) {
            auto* bar = RatingBar::create(label, value, maximum, std::nullopt, page);
            // Caps the width, since the column would otherwise let a bar run across the whole
            // page.
            bar->setMaximumWidth(460);
            column->addWidget(bar);
        }

        column->addWidget(feedbackHeading(QObject::tr("Star ratings"), page));
        auto* stars = new QHBoxLayout;
        stars->setSpacing(24);
        stars->addWidget(StarRating::create(3, 5, 18, std::nullopt, page));
        // Built through its view model rather than StarRating::create, as the interactive sample
        // needs a model that accepts input. The object name lets it be found among the other
        // ratings.
        auto* interactive = new StarRating(StarRatingViewModel::interactive(4, 5, 22, {}, page), std::nullopt, page);
        interactive->setObjectName(QStringLiteral("gallery.starRating.interactive"));
        stars->addWidget(interactive);
        // Passes the default theme explicitly, while the two ratings before it pass none, so a
        // difference between the default and the current theme shows up here.
        stars->addWidget(StarRating::create(5, 5, 14, StarRatingTheme::default_(), page));
        stars->addStretch(1);
        column->addLayout(stars);
    });
}

// Stacks three timeline rows and sets the empty states side by side below them.
QWidget* feedbackTimeline(QWidget* parent) {
    return feedbackPage(parent, [](QWidget* page, QVBoxLayout* column) {
        column->addWidget(feedbackHeading(QObject::tr("Timeline"), page));
        auto* rows = new QVBoxLayout;
        // The rows touch, so there is no gap in the timeline between one row and the next.
        rows->setSpacing(0);
        // The time is a constant, not the clock, so the row does not change from one run to the
        // next.
        rows->addWidget(new TimelineRow(TimelineRowViewModel::completed(QObject::tr("Order filled"),
                                                                        QObject::tr("SPY 540/545 call spread, 2 contracts at 1.85"),
                                                                        PeloxDesignSystem::DisplayFormat::time(QTime(9, 42)), page),
                                        std::nullopt, page));
        rows->addWidget(new TimelineRow(TimelineRowViewModel::pending(QObject::tr("Exit target"),
                                                                      QObject::tr("Close at 50% of the maximum profit"),
                                                                      QObject::tr("Waiting"), page),
                                        std::nullopt, page));
        // Uses the model constructor directly because this row picks its own symbol and colour;
        // being the last row, it asks for no connector.
        rows->addWidget(new TimelineRow(
            new TimelineRowViewModel(TimelineRowModel::withoutConnector(QString::fromLatin1("xmark.circle.fill"_symbol),
                                                                        SystemColors::red(), QObject::tr("Stop triggered"),
                                                                        QObject::tr("The underlying broke below the short strike"),
                                                                        PeloxDesignSystem::DisplayFormat::time(QTime(14, 5))),
                                     page),
            TimelineRowTheme::compact(), page));
        column->addLayout(rows);

        column->addWidget(feedbackHeading(QObject::tr("Empty states"), page));
        auto* states = new QHBoxLayout;
        states->setSpacing(18);
        states->addWidget(new EmptyState(new EmptyStateViewModel(EmptyStateModel::placeholder(), {}, page), std::nullopt, page));
        states->addWidget(new EmptyState(EmptyStateViewModel::noResults(QStringLiteral("TSLA 300C"), page),
                                         EmptyStateTheme::compact(), page));
        EmptyStateModel watchlist = EmptyStateModel::empty(QObject::tr("No watchlist yet"),
                                                           QObject::tr("Add a symbol to follow its options chain."));
        // EmptyStateModel::empty takes no action title, so it is set on the local copy before the
        // view model is built from it.
        watchlist.actionTitle = QObject::tr("Add Symbol");
        // The action finishes at once, so the button can be clicked without side effects. The
        // lambda captures nothing, which matters for a coroutine: captures live in the lambda
        // object and could be gone by the time a suspended body resumes.
        auto* withAction = new EmptyState(
            new EmptyStateViewModel(watchlist, []() -> QCoro::Task<> { co_return; }, page), std::nullopt, page);
        withAction->setObjectName(QStringLiteral("gallery.emptyState.action"));
        states->addWidget(withAction);
        states->addWidget(new EmptyState(new EmptyStateViewModel(EmptyStateModel::error(QObject::tr("The chain could not be loaded.")),
                                                                 {}, page),
                                         std::nullopt, page));
        column->addLayout(states);
    });
}

} // namespace

// Looks the title up on each call, so it comes back in the language installed at that moment. The
// switch has no default, which lets a compiler warn when a new section lacks a title.
QString kitFeedbackSectionTitle(KitFeedbackSection section) {
    switch (section) {
    case KitFeedbackSection::containers:
        return QObject::tr("Containers");
    case KitFeedbackSection::feedback:
        return QObject::tr("Messages and Ratings");
    case KitFeedbackSection::timeline:
        return QObject::tr("Timeline and Empty States");
    case KitFeedbackSection::weather:
        return QObject::tr("Weather Effects");
    }
    // Reached just for a value outside the enumeration, which gets an empty title.
    return {};
}

// Builds a new page on each call and keeps no reference to it. With a null parent the caller owns
// the result.
QWidget* makeKitFeedbackSection(KitFeedbackSection section, QWidget* parent) {
    switch (section) {
    case KitFeedbackSection::containers:
        return feedbackContainers(parent);
    case KitFeedbackSection::feedback:
        return feedbackViews(parent);
    case KitFeedbackSection::timeline:
        return feedbackTimeline(parent);
    case KitFeedbackSection::weather:
        return new WeatherEffectShowcaseView(WeatherEffect::rain, parent);
    }
    // A value outside the enumeration gives null, so a caller that casts from an integer must
    // check the result.
    return nullptr;
}

// Builds all four pages up front, not when a tab is first opened. The order of the list is the
// order of the tabs; a new section must be added here as well as in the two switches above.
QWidget* makeKitFeedbackGallery(QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("kit.feedbackGallery"));
    tabs->setDocumentMode(true);
    for (const KitFeedbackSection section : {KitFeedbackSection::containers, KitFeedbackSection::feedback,
                                             KitFeedbackSection::timeline, KitFeedbackSection::weather}) {
        tabs->addTab(makeKitFeedbackSection(section, tabs), kitFeedbackSectionTitle(section));
    }
    tabs->setMinimumSize(1000, 680);
    return tabs;
}

} // namespace PeloxComponents::Kit
