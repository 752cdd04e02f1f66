// Whether the signed-in user may see the sections reserved for super
// administrators. `checking` while no answer for the current user is known,
// `granted` when the answer is yes, `denied` when it is no, when nobody is
// signed in, and wherever no value was supplied (the default).
#pragma once

namespace Corvak {

enum class AdminAccess { checking, granted, denied };

} // namespace Corvak
