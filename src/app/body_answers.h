// A body typed ahead as keys: the road from the title screen through the
// program-selection menu into the free body entry, and every answer of the
// entry in the order it asks them, each number written so that the line
// entry reads back exactly the value of the body. The screens then show
// what typing those keys shows; a key script may follow from the views.
#pragma once

#include "bodies/body.h"
#include "keys/key_script.h"

namespace tessal {

// Appends the keys to `script`. The recording is paused while they are
// typed, so that a recording begins at the body's views.
void appendBodyAnswers(const Body& body, KeyScript& script);

}  // namespace tessal
