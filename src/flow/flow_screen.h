// The screens the program runs one after another. Each screen's operation
// runs to its end and names the one that follows; none starts another.
#pragma once

namespace tessal {

enum class FlowScreen {
    Title,
    ProgramSelection,
    BodySelection,
    FreeBodyEntry,
    AssignedViews,
    AxonometrySweep,
    Finish,
};

}  // namespace tessal
