#include "Corvak/LiveSimulation/LiveSimStatusRows.h"

#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/LiveSimulation/StudioLabels.h"
#include "Corvak/LiveSimulation/StudioTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace Corvak {

using LiveSimStudioKit::SimulationStatusMessage;
using LiveSimStudioKit::StudioStatusRow;
using PeloxComponents::ColorRole;

LiveSimStatusRows::LiveSimStatusRows(LiveSimulationStudioViewModel* studio, QWidget* parent)
    : Themed(parent), m_studio(studio), m_rows(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("studioStatusRows"));
    m_rows->setContentsMargins(16, 10, 16, 0);
    m_rows->setSpacing(6);
    for (auto signal : {&LiveSimulationStudioViewModel::inputsChanged, &LiveSimulationStudioViewModel::statusChanged,
                        &LiveSimulationStudioViewModel::initializationChanged,
                        &LiveSimulationStudioViewModel::historicalRunChanged,
                        &LiveSimulationStudioViewModel::quotePauseChanged,
                        &LiveSimulationStudioViewModel::runStateChanged}) {
        connect(studio, signal, this, &LiveSimStatusRows::rebuild);
    }
    rebuild();
}

LiveSimStudioKit::StudioStatusInputs LiveSimStatusRows::inputsOf(const LiveSimulationStudioViewModel& studio) {
    LiveSimStudioKit::StudioStatusInputs inputs;
    inputs.historicalMode = studio.mode() == LiveSimKit::LiveSimMode::historical;
    if (const auto range = studio.effectiveRangeText()) {
        inputs.effectiveRangeText = range->toStdString();
    }
    if (const auto range = studio.lastExecutedRange()) {
        inputs.lastRunRangeText = StudioTexts::easternTimeRangeText(range->start, range->end).toStdString();
    }
    if (studio.mode() == LiveSimKit::LiveSimMode::recorded && studio.sessionLevelsNote()) {
        inputs.sessionLevelsNote = studio.sessionLevelsNote()->toStdString();
    }
    inputs.isInitializing = studio.isInitializing();
    inputs.initializationStatus = studio.initializationStatus().toStdString();
    inputs.status = studio.status();
    // Only a running forward run streams bars that can pause.
    if (studio.isRunning() && studio.mode() == LiveSimKit::LiveSimMode::forward && !studio.quotePause().isEmpty()) {
        inputs.quotePause = studio.quotePause().toStdString();
    }
    return inputs;
}

void LiveSimStatusRows::rebuild() {
    while (auto* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item->layout();
        delete item;
    }
    const auto inputs = inputsOf(*m_studio);
    const auto& theme = this->theme();
    for (const auto& row : LiveSimStudioKit::studioStatusRows(inputs)) {
        const QString text = QString::fromStdString(row.text);
        auto* line = new QWidget(this);
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        QLabel* icon = nullptr;
        QLabel* label = nullptr;
        switch (row.kind) {
        case StudioStatusRow::Kind::effectiveRange:
            line->setObjectName(QStringLiteral("effectiveRangeRow"));
            icon = symbolLabel(QStringLiteral("calendar"), theme.color(ColorRole::info), 12, line);
            label = studioLabel(text, StudioLabelStyle::caption, line);
            break;
        case StudioStatusRow::Kind::lastRange:
            line->setObjectName(QStringLiteral("lastRangeRow"));
            icon = symbolLabel(QStringLiteral("clock.arrow.circlepath"), theme.color(ColorRole::secondaryText), 12,
                               line);
            label = studioLabel(text, StudioLabelStyle::secondaryCaption, line);
            break;
        case StudioStatusRow::Kind::sessionLevels:
            line->setObjectName(QStringLiteral("sessionLevelsRow"));
            icon = symbolLabel(QStringLiteral("info.circle"), theme.color(ColorRole::warning), 12, line);
            label = studioLabel(text, StudioLabelStyle::caption, line);
            label->setObjectName(QStringLiteral("sessionLevelsText"));
            line->setAccessibleName(text);
            break;
        case StudioStatusRow::Kind::initializing: {
            line->setObjectName(QStringLiteral("initializingRow"));
            auto* busy = new QProgressBar(line);
            busy->setRange(0, 0);
            busy->setMaximumWidth(60);
            busy->setMaximumHeight(8);
            busy->setTextVisible(false);
            layout->addWidget(busy);
            label = studioLabel(text, StudioLabelStyle::secondaryCaption, line);
            line->setAccessibleName(text);
            break;
        }
        case StudioStatusRow::Kind::quotePause:
            line->setObjectName(QStringLiteral("quotePauseRow"));
            icon = symbolLabel(QStringLiteral("pause.circle.fill"), theme.color(ColorRole::warning), 12, line);
            label = studioLabel(text, StudioLabelStyle::caption, line);
            label->setObjectName(QStringLiteral("quotePauseText"));
            line->setAccessibleName(text);
            break;
        case StudioStatusRow::Kind::status: {
            line->setObjectName(QStringLiteral("statusRow"));
            const auto kind = row.status->kind;
            const bool info = kind == SimulationStatusMessage::Kind::info;
            const auto role = kind == SimulationStatusMessage::Kind::success   ? ColorRole::success
                              : kind == SimulationStatusMessage::Kind::failure ? ColorRole::error
                                                                                : ColorRole::secondaryText;
            icon = symbolLabel(kind == SimulationStatusMessage::Kind::success   ? QStringLiteral("checkmark.circle.fill")
                               : kind == SimulationStatusMessage::Kind::failure ? QStringLiteral("exclamationmark.triangle.fill")
                                                                                 : QStringLiteral("info.circle"),
                               theme.color(role), 12, line);
            label = studioLabel(text, info ? StudioLabelStyle::secondaryCaption : StudioLabelStyle::caption, line);
            label->setObjectName(QStringLiteral("statusText"));
            line->setAccessibleName(QString::fromStdString(LiveSimStudioKit::spokenStatusText(*row.status)));
            break;
        }
        }
        if (icon) {
            icon->setObjectName(QStringLiteral("rowIcon"));
            layout->addWidget(icon);
        }
        label->setWordWrap(true);
        layout->addWidget(label, 1);
        m_rows->addWidget(line);
        restyleStudioLabels(line, theme);
        if (row.kind == StudioStatusRow::Kind::effectiveRange) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, theme.color(ColorRole::info));
            label->setPalette(palette);
        }
    }
    setVisible(LiveSimStudioKit::showsStatusBlock(inputs));
    emit blockChanged();
}

void LiveSimStatusRows::themeDidChange() {
    rebuild();
}

} // namespace Corvak

#include "moc_LiveSimStatusRows.cpp"
