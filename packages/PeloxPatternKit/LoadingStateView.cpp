/*
 * Centres a busy bar and an optional label between two equal stretches; the constructor taking a
 * key builds the label itself and delegates to the one taking a widget.
 */
#include "PeloxPatternKit/LoadingStateView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace PeloxPatternKit {

LoadingStateView::LoadingStateView(QWidget* label, QWidget* parent) : QWidget(parent), m_label(label) {
    setObjectName(QStringLiteral("loadingState"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addStretch(1);
    auto* busy = new QProgressBar(this);
    busy->setObjectName(QStringLiteral("loadingStateIndicator"));
    // An equal minimum and maximum switch QProgressBar to its busy display, which shows no
    // progress value.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedWidth(160);
    layout->addWidget(busy, 0, Qt::AlignHCenter);
    if (label != nullptr) {
        label->setParent(this);
        layout->addWidget(label, 0, Qt::AlignHCenter);
    }
    layout->addStretch(1);
}

LoadingStateView::LoadingStateView(const char* textKey, QWidget* parent)
    : LoadingStateView(
          [&] {
              // The application's default string table; QCoreApplication returns the key untranslated.
              auto* text = new QLabel(QCoreApplication::translate("Localizable", textKey));
              // QLabel would otherwise guess the format and could render a translation containing
              // markup as rich text.
              text->setTextFormat(Qt::PlainText);
              text->setObjectName(QStringLiteral("loadingStateLabel"));
              return text;
          }(),
          parent) {}

} // namespace PeloxPatternKit

#include "moc_LoadingStateView.cpp"
