/*
 * Builds and paints the card with a title, a message and a set of push buttons. The constructor
 * lays out the fixed parts once, while present replaces the texts and rebuilds the buttons on each
 * call. The card runs no actions itself: a click is emitted as buttonPressed with the entry's
 * index, and cancelIndex tells the owner which entry stands for cancelling.
 */
#include "PeloxComponents/Kit/Themed/Presentations/ThemedChoiceCard.h"

#include "PeloxComponents/Theme/SystemColors.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace PeloxComponents::Kit {

ThemedChoiceCard::ThemedChoiceCard(QString objectNamePrefix, Arrangement arrangement, QWidget* parent)
    : Themed<QWidget>(parent), m_prefix(std::move(objectNamePrefix)), m_arrangement(arrangement),
      m_title(new QLabel(this)), m_message(new QLabel(this)),
      m_buttonBox(new QBoxLayout(arrangement == Arrangement::row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom)) {
    setObjectName(m_prefix);
    m_title->setObjectName(m_prefix + QStringLiteral(".title"));
    m_message->setObjectName(m_prefix + QStringLiteral(".message"));
    // Plain text keeps markup in a caller's string from being interpreted, and wrapping lets long
    // texts grow downwards.
    for (QLabel* label : {m_title, m_message}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
    }
    QFont bold = m_title->font();
    bold.setBold(true);
    // Scales the label's own font, so a 10 point font gives an 11 point title.
    bold.setPointSizeF(bold.pointSizeF() * 1.1);
    m_title->setFont(bold);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(10);
    column->addWidget(m_title);
    column->addWidget(m_message);
    column->addSpacing(8);
    m_buttonBox->setSpacing(8);
    // The button box was created without a parent; adding it here hands it to the column layout.
    column->addLayout(m_buttonBox);
}

void ThemedChoiceCard::present(const QString& title, const std::optional<QString>& message,
                               const std::vector<ThemedPresentationButton>& buttons) {
    m_title->setText(title);
    m_message->setVisible(message.has_value());
    m_message->setText(message.value_or(QString()));
    // Deleting a button also takes it out of the layout. The list and the cancel index are reset
    // with it, so no index from the previous set survives.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_cancel.reset();
    bool defaultChosen = false;
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const ThemedPresentationButton& entry = buttons[index];
        auto* button = new QPushButton(entry.title, this);
        // The name contains the title as displayed, so it follows the translation, and two buttons
        // with equal titles share a name.
        button->setObjectName(m_prefix + QStringLiteral(".button.") + entry.title);
        button->setAutoDefault(false);
        if (entry.role == ThemedPresentationButtonRole::cancel) {
            // The first cancel entry wins; later ones are still shown and report their own index.
            // For Delete, Cancel the stored index is 1.
            if (!m_cancel) {
                m_cancel = static_cast<int>(index);
            }
        } else if (!defaultChosen) {
            button->setDefault(true);
            defaultChosen = true;
        }
        if (entry.role == ThemedPresentationButtonRole::destructive) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::ButtonText, SystemColors::red().resolved(theme().colorScheme()));
            button->setPalette(palette);
        }
        button->setMinimumWidth(96);
        // The index is captured by value, so it stays the entry's position in the list passed to
        // this call.
        connect(button, &QPushButton::clicked, this, [this, index] { emit buttonPressed(static_cast<int>(index)); });
        // In a row the equal stretch shares out the width; in a column the buttons get no vertical
        // stretch.
        m_buttonBox->addWidget(button, m_arrangement == Arrangement::row ? 1 : 0);
        m_buttons.append(button);
    }
    updateGeometry();
}

QSize ThemedChoiceCard::sizeHint() const {
    const QSize hint = Themed<QWidget>::sizeHint();
    // Sets a lower bound on the preferred width: a row card whose content asks for 250 gets 320,
    // while one asking for 400 keeps 400.
    return {std::max(hint.width(), m_arrangement == Arrangement::row ? 320 : 300), hint.height()};
}

void ThemedChoiceCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    // Insetting by half a pixel centres the 1 pixel pen inside the widget, so the outline is not
    // clipped at the edges.
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(outline, palette().color(QPalette::Window));
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawPath(outline);
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedChoiceCard.cpp"
