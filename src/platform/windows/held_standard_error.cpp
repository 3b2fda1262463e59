// The Windows program is a GUI program: its standard error goes nowhere a
// user sees unless redirected, and SDL's drivers there do not write to it
// while they probe, so nothing is held.
#include "platform/held_standard_error.h"

namespace tessal {

HeldStandardError::HeldStandardError() = default;
HeldStandardError::~HeldStandardError() = default;
void HeldStandardError::restore() {}
void HeldStandardError::release() {}

}  // namespace tessal
