#include "Corvak/AlgorithmStudio/StudioParts.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include "Corvak/AlgorithmStudio/StudioSymbol.h"
#include "Corvak/Persistence/FileRevealer.h"
#include "Corvak/Persistence/NumberFormatting.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace Corvak {

using namespace AlgorithmStudioKit;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

QString studioText(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

QWidget* studioFormPage(QVBoxLayout*& column, const QString& name, int margin) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    column = new QVBoxLayout(content);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    scroll->setWidget(content);
    return scroll;
}

QWidget* studioEmptyState(const QString& title, const QString& symbol, const QString& description, QWidget* parent,
                          QWidget* action) {
    auto* view = new PeloxPatternKit::EmptyStateView(title, symbol, description, action, parent);
    view->setObjectName(QStringLiteral("emptyState"));
    return view;
}

QWidget* studioChartUnavailable(const QString& detail, QWidget* parent) {
    auto* view = studioEmptyState(QStringLiteral("Not Enough Data"), QStringLiteral("chart.bar.xaxis"), detail, parent);
    view->setObjectName(QStringLiteral("chartUnavailable"));
    view->setMinimumHeight(180);
    return view;
}

ColorRole runStatusRole(AlgorithmRunStatus status) {
    switch (status) {
    case AlgorithmRunStatus::queued: return ColorRole::secondaryText;
    case AlgorithmRunStatus::running: return ColorRole::info;
    case AlgorithmRunStatus::succeeded: return ColorRole::success;
    case AlgorithmRunStatus::failed: return ColorRole::error;
    case AlgorithmRunStatus::cancelled: return ColorRole::warning;
    }
    return ColorRole::secondaryText;
}

ColorRole doctorCheckRole(AlgorithmDoctorCheckStatus status) {
    switch (status) {
    case AlgorithmDoctorCheckStatus::passed: return ColorRole::success;
    case AlgorithmDoctorCheckStatus::warning: return ColorRole::warning;
    case AlgorithmDoctorCheckStatus::failed: return ColorRole::error;
    }
    return ColorRole::secondaryText;
}

QWidget* runStatusLabel(AlgorithmRunStatus status, QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("runStatusLabel"));
    auto* layout = new QHBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    const auto role = runStatusRole(status);
    layout->addWidget(new StudioSymbol(studioText(symbolName(status)), role, 14, view));
    layout->addWidget(studioLabel(studioText(title(status)), FontRole::caption, role, view));
    return view;
}

namespace {

QDateTime localTime(Clock::Instant instant) {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(milliseconds).toLocalTime();
}

QString abbreviatedDate(const QDate& date) { return PeloxDesignSystem::DisplayFormat::date(date); }

} // namespace

QString studioDateTime(Clock::Instant instant) {
    return studioDateTime(instant, PeloxDesignSystem::DisplayFormat::localZone(), QLocale());
}

QString studioDateTime(Clock::Instant instant, const QTimeZone& zone, const QLocale& locale) {
    QString text = PeloxDesignSystem::DisplayFormat::dateTime(instant, zone, locale);
    // The narrow rows wrap these: after the date, never inside the time ("5:15" / "PM").
    const QString time = PeloxDesignSystem::DisplayFormat::time(instant, zone, locale);
    if (text.endsWith(time)) {
        text.chop(time.size());
        text += QString(time).replace(QLatin1Char(' '), QChar(0x00A0));
    }
    return text;
}

std::optional<QString> formatDateRange(std::optional<Clock::Instant> start, std::optional<Clock::Instant> end) {
    if (!start || !end) return std::nullopt;
    return abbreviatedDate(localTime(*start).date()) + QStringLiteral(" \u2013 ") + abbreviatedDate(localTime(*end).date());
}

QString wholeDollars(double value) { return formatDollarsWhole(value); }

QWidget* labelValueRow(const QString& label, QWidget* value, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("row-") + label);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(studioLabel(label, FontRole::body, ColorRole::primaryText, row));
    layout->addStretch(1);
    value->setParent(row);
    layout->addWidget(value);
    return row;
}

QWidget* labelValueRow(const QString& label, const QString& value, QWidget* parent) {
    auto* text = studioLabel(value, FontRole::body, ColorRole::secondaryText, nullptr, true);
    text->setObjectName(QStringLiteral("value"));
    return labelValueRow(label, text, parent);
}

void openStoredPath(const std::string& path) {
    const QString file = QString::fromStdString(path);
    Desktop::openOrOffer(QUrl::fromLocalFile(file), Desktop::fileNotOpened(file), QApplication::activeWindow());
}

void revealStoredPath(const std::string& path) {
    const QString file = QString::fromStdString(path);
    FileRevealer().revealOrOffer(QUrl::fromLocalFile(file), QApplication::activeWindow());
}

QPushButton* openPathButton(const QString& title, const std::string& path, QWidget* parent) {
    auto* button = new QPushButton(title, parent);
    QObject::connect(button, &QPushButton::clicked, button, [path] { openStoredPath(path); });
    return button;
}

QPushButton* revealPathButton(const std::string& path, QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("Show in File Manager"), parent);
    button->setObjectName(QStringLiteral("revealButton"));
    QObject::connect(button, &QPushButton::clicked, button, [path] { revealStoredPath(path); });
    return button;
}

StudioLabel* pathText(const std::string& path, QWidget* parent) {
    auto* label = studioLabel(QString::fromStdString(path), FontRole::caption, ColorRole::secondaryText, parent, true);
    label->setMonospaced(true);
    label->setToolTip(QString::fromStdString(path));
    return label;
}

} // namespace Corvak
