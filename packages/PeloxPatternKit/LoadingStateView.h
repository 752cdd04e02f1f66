// The placeholder a screen shows while its content loads: the platform's
// indeterminate busy indicator with a label, padded on all edges. It is made
// from a label widget or from a translation key, looked up in the
// application's translations and shown as the key itself where none exists.
#pragma once

#include <QWidget>

namespace PeloxPatternKit {

class LoadingStateView : public QWidget {
    Q_OBJECT

public:
    // `label` is owned by the view.
    explicit LoadingStateView(QWidget* label, QWidget* parent = nullptr);
    explicit LoadingStateView(const char* textKey, QWidget* parent = nullptr);

    QWidget* label() const { return m_label; }

private:
    QWidget* m_label = nullptr;
};

} // namespace PeloxPatternKit
