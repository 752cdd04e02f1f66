// The back-test's launch form: the strategy configuration (one of the
// checkout's configuration files), the candles and options files, and the
// switch to run without options data. Edits go straight into the
// coordinator's launch values. A failed or cancelled file choice changes nothing.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;

namespace Corvak {

class AlgorithmRunCoordinator;
class FileRow;
class FormSection;

class AlgorithmBacktestForm : public QWidget {
    Q_OBJECT
public:
    enum class ImportField { candles, options };
    // Asks the user for a file; an empty text when the choice was cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;

    AlgorithmBacktestForm(AlgorithmRunCoordinator& coordinator, std::vector<std::string> configPaths,
                          QWidget* parent = nullptr);
    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

private:
    void choose(ImportField field);
    void setPath(ImportField field, const QString& path);
    void refresh();

    AlgorithmRunCoordinator& m_coordinator;
    FileChooser m_chooser;
    FormSection* m_strategy;
    QComboBox* m_config;
    FileRow* m_candles;
    FileRow* m_options;
    QCheckBox* m_disableOptions;
};

} // namespace Corvak
