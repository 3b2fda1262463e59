// The wait for "m" after the sweep with --more-pictures: the status line
// names the keys of the further pictures, each of which replaces the
// picture in the bottom-right quarter; "m" leads to the menu, and every
// other key is consumed and changes nothing.
#pragma once

#include "bodies/body.h"
#include "screen/graphics_screen.h"
#include "views/further_pictures.h"
#include "views/hidden_edge_style.h"
#include "views/sweep_constants.h"
#include "views/sweep_frame.h"
#include "views/views_observer.h"

namespace tessal {

inline constexpr const char* furtherPicturesStatus = "Kav:K Mil:T Iso:I Dim:D frei:F  Menue:M";

// `framesShown`: whether the sweep drew a frame, which the first picture
// then erases; the tables' ends are that frame's. With hidden edges dashed,
// each picture's observer looks along its direction of projection, the
// oblique ones' too.
void awaitMenuKeyWithFurtherPictures(const Body& body, const SweepConstants& constants,
                                     SweepTables& tables, bool framesShown,
                                     const HiddenEdgeStyle& style, GraphicsScreen& screen,
                                     ViewsObserver& observer);

}  // namespace tessal
