// The card in which one read tool lives: its name, every read of it the
// connection service holds (narrowed to the card's focus symbol) with the
// read's arguments, saved-copy note, loading state, error, result and "Load
// more", the tool's description until a result is there, and a form with one
// field per simple argument of the tool's input schema.
//
// The form is pre-filled from the service's read facts when the card appears
// and whenever those facts change, filling only empty entries, so what the
// user typed stays; a new focus symbol overwrites the symbol fields. A tool
// whose required arguments are not all simple fields gets no form, only the
// reason. The card never reads on its own: every read is a service call made
// because the user pressed a button. The rules live in
// RobinhoodKit::RobinhoodToolCardRules.
//
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"
#include "RobinhoodKit/RobinhoodArgumentField.h"
#include "RobinhoodKit/RobinhoodRpc.h"
#include "RobinhoodKit/RobinhoodToolCardRules.h"

#include "platform/Clock/TimeSource.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Corvak {

class RobinhoodAuthService;

class RobinhoodToolCard final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    RobinhoodToolCard(RobinhoodAuthService& service, RobinhoodKit::RobinhoodTool tool, std::optional<std::string> focusSymbol,
                      const Clock::TimeSource& clock, QWidget* parent = nullptr);

    const RobinhoodKit::RobinhoodTool& tool() const { return m_tool; }
    const std::optional<std::string>& focusSymbol() const { return m_focusSymbol; }
    // A new focus symbol narrows the records and goes into the symbol fields.
    void setFocusSymbol(std::optional<std::string> symbol);

    std::vector<RobinhoodKit::RobinhoodReadRecord> records() const;
    bool hasValue() const;
    // The argument object of the form; none while the read cannot run.
    std::optional<RobinhoodKit::RobinhoodArguments> arguments() const;
    const RobinhoodKit::RobinhoodToolCardRules::Texts& texts() const { return m_texts; }
    const RobinhoodKit::RobinhoodToolCardRules::Flags& flags() const { return m_flags; }

    // What the form's entries do when typed or toggled.
    void setText(const std::string& name, const std::string& text);
    void setFlag(const std::string& name, bool on);

    // The buttons: run with the form, run a tool without arguments, next page.
    void load();
    void loadMore(const RobinhoodKit::RobinhoodReadRecord& record);

    void themeDidChange() override;

private:
    void prefill();
    void rebuildForm();
    void rebuildRecords();
    void updateRunButton();

    QPointer<RobinhoodAuthService> m_service;
    RobinhoodKit::RobinhoodTool m_tool;
    std::optional<std::string> m_focusSymbol;
    const Clock::TimeSource& m_clock;
    std::vector<RobinhoodKit::RobinhoodArgumentField> m_fields;
    std::vector<std::string> m_unsupported;
    std::optional<std::string> m_pagination;
    RobinhoodKit::RobinhoodToolCardRules::Texts m_texts;
    RobinhoodKit::RobinhoodToolCardRules::Flags m_flags;
    std::string m_factsSignature;

    QVBoxLayout* m_column = nullptr;
    QLabel* m_name = nullptr;
    QWidget* m_records = nullptr;
    QLabel* m_summary = nullptr;
    QWidget* m_form = nullptr;
    QPushButton* m_run = nullptr;
};

} // namespace Corvak
