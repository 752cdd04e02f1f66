#include "Corvak/Shell/BackendServices.h"

namespace Corvak {

namespace {
BackendFactory::Function& registeredFactory() {
    static BackendFactory::Function factory;
    return factory;
}
} // namespace

void BackendFactory::setFactory(Function factory) {
    registeredFactory() = std::move(factory);
}

const BackendFactory::Function& BackendFactory::factory() {
    return registeredFactory();
}

} // namespace Corvak
