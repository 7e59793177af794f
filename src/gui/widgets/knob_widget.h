#pragma once

#include <FL/Fl_Button.H>

#include <cstddef>
#include <vector>

namespace vek {

/// A knob drawn from a strip of images. Dragging right or down turns it up.
class KnobWidget : public Fl_Button {
public:
    /// A knob that is not clamped turns on for ever, and shows the fraction of its value.
    KnobWidget(int x, int y, int w, int h, bool clamped) : Fl_Button(x, y, w, h), clamped_(clamped) {}

    /// The hover and inactive strips are used only while they are as long as the normal one.
    void addFrames(Fl_Image& normal, Fl_Image* hover, Fl_Image* inactive);
    void setHovering(bool hovering) { hovering_ = hovering; }
    /// The change of value for each pixel dragged.
    void setSensitivity(float sensitivity) { sensitivity_ = sensitivity; }
    float turn() const { return turn_; }
    void setTurn(float turn) { turn_ = turn; }

    int handle(int event) override;

protected:
    void draw() override;

private:
    using Strip = std::vector<Fl_Image*>;

    const Strip& currentStrip() const;
    size_t frameIndex() const;
    int dragPosition() const;

    bool clamped_;
    bool hovering_ = false;
    float turn_ = 0;
    float sensitivity_ = 0.005f;
    int lastDragPosition_ = 0;
    Strip normalFrames_, hoverFrames_, inactiveFrames_;
};

} // namespace vek
