/*
 * Builds the debug console widget and keeps it in step with the log. The chips, search field and
 * category menu store their choice through selectFilter, setQuery and setCategory, which then call
 * refresh, as the log's logsChanged signal does. refresh compares a key of the log and the choices
 * with the last one, derives a new snapshot if they differ, and render writes that snapshot to the
 * widgets. Copy All reads the same snapshot, while Clear acts on the log and comes back through
 * logsChanged.
 */
#include "Corvak/DebugLog/DebugConsoleSheetContent.h"

#include "Corvak/DebugLog/DebugLogList.h"
#include "Corvak/DebugLog/DebugLogRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace Corvak {

namespace {

// Picks the number for one chip. The return after the switch is reached only by a value outside
// the four enumerators.
std::int64_t countFor(const DebugLogCounts& counts, DebugLogFilter filter) {
    switch (filter) {
    case DebugLogFilter::info:
        return counts.info;
    case DebugLogFilter::warning:
        return counts.warning;
    case DebugLogFilter::error:
        return counts.error;
    case DebugLogFilter::success:
        return counts.success;
    }
    return 0;
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    return line;
}

} // namespace

// A null log selects the shared manager. m_log is a reference, so a manager passed in has to
// outlive the use this widget makes of it.
DebugConsoleSheetContent::DebugConsoleSheetContent(std::function<void()> onClose, QWidget* parent,
                                                   DebugLogManager* log)
    : QWidget(parent), m_log(log ? *log : DebugLogManager::shared()) {
    setObjectName(QStringLiteral("debugConsoleSheet"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 10, 16, 10);
    header->addWidget(new QLabel(QStringLiteral("<b>Debug Console</b>"), this));
    header->addStretch();
    auto* live = new QLabel(QStringLiteral("● Live"), this);
    live->setAccessibleName(QStringLiteral("Live"));
    header->addWidget(live);
    // Calling an empty std::function throws, so the button is made only when there is an action to
    // run.
    if (onClose) {
        auto* close = new QPushButton(QStringLiteral("⌄"), this);
        close->setObjectName(QStringLiteral("closeConsole"));
        close->setFlat(true);
        close->setAccessibleName(QStringLiteral("Hide Debug Console"));
        close->setToolTip(QStringLiteral("Hide Debug Console"));
        connect(close, &QPushButton::clicked, this, [onClose] { onClose(); });
        header->addWidget(close);
    }
    layout->addLayout(header);
    layout->addWidget(divider(this));

    auto* toolbar = new QVBoxLayout;
    toolbar->setContentsMargins(16, 10, 16, 10);
    toolbar->setSpacing(10);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(8);
    for (const auto filter : DebugLogFilters::allCases) {
        auto* chip = new QPushButton(this);
        chip->setCheckable(true);
        chip->setObjectName(QStringLiteral("chip-") + DebugLogFilters::shortTitle(filter));
        connect(chip, &QPushButton::clicked, this, [this, filter] { selectFilter(filter); });
        // The enumerator's value is the slot: info is 0 and success is 3, the last of the four.
        // chip() reads by the same rule, so a fifth filter also needs a larger m_chips.
        m_chips[static_cast<std::size_t>(filter)] = chip;
        chips->addWidget(chip, 1);
    }
    toolbar->addLayout(chips);
    auto* searchRow = new QHBoxLayout;
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(QStringLiteral("Search logs"));
    m_search->setAccessibleName(QStringLiteral("Search Logs"));
    connect(m_search, &QLineEdit::textChanged, this, &DebugConsoleSheetContent::setQuery);
    searchRow->addWidget(m_search, 1);
    m_category = new QComboBox(this);
    m_category->setAccessibleName(QStringLiteral("Category"));
    m_category->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_category, &QComboBox::currentIndexChanged, this, [this](int index) {
        // render rebuilds the menu, and the first item added to an empty combo box becomes current
        // by itself. Without the flag that would arrive here as index 0 and reset the chosen
        // category. Index -1 means no current item and is no choice either.
        if (m_updatingCategories || index < 0) {
            return;
        }
        // Item 0 is the "All Categories" entry that render puts first, so it maps to no category
        // instead of to its text.
        setCategory(index == 0 ? std::nullopt : std::optional(m_category->itemText(index)));
    });
    searchRow->addWidget(m_category);
    toolbar->addLayout(searchRow);
    layout->addLayout(toolbar);
    layout->addWidget(divider(this));

    m_list = new DebugLogList(false, this);
    layout->addWidget(m_list, 1);
    layout->addWidget(divider(this));

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 10, 16, 10);
    footer->setSpacing(16);
    m_autoScroll = new QCheckBox(QStringLiteral("Auto-scroll"), this);
    m_autoScroll->setObjectName(QStringLiteral("autoScroll"));
    // Checked before toggled is connected, so the list hears nothing of it; the two agree because
    // the list also starts with auto-scroll on.
    m_autoScroll->setChecked(true);
    connect(m_autoScroll, &QCheckBox::toggled, m_list, &DebugLogList::setAutoScroll);
    footer->addWidget(m_autoScroll);
    footer->addStretch();
    m_copyAll = new QPushButton(QStringLiteral("Copy All"), this);
    connect(m_copyAll, &QPushButton::clicked, this, &DebugConsoleSheetContent::copyAll);
    footer->addWidget(m_copyAll);
    m_clear = new QPushButton(QStringLiteral("Clear"), this);
    connect(m_clear, &QPushButton::clicked, this, &DebugConsoleSheetContent::clear);
    footer->addWidget(m_clear);
    layout->addLayout(footer);

    // The badge is in no layout: it floats over the sheet, and copyAll places it by hand.
    m_badge = new QLabel(QStringLiteral("✓ Logs Copied"), this);
    m_badge->setObjectName(QStringLiteral("logsCopiedBadge"));
    m_badge->hide();
    m_badgeTimer = new QTimer(this);
    m_badgeTimer->setSingleShot(true);
    m_badgeTimer->setInterval(copiedBadgeMilliseconds);
    connect(m_badgeTimer, &QTimer::timeout, m_badge, &QWidget::hide);

    connect(&m_log, &DebugLogManager::logsChanged, this, &DebugConsoleSheetContent::refresh);
    // Has to come last, since render uses the chips, menu, list and both footer buttons made
    // above.
    refresh();
}

QPushButton* DebugConsoleSheetContent::chip(DebugLogFilter filter) const {
    return m_chips[static_cast<std::size_t>(filter)];
}

// isHidden tells whether the badge itself was hidden, so the answer also holds while the sheet is
// not on screen; isVisible would need shown parents too.
bool DebugConsoleSheetContent::isCopiedBadgeShown() const {
    return !m_badge->isHidden();
}

void DebugConsoleSheetContent::selectFilter(DebugLogFilter filter) {
    // With error chosen, selecting error again gives no filter, and selecting warning replaces it.
    // The value changes either way, so the refresh below gets past its key check.
    m_filter = m_filter == filter ? std::nullopt : std::optional(filter);
    refresh();
}

void DebugConsoleSheetContent::setQuery(const QString& query) {
    m_query = query;
    // Brings the field in line when the query comes from code. setText emits textChanged, which
    // enters this method again with the text now equal, so the recursion stops there and the outer
    // refresh finds its key already stored.
    if (m_search->text() != query) {
        m_search->setText(query);
    }
    refresh();
}

void DebugConsoleSheetContent::setCategory(const std::optional<QString>& category) {
    m_selectedCategory = category;
    refresh();
}

void DebugConsoleSheetContent::copyAll() {
    // Takes the text from the snapshot and not from the log, so what is copied matches the entries
    // on show.
    DebugClipboard::write(m_snapshot.copyAllText());
    // Sized first, because the centring below needs the final size: a badge 100 wide in a sheet
    // 400 wide goes to x = 150. The position is not updated if the sheet is resized while the
    // badge is up.
    m_badge->adjustSize();
    m_badge->move((width() - m_badge->width()) / 2, (height() - m_badge->height()) / 2);
    m_badge->show();
    m_badge->raise();
    m_badgeTimer->start();
}

void DebugConsoleSheetContent::clear() {
    m_log.clearLogs(); // search, filter and category stay
}

void DebugConsoleSheetContent::refresh() {
    const DebugLogSnapshotKey key{DebugLogChangeKey::of(m_log.logs()), m_query, m_filter, m_selectedCategory};
    // m_key is empty until the first call, so that call never returns here and the widgets get
    // their first contents.
    if (m_key == key) {
        return;
    }
    m_key = key;
    m_snapshot = DebugLogSnapshot::make(m_log.logs(), m_query, m_filter, m_selectedCategory);
    render();
}

void DebugConsoleSheetContent::render() {
    const QLocale locale;
    for (const auto filter : DebugLogFilters::allCases) {
        auto* button = chip(filter);
        const auto count = countFor(m_snapshot.counts, filter);
        const bool selected = m_filter == filter;
        // The visible count is grouped by the default locale, such as "1,234" in United States
        // English, while the accessible name below carries the plain "1234".
        button->setText(QStringLiteral("%1\n%2").arg(locale.toString(static_cast<qlonglong>(count)),
                                                     DebugLogFilters::shortTitle(filter)));
        // A click has already toggled the checkable button on its own; this sets it from m_filter,
        // which also unchecks the chip chosen before. setChecked does not emit clicked, so
        // selectFilter is not called again.
        button->setChecked(selected);
        button->setAccessibleName(QStringLiteral("%1, %2").arg(DebugLogFilters::title(filter)).arg(count));
        button->setAccessibleDescription(selected ? QStringLiteral("Shows every level")
                                                  : QStringLiteral("Shows only ") +
                                                        DebugLogFilters::title(filter).toLower());
    }

    // Held until the menu is complete, so that the index changes caused by clearing and filling it
    // are not taken for the user's choice.
    m_updatingCategories = true;
    m_category->clear();
    m_category->addItem(QStringLiteral("All Categories"));
    m_category->addItems(m_snapshot.categories);
    // findText gives -1 for a category that is not in the menu; the menu then has no current item,
    // but m_selectedCategory keeps its value.
    m_category->setCurrentIndex(m_selectedCategory ? m_category->findText(*m_selectedCategory) : 0);
    m_category->setVisible(!m_snapshot.categories.isEmpty());
    m_updatingCategories = false;

    m_list->setEntries(m_snapshot.entries);
    // The order of the cases matters: an empty log is reported as such even with a query typed,
    // and a query is named before the level and category are blamed.
    if (!m_snapshot.entries.isEmpty()) {
        m_list->setEmptyText({});
    } else if (m_snapshot.counts.total == 0) {
        m_list->setEmptyText(QStringLiteral("No Logs\nLogs appear here as the app runs."));
    } else if (m_query.isEmpty()) {
        m_list->setEmptyText(QStringLiteral("No Matching Logs\nNo logs match the selected level and category."));
    } else {
        m_list->setEmptyText(QStringLiteral("No Results for “%1”").arg(m_query));
    }
    // The two buttons follow different counts: with 20 entries logged and none matching, Copy All
    // is off and Clear stays on.
    m_copyAll->setEnabled(!m_snapshot.entries.isEmpty());
    m_clear->setEnabled(m_snapshot.counts.total > 0);
}

} // namespace Corvak

#include "moc_DebugConsoleSheetContent.cpp"
