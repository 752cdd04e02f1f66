// The order-history export section: starts and cancels an export, follows its
// progress and shows its result. The export's state lives in the window's
// feature-state store (created on the first start), so an export goes on and
// its result stays while the section is closed and opened again. What it shows
// comes from RobinhoodHistoryExportTexts; every start button waits for a
// connection that can export.
//
// Main thread only.
#pragma once

#include "Corvak/Robinhood/RobinhoodHistoryExport.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace Corvak {

class FeatureStateStore;
class RobinhoodAuthService;
class RobinhoodHistoryExportModel;

class RobinhoodHistoryExportSection final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // `makeExporter` gives the settings of each new export.
    RobinhoodHistoryExportSection(RobinhoodAuthService& service, FeatureStateStore& featureState,
                                  std::function<RobinhoodHistoryExporter()> makeExporter, QWidget* parent = nullptr);

    void startExport();
    void cancelExport();

    void themeDidChange() override;

private:
    RobinhoodHistoryExportModel* model() const;
    void observeModel();
    void rebuild();

    QPointer<RobinhoodAuthService> m_service;
    FeatureStateStore& m_featureState;
    std::function<RobinhoodHistoryExporter()> m_makeExporter;
    QPointer<RobinhoodHistoryExportModel> m_observed;
    QVBoxLayout* m_column = nullptr;
    QPointer<QWidget> m_content;
    QVBoxLayout* m_rows = nullptr;
};

} // namespace Corvak
