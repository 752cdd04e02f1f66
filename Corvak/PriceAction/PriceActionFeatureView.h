// The Price Action section: the Live tab (symbol, strategy, Refresh with its
// progress line, the unavailable notice with Retry, the latest signal) and the
// Signals tab (every signal of the last evaluation, newest first, or an empty
// state with "Refresh Live Data") over the section's state holder. The views
// own no data and start nothing when shown.
//
// section() takes the holder from the window's FeatureStateStore, building it
// over the broker's market data the first time; without a Schwab sign-in it
// shows that Schwab isn't set up.
#pragma once

#include <QWidget>

class QTabWidget;

namespace Corvak {

class PriceActionViewModel;

class PriceActionFeatureView final : public QWidget {
    Q_OBJECT
public:
    explicit PriceActionFeatureView(PriceActionViewModel* viewModel, QWidget* parent = nullptr);

    static QWidget* section(QWidget* parent);

    QTabWidget* tabs() const { return m_tabs; }

private:
    QTabWidget* m_tabs;
};

} // namespace Corvak
