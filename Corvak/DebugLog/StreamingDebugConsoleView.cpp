/*
 * Builds the console card and keeps it in step with the log. Search text, a chip click and a log
 * change all end in refresh, which compares a key, derives a new snapshot only if the key differs,
 * and then calls render. Opening or closing takes another path: the header changes the log's
 * shared flag, and the resulting signal shows or hides the parts and calls render directly, since
 * the flag is not part of the key. Render reads the stored state and writes it to the widgets, so
 * the state must be updated first.
 */
#include "Corvak/DebugLog/StreamingDebugConsoleView.h"

#include "Corvak/DebugLog/DebugLogList.h"
#include "Corvak/DebugLog/DebugLogRow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace Corvak {

// Without a log the card uses the shared manager. The manager is held by reference and must
// outlive the card. The widgets that render touches have to exist before the first refresh near
// the end.
StreamingDebugConsoleView::StreamingDebugConsoleView(QWidget* parent, DebugLogManager* log)
    : QWidget(parent), m_log(log ? *log : DebugLogManager::shared()) {
    setObjectName(QStringLiteral("streamingDebugConsole"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(12, 10, 12, 10);
    headerRow->setSpacing(12);
    m_header = new QPushButton(this);
    m_header->setFlat(true);
    m_header->setStyleSheet(QStringLiteral("text-align: left;"));
    // Only the shared flag is flipped here; the card itself changes when consoleExpandedChanged
    // comes back, as any other card on the same log does.
    connect(m_header, &QPushButton::clicked, this,
            [this] { m_log.setConsoleExpanded(!m_log.isConsoleExpanded()); });
    headerRow->addWidget(m_header, 1);
    auto* copy = new QPushButton(QStringLiteral("Copy All Logs"), this);
    copy->setToolTip(QStringLiteral("Copy All Logs"));
    connect(copy, &QPushButton::clicked, this, &StreamingDebugConsoleView::copyAll);
    auto* clear = new QPushButton(QStringLiteral("Clear Logs"), this);
    clear->setToolTip(QStringLiteral("Clear Logs"));
    connect(clear, &QPushButton::clicked, &m_log, &DebugLogManager::clearLogs);
    headerRow->addWidget(copy);
    headerRow->addWidget(clear);
    layout->addLayout(headerRow);

    m_body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto* filterBar = new QHBoxLayout;
    filterBar->setContentsMargins(12, 8, 12, 8);
    filterBar->setSpacing(8);
    m_search = new QLineEdit(m_body);
    m_search->setPlaceholderText(QStringLiteral("Filter logs"));
    m_search->setAccessibleName(QStringLiteral("Filter Logs"));
    connect(m_search, &QLineEdit::textChanged, this, &StreamingDebugConsoleView::setQuery);
    filterBar->addWidget(m_search, 1);
    for (const auto filter : DebugLogFilters::allCases) {
        auto* chip = new QPushButton(DebugLogFilters::shortTitle(filter), m_body);
        chip->setCheckable(true);
        chip->setToolTip(DebugLogFilters::title(filter));
        chip->setAccessibleName(QStringLiteral("Show only ") + DebugLogFilters::title(filter).toLower());
        // Uses clicked rather than toggled because render calls setChecked, which emits toggled
        // but not clicked; with toggled, redrawing the chips would select filters again.
        connect(chip, &QPushButton::clicked, this, [this, filter] { selectFilter(filter); });
        // The filter's enum value is the index into m_chips, so the values must stay within 0 to 3
        // or the array must grow with them.
        m_chips[static_cast<std::size_t>(filter)] = chip;
        filterBar->addWidget(chip);
    }
    auto* autoScroll = new QCheckBox(QStringLiteral("Auto-scroll"), m_body);
    autoScroll->setChecked(true);
    filterBar->addWidget(autoScroll);
    bodyLayout->addLayout(filterBar);
    m_list = new DebugLogList(true, m_body);
    m_list->setFixedHeight(listHeight);
    connect(autoScroll, &QCheckBox::toggled, m_list, &DebugLogList::setAutoScroll);
    bodyLayout->addWidget(m_list);
    layout->addWidget(m_body);

    // Copy and clear exist only while the card is open.
    const auto showOpen = [this, copy, clear](bool open) {
        m_body->setVisible(open);
        copy->setVisible(open);
        clear->setVisible(open);
        m_header->setAccessibleDescription(open ? QStringLiteral("Collapses the console")
                                                : QStringLiteral("Expands the console"));
        // The arrow in the header depends on the open state, which refresh would not notice
        // because its key has not changed.
        render();
    };
    connect(&m_log, &DebugLogManager::consoleExpandedChanged, this, showOpen);

    // The badge belongs to no layout: it floats over the card, and copyAll places it each time.
    m_badge = new QLabel(QStringLiteral("✓ Logs Copied"), this);
    m_badge->setObjectName(QStringLiteral("logsCopiedBadge"));
    m_badge->hide();
    m_badgeTimer = new QTimer(this);
    m_badgeTimer->setSingleShot(true);
    m_badgeTimer->setInterval(copiedBadgeMilliseconds);
    connect(m_badgeTimer, &QTimer::timeout, m_badge, &QWidget::hide);

    connect(&m_log, &DebugLogManager::logsChanged, this, &StreamingDebugConsoleView::refresh);
    // m_key has no value yet, so this first call cannot match and builds the first snapshot.
    refresh();
    // The signal reports later changes only, so the current open state is applied by hand.
    showOpen(m_log.isConsoleExpanded());
}

void StreamingDebugConsoleView::selectFilter(DebugLogFilter filter) {
    // Choosing the active filter again clears it: error, then error, leaves no filter, while
    // error, then warning, switches to warning.
    m_filter = m_filter == filter ? std::nullopt : std::optional(filter);
    refresh();
}

void StreamingDebugConsoleView::setQuery(const QString& query) {
    m_query = query;
    refresh();
}

void StreamingDebugConsoleView::copyAll() {
    // Copies the snapshot's rows, so an active search or filter narrows what lands on the
    // clipboard.
    DebugClipboard::write(m_snapshot.copyAllText());
    // The size must be settled before centring, which uses it: a badge 100 wide in a card 400 wide
    // goes to x = 150.
    m_badge->adjustSize();
    m_badge->move((width() - m_badge->width()) / 2, (height() - m_badge->height()) / 2);
    m_badge->show();
    m_badge->raise();
    // Starting a running timer restarts it, so a second copy 800 ms after the first keeps the
    // badge up until 2000 ms.
    m_badgeTimer->start();
}

void StreamingDebugConsoleView::refresh() {
    // This card offers no category choice, so that part of the key stays empty, as does the same
    // argument to make below. Both must receive the same inputs, or the key would stop describing
    // the snapshot.
    const DebugLogSnapshotKey key{DebugLogChangeKey::of(m_log.logs()), m_query, m_filter, std::nullopt};
    if (m_key == key) {
        return;
    }
    m_key = key;
    m_snapshot = DebugLogSnapshot::make(m_log.logs(), m_query, m_filter, std::nullopt);
    render();
}

void StreamingDebugConsoleView::render() {
    const QLocale locale;
    const auto& counts = m_snapshot.counts;
    // The visible numbers use the locale's digit grouping; the accessible name below gets plain
    // digits.
    auto text = QStringLiteral("▸ Debug Console  %1").arg(locale.toString(static_cast<qlonglong>(counts.total)));
    if (counts.error >= 1) {
        text += QStringLiteral("  ⊗ %1").arg(locale.toString(static_cast<qlonglong>(counts.error)));
    }
    text += m_log.isConsoleExpanded() ? QStringLiteral("  ⌄") : QStringLiteral("  ⌃");
    m_header->setText(text);
    m_header->setAccessibleName(QStringLiteral("Debug Console, %1 logs, %2 errors").arg(counts.total).arg(counts.error));
    for (const auto filter : DebugLogFilters::allCases) {
        // A checkable button flips itself when clicked. Setting each chip from m_filter unchecks
        // the previous choice and keeps at most one chip checked.
        m_chips[static_cast<std::size_t>(filter)]->setChecked(m_filter == filter);
    }
    m_list->setEntries(m_snapshot.entries);
    if (!m_snapshot.entries.isEmpty()) {
        m_list->setEmptyText({});
    } else {
        // With an empty search field, a level filter that leaves no rows also shows "No Logs",
        // even if the log has entries.
        m_list->setEmptyText(m_query.isEmpty() ? QStringLiteral("No Logs")
                                               : QStringLiteral("No Results for “%1”").arg(m_query));
    }
}

} // namespace Corvak

#include "moc_StreamingDebugConsoleView.cpp"
