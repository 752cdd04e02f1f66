// The two-layer drop shadow of a card (the key shadow and around it the
// ambient shadow of the card tokens of the card's theme). A widget cannot
// paint outside its own rectangle, so the shadow is a layer of its own: a
// widget below everything else in the parent that has room for it (the parent
// of the outermost ancestor the card exactly fills), following the card's
// geometry and visibility. It takes no mouse events and keeps its blurred
// image until the card's size or theme changes.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <cstdint>

namespace CardGridViews {

class CardElevation final : public QObject {
    Q_OBJECT

public:
    explicit CardElevation(QWidget* card);
    ~CardElevation() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // The layer widget (for tests); null while the card has no parent.
    QWidget* layer() const { return m_layer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildChain();
    void follow();

    QPointer<QWidget> m_card;
    QPointer<QWidget> m_layer;
    QList<QPointer<QWidget>> m_chain;
    bool m_enabled = true;
};

} // namespace CardGridViews
