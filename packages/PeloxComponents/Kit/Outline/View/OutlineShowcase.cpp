/*
 * Generates repeatable demo notes and shows them on three outline pages, gathered in tabs. On the
 * first page a view model and a data source are kept in step: a choice made in the view model is
 * pushed to the source, whose change callback syncs the view model back. On the second page the
 * search field talks to the data source alone, and on the third each search builds a whole new
 * model from a query. The pages share the note generator, columns, sorts and filters. Callbacks
 * that need note fields cast the generic item first and have an answer ready for items that are
 * not notes.
 */
#include "PeloxComponents/Kit/Outline/View/OutlineShowcase.h"

#include "PeloxComponents/Kit/Outline/View/OutlineLocaleCollation.h"

#include "PeloxComponents/Kit/Outline/View/OutlineDataSourceView.h"
#include "PeloxComponents/Kit/Outline/View/OutlineInspector.h"
#include "PeloxComponents/Kit/Outline/View/OutlineQueryBinding.h"
#include "PeloxComponents/Kit/Outline/View/OutlineToolbar.h"
#include "PeloxComponents/Kit/Outline/View/ContextMenuOutlineView.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineView.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineViewModel.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "platform/Clock/SystemClock.h"

#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTimeZone>
#include <QVBoxLayout>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

namespace PeloxComponents::Outline {

namespace {

const std::array<const char*, 8> showcaseSubjects = {"SPY 0DTE straddle review", "QQQ opening range notes",
                                                      "IWM put skew check",       "Iron fly rehearsal",
                                                      "VIX term structure",       "Earnings gap study",
                                                      "Theta decay by hour",      "Mean reversion bands"};
const std::array<const char*, 4> showcaseStatuses = {"Draft", "Reviewed", "Rehearsed", "Archived"};
const std::array<const char*, 3> showcaseDesks = {"Index options", "Volatility", "Single names"};

// Gives no date both for an undated note and for an item that is not a note, so date grouping and
// date sorting can share this one accessor.
std::optional<Clock::Instant> showcaseNoteDate(const AnyOutlineItem& item) {
    const auto* note = item.as<OutlineDemoNote>();
    return note ? note->date : std::nullopt;
}

// Builds a fresh configuration for each call; only the date grouping uses the calendar.
OutlineGroupConfiguration showcaseGrouping(OutlineGroupOption option, const OutlineCalendar& calendar) {
    switch (option) {
    case OutlineGroupOption::date:
        return OutlineGroupConfiguration::byDate(&showcaseNoteDate,
                                                 [](const AnyOutlineItem& item) {
                                                     const auto* note = item.as<OutlineDemoNote>();
                                                     return note && note->pinned;
                                                 },
                                                 calendar);
    case OutlineGroupOption::section:
        return OutlineGroupConfiguration::bySection(
            [](const AnyOutlineItem& item) -> std::optional<std::string> {
                const auto* note = item.as<OutlineDemoNote>();
                // The explicit optional gives both branches a common type, which a plain string
                // and nullopt do not have.
                return note ? std::optional<std::string>(note->desk) : std::nullopt;
            },
            "No Desk");
    case OutlineGroupOption::status:
        return OutlineGroupConfiguration::byStatus([](const AnyOutlineItem& item) -> std::optional<std::string> {
            const auto* note = item.as<OutlineDemoNote>();
            return note ? std::optional<std::string>(note->status) : std::nullopt;
        });
    // An option without a case above still yields a configuration, not an empty optional, so
    // OutlineSourceBinding::push can compare its groupBy and carry the choice to the data source.
    default: return OutlineGroupConfiguration{};
    }
}

OutlineFilterConfiguration showcaseFilters() {
    OutlineFilterConfiguration filters = OutlineFilterConfiguration::standard();
    // The new entry joins the standard filters, and its predicate rejects whatever is not a note.
    filters.availableFilters.push_back({"pinned", "Pinned", "pin.fill", OutlineTint::yellow,
                                        [](const AnyOutlineItem& item) {
                                            const auto* note = item.as<OutlineDemoNote>();
                                            return note && note->pinned;
                                        }});
    filters.searchPlaceholder = "Search notes";
    return filters;
}

OutlineSortConfiguration showcaseSorts() {
    // Titles in the order of the user's language.
    const OutlineTextCollation collation = outlineLocaleCollation();
    OutlineSortConfiguration sorts = OutlineSortConfiguration::standard(collation);
    sorts.availableOptions.push_back(OutlineSortOption::byDate("date", "Date", true, &showcaseNoteDate));
    // This must repeat the id given to byDate above, as the selection refers to its option by id.
    sorts.selectedOptionID = "date";
    sorts.secondarySort = OutlineSortOption::byTitle(false, collation);
    return sorts;
}

// The body belongs to the given parent and the labels to the body, so deleting the body removes
// the whole form.
QWidget* showcaseInspectorBody(const GenericInspectorContent& content, QWidget* parent, const OutlineCalendar& calendar) {
    auto* body = new QWidget(parent);
    body->setObjectName(QStringLiteral("outlineInspectorBody"));
    auto* form = new QFormLayout(body);
    form->setContentsMargins(12, 12, 12, 12);
    form->setLabelAlignment(Qt::AlignLeft);
    const auto* note = content.item.as<OutlineDemoNote>();
    // An item of another type has none of the fields below, so its subtitle is the only row; a
    // missing subtitle gives an empty label.
    if (!note) {
        form->addRow(new QLabel(QString::fromStdString(content.subtitle.value_or(std::string())), body));
        return body;
    }
    QString when = QObject::tr("No date");
    if (note->date) {
        // QTimeZone is invalid for a name it does not know, in which case the date is written in
        // UTC.
        const auto zone = QTimeZone(QByteArray::fromStdString(calendar.zone.name()));
        when = PeloxDesignSystem::DisplayFormat::dateTime(*note->date, zone.isValid() ? zone : QTimeZone::utc());
    }
    form->addRow(QObject::tr("Date"), new QLabel(when, body));
    form->addRow(QObject::tr("Status"), new QLabel(QString::fromStdString(note->status), body));
    form->addRow(QObject::tr("Desk"), new QLabel(QString::fromStdString(note->desk), body));
    form->addRow(QObject::tr("Pinned"), new QLabel(note->pinned ? QObject::tr("Yes") : QObject::tr("No"), body));
    form->addRow(QObject::tr("Sub-notes"), new QLabel(QLocale().toString(static_cast<int>(note->subNotes.size())), body));
    return body;
}

} // namespace

OutlineItems outlineDemoNotes(Clock::Instant now, int count) {
    using namespace std::chrono;
    OutlineItems notes;
    // A negative count reserves nothing and the loop below does not run; without the max, the cast
    // would turn it into an enormous size.
    notes.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // The fixed seed makes the sequence repeat. Each note takes exactly three draws, for status,
    // desk and age in that order, so adding, removing or moving a draw changes the notes that
    // follow.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. The lowest eight
        // bits are dropped because they repeat with short periods in this kind of generator; what
        // is left lies between 0 and 16777215.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xFFFFFF;
    };
    for (int i = 0; i < count; ++i) {
        auto note = std::make_shared<OutlineDemoNote>();
        note->noteId = "note-" + std::to_string(i);
        // Subjects repeat after eight notes while the number goes on: index 8 takes subject 0
        // again and becomes "SPY 0DTE straddle review #9".
        note->noteTitle = std::string(showcaseSubjects[static_cast<std::size_t>(i) % showcaseSubjects.size()]) + " #" +
                          std::to_string(i + 1);
        note->status = showcaseStatuses[next() % showcaseStatuses.size()];
        note->desk = showcaseDesks[next() % showcaseDesks.size()];
        // Denser near today: a quarter within a week, the rest over two years.
        const auto spread = (i % 4 == 0) ? minutes(next() % (7 * 24 * 60)) : minutes(next() % (730 * 24 * 60));
        // Indexes 36, 73, 110 and so on stay undated, which is 8 notes out of 300. Their age has
        // been drawn all the same, so later notes do not shift.
        if (i % 37 != 36) {
            note->date = now - duration_cast<Clock::Duration>(spread);
        }
        // Indexes 5, 58, 111 and so on are pinned, 6 notes out of 300.
        note->pinned = i % 53 == 5;
        note->done = note->status == std::string("Archived");
        // Every ninth note, from index 0, gets two sub-notes. Their ids extend the parent's, as in
        // "note-9-0" and "note-9-1", so they cannot clash with a top-level id such as "note-90".
        // They copy the parent's status, desk and date and take no draws.
        if (i % 9 == 0) {
            for (int j = 0; j < 2; ++j) {
                auto sub = std::make_shared<OutlineDemoNote>();
                sub->noteId = note->noteId + "-" + std::to_string(j);
                sub->noteTitle = j == 0 ? "Entry checklist" : "Exit checklist";
                sub->status = note->status;
                sub->desk = note->desk;
                sub->date = note->date;
                note->subNotes.push_back(AnyOutlineItem(std::move(sub)));
            }
        }
        notes.push_back(AnyOutlineItem(std::move(note)));
    }
    return notes;
}

OutlineSourceBinding::OutlineSourceBinding(OutlineDataSource* dataSource, ThemedNativeOutlineViewModel* viewModel,
                                           QObject* parent)
    : QObject(parent), m_dataSource(dataSource), m_viewModel(viewModel) {
    // The callback holds a plain pointer to this binding, so it must be cleared before the binding
    // goes; the showcase's destructor does that. Assigning it replaces a callback set earlier.
    m_dataSource->onChange = [this] { m_viewModel->sync(*m_dataSource); };
    connect(viewModel, &ThemedNativeOutlineViewModel::changed, this, &OutlineSourceBinding::push);
}

// Sends the view model's choices to the data source, each only where it differs. A choice the view
// model does not have leaves the source's own in place.
void OutlineSourceBinding::push() {
    // Setting a configuration on the source can run onChange, which syncs the view model, which
    // can report a change and lead back here. The flag ends that loop at the first return.
    if (m_pushing) {
        return;
    }
    m_pushing = true;
    const auto& filter = m_viewModel->filterConfig();
    // Only the state is compared, since the filters also carry predicates, which have no useful
    // equality. A configuration that differs in nothing but its predicates is therefore not sent.
    if (filter && (!m_dataSource->filterConfig() || !(m_dataSource->filterConfig()->state == filter->state))) {
        m_dataSource->setFilterConfig(filter);
    }
    const auto& sort = m_viewModel->sortConfig();
    const auto& sourceSort = m_dataSource->sortConfig();
    // The sort counts as changed when another option is selected or its direction flips; the list
    // of available options is not compared.
    if (sort && (!sourceSort || sourceSort->selectedOptionID != sort->selectedOptionID ||
                 sourceSort->direction != sort->direction)) {
        m_dataSource->setSortConfig(sort);
    }
    const auto& group = m_viewModel->groupConfig();
    const auto& sourceGroup = m_dataSource->groupConfig();
    // A grouping with the same option but other callbacks counts as equal and is not sent.
    if (group && (!sourceGroup || sourceGroup->groupBy != group->groupBy)) {
        m_dataSource->setGroupConfig(group);
    }
    m_pushing = false;
}

std::vector<OutlineColumnConfiguration> showcaseColumns() {
    // The second column starts as the second entry of the name-and-description preset, which must
    // therefore hold at least two; title, width and cell provider are then replaced.
    std::vector<OutlineColumnConfiguration> columns = {OutlineColumnPresets::sectionHeader("Note", 380),
                                                       OutlineColumnPresets::nameAndDescription()[1]};
    columns[1].title = "Status and desk";
    columns[1].width = 220;
    // Section rows show their count in the first column already.
    columns[1].cellProvider = [](const AnyOutlineItem& item) {
        return item.isSectionRow() ? OutlineCell{} : OutlineColumnPresets::subtitleCell(item);
    };
    return columns;
}

OutlineShowcase::OutlineShowcase(OutlineCalendar calendar, int noteCount, QWidget* parent)
    : QWidget(parent), m_calendar(calendar) {
    setObjectName(QStringLiteral("outlineShowcase"));
    const std::vector<OutlineColumnConfiguration> columns = showcaseColumns();
    // The data source comes first because the view model is built from its model and the binding
    // needs both.
    m_dataSource = std::make_unique<OutlineDataSource>(outlineDemoNotes(calendar.now(), noteCount), columns,
                                                       showcaseGrouping(OutlineGroupOption::date, calendar),
                                                       showcaseSorts(), showcaseFilters());
    // The view model starts with the same grouping, sorts and filters as the source, so push finds
    // no difference until a choice is really changed.
    m_viewModel = new ThemedNativeOutlineViewModel(m_dataSource->model(), ThemedNativeOutlineTheme::standard(), {},
                                                   showcaseGrouping(OutlineGroupOption::date, calendar),
                                                   showcaseSorts(), showcaseFilters(), this);
    // No pointer is kept: the showcase owns the binding as its QObject parent.
    new OutlineSourceBinding(m_dataSource.get(), m_viewModel, this);

    m_inspectorState = new ThemedOutlineInspectorState(std::nullopt, 280, 220, 420, this);
    m_toolbar = new ThemedOutlineToolbarEnhanced(m_viewModel, {}, this);
    m_toolbar->onGroupOption = [this](OutlineGroupOption option) { groupBy(option); };
    auto* chips = new OutlineFilterChipsView(m_viewModel, this);
    m_outline = new ThemedNativeOutlineView(m_viewModel, this);
    // The showcase wants hover feedback on its rows.
    new HoverableTableRowView(m_outline->treeView());
    auto* split = new ThemedOutlineWithInspector(
        m_outline, m_inspectorState,
        [calendar](const GenericInspectorContent& content, QWidget* parent) {
            return showcaseInspectorBody(content, parent, calendar);
        },
        this);

    OutlineActions actions;
    // The handler needs the inspector state, so it is installed only now, after the view model was
    // built with empty actions. It must be in place before the first selection below for the
    // inspector to follow it. Selecting a section row leaves the inspector as it was.
    actions.onSelect = [this](const AnyOutlineItem& item) {
        if (!item.isSectionRow()) {
            m_inspectorState->show(GenericInspectorContent::fromItem(item));
        }
    };
    m_viewModel->setActions(std::move(actions));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(chips);
    layout->addWidget(split, 1);

    // Open on the first note of the first section, so the inspector shows it.
    const auto& roots = m_dataSource->model().rootItems;
    // The roots are the date sections and their children the notes. Without any notes nothing is
    // selected.
    if (!roots.empty()) {
        const OutlineItems first = roots.front().childItems();
        if (!first.empty()) {
            m_viewModel->select(first.front());
            m_outline->reloadIfNeeded();
        }
    }
}

// The data source is a member and is destroyed before the QObject children, among them the binding
// and the view model. Clearing the callback first keeps the source from calling into them while it
// is torn down.
OutlineShowcase::~OutlineShowcase() {
    if (m_dataSource) {
        m_dataSource->onChange = nullptr;
    }
}

void OutlineShowcase::groupBy(OutlineGroupOption option) {
    // Only the view model is told. Going from date to status, for example, push then sees two
    // different groupBy values and hands the new grouping to the data source, whose model comes
    // back through sync.
    m_viewModel->setGroupConfig(showcaseGrouping(option, m_calendar));
}

QWidget* makeOutlineDataSourcePage(const OutlineCalendar& calendar, int noteCount, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("outlineDataSourcePage"));
    auto* layout = new QVBoxLayout(page);
    auto* search = new QLineEdit(page);
    search->setObjectName(QStringLiteral("outlineDataSourceSearch"));
    search->setPlaceholderText(QObject::tr("Search notes"));
    search->setClearButtonEnabled(true);
    // The data source sorts and filters; the outline only follows it.
    auto* outline = new OutlineDataSourceView(outlineDemoNotes(calendar.now(), noteCount), showcaseColumns(),
                                              ThemedNativeOutlineTheme::standard(), std::nullopt, showcaseSorts(),
                                              showcaseFilters(), {}, page);
    // With the outline as context object the connection ends when the outline is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(search, &QLineEdit::textChanged, outline,
                     [outline](const QString& text) { outline->dataSource().setSearchText(text.toStdString()); });
    layout->addWidget(search);
    layout->addWidget(outline, 1);
    return page;
}

QWidget* makeOutlineQueryPage(const OutlineCalendar& calendar, int noteCount, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("outlineQueryPage"));
    auto* layout = new QVBoxLayout(page);
    auto* search = new QLineEdit(page);
    search->setObjectName(QStringLiteral("outlineQuerySearch"));
    search->setPlaceholderText(QObject::tr("Search notes"));
    search->setClearButtonEnabled(true);
    // The caller's query: the notes with the showcase's sorts and filters,
    // grouped by status. The binding keeps no link to what it builds, so a
    // changed query hands its new model to the view model each time.
    auto binding = std::make_shared<OutlineQueryBinding>(OutlineQueryBinding{
        outlineDemoNotes(calendar.now(), noteCount), showcaseColumns(),
        showcaseGrouping(OutlineGroupOption::status, calendar), showcaseSorts(), showcaseFilters()});
    ThemedNativeOutlineViewModel* viewModel = binding->makeViewModel(ThemedNativeOutlineTheme::standard(), {}, page);
    auto* outline = new ThemedNativeOutlineView(viewModel, page);
    outline->setObjectName(QStringLiteral("outlineQueryOutline"));
    // Every model the binding builds has version 0; the page numbers its
    // searches so that the outline sees each new model as new content.
    auto revision = std::make_shared<std::int64_t>(0);
    // The lambda's shared copies keep the query and the counter alive after this function returns.
    // The view model is the context object, so the connection ends with it.
    QObject::connect(search, &QLineEdit::textChanged, viewModel, [binding, viewModel, revision](const QString& text) {
        // The filter configuration is dereferenced without a check: it is filled when the binding
        // is created above, and nothing here resets it.
        binding->filterConfig->setSearchText(text.toStdString());
        ThemedNativeOutlineModel model = binding->model();
        // The first edit gives version 1, the next 2. Going back to an earlier text also gets a
        // new number, so no version is used twice on this page.
        model.contentVersion = ++*revision;
        viewModel->setModel(std::move(model));
    });
    layout->addWidget(search);
    layout->addWidget(outline, 1);
    return page;
}

QWidget* makeOutlineShowcase(QWidget* parent) {
    OutlineCalendar calendar;
    calendar.clock = &Clock::SystemClock::shared();
    // If the system's zone has no match here, the calendar keeps its default zone.
    if (auto zone = SignalKit::MarketTimeZone::named(QTimeZone::systemTimeZoneId().toStdString())) {
        calendar.zone = *zone;
    }
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("outlinePages"));
    // Each tab generates its own 300 notes, so searching or grouping in one leaves the others
    // alone. The clock is read once per page, so dates can differ slightly between tabs.
    auto* showcase = new OutlineShowcase(calendar, 300, tabs);
    tabs->addTab(showcase, QObject::tr("Grouped Notes"));
    tabs->addTab(makeOutlineDataSourcePage(calendar, 300, tabs), QObject::tr("Bound to a Data Source"));
    tabs->addTab(makeOutlineQueryPage(calendar, 300, tabs), QObject::tr("Bound to a Query"));
    tabs->setMinimumSize(900, 560);
    return tabs;
}

} // namespace PeloxComponents::Outline

#include "moc_OutlineShowcase.cpp"
