#include "Corvak/Shell/DeactivatedAccountView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

DeactivatedAccountView::DeactivatedAccountView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("deactivatedAccount"));
    // The column takes the width it may (at most 480 points) rather than an
    // alignment's narrowest, so its wrapped lines get the height they need.
    auto* outer = new QVBoxLayout(this);
    outer->addStretch(1);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    outer->addStretch(2);
    auto* column = new QWidget(this);
    column->setMaximumWidth(480);
    row->addStretch(1);
    row->addWidget(column, 10);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    auto* heading = new QLabel(QString::fromUtf8(title), column);
    heading->setObjectName(QStringLiteral("deactivatedAccountTitle"));
    auto font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    layout->addWidget(heading);

    auto* body = new QLabel(QString::fromUtf8(explanation), column);
    body->setObjectName(QStringLiteral("deactivatedAccountExplanation"));
    body->setAlignment(Qt::AlignCenter);
    body->setWordWrap(true);
    layout->addWidget(body);

    auto* back = new QPushButton(QStringLiteral("Back to Sign In"), column);
    back->setObjectName(QStringLiteral("deactivatedAccountBack"));
    back->setDefault(true);
    connect(back, &QPushButton::clicked, this, &DeactivatedAccountView::backToSignIn);
    layout->addWidget(back, 0, Qt::AlignHCenter);

}

} // namespace Corvak

#include "moc_DeactivatedAccountView.cpp"
