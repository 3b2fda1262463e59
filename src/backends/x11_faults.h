// How the window survives what the X server does to it: protocol errors that
// SDL does not expect. Without X11 (Windows, macOS) these do nothing.
#pragma once

namespace tessal {

// Makes X protocol errors harmless, where Xlib's own handler ends the program.
// They come from requests that race with the window manager: SDL asks for the
// parent of its window on every ConfigureNotify (XQueryTree) and then for the
// parent's place (XTranslateCoordinates); when the window is being unmapped,
// the manager destroys that parent, its frame, in between, and the second
// request fails with BadWindow. Nothing the program shows depends on such a
// request, so the error is dropped. To be called before SDL_Init, which hands
// on to the handler in place every error it does not catch itself.
void surviveXProtocolErrors();

}  // namespace tessal
