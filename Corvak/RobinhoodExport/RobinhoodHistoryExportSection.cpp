#include "Corvak/RobinhoodExport/RobinhoodHistoryExportSection.h"

#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/Robinhood/RobinhoodHistoryExportModel.h"
#include "Corvak/Robinhood/RobinhoodHistoryExportTexts.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace Corvak {

namespace {

namespace Texts = RobinhoodHistoryExportTexts;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

ColorRole colorOf(Texts::Tone tone) {
    switch (tone) {
    case Texts::Tone::success: return ColorRole::success;
    case Texts::Tone::warning: return ColorRole::warning;
    case Texts::Tone::secondary: return ColorRole::secondaryText;
    case Texts::Tone::error: break;
    }
    return ColorRole::error;
}

} // namespace

RobinhoodHistoryExportSection::RobinhoodHistoryExportSection(RobinhoodAuthService& service, FeatureStateStore& featureState,
                                                             std::function<RobinhoodHistoryExporter()> makeExporter, QWidget* parent)
    : Themed<QWidget>(parent), m_service(&service), m_featureState(featureState), m_makeExporter(std::move(makeExporter)) {
    setObjectName(QStringLiteral("robinhoodHistoryExportSection"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    connect(&featureState, &FeatureStateStore::slotChanged, this, [this](const QString& slot) {
        if (slot == QLatin1String("robinhoodExport")) observeModel();
    });
    connect(&service, &RobinhoodAuthService::stateChanged, this, &RobinhoodHistoryExportSection::rebuild);
    observeModel();
}

RobinhoodHistoryExportModel* RobinhoodHistoryExportSection::model() const {
    return m_featureState.robinhoodExport().get();
}

void RobinhoodHistoryExportSection::observeModel() {
    if (m_observed) disconnect(m_observed, nullptr, this, nullptr);
    m_observed = model();
    if (m_observed) connect(m_observed, &RobinhoodHistoryExportModel::phaseChanged, this, &RobinhoodHistoryExportSection::rebuild);
    rebuild();
}

void RobinhoodHistoryExportSection::startExport() {
    if (!m_service) return;
    if (!model()) m_featureState.setRobinhoodExport(std::make_shared<RobinhoodHistoryExportModel>());
    model()->start(*m_service, m_makeExporter());
}

void RobinhoodHistoryExportSection::cancelExport() {
    if (auto* current = model()) current->cancel();
}

void RobinhoodHistoryExportSection::themeDidChange() {
    rebuild();
}

void RobinhoodHistoryExportSection::rebuild() {
    // The rows of the last phase are taken out at once and deleted later: the
    // button that started this rebuild may still be inside its click.
    if (m_content) {
        m_content->hide();
        m_content->setParent(nullptr);
        m_content->deleteLater();
    }
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("robinhoodExportRows"));
    m_rows = new QVBoxLayout(m_content);
    m_rows->setSpacing(8);
    m_column->addWidget(m_content);
    QWidget* const rowsParent = m_content;
    const auto& theme = this->theme();
    const auto label = [&](const QString& text, FontRole font, ColorRole color, const QString& name = {}) {
        auto* item = new QLabel(text, rowsParent);
        item->setObjectName(name);
        // Broker texts (tools, reasons, problems) are shown as they came, never as markup.
        item->setTextFormat(Qt::PlainText);
        item->setWordWrap(true);
        item->setFont(theme.font(font));
        QPalette palette = item->palette();
        palette.setColor(QPalette::WindowText, theme.color(color));
        item->setPalette(palette);
        return item;
    };
    const auto button = [&](const QString& title, const QString& name, const QString& help) {
        auto* item = new QPushButton(title, rowsParent);
        item->setObjectName(name);
        item->setToolTip(help);
        item->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        return item;
    };
    const bool canExport = m_service && m_service->exportSession().has_value();
    const auto startButton = [&](const QString& title) {
        auto* start = button(title, QStringLiteral("robinhoodExportStart"), Texts::startHelp);
        start->setEnabled(canExport);
        connect(start, &QPushButton::clicked, this, &RobinhoodHistoryExportSection::startExport);
        m_rows->addWidget(start);
    };

    m_rows->addWidget(label(Texts::header, FontRole::headline, ColorRole::primaryText, QStringLiteral("robinhoodExportHeader")));
    const RobinhoodHistoryExportModel::Phase idle = RobinhoodHistoryExportModel::Idle{};
    const auto& phase = model() ? model()->phase() : idle;
    if (const auto* progress = std::get_if<RobinhoodExportProgress>(&phase)) {
        auto* bar = new QProgressBar(rowsParent);
        bar->setObjectName(QStringLiteral("robinhoodExportProgress"));
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        m_rows->addWidget(label(Texts::progressLabel(*progress), FontRole::body, ColorRole::primaryText, QStringLiteral("robinhoodExportReading")));
        m_rows->addWidget(bar);
        m_rows->addWidget(label(Texts::progressValue(*progress, locale()), FontRole::footnote, ColorRole::secondaryText,
                                QStringLiteral("robinhoodExportPages")));
        auto* cancel = button(Texts::cancelTitle, QStringLiteral("robinhoodExportCancel"), Texts::cancelHelp);
        connect(cancel, &QPushButton::clicked, this, &RobinhoodHistoryExportSection::cancelExport);
        m_rows->addWidget(cancel);
    } else if (const auto* result = std::get_if<RobinhoodExportResult>(&phase)) {
        const auto status = Texts::statusLine(result->status);
        m_rows->addWidget(label(status.text, FontRole::bodyEmphasized, colorOf(status.tone), QStringLiteral("robinhoodExportStatus")));
        if (result->stopReason) {
            m_rows->addWidget(label(QString::fromStdString(*result->stopReason), FontRole::footnote, ColorRole::secondaryText,
                                    QStringLiteral("robinhoodExportStopReason")));
        }
        auto* form = new QFormLayout;
        form->setLabelAlignment(Qt::AlignLeft);
        for (const auto& [name, value] : Texts::resultRows(*result, locale())) {
            auto* shown = label(value, name == QLatin1String("Folder") ? FontRole::callout : FontRole::body, ColorRole::primaryText);
            shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
            if (name == QLatin1String("Folder")) {
                QFont monospaced = PeloxComponents::monospacedFont();
                monospaced.setPointSizeF(theme.font(FontRole::callout).pointSizeF());
                shown->setFont(monospaced);
            }
            form->addRow(label(name, FontRole::body, ColorRole::secondaryText), shown);
        }
        m_rows->addLayout(form);
        if (const auto title = Texts::problemsTitle(result->problems.size())) {
            auto* toggle = new QToolButton(rowsParent);
            toggle->setObjectName(QStringLiteral("robinhoodExportProblems"));
            toggle->setText(*title);
            toggle->setCheckable(true);
            toggle->setAutoRaise(true);
            toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            toggle->setArrowType(Qt::RightArrow);
            auto* list = new QWidget(rowsParent);
            list->setObjectName(QStringLiteral("robinhoodExportProblemList"));
            auto* lines = new QVBoxLayout(list);
            lines->setContentsMargins(16, 0, 0, 0);
            for (const auto& problem : result->problems) {
                auto* line = label(QString::fromStdString(problem), FontRole::footnote, ColorRole::secondaryText);
                line->setTextInteractionFlags(Qt::TextSelectableByMouse);
                lines->addWidget(line);
            }
            list->setVisible(false);
            connect(toggle, &QToolButton::toggled, list, [toggle, list](bool open) {
                list->setVisible(open);
                toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
            });
            m_rows->addWidget(toggle);
            m_rows->addWidget(list);
        }
        auto* reveal = button(Texts::revealTitle, QStringLiteral("robinhoodExportReveal"), {});
        const QString path = QString::fromStdString(result->directory.string());
        connect(reveal, &QPushButton::clicked, this, [this, path] {
            Desktop::openOrOffer(QUrl::fromLocalFile(path), Desktop::folderNotOpened(path), this);
        });
        m_rows->addWidget(reveal);
        startButton(Texts::againTitle);
    } else if (const auto* failed = std::get_if<RobinhoodHistoryExportModel::Failed>(&phase)) {
        m_rows->addWidget(label(failed->message, FontRole::body, ColorRole::error, QStringLiteral("robinhoodExportFailure")));
        startButton(Texts::retryTitle);
    } else {
        startButton(Texts::startTitle);
    }
    auto* footer = label(Texts::footer(), FontRole::footnote, ColorRole::secondaryText, QStringLiteral("robinhoodExportFooter"));
    m_rows->addWidget(footer);
    m_rows->addStretch();
    m_content->show();
}

} // namespace Corvak

#include "moc_RobinhoodHistoryExportSection.cpp"
