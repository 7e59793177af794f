// The `gui` commands that make elements.
#include "api/gui_commands.h"

#include "gui/current_element.h"
#include "gui/elements.h"
#include "gui/gui_window.h"
#include "render/image.h"

namespace vek::api {
namespace {

using Code = GuiCode;

/// Each maker gives null when an image, a texture or a sound size is missing.
using Made = std::unique_ptr<GuiElement>;

// Most commands begin with a name and a place.
constexpr int NameArgument = 2, PlaceArgument = 3;

// For elements with a place in arguments 3 and 4. A `sizeArgument` of 6 puts the size in 6 and 7
// and leaves 5 for the callback; 5 puts the size directly after the place. The values in `rest` go
// to the constructor after the rectangle.
template <class Element, class... Rest> Made makeSized(GuiArgs args, int sizeArgument, Rest... rest) {
    const auto size = args.size(sizeArgument);
    return size ? std::make_unique<Element>(GuiRect{args.point(PlaceArgument), *size}, rest...) : nullptr;
}

// Previews have no name, so the place is in arguments 2 and 3 and the texture's name in 4. The
// element class is a parameter because a panel and a button are built from the same two values.
template <class Element> Made makePreview(GuiArgs args) {
    RenderTexture* texture = args.renderTexture(4);
    return texture ? std::make_unique<Element>(args.point(2), *texture) : nullptr;
}

Made makeScrollPanel(GuiArgs args) {
    const auto size = args.size(4);
    // The null image is what sets this panel apart from one made by `makeImagePanel`.
    return size ? std::make_unique<GuiPanel>(GuiRect{args.point(2), *size}, nullptr) : nullptr;
}

Made makeImagePanel(GuiArgs args) {
    const Image* image = args.image(4);
    // The size comes from the image, which is why this form has one argument fewer than the scroll
    // panel.
    return image ? std::make_unique<GuiPanel>(GuiRect{args.point(2), image->size()}, image) : nullptr;
}

Made makeButton(GuiArgs args) {
    const GuiSkin skin = {args.image(6), args.image(8), args.image(9)};
    // Only the normal image is required; the others may be null. Argument 7 is an image too, but
    // it is passed beside the skin and not in it.
    return skin.normal ? std::make_unique<GuiButton>(args.point(PlaceArgument), skin, args.image(7)) : nullptr;
}

Made makeToggle(GuiArgs args) {
    const GuiImageButton::Skin skin = {args.image(6), args.image(7), args.image(8), args.image(9), args.image(10)};
    // A toggle needs a picture for both of its states. The remaining images may be missing.
    if (!skin.on || !skin.off) return nullptr;
    return std::make_unique<GuiImageButton>(args.point(PlaceArgument), skin, args.flag(11));
}

Made makeSlider(GuiArgs args) {
    const GuiSlider::Skin skin = {args.image(9), args.image(10), args.image(11), args.image(12)};
    // The track and the knob are required, the other two images are optional.
    if (!skin.track || !skin.knob) return nullptr;
    return std::make_unique<GuiSlider>(args.point(PlaceArgument), skin, args.flag(13), args.number(6), args.number(7));
}

Made makeSkinnedInput(GuiArgs args) {
    const GuiSkin skin = args.skin(6);
    // This test has to come before the next statement, which takes the size of the input from the
    // normal image.
    if (!skin.normal) return nullptr;
    return std::make_unique<GuiInput>(GuiRect{args.point(PlaceArgument), skin.normal->size()}, skin, args.flag(9));
}

Made makeList(GuiArgs args) {
    const GuiSkin skin = args.skin(6);
    return skin.normal ? std::make_unique<GuiList>(args.point(PlaceArgument), skin) : nullptr;
}

Made makeChart(GuiArgs args) {
    const GuiSkin skin = args.skin(5);
    const int count = args.integer(8);
    // The count comes from the script, so it is checked before a chart is built with it. 0 and
    // `MostEntries` itself are accepted.
    if (!skin.normal || count < 0 || count > GuiChart::MostEntries) return nullptr;
    return std::make_unique<GuiChart>(args.point(PlaceArgument), skin, count, args.number(13), args.number(14));
}

/// Finishes what a maker has made, if anything.
class Addition {
public:
    // Owns the element until `to` hands it to the window. Each step does nothing when the maker
    // gave null, so a chain needs no checks in between. A chain without `to` would destroy the
    // element at its end.
    Addition(GuiArgs args, Made element) : args_(args), element_(std::move(element)) {}

    Addition& named() {
        if (element_) element_->setName(args_.text(NameArgument));
        return *this;
    }
    Addition& calling(int callbackArgument) {
        if (element_) element_->setCallbackName(args_.text(callbackArgument));
        return *this;
    }
    Addition& current() {
        // The element is still owned here, but the pointer stays good: `to` moves only the
        // ownership, not the object.
        if (element_) CurrentElement::set(element_.get());
        return *this;
    }
    /// The result is the element's id.
    int to(GuiWindow& window) {
        // A failed maker gives the script no result at all, and the current element stays what it
        // was.
        if (!element_) return 0;
        // Read before the move, which leaves `element_` null.
        const int id = element_->id();
        window.add(std::move(element_));
        return args_.results(id);
    }

private:
    GuiArgs args_;
    Made element_;
};

} // namespace

int createElement(GuiWindow& window, GuiArgs args) {
    const auto add = [&](Made element) { return Addition(args, std::move(element)); };
    // The usual steps for a control: name, callback, current element, then the window. The
    // callback's position varies, so each case passes it.
    const auto addControl = [&](Made element, int callbackArgument) {
        return add(std::move(element)).named().calling(callbackArgument).current().to(window);
    };
    switch (args.form()) {
    // Panels get neither a name nor a callback and do not become the current element, so a script
    // has only the returned id to reach them by.
    case form(Code::Panel, 4): return add(makeImagePanel(args)).to(window);
    case form(Code::Panel, 5): return add(makeScrollPanel(args)).to(window);
    case form(Code::Texture, 4): return add(makePreview<GuiPanel>(args)).current().to(window);
    // The fifth argument is the callback, and its presence is what makes this a button and not a
    // panel.
    case form(Code::Texture, 5): return add(makePreview<GuiButton>(args)).calling(5).current().to(window);
    case form(Code::Chart, 14): return add(makeChart(args)).current().to(window);
    case form(Code::Menu, 6): return add(makeSized<GuiMenu>(args, 5)).named().current().to(window);
    case form(Code::Colour, 7): return addControl(makeSized<GuiColourChooser>(args, 5), 7);
    case form(Code::Choice, 7): return addControl(makeSized<GuiChoice>(args, 6), 5);
    // Eight arguments give an input with a size and no images. Nine give one that takes its size
    // from its skin.
    case form(Code::Text, 8): return addControl(makeSized<GuiInput>(args, 6, GuiSkin{}, args.flag(8)), 5);
    case form(Code::Text, 9): return addControl(makeSkinnedInput(args), 5);
    // Eight arguments can also colour an existing list. The code in second place tells the two
    // apart, and declining lets the current element have the command.
    case form(Code::List, 8): return args.code(2) == Code::Colour ? Declined : addControl(makeList(args), 5);
    case form(Code::Knob, 8): return addControl(makeSized<GuiKnob>(args, 5, args.flag(8)), 7);
    case form(Code::Button, 9): return addControl(makeButton(args), 5);
    case form(Code::Position, 10): return addControl(makeSized<GuiPositioner>(args, 5, args.rgb(7)), 10);
    case form(Code::Toggle, 11): return addControl(makeToggle(args), 5);
    case form(Code::Slider, 13): return addControl(makeSlider(args), 5);
    default: return Declined;
    }
}

} // namespace vek::api
