/*
 * Builds the titled groups and labelled rows of a form from plain Qt widgets. Rows go into a
 * layout of their own inside the group, so the footer stays beneath them however late they are
 * added. The file row only displays and asks: its buttons emit signals, and the name it shows
 * changes when its owner calls setPath.
 */
#include "Corvak/AlgorithmStudio/LaunchFormParts.h"

#include "Corvak/AlgorithmStudio/StudioLabel.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

FormSection::FormSection(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    auto* layout = new QVBoxLayout(this);
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(8);
    layout->addLayout(m_rows);
    m_footer = new StudioLabel({}, FontRole::footnote, ColorRole::secondaryText, this);
    m_footer->setObjectName(QStringLiteral("sectionFooter"));
    // Hidden explicitly, because Qt shows a child together with its parent unless the child itself
    // was hidden; setFooter shows it once there is text.
    m_footer->hide();
    layout->addWidget(m_footer);
}

void FormSection::addRow(QWidget* row) { m_rows->addWidget(row); }

void FormSection::addRow(const QString& label, QWidget* field) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new StudioLabel(label, FontRole::body, ColorRole::primaryText, row);
    title->setWordWrap(false);
    layout->addWidget(title);
    layout->addStretch(1);
    // The stretch has factor 1 and the field factor 2, so the field takes the larger part of the
    // spare width.
    layout->addWidget(field, 2);
    m_rows->addWidget(row);
}

void FormSection::setFooter(const QString& text) {
    m_footer->setText(text);
    m_footer->setVisible(!text.isEmpty());
}

FileRow::FileRow(const QString& title, const QString& chooseAccessibleName, bool clearable, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* heading = new StudioLabel(title, FontRole::body, ColorRole::primaryText, this);
    heading->setWordWrap(false);
    layout->addWidget(heading);
    layout->addStretch(1);
    m_name = new StudioLabel(QStringLiteral("None"), FontRole::body, ColorRole::secondaryText, this);
    m_name->setWordWrap(false);
    m_name->setObjectName(QStringLiteral("fileName"));
    layout->addWidget(m_name);
    m_choose = new QPushButton(QStringLiteral("Choose\u2026"), this);
    m_choose->setObjectName(QStringLiteral("chooseFile"));
    m_choose->setAccessibleName(chooseAccessibleName);
    layout->addWidget(m_choose);
    m_clear = new QPushButton(QStringLiteral("Clear"), this);
    m_clear->setObjectName(QStringLiteral("clearFile"));
    m_clear->setAccessibleName(QStringLiteral("Clear %1 file").arg(title));
    m_clear->setVisible(false);
    // The enabled flag doubles as the record of clearable, which has no field of its own: setPath
    // reads it back, so a row built with false keeps Clear hidden.
    m_clear->setEnabled(clearable);
    layout->addWidget(m_clear);
    connect(m_choose, &QPushButton::clicked, this, &FileRow::chooseRequested);
    connect(m_clear, &QPushButton::clicked, this, &FileRow::clearRequested);
}

void FileRow::setPath(const QString& path) {
    const QString name = path.isEmpty() ? QStringLiteral("None") : QFileInfo(path).fileName();
    // A name wider than 220 pixels loses its middle, so its start and its extension stay readable.
    m_name->setText(m_name->fontMetrics().elidedText(name, Qt::ElideMiddle, 220));
    m_name->setToolTip(path);
    m_name->setRoles(FontRole::body, path.isEmpty() ? ColorRole::secondaryText : ColorRole::primaryText);
    m_clear->setVisible(m_clear->isEnabled() && !path.isEmpty());
}

} // namespace Corvak

#include "moc_LaunchFormParts.cpp"
