/*
 * Passes permission evaluators to and from the widget environment; writer and readers meet through
 * the shared PermissionEvaluatorKey.
 */
#include "SharedInterfaces/PermissionEvaluating.h"

namespace SharedInterfaces {

PermissionEvaluatorKey::Value PermissionEvaluatorKey::defaultValue() {
    // The local static is initialised once, even if first calls coincide on several threads.
    static const Value evaluator = std::make_shared<const AlwaysAllowPermissionEvaluator>();
    return evaluator;
}

void setPermissionEvaluator(QWidget* widget, std::shared_ptr<const PermissionEvaluating> evaluator) {
    setEnvironment<PermissionEvaluatorKey>(widget, std::move(evaluator));
}

std::shared_ptr<const PermissionEvaluating> permissionEvaluator(const QWidget* widget) {
    return environment<PermissionEvaluatorKey>(widget);
}

} // namespace SharedInterfaces
