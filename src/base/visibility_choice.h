// Whether hidden edges are drawn dashed: --visibility decides it once, a
// web page's checkbox while the program runs, so the program asks afresh
// for every picture it draws.
#pragma once

namespace tessal {

class VisibilityChoice {
public:
    virtual ~VisibilityChoice() = default;
    virtual bool dashHidden() const = 0;
};

// A choice made once, on the command line.
class FixedVisibility final : public VisibilityChoice {
public:
    explicit FixedVisibility(bool on) : on_(on) {}
    bool dashHidden() const override { return on_; }

private:
    bool on_;
};

}  // namespace tessal
