// The records of a tool result as compact rows of labelled cells: the columns
// chosen for the tool, closed positions hidden behind a toggle, 40 rows until
// "Show all", signed amounts toned by their sign and sides by buy or sell.
// What is listed comes from RobinhoodKit::RobinhoodRecordList.
//
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"
#include "RobinhoodKit/RobinhoodRecordList.h"

#include <QWidget>

class QVBoxLayout;

namespace Corvak {

class RobinhoodRecordListView final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    RobinhoodRecordListView(std::string toolName, std::vector<RobinhoodKit::RobinhoodRecord> records, QWidget* parent = nullptr);

    const RobinhoodKit::RobinhoodRecordList& list() const { return m_list; }
    void showAll();
    void toggleClosed();
    void themeDidChange() override;

private:
    void rebuild();

    RobinhoodKit::RobinhoodRecordList m_list;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_content = nullptr;
};

} // namespace Corvak
