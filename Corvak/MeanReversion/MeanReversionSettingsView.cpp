/*
 * Builds a dialog whose heading and Done button are made once, while the summary between them is
 * thrown away and rebuilt by render(). Both configuration signals of the view model lead to
 * render(), which reads the two configurations afresh and so needs no arguments.
 */
#include "Corvak/MeanReversion/MeanReversionSettingsView.h"

#include "Corvak/MeanReversion/MeanReversionDisplay.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;
using MeanReversionCore::MeanReversionViewModel;

MeanReversionSettingsView::MeanReversionSettingsView(MeanReversionViewModel* viewModel, QWidget* parent)
    : QDialog(parent), m_viewModel(viewModel) {
    setObjectName(QStringLiteral("meanReversionSettings"));
    setWindowTitle(QStringLiteral("Settings"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new ThemedText(QStringLiteral("Settings"), FontRole::headline, ColorRole::primaryText, this));
    // A container of its own lets render() empty everything in it without touching the heading or
    // the buttons.
    m_sections = new QWidget(this);
    new QVBoxLayout(m_sections);
    m_sections->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sections);
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(this);
    auto* done = buttons->addButton(QStringLiteral("Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("doneButton"));
    done->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(viewModel, &MeanReversionViewModel::mriConfigChanged, this, &MeanReversionSettingsView::render);
    connect(viewModel, &MeanReversionViewModel::backtestConfigChanged, this, &MeanReversionSettingsView::render);
    // The signals report later changes only, so the first content has to be drawn here.
    render();
}

// Reads the view model through a plain pointer, so the view model must be alive whenever this
// runs.
void MeanReversionSettingsView::render() {
    auto* layout = m_sections->layout();
    while (auto* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const auto& section : MeanReversionDisplay::settingsSummary(m_viewModel->mriConfig(),
                                                                     m_viewModel->backtestConfig(), QLocale())) {
        auto* box = new QGroupBox(section.title, m_sections);
        auto* rows = new QVBoxLayout(box);
        for (const auto& row : section.rows) {
            // The texts have the group box as their parent, so deleting the box on the next render
            // removes its rows as well.
            auto* line = new QHBoxLayout;
            line->addWidget(new ThemedText(row.label, FontRole::body, ColorRole::primaryText, box), 1);
            auto* value = new ThemedText(row.value, FontRole::body, ColorRole::secondaryText, box);
            // The object name is the label without its spaces, so a label "Some Value" would give
            // "SomeValue". Changing a label therefore changes the name its value is found by.
            value->setObjectName(QString(row.label).remove(QLatin1Char(' ')));
            line->addWidget(value);
            rows->addLayout(line);
        }
        layout->addWidget(box);
    }
}

} // namespace Corvak

#include "moc_MeanReversionSettingsView.cpp"
