/*
 * Builds a tabbed showcase of the kit's widgets, one scrolling page per section, from fixed sample
 * data. The entry point walks a list of sections and asks the section factory for each page, and
 * that factory hands a fill function to a shared page builder which supplies margins, theme
 * background and scrolling. Button samples come from a table of factories crossed with four
 * display states, while backgrounds and artwork are set out as captioned tiles in a grid.
 * Ownership follows Qt parents: view models belong to the page, and artwork views start without a
 * parent until a tile or layout adopts them. Looks such as busy or pressed are set once while a
 * page is built and don't come from running actions.
 */
#include "PeloxComponents/Kit/Gallery/KitGallery.h"

#include "PeloxComponents/Kit/Artwork/AnalyticsArtwork.h"
#include "PeloxComponents/Kit/Artwork/BrandTokens.h"
#include "PeloxComponents/Kit/Artwork/BrowserArtwork.h"
#include "PeloxComponents/Kit/Backdrop/BackgroundView.h"
#include "PeloxComponents/Kit/Base/KitPress.h"
#include "PeloxComponents/Kit/Buttons/CompactButton.h"
#include "PeloxComponents/Kit/Buttons/IconButtons.h"
#include "PeloxComponents/Kit/Buttons/LinkButton.h"
#include "PeloxComponents/Kit/Buttons/PrimaryButton.h"
#include "PeloxComponents/Kit/Buttons/SecondaryButton.h"
#include "PeloxComponents/Kit/Buttons/SocialSignInButton.h"
#include "PeloxComponents/Kit/Buttons/StyledButton.h"
#include "PeloxComponents/Kit/Chips/RatingControl.h"
#include "PeloxComponents/Kit/Chips/SelectableChip.h"
#include "PeloxComponents/Kit/Chips/TagChip.h"
#include "PeloxComponents/Kit/Forms/FormsGallery.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QBuffer>
#include <QGridLayout>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace PeloxComponents::Kit {

namespace {

// The looks a sample button can be shown in. Each reaches the button by its own route: disabled is
// fixed when the model or view model is constructed, busy is a flag set on the view model, pressed
// is set on the finished button by galleryPress, and idle needs nothing. The column order comes
// from the array in galleryButtons, not from this declaration.
enum class GalleryState { idle, pressed, busy, disabled };

QString galleryStateName(GalleryState state) {
    switch (state) {
    case GalleryState::idle:
        return QObject::tr("Idle");
    case GalleryState::pressed:
        return QObject::tr("Pressed");
    case GalleryState::busy:
        return QObject::tr("Busy");
    case GalleryState::disabled:
        return QObject::tr("Disabled");
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that checks enum switches can point out a state added without a name.
    return {};
}

// A sample action: returns at once.
KitAction galleryAction() {
    // The co_return is what makes this a coroutine, and it ends without awaiting anything. It
    // captures nothing, so a started task never depends on the lambda object still being alive. As
    // it ends at once, it can't hold a button in the busy look; the factories set that flag
    // themselves.
    return []() -> QCoro::Task<> { co_return; };
}

// Must run after the factory, since the tracker belongs to the finished button. Callers may pass
// any state: the other three do nothing, and a button without a tracker stays as it was built. The
// gallery never sets the press back.
void galleryPress(KitButton* button, GalleryState state) {
    if (state == GalleryState::pressed && button->pressTracker()) {
        button->pressTracker()->setPressed(true, false);
    }
}

using ButtonFactory = std::function<KitButton*(GalleryState, QWidget*)>;

// One line of the button grid. `make` is called once per state and has to return a new button each
// time, because four of them stand side by side on the same page.
struct GalleryRow {
    QString name;
    ButtonFactory make;
};

// The order here is the order on the page and also decides the row number in the object names, so
// inserting a row renames the buttons below it. The factories capture nothing and take the page as
// a parameter, so they work independently of the list that holds them.
QList<GalleryRow> galleryButtonRows() {
    return {
        {QObject::tr("Primary"),
         [](GalleryState state, QWidget* parent) -> KitButton* {
             PrimaryButtonModel model{QObject::tr("Continue"), QStringLiteral("arrow.right"),
                                      state == GalleryState::disabled};
             // The view model is made first because the button takes it in its constructor. Both
             // get the page as parent, so neither has to be deleted by hand, and the view model
             // isn't tied to the button's own lifetime. The other factories follow the same
             // pattern.
             auto* viewModel = new PrimaryButtonViewModel(model, galleryAction(), parent);
             viewModel->setPerformingAction(state == GalleryState::busy);
             return new PrimaryButton(viewModel, parent);
         }},
        {QObject::tr("Secondary"),
         [](GalleryState state, QWidget* parent) -> KitButton* {
             SecondaryButtonModel model{QObject::tr("Cancel"), std::nullopt, state == GalleryState::disabled};
             auto* viewModel = new SecondaryButtonViewModel(model, galleryAction(), parent);
             viewModel->setPerformingAction(state == GalleryState::busy);
             return new SecondaryButton(viewModel, std::nullopt, parent);
         }},
        {QObject::tr("Link"),
         [](GalleryState state, QWidget* parent) -> KitButton* {
             LinkButtonModel model{QObject::tr("Forgot password?"), std::nullopt, state == GalleryState::disabled};
             auto* viewModel = new LinkButtonViewModel(model, galleryAction(), parent);
             viewModel->setPerformingAction(state == GalleryState::busy);
             return new LinkButton(viewModel, std::nullopt, parent);
         }},
        {QObject::tr("Social sign-in"),
         [](GalleryState state, QWidget* parent) -> KitButton* {
             // Here the disabled state is an argument of the view model instead of a field of the
             // model, and busy goes through setLoading. The two icon buttons below work the same
             // way.
             auto* viewModel = new SocialSignInButtonViewModel({SocialSignInPlatform::google},
                                                               state == GalleryState::disabled, galleryAction(), parent);
             viewModel->setLoading(state == GalleryState::busy);
             return new SocialSignInButton(viewModel, std::nullopt, parent);
         }},
        {QObject::tr("Compact"),
         [](GalleryState state, QWidget* parent) -> KitButton* {
             // Disabled is a style of this model, so it takes the place of the primary style. The
             // idle, pressed and busy samples all use primary.
             CompactButtonModel model{QObject::tr("Add"), QStringLiteral("plus"),
                                      state == GalleryState::disabled ? CompactButtonModel::Style::disabled
                                                                      : CompactButtonModel::Style::primary};
             auto* viewModel = new CompactButtonViewModel(model, galleryAction(), parent);
             viewModel->setPerformingAction(state == GalleryState::busy);
             return new CompactButton(viewModel, std::nullopt, parent);
         }},
        {QObject::tr("Icon action"),
         [](GalleryState state, QWidget* parent) -> KitButton* {
             auto* viewModel = new IconActionButtonViewModel(IconActionButtonModel::filled(QStringLiteral("plus"), 44),
                                                             state == GalleryState::disabled, galleryAction(), parent);
             viewModel->setLoading(state == GalleryState::busy);
             return new IconActionButton(viewModel, std::nullopt, parent);
         }},
        {QObject::tr("Icon"),
         [](GalleryState state, QWidget* parent) -> KitButton* {
             auto* viewModel = new IconButtonViewModel({QStringLiteral("gearshape.fill")},
                                                       state == GalleryState::disabled, galleryAction(), parent);
             viewModel->setLoading(state == GalleryState::busy);
             return new IconButton(viewModel, std::nullopt, parent);
         }},
        {QObject::tr("Styled"),
         [](GalleryState state, QWidget* parent) -> KitButton* {
             // The two presets differ in more than the state: the disabled sample is built from
             // its title alone, while the other three have the trash icon and the destructive
             // style. A difference in content between those columns is therefore expected.
             StyledButtonModel model = state == GalleryState::disabled
                                           ? StyledButtonModel::disabled(QObject::tr("Delete"))
                                           : StyledButtonModel::withIcon(QStringLiteral("trash"), QObject::tr("Delete"),
                                                                         StyledButtonModel::Style::destructive);
             auto* viewModel = new StyledButtonViewModel(model, galleryAction(), parent);
             viewModel->setPerformingAction(state == GalleryState::busy);
             return new StyledButton(viewModel, std::nullopt, parent);
         }},
    };
}

// The default role serves column headers and tile captions; the row names of the button grid pass
// subheadline instead. Colour is given as a role, not a fixed value, so the text takes it from the
// theme.
QWidget* galleryCaption(const QString& text, QWidget* parent, FontRole role = FontRole::caption) {
    return new ThemedText(text, role, ColorRole::secondaryText, parent);
}

QWidget* galleryHeading(const QString& text, QWidget* parent) {
    return new ThemedText(text, FontRole::headline, ColorRole::primaryText, parent);
}

// A scroll area that asks for the room its whole page needs.
class GalleryScroll final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // QScrollArea limits its own hint to a modest multiple of the font height, which would make a
    // large page open small. Before setWidget has run there is no page to ask, so the base hint is
    // used.
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
};

// A scrolling page whose content `fill` lays out in a vertical box.
QWidget* galleryPage(QWidget* parent, const std::function<void(QWidget*, QVBoxLayout*)>& fill) {
    auto* scroll = new GalleryScroll(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the page widen with the viewport, but not shrink below its minimum size; from there on
    // the scroll bars take over.
    scroll->setWidgetResizable(true);
    // Created without a parent on purpose: setWidget below makes the scroll area its owner.
    auto* page = new ThemedSurface(ColorRole::primaryBackground);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(14);
    // Runs to its end before galleryPage returns, so a fill function may refer to the caller's
    // locals. Widgets that outlive the call may not: whatever they keep must be copied or shared.
    fill(page, column);
    // Added after the content so that spare height gathers at the bottom. Without it a short page
    // in a tall window would have its rows spread apart.
    column->addStretch(1);
    // Comes last because QScrollArea expects the widget's layout to be in place when it is handed
    // over; a layout added later can leave the page invisible.
    scroll->setWidget(page);
    return scroll;
}

QWidget* galleryButtons(QWidget* parent) {
    return galleryPage(parent, [](QWidget* page, QVBoxLayout* column) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(18);
        grid->setVerticalSpacing(12);
        // Sets the column order. Both loops below count to 4, so they have to change together with
        // this array.
        const GalleryState states[] = {GalleryState::idle, GalleryState::pressed, GalleryState::busy,
                                       GalleryState::disabled};
        for (int col = 0; col < 4; ++col) {
            // Row 0 holds the state names and column 0 the button names, hence col + 1; the corner
            // cell stays empty. The four state columns share the spare width equally, while the
            // name column has no stretch and keeps to its text.
            grid->addWidget(galleryCaption(galleryStateName(states[col]), page), 0, col + 1);
            grid->setColumnStretch(col + 1, 1);
        }
        int row = 1;
        for (const GalleryRow& entry : galleryButtonRows()) {
            grid->addWidget(galleryCaption(entry.name, page, FontRole::subheadline), row, 0);
            for (int col = 0; col < 4; ++col) {
                KitButton* button = entry.make(states[col], page);
                // The row in the name counts from 1 and the state from 0: the idle primary button
                // is gallery.1.0, its disabled twin gallery.1.3, and the busy styled button in the
                // eighth row gallery.8.2. The state number is therefore one less than the grid
                // column.
                button->setObjectName(QStringLiteral("gallery.%1.%2").arg(row).arg(col));
                galleryPress(button, states[col]);
                grid->addWidget(button, row, col + 1, Qt::AlignVCenter);
            }
            ++row;
        }
        column->addWidget(galleryHeading(QObject::tr("Buttons"), page));
        // The grid has no parent until this call, which puts it under the page's layout. It was
        // filled before the heading was added, but the order of the calls on `column` alone
        // decides what stands on top.
        column->addLayout(grid);
    });
}

QWidget* galleryChips(QWidget* parent) {
    return galleryPage(parent, [](QWidget* page, QVBoxLayout* column) {
        column->addWidget(galleryHeading(QObject::tr("Selectable chips"), page));
        // The set is shared between the reading and the writing function given to the chip group.
        // Both are called after this lambda has returned, so a plain local captured by reference
        // would dangle. The writer replaces the whole set, and the starting content selects Calls
        // and Weekly expiries.
        auto selection = std::make_shared<QSet<QString>>(QSet<QString>{QStringLiteral("calls"), QStringLiteral("weekly")});
        column->addWidget(new SelectableChipGroup(
            {{QStringLiteral("calls"), QObject::tr("Calls"), QStringLiteral("arrow.up.right")},
             {QStringLiteral("puts"), QObject::tr("Puts"), QStringLiteral("arrow.down.right")},
             {QStringLiteral("weekly"), QObject::tr("Weekly expiries"), std::nullopt},
             {QStringLiteral("zero"), QObject::tr("Same-day expiries"), std::nullopt}},
            {[selection] { return *selection; }, [selection](QSet<QString> next) { *selection = std::move(next); }},
            page));
        column->addWidget(galleryHeading(QObject::tr("Tags"), page));
        auto* tags = new QHBoxLayout;
        tags->setSpacing(8);
        const std::pair<TagChipModel::Style, QString> styles[] = {{TagChipModel::Style::tinted, QObject::tr("Tinted")},
                                                                  {TagChipModel::Style::filled, QObject::tr("Filled")},
                                                                  {TagChipModel::Style::outlined, QObject::tr("Outlined")}};
        for (const auto& [style, name] : styles) {
            // These three get an empty action, so they show the styles alone; the chip after the
            // loop is the one with an action.
            auto* chip = new TagChip(new TagChipViewModel({name, QStringLiteral("tag"), style}, {}, page), std::nullopt, page);
            tags->addWidget(chip);
        }
        // Also the one chip here that is given an explicit theme; the ones above pass nullopt in
        // that place.
        auto* tappable = new TagChip(new TagChipViewModel({QObject::tr("Tappable"), std::nullopt, TagChipModel::Style::filled},
                                                          galleryAction(), page),
                                     TagChipTheme::standard(), page);
        tags->addWidget(tappable);
        tags->addStretch(1);
        column->addLayout(tags);
        column->addWidget(new TagGroup({QStringLiteral("SPY"), QStringLiteral("QQQ"), QStringLiteral("IWM"),
                                        QStringLiteral("AAPL"), QStringLiteral("NVDA")},
                                       QStringLiteral("chart.line.uptrend.xyaxis"), TagChipModel::Style::outlined, page));
        column->addWidget(galleryHeading(QObject::tr("Rating"), page));
        auto* ratings = new QHBoxLayout;
        ratings->setSpacing(24);
        for (const auto rating : {RatingControlModel::Rating::none, RatingControlModel::Rating::thumbsUp,
                                  RatingControlModel::Rating::thumbsDown}) {
            // Each control has a view model of its own, so the three start from different ratings
            // side by side.
            ratings->addWidget(new RatingControl(new RatingControlViewModel({rating}, {}, page), std::nullopt, page));
        }
        ratings->addStretch(1);
        column->addLayout(ratings);
    });
}

// Draws a small landscape and returns it as PNG bytes, so the picture background can be shown from
// encoded data without a file on disk.
QByteArray gallerySamplePicture() {
    QImage picture(320, 200, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0, QColor(40, 90, 160));
    sky.setColorAt(1, QColor(230, 170, 90));
    // A new QImage has undefined pixels. This fill covers all 320 by 200 of them, so no separate
    // clearing is needed.
    painter.fillRect(picture.rect(), sky);
    painter.setBrush(QColor(30, 40, 60));
    painter.setPen(Qt::NoPen);
    // The centre lies below the picture, so only the cap of the ellipse shows as a hill: its top
    // is at 260 - 120 = 140, which leaves 60 rows down to the bottom edge at 200. The left side is
    // cut off too, since 100 - 180 is negative.
    painter.drawEllipse(QPointF(100, 260), 180, 120);
    // Ends the painting before the image is encoded, so the painter no longer holds the image
    // while it is read.
    painter.end();
    QByteArray bytes;
    // The buffer writes straight into `bytes`, which therefore has to be declared first and
    // outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Takes over `content`, which may arrive with the page as parent or with none, and stacks it above
// its caption. The fixed size replaces any size set earlier, so a caller that wants another one
// must set it after this call, as the browser page does.
QWidget* galleryTile(QWidget* content, const QString& caption, QWidget* page) {
    auto* tile = new QWidget(page);
    auto* box = new QVBoxLayout(tile);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);
    content->setParent(tile);
    content->setFixedSize(220, 130);
    box->addWidget(content);
    box->addWidget(galleryCaption(caption, tile));
    return tile;
}

QWidget* galleryBackgrounds(QWidget* parent) {
    return galleryPage(parent, [](QWidget* page, QVBoxLayout* column) {
        column->addWidget(galleryHeading(QObject::tr("Background view"), page));
        auto* grid = new QGridLayout;
        grid->setSpacing(16);
        // Each entry is a model, an optional theme and a caption. The first row has the brand
        // gradient and the three custom shapes. The second has a readable picture, then three
        // inputs that can't be used as given, with captions that name the expected result. The
        // linear sample has one colour without the leading #, and the angular one ends on its
        // first colour so that the sweep closes on itself.
        const std::tuple<BackgroundModel, std::optional<BackgroundTheme>, QString> entries[] = {
            {BackgroundModel(), std::nullopt, QObject::tr("Brand gradient")},
            {BackgroundModel::customGradient({QStringLiteral("#FF6B6B"), QStringLiteral("FFD93D"), QStringLiteral("#6BCB77")},
                                             QStringLiteral("Linear")),
             std::nullopt, QObject::tr("Custom linear")},
            {BackgroundModel::customGradient({QStringLiteral("#4D96FF"), QStringLiteral("#0B1A3A")}, QStringLiteral("Radial")),
             std::nullopt, QObject::tr("Custom radial")},
            {BackgroundModel::customGradient({QStringLiteral("#FF0080"), QStringLiteral("#7928CA"), QStringLiteral("#FF0080")},
                                             QStringLiteral("Angular")),
             std::nullopt, QObject::tr("Custom angular")},
            {BackgroundModel::image(gallerySamplePicture()), BackgroundTheme::dimmed(), QObject::tr("Picture, dimmed")},
            {BackgroundModel::image("not a picture"), std::nullopt, QObject::tr("Unreadable picture: fallback")},
            {BackgroundModel::customGradient({QStringLiteral("nope")}, QStringLiteral("Linear")), std::nullopt,
             QObject::tr("Unusable gradient: brand gradient")},
            {BackgroundModel::wallpaper(QStringLiteral("Dunes")), BackgroundTheme::subtle(), QObject::tr("Wallpaper name without a picture: nothing drawn")},
        };
        int index = 0;
        for (const auto& [model, theme, caption] : entries) {
            auto* view = new BackgroundView(new BackgroundViewModel(model, page), theme, page);
            // Fills rows of four from left to right: index 5, the unreadable picture, goes to row
            // 5 / 4 = 1 and column 5 % 4 = 1.
            grid->addWidget(galleryTile(view, caption, page), index / 4, index % 4);
            ++index;
        }
        column->addLayout(grid);
    });
}

// The view is returned without a parent, so the caller must pass it to galleryTile or add it to a
// layout, or nothing will delete it. With no loop the artwork stands still, and the builders used
// that way ignore their phase argument.
ArtworkView* galleryArtwork(ArtworkView::Builder builder, std::optional<LoopSpec> loop = std::nullopt) {
    return new ArtworkView(std::move(builder), loop);
}

QWidget* galleryArtworks(QWidget* parent) {
    return galleryPage(parent, [](QWidget* page, QVBoxLayout* column) {
        column->addWidget(galleryHeading(QObject::tr("Brand colours"), page));
        auto* swatches = new QHBoxLayout;
        swatches->setSpacing(6);
        const ThemeColor tokens[] = {PeloxColors::primaryBlue(), PeloxColors::primaryBlueDark(), PeloxColors::accent(),
                                     PeloxColors::success(),     PeloxColors::warning(),         PeloxColors::error(),
                                     PeloxColors::secondaryDark(), PeloxColors::gray4()};
        for (const ThemeColor& token : tokens) {
            // The token is copied into both lambdas because they run after the loop variable is
            // gone. It is resolved while painting, with the scheme handed in at that moment, so
            // the swatch isn't bound to the light or dark value that applied when the page was
            // built.
            auto* swatch = new ArtworkView([token](double) {
                return QList<ArtworkLayer>{ArtworkLayer::make([token](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(token.resolved(scheme));
                    // Keeps one unit free on each side, so the antialiased edge isn't cut off at
                    // the frame.
                    painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 8, 8);
                })};
            });
            swatch->setFixedSize(48, 32);
            swatches->addWidget(swatch);
        }
        auto* design = new PeloxDesignSurface(PeloxDesignStyle::primary, page);
        design->setFixedSize(160, 32);
        swatches->addSpacing(16);
        swatches->addWidget(design);
        swatches->addStretch(1);
        column->addLayout(swatches);

        column->addWidget(galleryHeading(QObject::tr("Placeholder, icon and layered artwork"), page));
        auto* variants = new QHBoxLayout;
        variants->setSpacing(12);
        for (int variant = 0; variant < 5; ++variant) {
            // `variant` is captured by value, since the builder is kept by the view; a reference
            // would outlive the loop counter.
            auto* view = galleryArtwork([variant](double) { return backgroundArtworkLayers(variant); });
            view->setFixedSize(120, 90);
            variants->addWidget(view);
        }
        variants->addStretch(1);
        column->addLayout(variants);

        column->addWidget(galleryHeading(QObject::tr("Analytics and status"), page));
        auto* grid = new QGridLayout;
        grid->setSpacing(16);
        using Type = KPICardBackground::KPIType;
        // The views in this array have no owner until the loop below passes them to galleryTile,
        // so an entry must not be skipped there. Two of them, the alert widget and the database
        // load, are given a loop and use the phase; the other six are still.
        const std::pair<ArtworkView*, QString> tiles[] = {
            {galleryArtwork([](double) { return KPICardBackground(0.85, Type::revenue).layers(); }), QObject::tr("KPI card: revenue")},
            {galleryArtwork([](double) { return KPICardBackground(0.2, Type::churnRate).layers(); }), QObject::tr("KPI card: churn")},
            {galleryArtwork([](double phase) { return WidgetBackground(0.8, WidgetBackground::Trend::up, true).layers(phase); },
                            WidgetBackground::pulse()),
             QObject::tr("Widget: alert")},
            {galleryArtwork([](double) { return WidgetBackground(0.3, WidgetBackground::Trend::down, false).layers(); }),
             QObject::tr("Widget: falling")},
            {galleryArtwork([](double) {
                 return ReportHeaderArtwork{ReportHeaderArtwork::ReportType::marketing, {0.4, 0.7, 0.55, 0.9, 0.6, 0.8}}.layers();
             }),
             QObject::tr("Report header")},
            {galleryArtwork([](double) {
                 return ChartBackground{ChartBackground::ChartType::scatter, true, SystemColors::blue()}.layers();
             }),
             QObject::tr("Chart: scatter")},
            {galleryArtwork([](double) {
                 return ChartBackground{ChartBackground::ChartType::bar, false, SystemColors::green()}.layers();
             }),
             QObject::tr("Chart: bars")},
            {galleryArtwork([](double phase) {
                 return StatusIndicatorArtwork(StatusIndicatorArtwork::SystemStatus::databaseLoad, 0.9, true).layers(phase);
             },
                            StatusIndicatorArtwork::loop()),
             QObject::tr("Status: database load")},
        };
        int index = 0;
        for (const auto& [view, caption] : tiles) {
            grid->addWidget(galleryTile(view, caption, page), index / 4, index % 4);
            ++index;
        }
        column->addLayout(grid);
    });
}

QWidget* galleryBrowserArtworks(QWidget* parent) {
    return galleryPage(parent, [](QWidget* page, QVBoxLayout* column) {
        column->addWidget(galleryHeading(QObject::tr("Browser analytics backgrounds"), page));
        auto* grid = new QGridLayout;
        grid->setSpacing(16);
        using Temperature = SafariTabAnalyticsBackground::ColorTemperature;
        const SafariTabAnalyticsBackground tabs{64, {QStringLiteral("github.com"), QStringLiteral("news.google.com"),
                                                     QStringLiteral("x.com"), QStringLiteral("youtube.com"),
                                                     QStringLiteral("example.org")},
                                                Temperature::cool};
        // Fixed data, so every rendering of the gallery shows the same picture.
        QList<QList<double>> week;
        // Builds seven days of 24 values each, in the order day, then hour.
        for (int day = 0; day < 7; ++day) {
            QList<double> hours;
            for (int hour = 0; hour < 24; ++hour) {
                // Sets three levels: hours 0 to 5 are quiet, 9 to 17 are busy, and the rest (6 to
                // 8 and 18 to 23) lie between. If seededRandom gives 0.5, the addition is 0.15, so
                // hour 3 becomes 0.20, hour 10 becomes 0.75 and hour 20 becomes 0.50.
                const double base = hour <= 5 ? 0.05 : (hour >= 9 && hour <= 17 ? 0.6 : 0.35);
                hours.append(base + 0.3 * seededRandom(day, hour));
            }
            week.append(hours);
        }
        const ActivityHeatmapBackground activity(week, 14, true);
        const SearchAnalyticsBackground search({QStringLiteral("spy options"), QStringLiteral("iron condor"),
                                                QStringLiteral("theta"), QStringLiteral("vix"), QStringLiteral("gamma")},
                                               0.6, true);
        const SyncStatusBackground sync(0.7, SyncStatusBackground::SyncDirection::bidirectional,
                                        SyncStatusBackground::ConnectionQuality::good);
        const CollectionPerformanceBackground collection{60, 7, 0.8};
        // The lambdas copy the artwork objects, because the views go on calling them after these
        // locals are gone. As in the analytics page, the views are without a parent until the loop
        // below.
        const std::pair<ArtworkView*, QString> tiles[] = {
            {galleryArtwork([tabs](double) { return tabs.layers(); }), QObject::tr("Tabs and sites")},
            {galleryArtwork([activity](double phase) { return activity.layers(phase); }, activity.loop()),
             QObject::tr("Activity by hour")},
            {galleryArtwork([search](double phase) { return search.layers(phase); }, SearchAnalyticsBackground::loop()),
             QObject::tr("Searches")},
            {galleryArtwork([sync](double phase) { return sync.layers(phase); }, SyncStatusBackground::loop()),
             QObject::tr("Sync")},
            {galleryArtwork([collection](double) { return collection.layers(); }), QObject::tr("Collections")},
        };
        int index = 0;
        for (const auto& [view, caption] : tiles) {
            QWidget* tile = galleryTile(view, caption, page);
            // Has to follow galleryTile, which fixes the size at 220 by 130; set before it, this
            // larger size would be lost.
            view->setFixedSize(340, 210);
            // Three to a row here, as the tiles are wider: the fourth, Sync, starts the second row
            // at column 0.
            grid->addWidget(tile, index / 3, index % 3);
            ++index;
        }
        column->addLayout(grid);
    });
}

} // namespace

// Gives the tab title of a section. A new section needs a case here, a case in
// makeKitGallerySection and an entry in the list in makeKitGallery; without the last it gets no
// tab.
QString kitGallerySectionTitle(KitGallerySection section) {
    switch (section) {
    case KitGallerySection::buttons:
        return QObject::tr("Buttons");
    case KitGallerySection::chips:
        return QObject::tr("Chips and rating");
    case KitGallerySection::backgrounds:
        return QObject::tr("Backgrounds");
    case KitGallerySection::artwork:
        return QObject::tr("Artwork");
    case KitGallerySection::browserArtwork:
        return QObject::tr("Browser artwork");
    case KitGallerySection::forms:
        return QObject::tr("Forms");
    case KitGallerySection::help:
        return QObject::tr("Help");
    case KitGallerySection::images:
        return QObject::tr("Icons and images");
    }
    return {};
}

// Builds a new page on each call and keeps no reference to it; `parent` becomes the owner. The
// result is null for a value outside the enumerators, so a caller that passes computed values has
// to check it.
QWidget* makeKitGallerySection(KitGallerySection section, QWidget* parent) {
    switch (section) {
    case KitGallerySection::buttons:
        return galleryButtons(parent);
    case KitGallerySection::chips:
        return galleryChips(parent);
    case KitGallerySection::backgrounds:
        return galleryBackgrounds(parent);
    case KitGallerySection::artwork:
        return galleryArtworks(parent);
    case KitGallerySection::browserArtwork:
        return galleryBrowserArtworks(parent);
    case KitGallerySection::forms:
        return galleryPage(parent, [](QWidget* page, QVBoxLayout* column) {
            // The page already has `column` as its layout, and a QWidget can have only one. The
            // filler therefore gets an empty widget of its own, which then goes into the column as
            // a single item. Help and images do the same.
            auto* content = new QWidget(page);
            fillFormsGalleryPage(content);
            column->addWidget(content);
        });
    case KitGallerySection::help:
        return galleryPage(parent, [](QWidget* page, QVBoxLayout* column) {
            auto* content = new QWidget(page);
            fillHelpGalleryPage(content);
            column->addWidget(content);
        });
    case KitGallerySection::images:
        return galleryPage(parent, [](QWidget* page, QVBoxLayout* column) {
            auto* content = new QWidget(page);
            fillImagesGalleryPage(content);
            column->addWidget(content);
        });
    }
    return nullptr;
}

// Builds all the pages at once, not when their tab is first opened, so the cost of each section is
// paid here. The tab widget owns them, and the caller owns the tab widget if `parent` is null.
QWidget* makeKitGallery(QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("kit.gallery"));
    tabs->setDocumentMode(true);
    // The order of this list is the order of the tabs, whatever the enum's own order is.
    for (const KitGallerySection section :
         {KitGallerySection::buttons, KitGallerySection::chips, KitGallerySection::backgrounds, KitGallerySection::artwork,
          KitGallerySection::browserArtwork, KitGallerySection::forms, KitGallerySection::help,
          KitGallerySection::images}) {
        tabs->addTab(makeKitGallerySection(section, tabs), kitGallerySectionTitle(section));
    }
    // The width fits the widest artwork row: three tiles of 340, two gaps of 16 and two page
    // margins of 24 make 1020 + 32 + 48 = 1100, before any frame or scroll bar. Larger browser
    // tiles would call for a larger minimum to avoid sideways scrolling.
    tabs->setMinimumSize(1100, 680);
    return tabs;
}

} // namespace PeloxComponents::Kit
