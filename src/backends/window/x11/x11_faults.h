// How the window survives what the X server does to it: protocol errors that
// SDL does not expect, and the server itself going away. Without X11
// (Windows, macOS) these do nothing.
#pragma once

namespace tessal {

class LostDisplayHandler;

// Makes X protocol errors harmless, where Xlib's own handler ends the program.
// They come from requests that race with the window manager: SDL asks for the
// parent of its window on every ConfigureNotify (XQueryTree) and then for the
// parent's place (XTranslateCoordinates); when the window is being unmapped,
// the manager destroys that parent, its frame, in between, and the second
// request fails with BadWindow. Nothing the program shows depends on such a
// request, so the error is dropped. Also takes over a broken connection (see
// endOnLostXServer). To be called before SDL_Init, which hands on to the
// handler in place every error it does not catch itself.
void installXFaultHandlers();

// Where the program goes when the connection to the X server breaks. Xlib
// calls its handler from inside whatever call found the connection broken
// (deep in SDL) and ends the program should the handler return; SDL cannot
// be unwound (C code, Xlib's locks), and carrying on after the handler would
// leave SDL's event wait spinning on the dead connection. So the handler
// does not return: the run's files are finished then and there, from the
// screen the program keeps (not in the middle of a change, since the
// program is inside a backend call), and the program ends with status 1.
// `handler` null: the one line and status 1 only (no run in progress).
void endOnLostXServer(LostDisplayHandler* handler);

}  // namespace tessal
