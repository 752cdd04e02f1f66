#include "PeloxPatternKit/Data/MacToast.h"

namespace PeloxPatternKit {

ToastAnchor MacToast::anchorFor(Position position) {
    switch (position) {
    case Position::top: return {0.5, 0.02};
    case Position::bottom: return {0.5, 0.98};
    case Position::center: return {0.5, 0.5};
    }
    return {0.5, 0.5};
}

std::string MacToast::announcementText() const {
    return subtitle ? title + ". " + *subtitle : title;
}

} // namespace PeloxPatternKit
