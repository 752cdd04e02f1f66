/*
 * Puts the section's tabs behind the connection gate and ties the shared state holder to the life
 * of the screen. The constructor takes the holder from the feature state store or makes it, and
 * only then builds the content. Show and hide events tell the holder whether the screen is active,
 * and a show or a returning sign-in starts a quote load. The save dialog follows a flag in the
 * holder: the dialog's widgets change the flag, its signal runs syncSaveSheet(), and that opens or
 * removes the dialog.
 */
#include "Corvak/StraddleStrangle/StraddleFeatureView.h"

#include "Corvak/Account/AccountDashboardRootView.h"
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/MeanReversion/SymbolPicker.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/Shell/FeatureSectionPicker.h"
#include "Corvak/StraddleStrangle/StraddleBacktestTab.h"
#include "Corvak/StraddleStrangle/StraddleConfigTab.h"
#include "Corvak/StraddleStrangle/StraddleLiveTab.h"
#include "Corvak/StraddleStrangle/StraddleResultsTab.h"
#include "Corvak/StraddleStrangle/StraddleTexts.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"

#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "platform/ObjectStore/Container.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

StraddleFeatureView::StraddleFeatureView(SchwabConnection* connection, FeatureStateStore* featureState, QWidget* parent)
    : QWidget(parent), m_connection(connection) {
    setObjectName(QStringLiteral("straddleFeatureView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* auth = connection ? connection->authService() : nullptr;
    if (auth && featureState) {
        // A holder left in the store by an earlier view is used again, so settings and results
        // held there carry over; services are gathered only when a new one has to be made.
        m_model = featureState->straddle();
        if (!m_model) {
            StraddleViewModel::Services services;
            services.marketData = connection->meanReversionMarketData();
            services.optionChains = connection->optionChains();
            services.streaming = connection->streaming();
            services.clock = &connection->clock();
            m_model = std::make_shared<StraddleViewModel>(std::move(services));
        }
        featureState->setStraddle(m_model);
        // Taken before the signal is connected, so that a sign-in already up at this point doesn't
        // count as coming back. Only a change from not connected to connected does.
        m_wasConnected = auth->isConnected();
        connect(auth, &SchwabAuthService::stateChanged, this, [this, auth] {
            const bool connected = auth->isConnected();
            const bool cameBack = connected && !m_wasConnected;
            m_wasConnected = connected;
            // A hidden view skips the load here, because showEvent() makes it when the view is
            // shown again.
            if (cameBack && isVisible()) {
                m_model->startLiveQuote();
            }
        });
    }
    // Without a state holder there is nothing to show, so the gate stands in
    // for the section as it does for those that require Schwab.
    QWidget* content = m_model ? buildContent() : nullptr;
    const auto requirement = m_model ? SchwabRequirement::liveDataOnly : SchwabRequirement::required;
    auto* gate = new SchwabConnectionGate(QStringLiteral("Straddle/Strangle"), requirement, content, auth,
                                          connection ? &connection->browserSession() : nullptr,
                                          connection ? &connection->clock() : nullptr, this);
    gate->setObjectName(QStringLiteral("straddleGate"));
    layout->addWidget(gate);
}

StraddleFeatureView::StraddleFeatureView(QWidget* parent)
    : StraddleFeatureView(schwabConnection(parent), windowFeatureState(parent), parent) {}

// The store shares the holder, so it can outlive this view and has to be told here that the screen
// is gone. hideEvent() can't be relied on for that: once the base destructor runs, virtual calls
// no longer reach this class.
StraddleFeatureView::~StraddleFeatureView() {
    if (m_model) {
        m_model->setScreenActive(false);
    }
}

// Runs from the constructor, and only with a state holder, since the pickers and connections below
// use it unchecked. The returned widget has no parent yet and is handed to the gate.
QWidget* StraddleFeatureView::buildContent() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* bar = new QHBoxLayout;
    m_picker = new FeatureSectionPicker(QStringLiteral("Straddle View"), StraddleTexts::sectionTitles(), content);
    m_picker->setObjectName(QStringLiteral("straddleSectionPicker"));
    m_picker->setAccessibleName(QStringLiteral("Straddle View"));
    // The symbol picker the mean-reversion views use: its sheet checks a
    // typed symbol before it is stored, and picking one loads its quote.
    auto* model = m_model.get();
    m_symbol = new SymbolPicker(
        {[model] { return model->selectedSymbol(); }, [model](const QString& symbol) { model->setSelectedSymbol(symbol); }},
        [model](const QString&) { model->startLiveQuote(); }, content);
    m_symbol->setObjectName(QStringLiteral("straddleSymbolPicker"));
    bar->addWidget(m_picker);
    bar->addStretch();
    bar->addWidget(m_symbol);
    layout->addLayout(bar);
    m_tabSlot = new QVBoxLayout;
    // The tab slot gets the stretch, so the chosen tab takes the height the bar leaves over.
    layout->addLayout(m_tabSlot, 1);

    connect(m_picker, &FeatureSectionPicker::selectionChanged, this, &StraddleFeatureView::showSection);
    connect(model, &StraddleViewModel::selectedSymbolChanged, m_symbol, &SymbolPicker::refresh);
    connect(m_model.get(), &StraddleViewModel::saveSheetChanged, this, &StraddleFeatureView::syncSaveSheet);
    // Has to come after m_tabSlot is set, because showSection() adds the tab to it.
    showSection(0);
    return content;
}

// Builds the tab directly as well as moving the picker, so the result doesn't depend on whether
// the picker signals a change made from code. Without a holder there is no picker and the call
// does nothing.
void StraddleFeatureView::selectSection(int index) {
    if (m_picker) {
        m_picker->setSelectedIndex(index);
        showSection(index);
    }
}

// Swaps the tab by deleting the old one and building the new one from the holder, so anything a
// tab keeps only in its widgets is lost on a switch. The index must be the number of a Section
// value, as the switch has no default case. On the first call m_tab is null and the delete does
// nothing.
void StraddleFeatureView::showSection(int index) {
    delete m_tab;
    auto* model = m_model.get();
    switch (static_cast<StraddleTexts::Section>(index)) {
    case StraddleTexts::Section::live:
        m_tab = new StraddleLiveTab(model);
        break;
    case StraddleTexts::Section::config:
        m_tab = new StraddleConfigTab(model);
        break;
    case StraddleTexts::Section::backtest:
        m_tab = new StraddleBacktestTab(model);
        break;
    case StraddleTexts::Section::results:
        m_tab = new StraddleResultsTab(model);
        break;
    }
    m_tabSlot->addWidget(m_tab);
}

void StraddleFeatureView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_model) {
        return;
    }
    m_model->setScreenActive(true);
    loadWhenConnected();
}

void StraddleFeatureView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_model) {
        m_model->setScreenActive(false);
    }
}

// m_model is used unchecked: the one caller, showEvent(), returns early without it. m_connection
// is a QPointer, so it reads as null once the connection has been destroyed.
void StraddleFeatureView::loadWhenConnected() {
    auto* auth = m_connection ? m_connection->authService() : nullptr;
    if (auth && auth->isConnected()) {
        m_model->startLiveQuote();
    }
}

// Brings the dialog into line with the holder's showSaveSheet() flag. It can be called repeatedly:
// with the flag off it removes a dialog if there is one, and with the flag on it builds one only
// if none is open.
void StraddleFeatureView::syncSaveSheet() {
    if (!m_model->showSaveSheet()) {
        if (m_saveSheet) {
            // The call can come from a signal of the dialog or its buttons, so deletion waits for
            // the event loop. The pointer is cleared at once, so that a new request builds a new
            // dialog.
            m_saveSheet->deleteLater();
            m_saveSheet = nullptr;
        }
        return;
    }
    // An open dialog is kept as it is, with the cursor and the text being typed.
    if (m_saveSheet) {
        return;
    }
    auto* model = m_model.get();
    m_saveSheet = new QDialog(this);
    m_saveSheet->setObjectName(QStringLiteral("straddleSaveSheet"));
    m_saveSheet->setWindowTitle(QStringLiteral("Save Backtest Run"));
    auto* layout = new QVBoxLayout(m_saveSheet);
    auto* labelBox = new QGroupBox(QStringLiteral("Version Label"), m_saveSheet);
    auto* labelLayout = new QVBoxLayout(labelBox);
    auto* label = new QLineEdit(model->pendingSaveLabel(), labelBox);
    label->setObjectName(QStringLiteral("straddleSaveLabel"));
    label->setPlaceholderText(QStringLiteral("Label"));
    label->setAccessibleName(QStringLiteral("Version Label"));
    labelLayout->addWidget(label);
    layout->addWidget(labelBox);
    auto* notesBox = new QGroupBox(QStringLiteral("Notes"), m_saveSheet);
    auto* notesLayout = new QVBoxLayout(notesBox);
    auto* notes = new QPlainTextEdit(model->pendingSaveNotes(), notesBox);
    notes->setObjectName(QStringLiteral("straddleSaveNotes"));
    notes->setPlaceholderText(QStringLiteral("Optional notes…"));
    notes->setAccessibleName(QStringLiteral("Notes"));
    // Room for about six lines plus 12 pixels for the frame and margins: a line spacing of 16
    // gives a maximum of 108.
    notes->setMaximumHeight(notes->fontMetrics().lineSpacing() * 6 + 12);
    notesLayout->addWidget(notes);
    layout->addWidget(notesBox);
    // Without results the dialog has no summary box.
    if (const auto& results = model->results()) {
        auto* summary = new QGroupBox(QStringLiteral("Summary"), m_saveSheet);
        auto* form = new QFormLayout(summary);
        auto* symbol = new QLabel(QString::fromStdString(results->symbol), summary);
        symbol->setTextFormat(Qt::PlainText);
        form->addRow(QStringLiteral("Symbol"), symbol);
        for (const auto& [name, value] : StraddleTexts::saveSummary(results->metrics)) {
            form->addRow(name, new QLabel(value, summary));
        }
        layout->addWidget(summary);
    }
    auto* error = new QLabel(m_saveSheet);
    error->setObjectName(QStringLiteral("straddleSaveError"));
    error->setTextFormat(Qt::PlainText);
    error->setWordWrap(true);
    error->hide();
    layout->addWidget(error);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Save, m_saveSheet);
    auto* save = buttons->button(QDialogButtonBox::Save);
    save->setObjectName(QStringLiteral("straddleSaveConfirm"));
    // A run needs a non-empty label: this covers the label held at opening, and the textChanged
    // handler below covers later edits.
    save->setEnabled(!model->pendingSaveLabel().isEmpty());
    layout->addWidget(buttons);

    connect(label, &QLineEdit::textChanged, model, [model, save](const QString& text) {
        model->setPendingSaveLabel(text);
        save->setEnabled(!text.isEmpty());
    });
    connect(notes, &QPlainTextEdit::textChanged, model,
            [model, notes] { model->setPendingSaveNotes(notes->toPlainText()); });
    // Cancel goes through the flag and not through the dialog's reject(). The next connection
    // covers Escape and the window's close button, which end in QDialog::rejected, so both routes
    // clear the same flag.
    connect(buttons, &QDialogButtonBox::rejected, model, [model] { model->setShowSaveSheet(false); });
    connect(m_saveSheet, &QDialog::rejected, model, [model] { model->setShowSaveSheet(false); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this, model, error] {
        // The store is asked for at each press of Save, so one that opens while the dialog is up
        // can still be used. No provider, an empty provider and a provider without a store all end
        // in the same message.
        const auto* provider = mainStoreProvider(this);
        const auto store = provider && *provider ? (*provider)() : std::nullopt;
        if (!store) {
            error->setText(QStringLiteral("The store isn't open, so the run can't be saved."));
            error->show();
            return;
        }
        // This handler doesn't close the dialog. It stays up, with the text typed so far, until
        // the flag turns false and syncSaveSheet() removes it.
        if (!model->saveRun(*store) && model->saveError()) {
            error->setText(*model->saveError());
            error->show();
        }
    });
    // open() returns at once, unlike exec(), so the dialog lives on after this method and its
    // result arrives through the connections above.
    m_saveSheet->open();
}

} // namespace Corvak

#include "moc_StraddleFeatureView.cpp"
