/*
 * Shows one page at a time: a gate while Schwab isn't connected, or the toolbar and tabs once it
 * is. With a connection, a rebuild drops the current page with its state holders and picks the
 * next page from the sign-in's state; service changes and sign-in changes both lead there. The
 * page's widgets work on plain pointers to two holders this view owns, one for the picker and one
 * for open interest, so both must exist before the page is made. Symbol changes travel from the
 * picker holder's change signal to the symbol picker and the open-contracts tab.
 */
#include "Corvak/OptionsPicker/OptionsPickerRootView.h"

#include "Corvak/FeatureState/OpenInterestViewModel.h"
#include "Corvak/FeatureState/OptionsPickerViewModel.h"
#include "Corvak/OptionsPicker/ChainTabView.h"
#include "Corvak/OptionsPicker/ConfigTabView.h"
#include "Corvak/OptionsPicker/OpenInterestTabView.h"
#include "Corvak/OptionsPicker/OptionsCaptureManager.h"
#include "Corvak/OptionsPicker/ScannerTabView.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/MeanReversion/SymbolPicker.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/StreamRefusalLine.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;

// A null connection is accepted and leads to the gate. The layout must be in place before the
// rebuild, which adds its page through layout().
OptionsPickerRootView::OptionsPickerRootView(SchwabConnection* connection, QWidget* parent)
    : QWidget(parent), m_connection(connection) {
    setObjectName(QStringLiteral("optionsPickerRoot"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_connection)
        connect(m_connection, &SchwabConnection::servicesChanged, this, &OptionsPickerRootView::rebuild);
    rebuild();
}

// The model must not be null, as its symbol is read at once. No rebuild runs here, since that
// would drop the given model and show the gate. Nothing is analysed either, and the open-interest
// holder gets no chain service or clock.
OptionsPickerRootView::OptionsPickerRootView(std::shared_ptr<OptionsPickerViewModel> model, QWidget* parent)
    : QWidget(parent), m_model(std::move(model)) {
    setObjectName(QStringLiteral("optionsPickerRoot"));
    m_openInterest = std::make_shared<OpenInterestViewModel>(m_model->selectedSymbol());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_current = makeContent();
    layout->addWidget(m_current);
}

// The model may be shared with whoever passed it in, so releasing it here need not destroy it;
// scoring has to be stopped explicitly.
OptionsPickerRootView::~OptionsPickerRootView() {
    // The loop stops when the section leaves the screen.
    if (m_model)
        m_model->stopScoring();
}

// Leaves m_model null when the gate shows and set when the section shows. The sign-in handler
// below relies on that to tell which page is up.
void OptionsPickerRootView::rebuild() {
    if (m_current) {
        // A rebuild runs from signal handlers, so the old page is deleted once control is back in
        // the event loop, not beneath a call still in progress.
        m_current->deleteLater();
        m_current = nullptr;
    }
    if (m_model) {
        m_model->stopScoring();
        if (m_model->analysisTask)
            m_model->analysisTask->cancel();
        m_model.reset();
    }
    m_openInterest.reset();
    auto* auth = m_connection ? m_connection->authService() : nullptr;
    // Connects once per sign-in object; without this test each rebuild would add another handler
    // to the same one.
    if (auth && auth != m_watchedAuth) {
        m_watchedAuth = auth;
        // Follow the sign-in: connected shows the section, anything else the
        // gate; a change that keeps the connection as it was rebuilds nothing.
        connect(auth, &SchwabAuthService::stateChanged, this, [this] {
            // Read afresh, because the connection may have replaced its sign-in service since this
            // handler was attached. For example, connected with no model rebuilds into the
            // section, while connected with a model does nothing.
            auto* current = m_connection ? m_connection->authService() : nullptr;
            if (current && current->isConnected() != (m_model != nullptr))
                rebuild();
        });
    }
    // Past this branch the sign-in exists, and so does the connection it came from, which is why
    // the code below uses m_connection unchecked.
    if (!auth || !auth->isConnected()) {
        // The section needs live chains: until the sign-in is connected the
        // gate shows the connect prompt, its progress, or that Schwab isn't set up.
        auto* gate = new SchwabConnectionGate(QStringLiteral("Options Picker"), SchwabRequirement::required, nullptr,
                                              auth, m_connection ? &m_connection->browserSession() : nullptr,
                                              m_connection ? &m_connection->clock() : nullptr, this);
        gate->setObjectName(QStringLiteral("optionsPickerGate"));
        m_current = gate;
        layout()->addWidget(gate);
        return;
    }
    OptionsPickerViewModel::Services services;
    services.streaming = m_connection->streaming();
    services.optionChains = m_connection->optionChains();
    services.capture = m_connection->captureManager();
    services.clock = &m_connection->clock();
    m_model = std::make_shared<OptionsPickerViewModel>(services);
    m_openInterest = std::make_shared<OpenInterestViewModel>(m_model->selectedSymbol(), m_connection->optionChains(),
                                                             &m_connection->clock());
    m_current = makeContent();
    layout()->addWidget(m_current);
    // Comes last, so the widgets are already listening when the analysis reports changes.
    m_model->analyze(m_model->selectedSymbol());
}

QWidget* OptionsPickerRootView::makeContent() {
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("optionsPickerContent"));
    auto* column = new QVBoxLayout(content);
    auto* toolbar = new QHBoxLayout;
    // The lambdas capture a plain pointer: a shared one would keep the holder alive for as long as
    // the widgets.
    OptionsPickerViewModel* model = m_model.get();
    // The picker writes the chosen symbol into the state holder, then analyses it.
    auto* symbol = new SymbolPicker({[model] { return model->selectedSymbol(); },
                                     [model](const QString& chosen) { model->setSelectedSymbol(chosen); }},
                                    [model](const QString& chosen) { model->analyze(chosen); }, content);
    symbol->setObjectName(QStringLiteral("optionsPickerSymbol"));
    connect(model, &OptionsPickerViewModel::changed, symbol, &SymbolPicker::refresh);
    toolbar->addStretch();
    toolbar->addWidget(symbol);
    toolbar->addWidget(makeMoreMenu(content));
    column->addLayout(toolbar);
    // The picker's symbols the broker refused to stream, and why.
    column->addWidget(new StreamRefusalLine(model->streaming(), model, content));

    auto* tabs = new QTabWidget(content);
    tabs->setObjectName(QStringLiteral("optionsPickerTabs"));
    // No pane of its own: the tabs' content stands on the section's background
    // in every theme, as the other sections' content does.
    tabs->setDocumentMode(true);
    tabs->addTab(new ScannerTabView(model, tabs), tr("Scanner"));
    tabs->addTab(new ChainTabView(model, tabs), tr("Chain"));
    auto* openContracts = new OpenInterestTabView(m_openInterest.get(), tabs);
    tabs->addTab(openContracts, tr("Open Contracts"));
    tabs->addTab(new ConfigTabView(model, m_connection ? m_connection->captureManager() : nullptr, tabs), tr("Config"));
    column->addWidget(tabs, 1);
    // The open-contracts tab loads when it shows, and again for a new symbol
    // while it shows; a new symbol cancels a load of the previous one.
    OpenInterestViewModel* openInterest = m_openInterest.get();
    // A load needs the tab in front, no rows, none running and no earlier error. The error test
    // keeps a failed load from being repeated at every change signal.
    auto loadIfShowing = [tabs, openContracts, openInterest] {
        if (tabs->currentWidget() == openContracts && openInterest->rows().empty() && !openInterest->isLoading()
            && !openInterest->loadError())
            openInterest->reload();
    };
    // The symbol is passed on first, so the load test sees the holder's state for the new symbol.
    // With the tab as context object, the connection ends when the page is deleted.
    connect(model, &OptionsPickerViewModel::changed, openContracts, [model, openInterest, loadIfShowing] {
        openInterest->updateSymbol(model->selectedSymbol());
        loadIfShowing();
    });
    connect(tabs, &QTabWidget::currentChanged, openContracts, loadIfShowing);
    return content;
}

QToolButton* OptionsPickerRootView::makeMoreMenu(QWidget* parent) {
    auto* more = new QToolButton(parent);
    more->setObjectName(QStringLiteral("optionsPickerMore"));
    more->setText(tr("More"));
    more->setToolTip(tr("More"));
    more->setIcon(Symbols::icon("ellipsis.circle"_symbol, palette().buttonText().color()));
    more->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(more);
    auto* reconnect = menu->addAction(Symbols::icon("arrow.clockwise"_symbol, palette().text().color()),
                                      tr("Reconnect Stream"));
    reconnect->setObjectName(QStringLiteral("optionsPickerReconnectStream"));
    auto* disconnect = menu->addAction(Symbols::icon("link"_symbol, palette().text().color()),
                                       tr("Disconnect Schwab\u2026"));
    disconnect->setObjectName(QStringLiteral("optionsPickerDisconnect"));
    more->setMenu(menu);
    connect(reconnect, &QAction::triggered, this, [this] { auto reconnecting = reconnectStream(); });
    connect(disconnect, &QAction::triggered, this, &OptionsPickerRootView::confirmDisconnect);
    return more;
}

QCoro::Task<> OptionsPickerRootView::reconnectStream() {
    // The service can be destroyed while the coroutine waits, hence the guarded pointer and the
    // second test after the wait. Nothing of this view is used after the first wait, so the view
    // may go away meanwhile.
    QPointer<SchwabStreamingService> streaming(m_connection ? m_connection->streaming() : nullptr);
    if (!streaming)
        co_return;
    // The stream closes first; it opens again only when it has symbols to stream.
    co_await streaming->disconnect();
    if (streaming)
        co_await streaming->resumeIfNeeded();
}

void OptionsPickerRootView::confirmDisconnect() {
    // One confirmation at a time. The box deletes itself on closing, which clears the guarded
    // pointer and lets a later call open a new one.
    if (m_disconnectConfirmation)
        return;
    m_disconnectConfirmation =
        new QMessageBox(QMessageBox::Warning, tr("Disconnect Schwab?"),
                        tr("Live quotes and account data stop until you sign in to Schwab again."),
                        QMessageBox::Cancel, this);
    m_disconnectConfirmation->setObjectName(QStringLiteral("optionsPickerDisconnectConfirmation"));
    m_disconnectConfirmation->setAttribute(Qt::WA_DeleteOnClose);
    auto* confirm = m_disconnectConfirmation->addButton(tr("Disconnect"), QMessageBox::DestructiveRole);
    confirm->setObjectName(QStringLiteral("optionsPickerDisconnectConfirm"));
    connect(confirm, &QAbstractButton::clicked, this, [this] {
        if (auto* auth = m_connection ? m_connection->authService() : nullptr)
            auto disconnecting = auth->disconnect();
    });
    // Returns at once without blocking; the sign-out happens in the click handler above, and
    // Cancel just closes the box.
    m_disconnectConfirmation->open();
}

} // namespace Corvak

#include "moc_OptionsPickerRootView.cpp"
