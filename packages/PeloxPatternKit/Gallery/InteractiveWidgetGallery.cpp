// The pattern kit's interactive widgets gallery page: the donut and the four
// interactive templates filled with a week of trading. The widgets draw what
// their caller says is selected and report clicks; the page keeps the picks
// and rebuilds a card after each one, as a host screen does. The strategy and
// hour filters narrow what two cards show, and the picks are then repaired so
// that nothing hidden stays picked.
#include "PeloxPatternKit/Gallery/InteractiveWidgetGallery.h"

#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "PeloxPatternKit/Data/RankedBarsLayout.h"
#include "PeloxPatternKit/Data/WidgetSelection.h"
#include "PeloxPatternKit/Widgets/ColumnComparisonWidget.h"
#include "PeloxPatternKit/Widgets/DonutWidget.h"
#include "PeloxPatternKit/Widgets/FilterableDistributionWidget.h"
#include "PeloxPatternKit/Widgets/HeatGridWidget.h"
#include "PeloxPatternKit/Widgets/RankedBarsWidget.h"
#include "PeloxWidgetTheme/WidgetTheme.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QGridLayout>
#include <QLocale>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PeloxPatternKit {

namespace {

using namespace Symbols::Literals;

// This text serves as menu entry, stored pick and lookup key at once. It has no case of its own in
// interactiveStrategiesShown: like any text not listed there, it falls through to the full list.
// Changing a filter's wording means changing the menu list and the comparison together.
const char* const allStrategies = "All strategies";
const char* const allHours = "All hours";
// The ranked card's row for the strategies past its last bar.
const char* const foldedRow = "more";

// What the user has picked on the page's cards, starting from a sample look:
// scratches and Wednesday dimmed, every strategy on, one heat cell chosen,
// nothing filtered out.
struct Picks {
    // The ids are matched as text with the segment ids in outcomeDistribution, so the two lists
    // must be spelled alike. "scratch" is left out, which is what dims that segment at the start.
    QSet<QString> outcomes{QStringLiteral("win"), QStringLiteral("loss"), QStringLiteral("open")};
    QSet<QString> weekdays{QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Thu"), QStringLiteral("Fri")};
    // The order here carries no meaning, since lookups search the whole vector; a strategy dropped
    // and picked again simply moves to the end.
    std::vector<std::string> strategies{"breakout", "mri", "straddle", "strangle", "orb"};
    // A cell is named by its row and column text, not by indexes, so the choice still means the
    // same cell when the hour filter changes which columns exist. This one is the 74 in the rates
    // table of winRateGrid.
    std::optional<HeatCellKey> cell = HeatCellKey{"Thu", "3 PM"};
    QString strategyFilter = QString::fromLatin1(allStrategies);
    QString hourFilter = QString::fromLatin1(allHours);
};

// The order must follow the rows of the rates table in winRateGrid, where row 0 is Monday. The
// same list tells repairHeatSelection which rows exist.
const std::vector<std::string> weekdayRows = {"Mon", "Tue", "Wed", "Thu", "Fri"};

using Changed = std::function<void()>;

// QSet::remove tells whether the id was there, so a single call both tests and drops it; the
// insert runs only when nothing was removed.
void toggle(QSet<QString>& picked, const QString& id) {
    if (!picked.remove(id)) {
        picked.insert(id);
    }
}

// Only the first match is erased, which is enough as long as an id is held once. This function
// keeps that true by appending an id only when the search finds none.
void toggle(std::vector<std::string>& picked, const std::string& id) {
    const auto found = std::find(picked.begin(), picked.end(), id);
    if (found == picked.end()) {
        picked.push_back(id);
    } else {
        picked.erase(found);
    }
}

bool contains(const std::vector<std::string>& picked, const QString& id) {
    return std::find(picked.begin(), picked.end(), id.toStdString()) != picked.end();
}

// A grid cell holding one card, built again from the picks after each click.
class RebuiltCard final : public QWidget {
public:
    using Build = std::function<QWidget*(const Changed& changed)>;

    // The first card is built inside the constructor, so the build function must be ready to run
    // by then and must return a widget: fill uses the result without a null check.
    RebuiltCard(Build build, QWidget* parent) : QWidget(parent), m_build(std::move(build)) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        fill();
    }

    QWidget* card() const { return m_card; }

private:
    // Builds the new card before letting go of the old one, then swaps them in the layout. The
    // build function gets a callback that asks for the next fill, so each card carries the means
    // of its own replacement.
    void fill() {
        // The callback is handed to widgets and may be called late. The guarded pointer turns null
        // when this object is destroyed, and the queued step tests it before filling again.
        QPointer<RebuiltCard> self(this);
        QWidget* card = m_build([self] {
            // The click is still being handled inside the old card; swap it once that returns.
            QMetaObject::invokeMethod(
                self.data(),
                [self] {
                    if (self) {
                        self->fill();
                    }
                },
                Qt::QueuedConnection);
        });
        // Replaces whatever size policy the card's own constructor chose, so that it takes the
        // whole grid cell.
        card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // There is no old card on the first fill. Later the old one leaves the layout and is
        // hidden before the new one is added, so the two never share the cell. It is deleted
        // through the event loop, after events already being delivered to it are done.
        if (m_card) {
            m_layout->removeWidget(m_card);
            m_card->hide();
            m_card->deleteLater();
        }
        m_card = card;
        // The builders create their cards without a parent; adding the card to this layout makes
        // this widget its parent and owner.
        m_layout->addWidget(card);
    }

    Build m_build;
    QVBoxLayout* m_layout = nullptr;
    // Guarded so that a card destroyed from elsewhere reads as null here instead of leaving a
    // dangling pointer for the next fill.
    QPointer<QWidget> m_card;
};

// The chart palette's categorical colours, in turn.
QColor paletteColor(const PeloxDesignSystem::DesignTheme& theme, int index) {
    // The index wraps round the palette: with four colours, index 5 gives colour 1. The empty case
    // must be tested first, because the remainder by a size of zero is undefined. The index must
    // not be negative.
    const QList<QColor>& colors = theme.chartPalette.categorical;
    return colors.isEmpty() ? theme.accent : colors[index % colors.size()];
}

WidgetFilters strategyFilter() {
    return {QStringLiteral("Filter strategies"), [](QMenu* menu) {
                for (const char* name : {allStrategies, "Breakouts", "Mean reversion", "Straddles"}) {
                    auto* action = menu->addAction(QString::fromLatin1(name));
                    action->setCheckable(true);
                    action->setChecked(QLatin1String(name) == QLatin1String(allStrategies));
                }
            }};
}

// A filter menu whose choices are `names`, with `current` checked; choosing
// one reports it.
WidgetFilters choiceFilter(const QString& title, const QStringList& names, const QString& current,
                           std::function<void(const QString&)> choose) {
    // The menu is filled later, when this function has returned, so the lambda holds its own
    // copies of the names, the current choice and the callback. The check mark shows the choice at
    // the time the card was built; it moves because choosing leads to a rebuild with a new
    // `current`.
    return {title, [names, current, choose = std::move(choose)](QMenu* menu) {
                for (const QString& name : names) {
                    auto* action = menu->addAction(name);
                    action->setCheckable(true);
                    action->setChecked(name == current);
                    // The menu is the connection's context, so the connection ends with the menu.
                    // Each action copies its own name and reports that text, not a position in the
                    // list.
                    QObject::connect(action, &QAction::triggered, menu, [choose, name] { choose(name); });
                }
            }};
}

WidgetHeaderAction exportAction() {
    return {QStringLiteral("Export"), QString::fromLatin1("square.and.arrow.up"_symbol), [] {}};
}

DonutWidget* premiumDonut(const PeloxDesignSystem::DesignTheme& theme) {
    DonutWidget::Fields f;
    // Written by hand to equal the slices below: 1840 + 1420 + 760 + 480 + 360 = 4860. Nothing
    // computes it, so a changed slice needs a changed headline.
    f.value = PeloxDesignSystem::DisplayFormat::wholeMoney(4860);
    f.unit = QStringLiteral("premium paid");
    f.context = QStringLiteral("Puts 12% over plan");
    f.contextIsAlert = true;
    const struct {
        const char* label;
        double value;
    } slices[] = {{"SPY calls", 1840}, {"SPY puts", 1420}, {"QQQ calls", 760}, {"IWM puts", 480}, {"TSLA calls", 360}};
    int i = 0;
    for (const auto& s : slices) {
        // The label stands as both id and title, so labels must differ from one another. The
        // counter gives each slice the next palette colour, which ties the colours to the order of
        // the slices.
        f.slices.append({QString::fromLatin1(s.label), QString::fromLatin1(s.label), s.value,
                         PeloxDesignSystem::DisplayFormat::wholeMoney(s.value), paletteColor(theme, i++),
                         std::nullopt});
    }
    f.remainderText = [](double sum) { return PeloxDesignSystem::DisplayFormat::wholeMoney(sum); };
    f.emptyMessage = QStringLiteral("No premium paid this week");
    f.brick = WidgetBrick::regular;
    return new DonutWidget(std::move(f));
}

FilterableDistributionWidget* outcomeDistribution(const PeloxDesignSystem::DesignTheme& theme,
                                                  const std::shared_ptr<Picks>& picks, const Changed& changed) {
    FilterableDistributionWidget::Fields f;
    f.unit = QStringLiteral("round trips");
    f.context = QStringLiteral("Last 20 sessions");
    f.segments = {{QStringLiteral("win"), QStringLiteral("Winners"), 38, theme.success, std::nullopt},
                  {QStringLiteral("scratch"), QStringLiteral("Scratches"), 9, theme.tertiaryText, std::nullopt},
                  {QStringLiteral("loss"), QStringLiteral("Losers"), 17, theme.danger, std::nullopt},
                  {QStringLiteral("open"), QStringLiteral("Still open"), 2, theme.accent, QStringLiteral("2 open")}};
    // The headline counts every round trip the parts below it count.
    double total = 0;
    for (const auto& segment : f.segments) {
        total += segment.value;
    }
    // Locale formatting applies to the sum of the parts, here 38 + 9 + 17 + 2 = 66, so the
    // headline follows any change to the segments.
    f.value = QLocale().toString(static_cast<int>(total));
    // The lambda shares ownership of the picks and looks them up at each call, so it answers from
    // the present state and not from a copy taken when the card was built.
    f.isSelected = [picks](const QString& id) { return picks->outcomes.contains(id); };
    // The changed callback only queues the rebuild. This lambda belongs to the card being
    // replaced, so it has to finish before that card goes away.
    f.onSelect = [picks, changed](const QString& id) {
        toggle(picks->outcomes, id);
        changed();
    };
    f.filters = strategyFilter();
    f.action = exportAction();
    f.emptyMessage = QStringLiteral("No closed trades yet");
    f.brick = WidgetBrick::medium;
    return new FilterableDistributionWidget(std::move(f));
}

ColumnComparisonWidget* weekdayColumns(const PeloxDesignSystem::DesignTheme& theme, const std::shared_ptr<Picks>& picks,
                                       const Changed& changed) {
    ColumnComparisonWidget::Fields f;
    // A fixed text that agrees with the days below: 420 + 910 - 260 + 585 + 660 = 2315. It must be
    // edited along with them.
    f.value = QStringLiteral("+$2,315");
    f.unit = QStringLiteral("net P&L");
    f.caption = QStringLiteral("By weekday, last 4 weeks, in dollars");
    f.footnote = QStringLiteral("Friday expiries carry the most gamma risk");
    const struct {
        const char* day;
        double pnl;
    } days[] = {{"Mon", 420}, {"Tue", 910}, {"Wed", -260}, {"Thu", 585}, {"Fri", 660}};
    // Columns are scaled by the largest absolute value, so a big loss can set the scale as well as
    // a big gain. At least one day must be other than zero, because the heights are divided by
    // this.
    double largest = 0;
    for (const auto& d : days) {
        largest = std::max(largest, std::abs(d.pnl));
    }
    for (const auto& d : days) {
        // The sign is written separately and the number is formatted from its absolute value, so a
        // loss does not get two signs. Wednesday's -260 becomes "−260" in the danger colour, at
        // 260 / 910, about 0.29 of the full height. A day of exactly zero would count as a gain.
        const QString sign = d.pnl < 0 ? QStringLiteral("−") : QStringLiteral("+");
        f.columns.push_back({QString::fromLatin1(d.day), QString::fromLatin1(d.day),
                             sign + QLocale::c().toString(std::abs(d.pnl), 'f', 0), std::abs(d.pnl) / largest,
                             d.pnl < 0 ? theme.danger : theme.success, std::nullopt});
    }
    f.isSelected = [picks](const QString& id) { return picks->weekdays.contains(id); };
    f.onSelect = [picks, changed](const QString& id) {
        toggle(picks->weekdays, id);
        changed();
    };
    f.action = exportAction();
    f.emptyMessage = QStringLiteral("No sessions in range");
    f.brick = WidgetBrick::medium;
    return new ColumnComparisonWidget(std::move(f));
}

RankedBarsWidget* strategyRanking(const std::shared_ptr<Picks>& picks, const Changed& changed) {
    RankedBarsWidget::Fields f;
    f.unit = QStringLiteral("trades");
    f.caption = QStringLiteral("Last 30 days");
    f.brick = WidgetBrick::regular;
    struct Strategy {
        const char* id;
        const char* title;
        int trades;
    };
    const Strategy rows[] = {{"breakout", "Breakout acceptance", 46},
                             {"mri", "MRI reversion", 31},
                             {"straddle", "Straddle", 22},
                             {"strangle", "Strangle", 12},
                             {"orb", "Opening range", 7}};
    // The same function later repairs the picks when the filter changes, so what is listed and
    // what may stay picked come from one rule.
    const std::vector<std::string> shown = interactiveStrategiesShown(picks->strategyFilter);
    std::vector<const Strategy*> listed;
    int total = 0;
    // Walking the table, not the shown ids, keeps the table's order of most trades first.
    // "Breakouts" lists 46 and 7, for a headline of 53; with no filter the total is 118. The
    // pointers lead into a local array, so no lambda below may keep them.
    for (const auto& r : rows) {
        if (std::find(shown.begin(), shown.end(), r.id) != shown.end()) {
            listed.push_back(&r);
            total += r.trades;
        }
    }
    f.value = QLocale().toString(total);
    // The card draws only so many bars; the strategies past the last of
    // them share one row, "n more", so the bars add up to the headline.
    const std::size_t drawn = rankedRowsTaken(listed.size(), rankedBarsLimits(f.brick).drawn);
    // One drawn row is given up for the shared one. If four of five rows can be drawn, three stand
    // alone and Strangle and Opening range fold into 12 + 7 = 19, so 46 + 31 + 22 + 19 still makes
    // 118. When everything fits, or nothing can be drawn, no row is folded.
    const std::size_t own = drawn < listed.size() && drawn > 0 ? drawn - 1 : listed.size();
    std::vector<std::string> folded;
    int foldedTrades = 0;
    for (std::size_t i = own; i < listed.size(); ++i) {
        folded.push_back(listed[i]->id);
        foldedTrades += listed[i]->trades;
    }
    // The shared row takes part in the scale because its sum can beat any single strategy. With
    // two rows drawn it would hold 31 + 22 + 12 + 7 = 72 against 46, and a scale of 46 would push
    // its bar past full length.
    int largest = foldedTrades;
    for (std::size_t i = 0; i < own; ++i) {
        largest = std::max(largest, listed[i]->trades);
    }
    for (std::size_t i = 0; i < own; ++i) {
        // The cast comes before the division; dividing the two integers would give 0 for each bar
        // shorter than the largest.
        f.rows.push_back({QString::fromLatin1(listed[i]->id), QString::fromLatin1(listed[i]->title),
                          QString::number(listed[i]->trades), static_cast<double>(listed[i]->trades) / largest,
                          std::nullopt, std::nullopt});
    }
    if (!folded.empty()) {
        f.rows.push_back({QString::fromLatin1(foldedRow), QString::fromStdString(rankedOverflowText(folded.size())),
                          QString::number(foldedTrades), static_cast<double>(foldedTrades) / largest, std::nullopt,
                          std::nullopt});
    }
    // The shared row is picked while every strategy in it is, and picks or
    // drops them together.
    const auto strategiesOf = [folded](const QString& id) {
        // Turns a clicked row into the strategies it stands for: the folded list for the shared
        // row, otherwise just the id itself. No strategy may therefore use the shared row's id.
        // The folded ids are captured by copy because the click comes after this function has
        // returned.
        return id == QLatin1String(foldedRow) ? folded : std::vector<std::string>{id.toStdString()};
    };
    f.isSelected = [picks, strategiesOf](const QString& id) {
        const auto ids = strategiesOf(id);
        return std::all_of(ids.begin(), ids.end(), [&](const std::string& one) {
            return contains(picks->strategies, QString::fromStdString(one));
        });
    };
    f.onSelect = [picks, changed, strategiesOf](const QString& id) {
        const auto ids = strategiesOf(id);
        // The state is settled before anything is toggled, and only strategies still in that state
        // are flipped. With Strangle picked and Opening range not, the row counts as not picked,
        // so only Opening range is toggled and both end up picked; the next click drops both.
        const bool picked = std::all_of(ids.begin(), ids.end(), [&](const std::string& one) {
            return contains(picks->strategies, QString::fromStdString(one));
        });
        for (const auto& one : ids) {
            if (contains(picks->strategies, QString::fromStdString(one)) == picked) {
                toggle(picks->strategies, one);
            }
        }
        changed();
    };
    f.filters = choiceFilter(QStringLiteral("Filter strategies"),
                             {QString::fromLatin1(allStrategies), QStringLiteral("Breakouts"),
                              QStringLiteral("Mean reversion"), QStringLiteral("Straddles")},
                             picks->strategyFilter, [picks, changed](const QString& filter) {
                                 // The new filter is stored and the picks repaired before the
                                 // rebuild is asked for. After "Mean reversion" only "mri" can
                                 // remain picked, so going back to the full list shows the other
                                 // four dimmed.
                                 picks->strategyFilter = filter;
                                 // A strategy the filter hides is no longer picked, so it
                                 // does not come back picked when the filter is lifted.
                                 picks->strategies =
                                     repairSelection(picks->strategies, interactiveStrategiesShown(filter));
                                 changed();
                             });
    f.emptyMessage = QStringLiteral("No strategies traded");
    return new RankedBarsWidget(std::move(f));
}

HeatGridWidget* winRateGrid(const std::shared_ptr<Picks>& picks, const Changed& changed) {
    HeatGridWidget::Fields f;
    f.value = QStringLiteral("57%");
    f.unit = QStringLiteral("win rate");
    f.caption = QStringLiteral("By weekday and hour");
    f.detail = QStringLiteral("Share of 0DTE round trips closed green, by entry time (New York). Empty cells had no "
                              "trades.");
    // Both lists are needed: the full one names the columns of the rates table, the filtered one
    // decides which of them are drawn. Indexing the table by the filtered list would put afternoon
    // rates under the wrong hours.
    const std::vector<std::string> allColumns = interactiveHoursShown(QString::fromLatin1(allHours));
    const std::vector<std::string> shownColumns = interactiveHoursShown(picks->hourFilter);
    for (const std::string& row : weekdayRows) {
        f.rows.append(QString::fromStdString(row));
    }
    for (const std::string& column : shownColumns) {
        f.columns.append(QString::fromStdString(column));
    }
    // One row per weekday and one column per hour of the unfiltered list, both in the order of
    // those lists. A negative number marks an hour without trades.
    const double rates[5][7] = {{62, 55, 48, -1, 41, 58, 66},
                                {71, 64, 52, 38, 44, 61, 59},
                                {45, 39.5, 33, 22, -1, 47, 52},
                                {68, 60, 57, 49, 35, 53, 74},
                                {58, 51, 24.9, -1, 30, 40, 83}};
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 7; ++c) {
            const std::string& column = allColumns[static_cast<std::size_t>(c)];
            // A cell without trades is left out instead of being added as zero, which would read
            // as a real rate of 0%. Under "Afternoon" Wednesday gives cells for 22, 47 and 52,
            // while its 1 PM entry is skipped.
            if (rates[r][c] >= 0 && std::find(shownColumns.begin(), shownColumns.end(), column) != shownColumns.end()) {
                f.cells.push_back({f.rows[r], QString::fromStdString(column), rates[r][c], std::nullopt});
            }
        }
    }
    // Puts the widget's cell id into the form in which the pick is stored. An empty pick compares
    // unequal to any key, so no cell is selected then.
    const auto key = [](const WidgetHeatCellID& id) { return HeatCellKey{id.row.toStdString(), id.column.toStdString()}; };
    f.isSelected = [picks, key](const WidgetHeatCellID& id) { return picks->cell == key(id); };
    // One cell at a time; choosing it again clears the choice.
    f.onSelect = [picks, changed, key](const WidgetHeatCellID& id) {
        // At the start, clicking Thursday 3 PM clears the pick, while clicking another cell moves
        // it there. The second branch is wrapped explicitly so that both branches make an
        // optional.
        picks->cell = picks->cell == key(id) ? std::nullopt : std::optional<HeatCellKey>(key(id));
        changed();
    };
    f.filters = choiceFilter(QStringLiteral("Filter hours"),
                             {QString::fromLatin1(allHours), QStringLiteral("Morning"), QStringLiteral("Afternoon")},
                             picks->hourFilter, [picks, changed](const QString& filter) {
                                 // The starting pick lies at 3 PM, so choosing "Morning" clears
                                 // it, and it stays cleared when all hours return. The weekday
                                 // rows are passed whole because no filter hides them.
                                 picks->hourFilter = filter;
                                 // A chosen cell whose hour is hidden is chosen no more.
                                 picks->cell = repairHeatSelection(picks->cell, weekdayRows, interactiveHoursShown(filter));
                                 changed();
                             });
    f.action = exportAction();
    f.emptyMessage = QStringLiteral("No trades in range");
    return new HeatGridWidget(std::move(f));
}

} // namespace

// Filters are compared by their exact text, and text that matches none gives the full list. The
// ids must be those of the rows in strategyRanking; an id missing there would simply not be
// listed.
std::vector<std::string> interactiveStrategiesShown(const QString& filter) {
    if (filter == QLatin1String("Breakouts")) return {"breakout", "orb"};
    if (filter == QLatin1String("Mean reversion")) return {"mri"};
    if (filter == QLatin1String("Straddles")) return {"straddle", "strangle"};
    return {"breakout", "mri", "straddle", "strangle", "orb"};
}

// The full list has to keep seven entries in this order, since winRateGrid indexes it from 0 to 6
// to name the columns of its table.
std::vector<std::string> interactiveHoursShown(const QString& filter) {
    if (filter == QLatin1String("Morning")) return {"9:30 AM", "10 AM", "11 AM"};
    if (filter == QLatin1String("Afternoon")) return {"12 PM", "1 PM", "2 PM", "3 PM"};
    return {"9:30 AM", "10 AM", "11 AM", "12 PM", "1 PM", "2 PM", "3 PM"};
}

// The donut and the four interactive templates filled with a week of trading.
QWidget* makeInteractiveWidgetsGallery(QWidget* parent) {
    auto* board = new QWidget(parent);
    board->setObjectName(QStringLiteral("interactiveWidgetsGallery"));
    PeloxWidgetTheme::applyWidgetTheme(board);
    // Read after the widget theme has been applied to the board. The builders below copy this
    // value, so a rebuilt card uses the colours read here.
    const PeloxDesignSystem::DesignTheme theme = PeloxDesignSystem::designTheme(board);
    auto* grid = new QGridLayout(board);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(12);
    // Shared by the build functions and by the lambdas inside the cards, so the picks last as long
    // as any of them and outlive each single card.
    auto picks = std::make_shared<Picks>();
    // Creating the RebuiltCard runs the build at once, so the picks must exist before the first
    // call. The board is the parent and owner of the cells.
    const auto place = [grid, board](RebuiltCard::Build build, int row, int column, int columnSpan) {
        grid->addWidget(new RebuiltCard(std::move(build), board), row, column, 1, columnSpan);
    };
    // The donut ignores the callback and reads no picks, so nothing asks for it to be built again.
    place([theme](const Changed&) { return premiumDonut(theme); }, 0, 0, 1);
    place([theme, picks](const Changed& changed) { return outcomeDistribution(theme, picks, changed); }, 0, 1, 1);
    place([picks](const Changed& changed) { return strategyRanking(picks, changed); }, 1, 0, 1);
    place([theme, picks](const Changed& changed) { return weekdayColumns(theme, picks, changed); }, 1, 1, 1);
    place([picks](const Changed& changed) { return winRateGrid(picks, changed); }, 2, 0, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    // Stretch factors are proportions, not pixels: the rows match 176, 176 and 300 only when the
    // board is 676 high, counting the two gaps of 12. The cards' minimum sizes can shift the
    // shares.
    grid->setRowStretch(0, 176);
    grid->setRowStretch(1, 176);
    grid->setRowStretch(2, 300);
    return board;
}

} // namespace PeloxPatternKit
