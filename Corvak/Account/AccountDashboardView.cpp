/*
 * Builds the Account screen and keeps it in step with an AccountViewModel. User actions and
 * connection changes either set something on the model or start a task that loads through it; the
 * model's changed signal then leads to refresh, which reads the model again and updates the pages,
 * pickers, tables and notices. Stacked widgets choose what is seen at three levels: the overall
 * state, the tab, and the content or placeholder within a tab. The order and transaction
 * workspaces exist only while needed, made in refreshTabs and dropped when their tab is left or
 * their list is empty.
 */
#include "Corvak/Account/AccountDashboardView.h"

#include "Corvak/Account/AccountBoards.h"
#include "Corvak/Account/AccountEmptyState.h"
#include "Corvak/Account/AccountFormat.h"
#include "Corvak/Account/AccountNotice.h"
#include "Corvak/Account/AccountPositionTables.h"
#include "Corvak/Account/AccountTableWorkspace.h"
#include "Corvak/AccountHistory/AccountNumberMask.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/Shell/FeatureSectionPicker.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;
using Tab = AccountViewModel::Tab;

namespace {

QWidget* progressPage(const QString& text, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    auto* bar = new QProgressBar(page);
    // Equal limits of zero put a QProgressBar into its busy mode, as the length of the load is not
    // known.
    bar->setRange(0, 0);
    bar->setMaximumWidth(200);
    bar->setTextVisible(false);
    layout->addWidget(bar, 0, Qt::AlignHCenter);
    auto* label = new QLabel(text, page);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    layout->addStretch();
    return page;
}

// The same number selects the entry in the tab picker and the page in m_tabs. The enum values,
// allTabs and the order in which pages are added must therefore agree: positions 0, orders 1,
// transactions 2, history 3.
int tabIndex(Tab tab) {
    return static_cast<int>(tab);
}

} // namespace

// m_auth is read from m_services, which has already taken over the argument, so m_services has to
// be declared before it in the class.
AccountDashboardView::AccountDashboardView(Services services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services)), m_auth(m_services.auth) {
    setObjectName(QStringLiteral("accountDashboard"));
    // A clock given for the model wins; otherwise it shares the view's clock. This has to happen
    // before the model is made from these settings.
    if (!m_services.model.clock) {
        m_services.model.clock = m_services.clock;
    }
    m_model = std::make_unique<AccountViewModel>(m_services.model);

    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    m_states = new QStackedWidget(content);
    m_notConfigured = new SchwabNotConfiguredView(m_states);
    m_notConfigured->setObjectName(QStringLiteral("accountNotConfigured"));
    m_loading = progressPage(QStringLiteral("Loading accounts\u2026"), m_states);
    m_loading->setObjectName(QStringLiteral("accountLoading"));
    // The message is empty here because refresh fills in the current error each time it shows this
    // page.
    m_failed = new AccountEmptyState("exclamationmark.triangle"_symbol, QStringLiteral("Couldn't Load Accounts"), {},
                                     QStringLiteral("Try Again"), m_states);
    m_failed->setObjectName(QStringLiteral("accountLoadFailed"));
    connect(m_failed, &AccountEmptyState::buttonClicked, this, [this] { load(true); });

    m_loaded = new QWidget(m_states);
    m_loaded->setObjectName(QStringLiteral("accountLoaded"));
    auto* loadedLayout = new QVBoxLayout(m_loaded);
    loadedLayout->setContentsMargins(0, 0, 0, 0);
    loadedLayout->setSpacing(0);
    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(12, 8, 12, 4);
    QStringList titles;
    // The titles follow allTabs, so the index the picker later reports can be looked up in that
    // same list.
    for (const auto tab : AccountViewModel::allTabs) {
        titles << AccountViewModel::title(tab);
    }
    m_tabPicker = new FeatureSectionPicker(QStringLiteral("Account View"), titles, m_loaded);
    m_tabPicker->setObjectName(QStringLiteral("accountTabPicker"));
    m_accountPicker = new QComboBox(m_loaded);
    m_accountPicker->setObjectName(QStringLiteral("accountPicker"));
    m_accountPicker->setAccessibleName(QStringLiteral("Account"));
    m_refresh = new QPushButton(QStringLiteral("Refresh"), m_loaded);
    m_refresh->setObjectName(QStringLiteral("accountRefresh"));
    m_refresh->setToolTip(QStringLiteral("Refresh balances and history from Schwab"));
    toolbar->addStretch();
    toolbar->addWidget(m_tabPicker);
    toolbar->addStretch();
    toolbar->addWidget(m_accountPicker);
    toolbar->addWidget(m_refresh);
    loadedLayout->addLayout(toolbar);

    m_tabs = new QStackedWidget(m_loaded);
    m_tabs->setObjectName(QStringLiteral("accountTabs"));
    // Positions: the summary board above the table or its empty panel.
    auto* positionsPage = new QWidget(m_tabs);
    auto* positionsLayout = new QVBoxLayout(positionsPage);
    m_summary = new AccountSummaryBoard(positionsPage);
    positionsLayout->addWidget(m_summary);
    m_positionsBody = new QStackedWidget(positionsPage);
    // The empty panel must go in first: refreshTabs picks index 0 for no rows and index 1 for the
    // table.
    m_positionsBody->addWidget(new AccountEmptyState("chart.bar"_symbol, QStringLiteral("No Positions"),
                                                     QStringLiteral("No open positions in this account."), {},
                                                     m_positionsBody));
    m_positionsBody->widget(0)->setObjectName(QStringLiteral("accountNoPositions"));
    m_positions = new AccountPositionsTable(m_positionsBody);
    m_positionsBody->addWidget(m_positions);
    positionsLayout->addWidget(m_positionsBody, 1);
    m_tabs->addWidget(positionsPage);
    // Orders and transactions: a placeholder until there is a list.
    const auto listPage = [this](const QString& name, QWidget*& loading, AccountEmptyState*& placeholder, Tab tab) {
        // Builds a page whose stack holds a loading view and a placeholder; the workspace joins it
        // later. The two widgets are returned through the reference parameters, which are members
        // of the view, so refreshTabs can switch between them.
        auto* body = new QStackedWidget(m_tabs);
        loading = progressPage(QStringLiteral("Loading %1\u2026").arg(name.toLower()), body);
        loading->setObjectName(QStringLiteral("account%1Loading").arg(name));
        placeholder = new AccountEmptyState("doc.text"_symbol, {}, {}, QStringLiteral("Try Again"), body);
        placeholder->setObjectName(QStringLiteral("account%1Placeholder").arg(name));
        // The tab is captured by value because the button can be clicked long after this lambda
        // has returned.
        connect(placeholder, &AccountEmptyState::buttonClicked, this, [this, tab] { retryTab(tab); });
        body->addWidget(loading);
        body->addWidget(placeholder);
        // The page's index in m_tabs comes from the order of the calls, so orders must be built
        // before transactions and both between positions and history.
        m_tabs->addWidget(body);
        return body;
    };
    m_ordersBody = listPage(QStringLiteral("Orders"), m_ordersLoading, m_ordersPlaceholder, Tab::orders);
    m_transactionsBody =
        listPage(QStringLiteral("Transactions"), m_transactionsLoading, m_transactionsPlaceholder, Tab::transactions);
    // History: the balance board above the closed positions or their empty view.
    auto* historyPage = new QWidget(m_tabs);
    auto* historyLayout = new QVBoxLayout(historyPage);
    m_historyBoard = new AccountBalanceHistoryBoard(historyPage);
    historyLayout->addWidget(m_historyBoard);
    m_historyBody = new QStackedWidget(historyPage);
    // The same order as for positions: index 0 is the empty view and index 1 the table.
    m_historyBody->addWidget(new AccountEmptyState(
        "tray"_symbol, QStringLiteral("No Closed Positions Yet"),
        QStringLiteral("When Schwab stops returning a position, Corvak keeps it here with its last values."), {},
        m_historyBody));
    m_historyBody->widget(0)->setObjectName(QStringLiteral("accountNoClosedPositions"));
    m_closed = new AccountClosedPositionsTable(m_historyBody);
    m_historyBody->addWidget(m_closed);
    historyLayout->addWidget(m_historyBody, 1);
    m_tabs->addWidget(historyPage);
    loadedLayout->addWidget(m_tabs, 1);
    // This notice is part of the loaded page and disappears with it. The storage notice is added
    // below m_states instead, so it can show in whichever state the screen is.
    m_refreshNotice = new AccountNotice(AccountNotice::Kind::refresh, QStringLiteral("accountRefreshNotice"), m_loaded);
    loadedLayout->addWidget(m_refreshNotice);

    // A braced list in a range-based for needs one element type, hence the cast of the failed
    // panel to QWidget.
    for (auto* page : {m_notConfigured, m_loading, static_cast<QWidget*>(m_failed), m_loaded}) {
        m_states->addWidget(page);
    }
    contentLayout->addWidget(m_states, 1);
    m_storageNotice = new AccountNotice(AccountNotice::Kind::storage, QStringLiteral("accountStorageNotice"), content);
    contentLayout->addWidget(m_storageNotice);

    m_gate = new SchwabConnectionGate(QStringLiteral("Account"), SchwabRequirement::required, content, m_services.auth,
                                      m_services.session, m_services.clock, this);
    m_gate->setObjectName(QStringLiteral("accountGate"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_gate);

    connect(m_model.get(), &AccountViewModel::changed, this, &AccountDashboardView::refresh);
    connect(m_model.get(), &AccountViewModel::selectedTabChanged, this, &AccountDashboardView::runTabTask);
    // Goes through the model rather than switching the page here: selectedTabChanged runs
    // runTabTask, which loads what is missing and then refreshes the page shown.
    connect(m_tabPicker, &FeatureSectionPicker::selectionChanged, this,
            [this](int index) { m_model->setSelectedTab(AccountViewModel::allTabs[index]); });
    // QComboBox sends activated only when the user chooses an entry, so refreshAccountPicker can
    // set the current index without starting a load.
    connect(m_accountPicker, &QComboBox::activated, this, &AccountDashboardView::pickAccount);
    connect(m_refresh, &QPushButton::clicked, this, [this] { load(true); });
    if (m_auth) {
        // Connecting Schwab, or reconnecting after a lapse, loads the accounts.
        connect(m_auth, &SchwabAuthService::stateChanged, this, [this] {
            const bool connected = m_auth && m_auth->isConnected();
            // Only the step from not connected to connected loads. Further state changes during
            // one connection pass by, and a lapse resets the flag so that the next connection
            // loads again.
            if (connected && !m_wasConnected) {
                load(false);
            }
            m_wasConnected = connected;
        });
        // Starts from the present state, because the load at the end of the constructor already
        // covers a service that is connected by now.
        m_wasConnected = m_auth->isConnected();
    }
    // Puts the pages and pickers into a defined state first, as load returns without doing
    // anything when there is no connection.
    refresh();
    load(false);
}

Clock::Instant AccountDashboardView::now() const {
    return m_services.clock ? m_services.clock->now() : Clock::SystemClock::shared().now();
}

// The order of the checks matters. Loading and failed apply only while there are no accounts, so a
// reload or a failed reload leaves existing content on screen. With two accounts and an error the
// state is loaded, and the refresh notice carries the message. No accounts, no load and no error
// also counts as loaded.
AccountDashboardView::State AccountDashboardView::state() const {
    if (!m_services.accounts) {
        return State::notConfigured;
    }
    if (m_model->isLoadingAccounts() && m_model->accounts().empty()) {
        return State::loading;
    }
    if (m_model->error() && m_model->accounts().empty()) {
        return State::failed;
    }
    return State::loaded;
}

QString AccountDashboardView::accountLabel(const SchwabTraderAPI::Components::Schemas::AccountNumberHash& entry) {
    return displayMaskedAccountNumber(entry.accountNumber ? std::optional(QString::fromStdString(*entry.accountNumber))
                                                          : std::nullopt);
}

// Gives at most one message, with an account error ahead of a list error. List errors count only
// for the tab on screen and only when it has rows; with an empty list the placeholder already
// shows the error.
std::optional<QString> AccountDashboardView::refreshFailureMessage() const {
    if (m_model->error()) {
        return QStringLiteral("Couldn't refresh the account. ") + *m_model->error();
    }
    if (m_model->selectedTab() == Tab::orders && !m_model->orders().empty() && m_model->ordersError()) {
        return QStringLiteral("Couldn't refresh orders. ") + *m_model->ordersError();
    }
    if (m_model->selectedTab() == Tab::transactions && !m_model->transactions().empty() && m_model->transactionsError()) {
        return QStringLiteral("Couldn't refresh transactions. ") + *m_model->transactionsError();
    }
    return std::nullopt;
}

QString AccountDashboardView::storageNoticeText() const {
    // Asks isHidden rather than isVisible, since a notice that was not hidden still counts as
    // invisible while its window or a parent is not shown.
    return m_storageNotice->isHidden() ? QString() : m_storageNotice->text();
}

// Does nothing without a service or a live connection, so callers need not check. The buttons pass
// force as true; the constructor and a new connection pass false.
void AccountDashboardView::load(bool force) {
    if (!m_services.accounts || !m_auth || !m_auth->isConnected()) {
        return;
    }
    // The task holds the model through a QPointer, which is null once the model is destroyed; a
    // task that begins after that ends without loading.
    m_loadTask.start([model = QPointer<AccountViewModel>(m_model.get()), service = m_services.accounts,
                      force](Concurrency::CancellationToken) -> QCoro::Task<> {
        if (model) {
            co_await model->loadAccounts(service, force);
        }
    });
}

// Serves the button of a list's placeholder. It forces the load, unlike the visit to a tab in
// runTabTask, and does nothing for the positions and history tabs.
void AccountDashboardView::retryTab(Tab tab) {
    if (!m_services.accounts) {
        return;
    }
    m_tabTask.start([model = QPointer<AccountViewModel>(m_model.get()), service = m_services.accounts,
                     tab](Concurrency::CancellationToken) -> QCoro::Task<> {
        if (model && tab == Tab::orders) {
            co_await model->loadOrders(service, true);
        } else if (model && tab == Tab::transactions) {
            co_await model->loadTransactions(service, true);
        }
    });
}

void AccountDashboardView::pickAccount(int index) {
    // Row 0 stands for all accounts, and -1, meaning no current row, is treated the same way.
    // Other rows carry the account's hash as item data, so row 2 selects the second account in the
    // list.
    const auto selection = index <= 0 ? AccountSelection::all()
                                      : AccountSelection::single(m_accountPicker->itemData(index).toString().toStdString());
    // The picker and the screen follow at once; the load follows.
    m_model->setSelection(selection);
    if (m_services.accounts) {
        // Uses its own task object, apart from those for loading the accounts and for the tabs.
        // The selection is captured by value, so the task works with the choice made at this
        // click.
        m_requestTask.start([model = QPointer<AccountViewModel>(m_model.get()), service = m_services.accounts,
                             selection](Concurrency::CancellationToken) -> QCoro::Task<> {
            if (model) {
                co_await model->selectAccount(selection, service, false);
            }
        });
    }
}

void AccountDashboardView::runTabTask() {
    const auto tab = m_model->selectedTab();
    if (tab == Tab::history) {
        // History is refreshed at each visit and without the account service, so this branch comes
        // before the check for one.
        m_model->refreshHistory();
    } else if (m_services.accounts) {
        // A visit loads a list only when it is empty and not on its way already. With 20 orders
        // present, coming back to the tab starts nothing; newer rows come from a forced load.
        const bool loadOrders = tab == Tab::orders && m_model->orders().empty() && !m_model->isLoadingOrders();
        const bool loadTransactions =
            tab == Tab::transactions && m_model->transactions().empty() && !m_model->isLoadingTransactions();
        if (loadOrders || loadTransactions) {
            m_tabTask.start([model = QPointer<AccountViewModel>(m_model.get()), service = m_services.accounts,
                             loadOrders](Concurrency::CancellationToken) -> QCoro::Task<> {
                // Capturing loadOrders alone is enough: the task starts only if one of the two
                // flags is set, so false here means transactions.
                if (model && loadOrders) {
                    co_await model->loadOrders(service, false);
                } else if (model) {
                    co_await model->loadTransactions(service, false);
                }
            });
        }
    }
    // A workspace left behind starts afresh on the next visit.
    if (tab != Tab::orders && m_orders) {
        m_ordersBody->removeWidget(m_orders);
        m_orders->deleteLater();
        // The null pointer tells refreshTabs to build a new workspace next time; left as it was,
        // it would point to a widget about to be deleted.
        m_orders = nullptr;
    }
    if (tab != Tab::transactions && m_transactions) {
        m_transactionsBody->removeWidget(m_transactions);
        m_transactions->deleteLater();
        m_transactions = nullptr;
    }
    // Comes after the clean-up, so the pages are updated with the left workspaces gone and the one
    // for the new tab can be made.
    refresh();
}

void AccountDashboardView::refreshAccountPicker() {
    const auto& numbers = m_model->accountNumbers();
    // The list starts with an empty entry for the "All Accounts" row. Two accounts with hashes A
    // and B give "", A, B, to be compared with the item data now in the picker.
    QStringList hashes{QString()};
    for (const auto& entry : numbers) {
        hashes << QString::fromStdString(entry.hashValue.value_or(""));
    }
    QStringList shown;
    for (int i = 0; i < m_accountPicker->count(); ++i) {
        shown << m_accountPicker->itemData(i).toString();
    }
    // Refreshes are frequent, so the items are rebuilt only when the hashes or their order differ.
    // On the first call the picker has no items at all, which differs from the one empty entry, so
    // "All Accounts" is added even before accounts arrive.
    if (shown != hashes) {
        m_accountPicker->clear();
        m_accountPicker->addItem(QStringLiteral("All Accounts"), QString());
        for (const auto& entry : numbers) {
            m_accountPicker->addItem(accountLabel(entry), QString::fromStdString(entry.hashValue.value_or("")));
        }
    }
    const auto& selection = m_model->selection();
    // Reading the hash relies on a selection that is not for all accounts having one.
    const int index = selection.isAll() ? 0 : m_accountPicker->findData(QString::fromStdString(*selection.hash));
    // findData gives -1 for a hash that is not in the list; the picker then shows row 0.
    m_accountPicker->setCurrentIndex(std::max(0, index));
}

void AccountDashboardView::refreshTabs() {
    const auto info = m_model->selectedAccountInfo();
    // Without account info the board is hidden and keeps its former texts, and the positions below
    // become an empty list.
    m_summary->setVisible(info.has_value());
    if (info) {
        m_summary->setAccount(*info);
    }
    auto rows = AccountPositionRow::rows(info ? info->positions : std::vector<PositionInfo>{});
    // Has to read rows before the next line moves them into the table.
    m_positionsBody->setCurrentIndex(rows.empty() ? 0 : 1);
    m_positions->setRows(std::move(rows));

    const auto placeholder = [](AccountEmptyState* panel, const QString& name, const char* symbol,
                                const std::optional<QString>& error) {
        // An error offers the retry button. A list that is empty without an error has nothing to
        // repeat, so the button is hidden; it is set on both paths because the panel is reused.
        if (error) {
            panel->setTexts("exclamationmark.triangle"_symbol, name + QStringLiteral(" Unavailable"), *error);
            panel->button()->show();
        } else {
            panel->setTexts(symbol, QStringLiteral("No ") + name,
                            QStringLiteral("No %1 found in the available account history.").arg(name.toLower()));
            panel->button()->hide();
        }
    };
    const auto tab = m_model->selectedTab();
    // An empty list shows the loading view or the placeholder whatever tab is selected, and an
    // existing workspace is dropped. One with rows gets its workspace only while its tab is the
    // selected one.
    if (m_model->orders().empty()) {
        m_ordersBody->setCurrentWidget(m_model->isLoadingOrders() ? m_ordersLoading : m_ordersPlaceholder);
        placeholder(m_ordersPlaceholder, QStringLiteral("Orders"), "doc.text"_symbol, m_model->ordersError());
        if (m_orders) {
            m_ordersBody->removeWidget(m_orders);
            m_orders->deleteLater();
            m_orders = nullptr;
        }
    } else if (tab == Tab::orders) {
        if (!m_orders) {
            m_orders = new AccountOrdersTableWorkspace(m_ordersBody);
            m_ordersBody->addWidget(m_orders);
            // The rows are set once here and afterwards on ordersChanged, so an ordinary refresh
            // does not send them to the table again.
            m_orders->setOrders(m_model->orders());
            connect(m_model.get(), &AccountViewModel::ordersChanged, m_orders,
                    [this] { m_orders->setOrders(m_model->orders()); });
        }
        // Runs at every refresh, unlike the rows, because the loading flag and the current time
        // passed here change on their own.
        m_orders->setStatus(m_model->isLoadingOrders(), m_model->isUsingCachedOrders(), m_model->ordersLastUpdated(), now());
        m_ordersBody->setCurrentWidget(m_orders);
    }
    // Follows the same steps as orders, with its own widgets, so a change to the life of one
    // workspace usually belongs in both.
    if (m_model->transactions().empty()) {
        m_transactionsBody->setCurrentWidget(m_model->isLoadingTransactions() ? m_transactionsLoading
                                                                               : m_transactionsPlaceholder);
        placeholder(m_transactionsPlaceholder, QStringLiteral("Transactions"), "list.bullet.rectangle"_symbol,
                    m_model->transactionsError());
        if (m_transactions) {
            m_transactionsBody->removeWidget(m_transactions);
            m_transactions->deleteLater();
            m_transactions = nullptr;
        }
    } else if (tab == Tab::transactions) {
        if (!m_transactions) {
            m_transactions = new AccountTransactionsTableWorkspace(m_transactionsBody);
            m_transactionsBody->addWidget(m_transactions);
            m_transactions->setTransactions(m_model->transactions());
            connect(m_model.get(), &AccountViewModel::transactionsChanged, m_transactions,
                    [this] { m_transactions->setTransactions(m_model->transactions()); });
        }
        m_transactions->setStatus(m_model->isLoadingTransactions(), m_model->isUsingCachedTransactions(),
                                  m_model->transactionsLastUpdated(), now());
        m_transactionsBody->setCurrentWidget(m_transactions);
    }
    // The history page is filled on every refresh, not just while its tab is selected. The board
    // needs only the number of closed positions; the table below takes the positions themselves.
    m_historyBoard->setHistory(m_model->balanceHistory(), m_model->closedPositions().size());
    m_historyBody->setCurrentIndex(m_model->closedPositions().empty() ? 0 : 1);
    m_closed->setPositions(m_model->closedPositions());
}

// Safe to repeat, as it derives everything from the model's present values.
void AccountDashboardView::refresh() {
    switch (state()) {
    case State::notConfigured: m_states->setCurrentWidget(m_notConfigured); break;
    case State::loading: m_states->setCurrentWidget(m_loading); break;
    case State::failed:
        // The texts are set before the page is shown, so an earlier failure's message does not
        // appear first.
        m_failed->setTexts("exclamationmark.triangle"_symbol, QStringLiteral("Couldn't Load Accounts"),
                           m_model->error().value_or(QString()));
        m_states->setCurrentWidget(m_failed);
        break;
    case State::loaded: m_states->setCurrentWidget(m_loaded); break;
    }
    const bool hasAccounts = !m_model->accounts().empty();
    // The pickers are hidden until there is an account to choose, while the refresh button stays
    // in place.
    m_tabPicker->setVisible(hasAccounts);
    m_accountPicker->setVisible(hasAccounts);
    // Disabled during an account load, so a second click cannot force another one meanwhile.
    m_refresh->setEnabled(!m_model->isLoadingAccounts());
    m_tabPicker->setSelectedIndex(tabIndex(m_model->selectedTab()));
    m_tabs->setCurrentIndex(tabIndex(m_model->selectedTab()));
    refreshAccountPicker();
    refreshTabs();
    const auto failure = refreshFailureMessage();
    // The text is emptied along with hiding the notice, so no old failure is left in it.
    m_refreshNotice->setVisible(failure.has_value());
    m_refreshNotice->setText(failure.value_or(QString()));
    const auto storage = m_model->storageNotice();
    // Sets the explicit hidden flag that storageNoticeText checks.
    m_storageNotice->setVisible(storage.has_value());
    m_storageNotice->setText(storage.value_or(QString()));
}

} // namespace Corvak

#include "moc_AccountDashboardView.cpp"
