// The wait for "m" after the sweep with --more-pictures: the status line
// names the keys of the further pictures, each of which replaces the
// picture in the bottom-right quarter; "m" leads to the menu, and every
// other key is consumed and changes nothing.
#pragma once

#include "bodies/body.h"
#include "screen/graphics_screen.h"
#include "views/further_pictures.h"
#include "views/sweep_constants.h"
#include "views/sweep_frame.h"
#include "views/views_observer.h"

namespace tessal {

inline constexpr const char* furtherPicturesStatus = "Kav:K Mil:T Iso:I Dim:D frei:F  Menue:M";

// `framesShown`: whether the sweep drew a frame, which the first picture
// then erases; the tables' ends are that frame's.
void awaitMenuKeyWithFurtherPictures(const Body& body, const SweepConstants& constants,
                                     SweepTables& tables, bool framesShown, GraphicsScreen& screen,
                                     ViewsObserver& observer);

// A further picture replaces the one the tables remember wholly: all of its
// edges are erased first, then the new ones (projected into the tables'
// current ends) drawn and remembered for the next.
void eraseSweepPicture(const Body& body, const SweepTables& tables, GraphicsScreen& screen);
void drawSweepPicture(const Body& body, SweepTables& tables, GraphicsScreen& screen);

}  // namespace tessal
