/*
 * Switches between two stacked pages, a placeholder and a form, according to whether the view
 * model has a reading. The constructor builds both pages once with empty value fields, and
 * render() is the one place that picks the page and fills the fields. It runs once at the start
 * and again on each change of the reading or the signal.
 */
#include "Corvak/MeanReversion/SignalsView.h"

#include "Corvak/MeanReversion/MeanReversionControls.h"
#include "Corvak/MeanReversion/MeanReversionDisplay.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;
using namespace MeanReversionDisplay;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;
using MeanReversionCore::MeanReversionViewModel;

SignalsView::SignalsView(MeanReversionViewModel* viewModel, QWidget* parent) : QWidget(parent), m_viewModel(viewModel) {
    setObjectName(QStringLiteral("signalsView"));
    m_pages = new QStackedLayout(this);

    auto* placeholder = new QWidget(this);
    placeholder->setObjectName(QStringLiteral("noSignals"));
    auto* empty = new QVBoxLayout(placeholder);
    empty->addStretch(1);
    auto* icon = new SymbolLabel(FontRole::largeTitle, placeholder);
    icon->set({}, "bell.badge"_symbol, ColorRole::secondaryText);
    empty->addWidget(icon, 0, Qt::AlignHCenter);
    empty->addWidget(new ThemedText(QStringLiteral("No Signals Yet"), FontRole::title2, ColorRole::primaryText, placeholder),
                     0, Qt::AlignHCenter);
    empty->addWidget(new ThemedText(QStringLiteral("Analyze a symbol in the Live tab to see its signal here."),
                                    FontRole::body, ColorRole::secondaryText, placeholder),
                     0, Qt::AlignHCenter);
    empty->addStretch(1);
    // The order of the two addWidget calls matters: render() picks the pages by number, with the
    // placeholder as 0 and the form as 1.
    m_pages->addWidget(placeholder);

    auto* page = new QWidget(this);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(16, 16, 16, 16);
    auto* section = new QGroupBox(QStringLiteral("Current Signal"), page);
    section->setObjectName(QStringLiteral("currentSignal"));
    auto* rows = new QFormLayout(section);
    m_signal = new SymbolLabel(FontRole::body, section);
    m_signal->setObjectName(QStringLiteral("signalRow"));
    m_zone = new ThemedText({}, FontRole::body, ColorRole::primaryText, section);
    m_zone->setObjectName(QStringLiteral("zoneRow"));
    m_asOf = new ThemedText({}, FontRole::body, ColorRole::primaryText, section);
    m_asOf->setObjectName(QStringLiteral("asOfRow"));
    // Why the zone and the signal read as they do, from the same reading.
    m_basis = new QLabel(section);
    m_basis->setObjectName(QStringLiteral("basisRow"));
    // The explanation is shown literally; by default QLabel would guess whether a text is markup.
    m_basis->setTextFormat(Qt::PlainText);
    m_basis->setWordWrap(true);
    rows->addRow(QStringLiteral("Signal"), m_signal);
    rows->addRow(QStringLiteral("Zone"), m_zone);
    rows->addRow(QStringLiteral("Why"), m_basis);
    rows->addRow(QStringLiteral("As of"), m_asOf);
    pageLayout->addWidget(section);
    pageLayout->addStretch(1);
    m_pages->addWidget(page);

    // The reading and the signal are reported separately, and render() draws both each time.
    // Whichever signal comes second, the page is then drawn from the current state of the two.
    connect(viewModel, &MeanReversionViewModel::currentMRIChanged, this, &SignalsView::render);
    connect(viewModel, &MeanReversionViewModel::currentSignalChanged, this, &SignalsView::render);
    // Covers a view model that already has a reading when the tab is built, since no signal would
    // follow for it.
    render();
}

void SignalsView::render() {
    const auto& mri = m_viewModel->currentMRI();
    m_pages->setCurrentIndex(mri ? 1 : 0);
    // The fields below need a reading, so this returns before mri is dereferenced. The form keeps
    // its old texts meanwhile, but it is hidden and is filled again when the next reading brings
    // it back.
    if (!mri) {
        return;
    }
    const auto look = signalLook(m_viewModel->currentSignal());
    m_signal->set(look.text, look.symbol, look.color);
    m_zone->setText(zoneDisplayName(mri->zone));
    // One label holds two explanations parted by a space: first why the zone applies, which
    // depends on the configuration as well, then why the signal follows.
    m_basis->setText(zoneBasisText(*mri, m_viewModel->mriConfig(), QLocale()) + QLatin1Char(' ') +
                     signalBasisText(*mri, QLocale()));
    m_asOf->setText(asOfText(mri->timestamp, QLocale()));
}

} // namespace Corvak

#include "moc_SignalsView.cpp"
