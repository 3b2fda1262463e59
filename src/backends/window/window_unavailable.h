// The window could not be opened: what() says why, with SDL's reason.
#pragma once

#include <stdexcept>

namespace tessal {

class WindowUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `what`, then SDL's reason for the failure just seen.
WindowUnavailable sdlFailure(const char* what);

}  // namespace tessal
