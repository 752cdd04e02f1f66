// Whether the signed-in user holds a named permission. The settings framework's
// permission service implements it; views read the evaluator in force from the
// widget environment, where the default allows everything.
#pragma once

#include "SharedInterfaces/Environment.h"

#include <QString>

#include <memory>

namespace SharedInterfaces {

class PermissionEvaluating {
public:
    virtual ~PermissionEvaluating() = default;
    virtual bool hasPermission(const QString& permissionKey) const = 0;
};

// Holds every permission, the empty key included. Stateless.
class AlwaysAllowPermissionEvaluator final : public PermissionEvaluating {
public:
    bool hasPermission(const QString&) const override { return true; }
};

struct PermissionEvaluatorKey {
    using Value = std::shared_ptr<const PermissionEvaluating>;
    // One allow-all evaluator, made on first need and shared by every reader.
    static Value defaultValue();
};

void setPermissionEvaluator(QWidget* widget, std::shared_ptr<const PermissionEvaluating> evaluator);
std::shared_ptr<const PermissionEvaluating> permissionEvaluator(const QWidget* widget);

} // namespace SharedInterfaces
