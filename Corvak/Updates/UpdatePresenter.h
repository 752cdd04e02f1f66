// How an updater shows the outcome of a check the user started: a newer
// version with its notes and a way to open its download page, "up to date", or
// the failure's sentence. DialogUpdatePresenter shows message boxes; checks
// that run in the background present nothing.
#pragma once

#include "Corvak/Updates/Updater.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace Corvak {

class UpdatePresenter {
public:
    virtual ~UpdatePresenter() = default;
    virtual void presentUpdate(const UpdateItem& item, const QString& currentVersion) = 0;
    virtual void presentUpToDate(const QString& currentVersion) = 0;
    virtual void presentError(const QString& message) = 0;
};

class DialogUpdatePresenter final : public UpdatePresenter {
public:
    void presentUpdate(const UpdateItem& item, const QString& currentVersion) override;
    void presentUpToDate(const QString& currentVersion) override;
    void presentError(const QString& message) override;
};

} // namespace Corvak
