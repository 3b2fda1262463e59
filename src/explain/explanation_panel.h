// The panel of --explain: follows the views and the sweep as their observer
// and says in German what the pupil sees: which quarter holds which view,
// the body's name, and for each sweep frame its number, the angles between
// the images of the axes, the foreshortening ratios with the sum of their
// squares, and whether the frame is isometric, dimetric or trimetric.
#pragma once

#include <optional>

#include "base/panel.h"
#include "bodies/built_in_body.h"
#include "explain/frame_explanation.h"
#include "explain/hidden_edge_rows.h"
#include "views/views_observer.h"

namespace tessal {

class ExplanationPanel final : public ViewsObserver {
public:
    ExplanationPanel() { redraw(); }

    const Panel& panel() const { return panel_; }

    void bodyShown(std::optional<BuiltInBody> builtIn) override;
    void hiddenEdgesShown(View view, const Body& body, const BodyHull& hull,
                          const EdgeVisibility& visibility) override;
    void viewShown(View view) override;
    void frameDrawn(const SweepFrame& frame, float lastStep) override;
    void halted(const SweepFrame& frame) override;
    void continued() override;
    void sweepEnded() override;
    void viewsLeft() override;

private:
    enum class SweepStage { NotStarted, Turning, Halted, Ended };

    void redraw();
    void writeRow(int row, const char* text);
    void writeViewRows();
    void writeFrameRows();

    Panel panel_;
    bool bodyKnown_ = false;
    std::optional<BuiltInBody> body_;
    bool viewShown_[4] = {};
    SweepStage stage_ = SweepStage::NotStarted;
    FrameExplanation frame_;
    HiddenEdgeRows hiddenEdges_;  // with hidden edges dashed only
};

}  // namespace tessal
