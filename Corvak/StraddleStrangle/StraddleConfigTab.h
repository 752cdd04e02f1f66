// The configuration tab: every setting of the straddle back-test in grouped
// form rows, each written to the state holder as it changes, and the preset
// picker. A preset applies at once over preset settings; over custom settings
// it asks first, since it replaces every row.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;

namespace Corvak {

class StraddleViewModel;

class StraddleConfigTab : public QWidget {
    Q_OBJECT
public:
    explicit StraddleConfigTab(StraddleViewModel* model, QWidget* parent = nullptr);

    // Applies a preset; `confirm` is asked only when the current settings are
    // custom, and a refusal changes nothing.
    void choosePreset(int index, const std::function<bool()>& confirm);

private:
    void refresh();

    StraddleViewModel* m_model;
    QComboBox* m_preset;
    QLabel* m_presetNote;
    std::vector<std::function<void()>> m_readers;
    bool m_refreshing = false;
};

} // namespace Corvak
