#include "Corvak/RobinhoodWorkspace/RobinhoodToolCatalog.h"

#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"

#include "RobinhoodKit/RobinhoodArea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Corvak {

namespace Parts = RobinhoodViewParts;
using PeloxComponents::FontRole;

RobinhoodToolCatalog::RobinhoodToolCatalog(RobinhoodAuthService& service, QWidget* parent) : Themed<QWidget>(parent), m_service(&service) {
    setObjectName(QStringLiteral("robinhoodToolCatalog"));
    m_column = Parts::scrollingColumn(this);
    connect(&service, &RobinhoodAuthService::toolsChanged, this, &RobinhoodToolCatalog::rebuild);
    rebuild();
}

void RobinhoodToolCatalog::themeDidChange() {
    rebuild();
}

void RobinhoodToolCatalog::rebuild() {
    m_content = Parts::replaceScrolledContent(m_content, m_column);
    auto* column = static_cast<QVBoxLayout*>(m_content->layout());
    if (!m_service) return;
    const auto& theme = this->theme();
    const auto& tools = m_service->tools();

    QBoxLayout* rows = nullptr;
    column->addWidget(Parts::group({},
                                   QStringLiteral("This list is everything Robinhood offered. Only the read sections call a tool, and only names "
                                                  "Corvak has allowlisted."),
                                   theme, m_content, &rows));
    auto* count = Parts::labelledRow(QStringLiteral("Tools"), QString::number(tools.size()), theme, m_content);
    count->setObjectName(QStringLiteral("robinhoodToolCount"));
    rows->addWidget(count);

    QBoxLayout* list = nullptr;
    column->addWidget(Parts::group(QStringLiteral("Tools Robinhood offered"), {}, theme, m_content, &list));
    if (tools.empty()) {
        auto* note = Parts::secondary(m_service->toolsError().value_or(QStringLiteral("Robinhood didn't offer any tools for this account.")),
                                      theme, m_content, FontRole::body);
        note->setObjectName(QStringLiteral("robinhoodNoTools"));
        list->addWidget(note);
        return;
    }
    for (const auto& tool : tools) {
        auto* row = new QWidget(m_content);
        row->setObjectName(QStringLiteral("robinhoodCatalogRow-") + QString::fromStdString(tool.name));
        auto* lines = new QVBoxLayout(row);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        auto* head = new QHBoxLayout;
        auto* name = Parts::text(QString::fromStdString(tool.name), theme, row);
        name->setFont(Parts::monospaced(theme, FontRole::body));
        head->addWidget(name, 1);
        auto* status = Parts::secondary(RobinhoodKit::mayCallRobinhoodTool(tool.name) ? QStringLiteral("Read") : QStringLiteral("Not called"), theme,
                                        row, FontRole::caption);
        status->setObjectName(QStringLiteral("robinhoodCatalogStatus"));
        status->setWordWrap(false);
        head->addWidget(status, 0, Qt::AlignRight | Qt::AlignTop);
        lines->addLayout(head);
        if (!tool.summary.empty()) {
            lines->addWidget(Parts::secondary(QString::fromStdString(tool.summary), theme, row));
        }
        if (auto arguments = RobinhoodKit::catalogArgumentSummary(tool.inputSchema)) {
            auto* line = Parts::secondary(QString::fromStdString(*arguments), theme, row, FontRole::caption);
            line->setObjectName(QStringLiteral("robinhoodCatalogArguments"));
            line->setFont(Parts::monospaced(theme, FontRole::caption));
            line->setTextInteractionFlags(Qt::TextSelectableByMouse);
            lines->addWidget(line);
        }
        list->addWidget(row);
    }
}

} // namespace Corvak

#include "moc_RobinhoodToolCatalog.cpp"
