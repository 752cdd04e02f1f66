// Building blocks for tester screens, each drawn from plain values:
// - QATestPlanCard: a plan with its progress ring, title (a seal once
//   complete: total above 0 and completed at least total), version pill and
//   description, with a green border once complete;
// - QATestSectionCard: a section with a status bubble (its symbol, or the
//   caller's), a thin bar and "3/10";
// - QATestItemCard: an item with a status button that reports the next
//   status (pending, passed, failed and back; skipped and blocked lead to
//   pending) without changing its own, the text (struck through once
//   passed), chips for notes, screenshots and a voice memo, and a feedback
//   button;
// - QAQuickTestCard: a quick test with a dot per step and "5 steps";
// - QAHowToAccessBanner: how to reach the feature under test, with "Go to
//   Feature" when the caller gives it somewhere to go.
#pragma once

#include "QATestingKit/QATestRows.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace QATestingKit {

class QASymbol;
class QASymbolButton;

class QATestPlanCard : public QWidget {
    Q_OBJECT
public:
    QATestPlanCard(const QString& title, const QString& version, const QString& description, int completed, int total,
                   QWidget* parent = nullptr);
    bool isComplete() const { return m_complete; }

private:
    bool m_complete;
};

class QATestSectionCard : public QWidget {
    Q_OBJECT
public:
    QATestSectionCard(const QString& title, int completed, int total, std::optional<QString> icon = std::nullopt,
                      QWidget* parent = nullptr);
    QString bubbleSymbol() const;

private:
    QASymbol* m_bubble = nullptr;
};

class QATestItemCard : public QWidget {
    Q_OBJECT
public:
    QATestItemCard(const QString& description, QATestStatus status, bool hasNotes, bool hasScreenshots, bool hasVoiceMemo,
                   std::function<void(QATestStatus)> onStatusChange, std::function<void()> onFeedback,
                   QWidget* parent = nullptr);

private:
    std::function<void(QATestStatus)> m_onStatusChange;
    std::function<void()> m_onFeedback;
};

class QAQuickTestCard : public QWidget {
    Q_OBJECT
public:
    QAQuickTestCard(const QString& title, const QString& description, int stepCount, int completedSteps,
                    QWidget* parent = nullptr);
};

class QAHowToAccessBanner : public QWidget {
    Q_OBJECT
public:
    QAHowToAccessBanner(const QString& text, std::optional<QString> deepLink, std::function<void()> onNavigate,
                        QWidget* parent = nullptr);

private:
    std::function<void()> m_onNavigate;
};

} // namespace QATestingKit
