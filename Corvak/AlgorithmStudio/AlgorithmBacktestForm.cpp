/*
 * Builds the back-test launch form and keeps it in step with the coordinator's configuration,
 * which holds the values while the widgets only show them. An edit copies the configuration,
 * changes one field and hands the copy back. The coordinator's change signal then runs refresh(),
 * which writes the values into the widgets. The picker and the check box are set only when they
 * differ, so an edit does not echo back and forth.
 */
#include "Corvak/AlgorithmStudio/AlgorithmBacktestForm.h"

#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "Corvak/AlgorithmStudio/LaunchFormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QVBoxLayout>

namespace Corvak {

// The coordinator is kept by reference and must outlive the form. The paths are used only to fill
// the picker and are not stored.
AlgorithmBacktestForm::AlgorithmBacktestForm(AlgorithmRunCoordinator& coordinator, std::vector<std::string> configPaths,
                                             QWidget* parent)
    : QWidget(parent), m_coordinator(coordinator) {
    // The default chooser; setFileChooser() can replace it. getOpenFileName() returns an empty
    // text on cancel, which is what choose() tests for.
    m_chooser = [](QWidget* owner) {
        return QFileDialog::getOpenFileName(owner, QString(), QString(),
                                            QStringLiteral("Data files (*.csv *.json);;All files (*)"));
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_strategy = new FormSection(QStringLiteral("Strategy"), this);
    m_config = new QComboBox(m_strategy);
    m_config->setObjectName(QStringLiteral("configPicker"));
    // The placeholder keeps the picker from being blank, and its data is an empty path, not the
    // text shown.
    if (configPaths.empty()) {
        m_config->addItem(QStringLiteral("No configs found"), QString());
        m_strategy->setFooter(QStringLiteral(
            "Add JSON configs to the repository's configs folder, or change the repository in Settings."));
    }
    // The file name is shown and the full path travels as item data: "/repo/configs/a.json"
    // appears as "a.json".
    for (const auto& path : configPaths) {
        const auto full = QString::fromStdString(path);
        m_config->addItem(QFileInfo(full).fileName(), full);
    }
    m_strategy->addRow(QStringLiteral("Config"), m_config);
    layout->addWidget(m_strategy);

    auto* data = new FormSection(QStringLiteral("Data"), this);
    m_candles = new FileRow(QStringLiteral("Candles"), QStringLiteral("Choose Candles file"), true, data);
    m_candles->setObjectName(QStringLiteral("candlesRow"));
    m_options = new FileRow(QStringLiteral("Options"), QStringLiteral("Choose Options file"), true, data);
    m_options->setObjectName(QStringLiteral("optionsRow"));
    m_disableOptions = new QCheckBox(QStringLiteral("Disable options (Black-Scholes fallback)"), data);
    m_disableOptions->setObjectName(QStringLiteral("disableOptions"));
    data->addRow(m_candles);
    data->addRow(m_options);
    data->addRow(m_disableOptions);
    data->setFooter(QStringLiteral("Leave Candles empty to use the latest successful candle fetch."));
    layout->addWidget(data);

    // Connected only after the items are in. Adding the first item to an empty combo box moves its
    // index from -1 to 0, and with an earlier connection that would overwrite the coordinator's
    // stored path.
    connect(m_config, &QComboBox::currentIndexChanged, this, [this] {
        auto values = m_coordinator.backtestConfiguration();
        values.configPath = m_config->currentData().toString().toStdString();
        m_coordinator.setBacktestConfiguration(values);
    });
    connect(m_candles, &FileRow::chooseRequested, this, [this] { choose(ImportField::candles); });
    connect(m_options, &FileRow::chooseRequested, this, [this] { choose(ImportField::options); });
    // Clearing calls setPath() directly, since choose() treats an empty path as a cancelled
    // choice.
    connect(m_candles, &FileRow::clearRequested, this, [this] { setPath(ImportField::candles, {}); });
    connect(m_options, &FileRow::clearRequested, this, [this] { setPath(ImportField::options, {}); });
    connect(m_disableOptions, &QCheckBox::toggled, this, [this](bool disabled) {
        auto values = m_coordinator.backtestConfiguration();
        values.disableOptions = disabled;
        m_coordinator.setBacktestConfiguration(values);
    });
    connect(&m_coordinator, &AlgorithmRunCoordinator::backtestConfigurationChanged, this, &AlgorithmBacktestForm::refresh);
    // The first fill, because the signal above reports later changes only.
    refresh();
}

void AlgorithmBacktestForm::choose(ImportField field) {
    const QString path = m_chooser(this);
    if (!path.isEmpty()) setPath(field, path);
}

void AlgorithmBacktestForm::setPath(ImportField field, const QString& path) {
    // A copy, not a reference, so the other launch values go back unchanged along with the new
    // path.
    auto values = m_coordinator.backtestConfiguration();
    (field == ImportField::options ? values.optionsPath : values.candlesPath) = path.toStdString();
    m_coordinator.setBacktestConfiguration(values);
}

void AlgorithmBacktestForm::refresh() {
    const auto& values = m_coordinator.backtestConfiguration();
    // A path that is not in the list gives -1, and the picker then keeps its current entry.
    const int index = m_config->findData(QString::fromStdString(values.configPath));
    if (index >= 0 && index != m_config->currentIndex()) m_config->setCurrentIndex(index);
    m_candles->setPath(QString::fromStdString(values.candlesPath));
    m_options->setPath(QString::fromStdString(values.optionsPath));
    if (m_disableOptions->isChecked() != values.disableOptions) m_disableOptions->setChecked(values.disableOptions);
}

} // namespace Corvak

#include "moc_AlgorithmBacktestForm.cpp"
