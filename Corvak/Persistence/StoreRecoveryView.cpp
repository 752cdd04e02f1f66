#include "Corvak/Persistence/StoreRecoveryView.h"

#include "Corvak/Persistence/PersistenceController.h"
#include "PeloxComponents/Theme/ThemeFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace Corvak {

StoreRecoveryView::StoreRecoveryView(PersistenceController* persistence, QWidget* parent, FileRevealer revealer)
    : QWidget(parent), m_persistence(persistence), m_revealer(std::move(revealer)) {
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    icon->setAlignment(Qt::AlignCenter);

    auto* title = new QLabel(tr("Corvak Can't Open Its Data"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    auto* explanation =
        new QLabel(tr("Your data has not been changed or deleted. Try again, or keep a backup of it and start "
                      "with empty data."),
                   this);
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignCenter);

    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("failureDescription"));
    m_description->setTextFormat(Qt::PlainText);
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignCenter);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont mono = PeloxComponents::monospacedFont();
    mono.setPointSizeF(title->font().pointSizeF() / 1.4 * 0.85);
    m_description->setFont(mono);
    m_description->setForegroundRole(QPalette::PlaceholderText);

    m_recoveryError = new QLabel(this);
    m_recoveryError->setObjectName(QStringLiteral("recoveryError"));
    m_recoveryError->setTextFormat(Qt::PlainText);
    m_recoveryError->setWordWrap(true);
    m_recoveryError->setAlignment(Qt::AlignCenter);
    m_recoveryError->setStyleSheet(QStringLiteral("color: #D70015;"));

    m_tryAgain = new QPushButton(tr("Try Again"), this);
    m_tryAgain->setDefault(true);
    m_showData = new QPushButton(tr("Show Data in File Manager"), this);
    m_startFresh = new QPushButton(tr("Back Up and Start Fresh\u2026"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_tryAgain);
    buttons->addWidget(m_showData);
    buttons->addWidget(m_startFresh);
    buttons->addStretch();

    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    column->addWidget(icon);
    column->addWidget(title);
    column->addWidget(explanation);
    column->addWidget(m_description);
    column->addWidget(m_recoveryError);
    column->addSpacing(8);
    column->addLayout(buttons);

    auto* outer = new QVBoxLayout(this);
    outer->addStretch();
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    auto* holder = new QWidget(this);
    holder->setLayout(column);
    holder->setMaximumWidth(560);
    centred->addWidget(holder, 1);
    centred->addStretch();
    outer->addLayout(centred);
    outer->addStretch();

    connect(m_tryAgain, &QPushButton::clicked, this, [this] {
        if (m_persistence) {
            m_persistence->retry();
        }
    });
    connect(m_showData, &QPushButton::clicked, this, [this] { m_revealer.reveal(m_failure.storeURL); });
    connect(m_startFresh, &QPushButton::clicked, this, &StoreRecoveryView::confirmFreshStart);
    if (m_persistence) {
        connect(m_persistence, &PersistenceController::stateChanged, this, &StoreRecoveryView::refresh);
        connect(m_persistence, &PersistenceController::recoveryErrorChanged, this, &StoreRecoveryView::refresh);
    }
    refresh();
}

bool StoreRecoveryView::isConfirmingFreshStart() const { return !m_confirmation.isNull(); }

QMessageBox* StoreRecoveryView::confirmation() const { return m_confirmation.data(); }

void StoreRecoveryView::refresh() {
    if (!m_persistence) {
        return;
    }
    if (const auto failure = m_persistence->failure()) {
        m_failure = *failure;
    }
    m_description->setText(m_failure.underlyingDescription);
    const QString error = m_persistence->recoveryError();
    m_recoveryError->setText(error);
    m_recoveryError->setVisible(!error.isEmpty());
}

void StoreRecoveryView::confirmFreshStart() {
    if (m_confirmation) {
        return;
    }
    auto* dialog = new QMessageBox(QMessageBox::Warning, tr("Start with empty data?"), tr("Start with empty data?"),
                                   QMessageBox::NoButton, this);
    dialog->setInformativeText(
        tr("Your current data is moved to a dated folder in Corvak's Backups folder. Nothing is deleted."));
    auto* confirm = dialog->addButton(tr("Back Up and Start Fresh"), QMessageBox::DestructiveRole);
    dialog->addButton(QMessageBox::Cancel);
    dialog->setDefaultButton(QMessageBox::Cancel);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_confirmation = dialog;
    connect(dialog, &QMessageBox::finished, this, [this, dialog, confirm] {
        const bool confirmed = dialog->clickedButton() == confirm;
        m_confirmation = nullptr;
        if (confirmed && m_persistence) {
            m_persistence->backUpAndStartFresh();
        }
    });
    dialog->open();
}

} // namespace Corvak

#include "moc_StoreRecoveryView.cpp"
