/*
 * Shows a centred icon and title, with a description and a button when their texts aren't empty.
 * The constructor builds the layout and then fills it through setTexts(), which can be called
 * again later to change the message; the button is settled at construction and setTexts() leaves
 * it alone. New texts and palette changes both end in refreshIcon(), and a click is passed on as
 * buttonClicked.
 */
#include "Corvak/Account/AccountEmptyState.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "platform/Symbols/Symbols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

AccountEmptyState::AccountEmptyState(const char* symbol, const QString& title, const QString& description,
                                     const QString& buttonTitle, QWidget* parent)
    : QWidget(parent), m_symbol(QString::fromLatin1(symbol)), m_icon(new QLabel(this)), m_title(new QLabel(this)),
      m_description(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    for (auto* label : {m_icon, m_title, m_description}) {
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
    }
    layout->addWidget(m_icon);
    layout->addWidget(m_title);
    // The wrapped description sits in a row of its own between two stretches:
    // given its width by the row, it gets the height its lines need (a label
    // aligned inside the column would keep its one-line height and cut the
    // second line).
    auto* descriptionRow = new QHBoxLayout;
    descriptionRow->addStretch();
    // The label takes the width first, up to its maximum of 420, and the stretches share what is
    // left: in a row 600 wide they get 90 each.
    descriptionRow->addWidget(m_description, 100);
    descriptionRow->addStretch();
    layout->addLayout(descriptionRow);
    m_title->setObjectName(QStringLiteral("emptyStateTitle"));
    m_description->setObjectName(QStringLiteral("emptyStateDescription"));
    m_description->setWordWrap(true);
    m_description->setMaximumWidth(420);
    QFont titleFont;
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    m_title->setFont(titleFont);
    if (!buttonTitle.isEmpty()) {
        m_button = new QPushButton(buttonTitle, this);
        m_button->setObjectName(QStringLiteral("emptyStateButton"));
        layout->addWidget(m_button, 0, Qt::AlignHCenter);
        connect(m_button, &QPushButton::clicked, this, &AccountEmptyState::buttonClicked);
    }
    layout->addStretch();
    setTexts(symbol, title, description);
}

// An empty description hides its label, and a later call with text shows it again. The icon is
// redrawn because the symbol may have changed.
void AccountEmptyState::setTexts(const char* symbol, const QString& title, const QString& description) {
    m_symbol = QString::fromLatin1(symbol);
    m_title->setText(title);
    m_description->setText(description);
    m_description->setVisible(!description.isEmpty());
    refreshIcon();
}

QString AccountEmptyState::title() const {
    return m_title->text();
}

QString AccountEmptyState::description() const {
    return m_description->text();
}

// The icon is a pixmap with its colour already drawn in, so it has to be made again for a new
// palette. refreshIcon() sets a palette on the description label only, not on this widget, so it
// doesn't set off this event again.
void AccountEmptyState::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        refreshIcon();
    }
    QWidget::changeEvent(event);
}

void AccountEmptyState::refreshIcon() {
    const auto& theme = PeloxComponents::resolvedTheme(this);
    m_icon->setPixmap(
        Symbols::pixmap(m_symbol, 36, theme.color(PeloxComponents::ColorRole::secondaryText), devicePixelRatioF()));
    // Starting from the label's current palette changes just the text colour and keeps its other
    // roles.
    QPalette palette = m_description->palette();
    palette.setColor(QPalette::WindowText, theme.color(PeloxComponents::ColorRole::secondaryText));
    m_description->setPalette(palette);
}

} // namespace Corvak

#include "moc_AccountEmptyState.cpp"
