// The pattern kit's screen and app-shell samples: the list-detail and
// data-table screens, the edit sheet, the overview page, the sidebar and tab
// shells and the onboarding flow, with trading-research content.
#include "PeloxPatternKit/Gallery/PatternShellGallery.h"


#include "PeloxDesignSystem/DisplayFormat.h"
#include "PeloxPatternKit/DataTableScreen.h"
#include "PeloxPatternKit/DataTableSource.h"
#include "PeloxPatternKit/EditSheet.h"
#include "PeloxPatternKit/ListDetailScreen.h"
#include "PeloxPatternKit/OnboardingFlow.h"
#include "PeloxPatternKit/OverviewPage.h"
#include "PeloxPatternKit/PageSection.h"
#include "PeloxDesignSystem/DesignLabel.h"
#include "PeloxPatternKit/SidebarAppShell.h"
#include "PeloxPatternKit/TabAppShell.h"

#include "PeloxDesignSystem/DesignLabel.h"
#include "PeloxDesignSystem/DisclosureStyles.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxPatternKit {
namespace {

using PeloxDesignSystem::DesignLabel;
using PeloxDesignSystem::DesignTypographyRole;

// A block of label and value rows, as a research detail shows them.
QWidget* figures(const QList<std::pair<QString, QString>>& rows) {
    // The block and its labels start without a parent. The grid adopts the labels as they are
    // added, and the block itself belongs to whichever layout or screen the caller hands it to. An
    // empty list of rows gives an empty block, not null.
    auto* block = new QWidget;
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(24);
    int row = 0;
    for (const auto& [label, value] : rows) {
        grid->addWidget(new DesignLabel(label, DesignTypographyRole::caption, DesignLabel::Tone::secondary), row, 0);
        grid->addWidget(new DesignLabel(value, DesignTypographyRole::headline, DesignLabel::Tone::text), row, 1);
        ++row;
    }
    // Column 2 holds nothing and takes all the spare width, so the labels and values stay together
    // at the leading edge instead of spreading apart on a wide page.
    grid->setColumnStretch(2, 1);
    return block;
}

// The id ties a list row to its detail: the list-detail sample gives it to the row, and ideaDetail
// looks the idea up by it. It must therefore be unique within ideas().
struct Idea {
    QString id;
    QString title;
    QString thesis;
    QString underlying;
};

// The list is built on the first call and kept until the program ends, so callers may hold the
// returned reference and loop over it without a copy.
const QList<Idea>& ideas() {
    static const QList<Idea> list{
        {"1", "Fade the opening gap", "Gaps over 0.6 % on quiet futures tend to half-fill by 10:30.", "SPY"},
        {"2", "0DTE iron fly at noon", "Midday pin around the largest open-interest strike.", "SPX"},
        {"3", "Café-hours drift", "Overnight drift in the first ten minutes of the cash session.", "QQQ"},
        {"4", "VIX term-structure flip", "Front month over second month as a risk-off trigger.", "VIX"},
        {"5", "Earnings straddle crush", "Implied move against realised move after the print.", "NVDA"},
        {"6", "Closing auction imbalance", "Imbalance over 1 bn into the close.", "IWM"},
    };
    return list;
}

// Builds the detail for one idea by searching the list in order; id "2" gives the noon iron fly
// with SPX as its underlying. Each call makes a new widget without a parent, which the caller has
// to take over.
QWidget* ideaDetail(const QString& id) {
    for (const Idea& idea : ideas()) {
        if (idea.id == id) {
            auto* detail = new QWidget;
            auto* layout = new QVBoxLayout(detail);
            layout->setContentsMargins(28, 24, 28, 24);
            layout->setSpacing(16);
            auto* title = new DesignLabel(idea.title, DesignTypographyRole::pageTitle, DesignLabel::Tone::text);
            layout->addWidget(title);
            auto* thesis = new DesignLabel(idea.thesis, DesignTypographyRole::body, DesignLabel::Tone::secondary);
            // The thesis is a full sentence. Without wrapping, the label would ask for the width
            // of the whole text on one line and force the detail pane wide.
            thesis->setWordWrap(true);
            layout->addWidget(thesis);
            // Only the underlying comes from the idea. The other three figures are the same sample
            // values for each idea.
            layout->addWidget(figures({{"Underlying", idea.underlying}, {"Sessions tested", "214"},
                                       {"Hit rate", PeloxDesignSystem::DisplayFormat::percent(0.612)}, {"Average edge", "+0.18 R"}}));
            // The stretch takes the leftover height, so the title, thesis and figures stay at the
            // top of the pane.
            layout->addStretch(1);
            return detail;
        }
    }
    // An id that matches no idea still yields a widget, showing the id as plain text, so the
    // caller never receives null.
    return new QLabel(id);
}

} // namespace

std::unique_ptr<QWidget> makePatternListDetailSample() {
    QList<ListDetailItem> items;
    for (const Idea& idea : ideas()) {
        // The strings follow the field order of ListDetailItem. For the first idea the second
        // string is "Fade the opening gap SPY", and the fourth is the underlying and the thesis
        // joined by a dot.
        items.append({idea.id, idea.title + " " + idea.underlying, idea.title, idea.underlying + " · " + idea.thesis,
                      "brain.head.profile"});
    }
    auto* toolbar = new QWidget;
    auto* bar = new QHBoxLayout(toolbar);
    bar->setContentsMargins(16, 8, 16, 0);
    // The stretch comes before the button and so pushes it to the trailing end of the bar.
    bar->addStretch(1);
    bar->addWidget(new QPushButton(QStringLiteral("New Idea")));
    auto screen = std::make_unique<ListDetailScreen>(QStringLiteral("Ideas"), items, ListDetailPresentation::standalone,
                                                     ideaDetail, toolbar);
    // This has to be one of the ids from ideas(), as ideaDetail finds its content by the same
    // string.
    screen->setSelection(QStringLiteral("2"));
    return screen;
}

namespace {

// One row of the table. The rows are filled by brace initialisation in declaration order, so
// reordering these fields means reordering the values in the row loop too.
struct OptionPosition {
    QString id;
    QString contract;
    QDate expiry;
    double strike = 0;
    int quantity = 0;
    double delta = 0;
    double mark = 0;
};

} // namespace

std::unique_ptr<QWidget> makePatternDataTableSample() {
    // Each column has a title, a function for the cell text, a comparison and, for numbers,
    // trailing alignment. The comparisons work on the raw fields rather than the cell text: as
    // text "-1" sorts before "-2", while as numbers -2 comes first.
    std::vector<DataTableColumn<OptionPosition>> columns{
        {"Contract", [](const OptionPosition& p) { return p.contract; },
         [](const OptionPosition& a, const OptionPosition& b) { return threeWay(a.contract, b.contract); }},
        {"Expiry", [](const OptionPosition& p) { return PeloxDesignSystem::DisplayFormat::date(p.expiry); },
         [](const OptionPosition& a, const OptionPosition& b) { return threeWay(a.expiry, b.expiry); }},
        {"Strike", [](const OptionPosition& p) { return PeloxDesignSystem::DisplayFormat::price(p.strike); },
         [](const OptionPosition& a, const OptionPosition& b) { return threeWay(a.strike, b.strike); },
         Qt::AlignTrailing | Qt::AlignVCenter},
        {"Qty", [](const OptionPosition& p) { return QString::number(p.quantity); },
         [](const OptionPosition& a, const OptionPosition& b) { return threeWay(a.quantity, b.quantity); },
         Qt::AlignTrailing | Qt::AlignVCenter},
        {"Delta", [](const OptionPosition& p) { return QLocale().toString(p.delta, 'f', 2); },
         [](const OptionPosition& a, const OptionPosition& b) { return threeWay(a.delta, b.delta); },
         Qt::AlignTrailing | Qt::AlignVCenter},
        {"Mark", [](const OptionPosition& p) { return PeloxDesignSystem::DisplayFormat::price(p.mark); },
         [](const OptionPosition& a, const OptionPosition& b) { return threeWay(a.mark, b.mark); },
         Qt::AlignTrailing | Qt::AlignVCenter}};
    // The host is made first because the source and the screen are both given a pointer to it. The
    // unique_ptr keeps it owned until it is returned.
    auto host = std::make_unique<QWidget>();
    auto* source = new DataTableItems<OptionPosition>(
        std::move(columns),
        {[](const OptionPosition& p) { return p.id; }, [](const OptionPosition& p) { return p.contract; },
         [](const OptionPosition& p) { return p.contract; },
         [](const OptionPosition& p) {
             // Both values go into one arg call, which fills the two places in a single pass. Row
             // 5 has quantity -2 and delta 0.65, so it reads "-2 × Δ 0.65" in an English locale.
             return QStringLiteral("%1 × Δ %2").arg(QLocale().toString(p.quantity), QLocale().toString(p.delta, 'f', 2));
         }},
        host.get());
    std::vector<OptionPosition> rows;
    const char* roots[] = {"SPY", "QQQ", "SPX", "IWM"};
    // The remainders give varied rows that are the same on each run. Row 6 is an SPX 4800 put for
    // 17 January with quantity -1, delta -0.75 and mark 3.05.
    for (int i = 0; i < 24; ++i) {
        // Rows 0, 3, 6 and so on are puts, the rest calls: 8 puts and 16 calls in 24 rows. The
        // same flag sets the sign of the delta below.
        const bool call = i % 3 != 0;
        // The test for remainder 2 picks the rows whose root is SPX, index 2 in roots, and gives
        // them strikes from 4800; the others run from 420 to 445. Changing the order of roots
        // means changing this test as well.
        const double strike = (i % 4 == 2 ? 4800 : 420) + (i % 6) * 5;
        // The id is the row number because the contract is not unique: root, strike and side
        // repeat after 12 rows, so rows 5 and 17 are both the QQQ 445 call. The quantity runs from
        // -2 to 2, with 0 replaced by 1 so that no position is empty.
        rows.push_back({QString::number(i),
                        PeloxDesignSystem::DisplayFormat::optionContract(QString::fromLatin1(roots[i % 4]), strike, call),
                        i % 2 == 0 ? QDate(2025, 1, 17) : QDate(2025, 1, 16), strike,
                        (i % 5) - 2 == 0 ? 1 : (i % 5) - 2, (call ? 1 : -1) * (0.15 + (i % 7) * 0.1),
                        0.35 + (i % 9) * 0.45});
    }
    source->setItems(std::move(rows));
    auto* layout = new QVBoxLayout(host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* screen = new DataTableScreen(source, host.get());
    // Counted from zero, 1 is Expiry and 4 is Delta, so moving a column changes what these keys
    // refer to. Just two expiry dates occur, 12 rows each, which leaves many ties for a second key
    // to settle.
    screen->setSortOrder({{1, true}, {4, false}});
    // The selection names a row by its id, not by its place on screen; "5" is the row made with i
    // = 5, wherever the sort puts it.
    screen->setSelection(QStringLiteral("5"));
    layout->addWidget(screen);
    return host;
}

namespace {

// The form edits these fields through pointers to members, so a further text field needs one more
// field(...) call in the form builder.
struct IdeaDraft {
    QString title;
    QString underlying;
    QString thesis;
};

} // namespace

std::unique_ptr<QWidget> makePatternEditSheetSample() {
    auto sheet = std::make_unique<EditSheet<IdeaDraft>>(
        QStringLiteral("New Idea"), IdeaDraft{QStringLiteral("Fade the opening gap"), QString(), QStringLiteral("  ")},
        [](const IdeaDraft& draft) {
            QStringList messages;
            // Both pairs must deduce to the same type, here QString with const char*, or the
            // braced list does not compile. Messages come out in this order, underlying before
            // thesis.
            for (const auto& [text, name] :
                 {std::pair{draft.underlying, "Underlying"}, std::pair{draft.thesis, "Thesis"}}) {
                // FieldValidation works with std::string, so the text is converted on the way in
                // and each message on the way back. One field may add several messages, or none.
                for (const std::string& message : FieldValidation::required(text.toStdString(), name)) {
                    messages.append(QString::fromStdString(message));
                }
            }
            return messages;
        },
        [](const IdeaDraft&) -> tl::expected<void, QString> { return {}; },
        [](DraftBinding<IdeaDraft> draft) {
            auto* fields = new QWidget;
            auto* form = new QVBoxLayout(fields);
            form->setContentsMargins(0, 0, 0, 0);
            // Makes one labelled line edit bound to the given member. Capturing by reference is
            // fine here because the helper is only called before the builder returns.
            const auto field = [&](const QString& label, QString IdeaDraft::* member) {
                auto* edit = new QLineEdit(draft.value().*member);
                edit->setMinimumWidth(300);
                // This handler runs long after the builder has returned, so it holds draft and
                // member by value; references would dangle. The fields widget is the context
                // object, so the connection ends when the form is destroyed. The starting text is
                // set in the constructor, before connecting, and does not count as an edit.
                QObject::connect(edit, &QLineEdit::textChanged, fields, [draft, member](const QString& text) {
                    draft.modify([&](IdeaDraft& value) { value.*member = text; });
                });
                form->addWidget(new PeloxDesignSystem::BrandFormRow(label, edit));
            };
            field(QStringLiteral("Title"), &IdeaDraft::title);
            field(QStringLiteral("Underlying"), &IdeaDraft::underlying);
            field(QStringLiteral("Thesis"), &IdeaDraft::thesis);
            return fields;
        });
    return sheet;
}

std::unique_ptr<QWidget> makePatternOverviewPageSample() {
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(28);
    stack->addWidget(new PageSection(QStringLiteral("Last night"), QStringLiteral("Three strategies, 214 sessions each"),
                                     PageSectionAction{QStringLiteral("Open the night report"), [] {}},
                                     figures({{"Attempts", "42"}, {"Candidates kept", "7"}, {"Best Sharpe", "1.84"},
                                              {"Worst drawdown", PeloxDesignSystem::DisplayFormat::signedPercent(-0.061)}})));
    // The nullopt stands where the first section passes its subtitle, so this section has none,
    // and it gives no action either.
    stack->addWidget(new PageSection(QStringLiteral("Candidates"), std::nullopt,
                                     figures({{"Gap fade, SPY", "+0.21 R"}, {"Noon iron fly, SPX", "+0.14 R"},
                                              {"Close imbalance, IWM", "+0.09 R"}})));
    stack->addWidget(new PageSection(QStringLiteral("Equity curve"), QStringLiteral("Out-of-sample, since October"),
                                     figures({{"Return", PeloxDesignSystem::DisplayFormat::signedPercent(0.084)}, {"Trades", "318"}})));
    auto* hero = new DesignLabel(QStringLiteral("Research runs overnight against recorded option chains; nothing here "
                                              "places or changes an order."),
                               DesignTypographyRole::body, DesignLabel::Tone::secondary);
    // The hero text is two clauses long and has to wrap, or its single line would set the minimum
    // width of the page.
    hero->setWordWrap(true);
    return std::make_unique<OverviewPage>(QStringLiteral("Auto-research"), PeloxDesignSystem::DisplayFormat::date(QDate(2025, 1, 17)), content,
                                          hero);
}

std::unique_ptr<QWidget> makePatternSidebarShellSample() {
    SidebarShellOptions options;
    options.presentation = SidebarPresentation::floating;
    // Groups refer to destinations by id. Each of the seven ids in the destination list below
    // appears in exactly one group, so adding or renaming a destination means changing both lists.
    options.groups = {{"desk", "Trading desk", {"watch", "chain", "flow"}, std::nullopt, {}, true},
                      {"research", "Research", {"ideas", "runs"}, std::nullopt, {}, false},
                      {"account", "Account", {"positions", "history"}, std::nullopt, {}, false}};
    auto* footer = new DesignLabel(QStringLiteral("Read-only broker access"), DesignTypographyRole::caption,
                                 DesignLabel::Tone::tertiary);
    // The options are passed to the shell's constructor below, so the footer has to be set before
    // that call.
    options.footer = footer;
    auto shell = std::make_unique<SidebarAppShell>(
        QStringLiteral("Corvak"),
        QList<SidebarDestination>{{"watch", "Watchlist", "star"}, {"chain", "Option chain", "tablecells"},
                                  {"flow", "Order flow", "chart.bar"}, {"ideas", "Ideas", "brain.head.profile"},
                                  {"runs", "Night runs", "calendar.badge.clock"}, {"positions", "Positions", "folder"},
                                  {"history", "History", "clock"}},
        [](const QString& id) {
            auto* page = new QWidget;
            auto* layout = new QVBoxLayout(page);
            layout->setContentsMargins(28, 24, 28, 24);
            // The builder receives only the id, not the destination's title. The selected
            // "positions" page gets its proper heading here, and other pages show the id itself,
            // such as "flow".
            layout->addWidget(new DesignLabel(id == "positions" ? QStringLiteral("Positions") : id,
                                            DesignTypographyRole::pageTitle, DesignLabel::Tone::text));
            layout->addWidget(figures({{"Open contracts", "12"}, {"Net delta", "+38.5"}, {"Theta / day", "-214"}}));
            layout->addStretch(1);
            return page;
        },
        options);
    // Must match a destination id, and it is the one the page builder compares with for its
    // heading.
    shell->setSelection(QStringLiteral("positions"));
    return shell;
}

// The tab shell: the same destinations in the platform-style list, one
// navigation path per destination held by the screen.
std::unique_ptr<QWidget> makePatternTabShellSample() {
    // The table of paths is shared because the callbacks below outlive this function. Each holds
    // its own shared_ptr, so the table lives until the last of them is gone.
    auto paths = std::make_shared<QHash<QString, QStringList>>();
    auto shell = std::make_unique<TabAppShell>(
        QList<SidebarDestination>{{"watch", "Watchlist", "star"}, {"chain", "Option chain", "tablecells"},
                                  {"flow", "Order flow", "chart.bar"}, {"history", "History", "clock"}},
        QStringLiteral("Corvak"), QStringLiteral("chain"),
        [paths](const QString& id) {
            // The id is captured by value, as the reference passed in may not last as long as the
            // binding. Reading uses value(), which gives an empty path for a destination not yet
            // visited and adds no entry; writing uses operator[], which creates the entry or
            // replaces it.
            return NavigationPathBinding{[paths, id] { return paths->value(id); },
                                         [paths, id](const QStringList& path) { (*paths)[id] = path; }};
        },
        SidebarIcon{},
        [](const QString& id) {
            auto* page = new QWidget;
            auto* layout = new QVBoxLayout(page);
            layout->setContentsMargins(28, 24, 28, 24);
            // "chain" is also the id given to the shell above as a separate argument, so the two
            // strings have to change together.
            layout->addWidget(new DesignLabel(id == "chain" ? QStringLiteral("Option chain") : id,
                                              DesignTypographyRole::pageTitle, DesignLabel::Tone::text));
            layout->addWidget(figures({{"Expiry", PeloxDesignSystem::DisplayFormat::date(QDate(2025, 1, 17))}, {"Strikes", "84"}, {"Put/call ratio", QLocale().toString(0.92, 'f', 2)}}));
            layout->addStretch(1);
            return page;
        });
    return shell;
}

std::unique_ptr<QWidget> makePatternOnboardingSample() {
    // The builder is given one of these three ids at a time and makes the page from it, so an id
    // added here needs no other change to get a page.
    return std::make_unique<OnboardingFlow>(
        QStringList{"broker", "data", "research"}, QStringLiteral("Start researching"), [] {},
        [](const QString& page) {
            auto* rows = new QWidget;
            auto* layout = new QVBoxLayout(rows);
            layout->setContentsMargins(0, 0, 0, 0);
            // Only the "broker" page has a written heading; "data" and "research" show their id.
            // The text below is the same on each page.
            const bool broker = page == "broker";
            layout->addWidget(new DesignLabel(broker ? QStringLiteral("Connect your broker") : page,
                                            DesignTypographyRole::sectionTitle, DesignLabel::Tone::text));
            auto* text = new DesignLabel(QStringLiteral("Corvak reads positions and quotes with read-only access. It "
                                                      "never places, changes or cancels an order."),
                                       DesignTypographyRole::body, DesignLabel::Tone::secondary);
            text->setWordWrap(true);
            layout->addWidget(text);
            return rows;
        });
}

} // namespace PeloxPatternKit
