// The Straddle/Strangle section: behind the Schwab connection gate in its
// live-data-only mode, the section picker (Live, Config, Backtest, Results),
// the symbol picker (the one the mean-reversion views use) and the chosen tab, each tab built afresh on every switch
// over the one state holder kept in the window's feature state store.
//
// While the screen is shown and the Schwab sign-in is connected it loads the
// live quote (again whenever the sign-in turns connected); picking a symbol
// loads it too. The half-second refresh belongs to the screen: showing it
// switches the refresh on, hiding or closing it switches it off. The
// "Save Backtest Run" sheet stores the run with its label and notes in the
// main store. Without a Schwab sign-in service no state holder is made and
// the gate, then in its required mode, shows that Schwab isn't set up.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QDialog;
class QVBoxLayout;

namespace Corvak {

class FeatureSectionPicker;
class FeatureStateStore;
class SchwabConnection;
class StraddleViewModel;
class SymbolPicker;

class StraddleFeatureView : public QWidget {
    Q_OBJECT
public:
    StraddleFeatureView(SchwabConnection* connection, FeatureStateStore* featureState, QWidget* parent = nullptr);
    // Takes the connection and the feature state store from the window
    // `parent` sits in.
    explicit StraddleFeatureView(QWidget* parent);
    ~StraddleFeatureView() override;

    StraddleViewModel* model() const { return m_model.get(); }
    void selectSection(int index);
    SymbolPicker* symbolPicker() const { return m_symbol; }
    QDialog* saveSheet() const { return m_saveSheet; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildContent();
    void showSection(int index);
    void loadWhenConnected();
    void syncSaveSheet();

    QPointer<SchwabConnection> m_connection;
    std::shared_ptr<StraddleViewModel> m_model;
    FeatureSectionPicker* m_picker = nullptr;
    SymbolPicker* m_symbol = nullptr;
    QVBoxLayout* m_tabSlot = nullptr;
    QWidget* m_tab = nullptr;
    QDialog* m_saveSheet = nullptr;
    bool m_wasConnected = false;
};

} // namespace Corvak
