// The rows above the studio's chart: the historical range the next run
// covers, the range the last run covered when it differs, the set-up's
// progress, why a running forward run's bars pause (a quote that does not
// stream) and the status line (the message verbatim, its icon and colour by
// kind). Rebuilt from the studio whenever one of them changes.
#pragma once

#include "LiveSimStudioKit/StudioStatusRows.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

class QVBoxLayout;

namespace Corvak {

class LiveSimulationStudioViewModel;

class LiveSimStatusRows final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit LiveSimStatusRows(LiveSimulationStudioViewModel* studio, QWidget* parent = nullptr);

    // What the rows are made from, read from the studio.
    static LiveSimStudioKit::StudioStatusInputs inputsOf(const LiveSimulationStudioViewModel& studio);

    void themeDidChange() override;

signals:
    // The status block's visibility may have changed.
    void blockChanged();

private:
    void rebuild();

    LiveSimulationStudioViewModel* m_studio;
    QVBoxLayout* m_rows;
};

} // namespace Corvak
