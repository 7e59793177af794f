// The `gui` commands that act on the current element.
#include "api/gui_commands.h"

#include "gui/current_element.h"
#include "gui/elements.h"
#include "gui/gui_window.h"

namespace vek::api {
namespace {

using Code = GuiCode;

// Handles what is common to all elements. `commandAs` offers a command here first, so a form taken
// here does not reach the overloads for the special classes.
int command(GuiElement& element, GuiArgs args) {
    switch (args.form()) {
    case form(Code::Name, 1): return args.textResult(element.name());
    // Like every setting, selecting another element needs a current one.
    case setForm(Code::Select, 3): CurrentElement::set(guiFindElement(args.integer(3))); return 0;
    case setForm(Code::Show, 2): element.setActive(true); return 0;
    case setForm(Code::Hide, 2): element.setActive(false); return 0;
    case form(Code::Tooltip, 2): element.setTooltip(args.text(2)); return 0;
    case form(Code::Label, 2): element.setLabel(args.text(2)); return 0;
    case form(Code::Label, 3):
        // An unsound font size changes nothing, but the command still counts as taken and is not
        // offered further.
        if (const auto font = args.font(2)) element.setLabelFont(*font);
        return 0;
    case form(Code::Text, 3):
        if (const auto font = args.font(2)) element.setTextFont(*font);
        return 0;
    default: return Declined;
    }
}

int command(GuiPanel& panel, GuiArgs args) {
    switch (args.form()) {
    case form(Code::Panel, 3):
        // Argument 2 is the id of the child and argument 3 says whether the panel holds it. An
        // unknown id is ignored.
        if (GuiElement* child = guiFindElement(args.integer(2))) panel.setHolds(*child, args.flag(3));
        return 0;
    case setForm(Code::Panel, 4):
        // Set and Panel fill the first two places, so the width is in 3 and the height in 4. A
        // size out of range leaves the panel as it is.
        if (const auto size = args.size(3)) panel.resize(*size);
        return 0;
    default: return Declined;
    }
}

int command(GuiButton& button, GuiArgs args) {
    // Asks whether the button is down. The form with nine arguments creates a button and is
    // declined here.
    return args.form() == form(Code::Button, 1) ? args.results(button.isDown()) : Declined;
}

int command(GuiImageButton& toggle, GuiArgs args) {
    switch (args.form()) {
    case form(Code::Toggle, 1): return args.results(toggle.isOn());
    // Set, Toggle and the new state: three arguments, with the state in the third.
    case setForm(Code::Toggle, 3): toggle.setOn(args.flag(3)); return 0;
    default: return Declined;
    }
}

int command(GuiSlider& slider, GuiArgs args) {
    switch (args.form()) {
    case form(Code::Slider, 1): return args.results(slider.value());
    // The value follows the codes Set and Slider, hence argument 3.
    case setForm(Code::Slider, 3): slider.setValue(args.number(3)); return 0;
    default: return Declined;
    }
}

int command(GuiInput& input, GuiArgs args) {
    switch (args.form()) {
    case form(Code::Text, 1): return args.textResult(input.text());
    case setForm(Code::Text, 3): input.setText(args.text(3)); return 0;
    // Two codes and four colours of three numbers each make 14 arguments, so the colours start at
    // 3, 6, 9 and 12. Another code in second place is taken without effect.
    case form(Code::Text, 14):
        if (args.code(2) == Code::Colour) input.setColours({args.rgb(3), args.rgb(6), args.rgb(9), args.rgb(12)});
        return 0;
    default: return Declined;
    }
}

int command(GuiList& list, GuiArgs args) {
    switch (args.form()) {
    // Gives the script two results: the selected line and whether the button is held.
    case form(Code::List, 1): return args.results(list.selectedLine(), list.isButtonHeld());
    case form(Code::List, 2):
        if (args.code(2) == Code::Delete) list.clear();
        return 0;
    case form(Code::List, 8):
        // With no current window, a command to create a list also gets this far. The test for the
        // colour code keeps it from recolouring the current list.
        if (args.code(2) == Code::Colour) list.setColours(args.rgb(3), args.rgb(6));
        return 0;
    case setForm(Code::List, 2): list.deselect(); return 0;
    case setForm(Code::List, 3):
        // The type decides, not the content: the text "12" adds a line, while the number 12
        // selects one. The number 0 clears the list.
        if (args.type(3) != LUA_TNUMBER) list.addLine(args.text(3));
        else if (args.integer(3) == 0) list.clear();
        else list.select(args.integer(3));
        return 0;
    // Two colours in 3 to 5 and 6 to 8, then a flag in 9.
    case setForm(Code::List, 9): list.setScrollbars(args.rgb(3), args.rgb(6), args.flag(9)); return 0;
    default: return Declined;
    }
}

int command(GuiChart& chart, GuiArgs args) {
    if (args.form() != setForm(Code::Chart, 4)) return Declined;
    // Argument 3 says which entry, argument 4 gives its value. There is no form that reads an
    // entry back.
    chart.storeValue(args.integer(3), args.number(4));
    return 0;
}

int command(GuiChoice& choice, GuiArgs args) {
    switch (args.form()) {
    case form(Code::Choice, 1): return args.results(choice.selectedItem());
    // Three arguments select an item by number; the form with four adds one.
    case setForm(Code::Choice, 3): choice.select(args.integer(3)); return 0;
    case setForm(Code::Choice, 4): choice.addItem(args.text(3)); return 0; // nothing ever reads argument 4
    default: return Declined;
    }
}

int command(GuiMenu& menu, GuiArgs args) {
    switch (args.form()) {
    case form(Code::Menu, 4): menu.addItem(args.text(2), args.text(3), int(args.bits(4))); return 0;
    case form(Code::Menu, 8):
        // Two codes and two colours of three numbers each make 8 arguments.
        if (args.code(2) == Code::Colour) menu.setColours(args.rgb(3), args.rgb(6));
        return 0;
    default: return Declined;
    }
}

int command(GuiKnob& knob, GuiArgs args) {
    switch (args.form()) {
    case form(Code::Knob, 1): return args.results(knob.value());
    // Set, Knob and a value count as -3, so this differs from the next form, which has three
    // arguments without Set and changes the sensitivity.
    case setForm(Code::Knob, 3): knob.setValue(args.number(3)); return 0;
    case form(Code::Knob, 3):
        if (args.code(2) == Code::Mouse) knob.setSensitivity(args.number(3));
        return 0;
    case form(Code::Knob, 4):
        // Each call adds the three images in arguments 2 to 4. Without a normal image nothing is
        // added.
        if (const GuiSkin frames = args.skin(2); frames.normal) knob.addFrames(frames);
        return 0;
    default: return Declined;
    }
}

int command(GuiPositioner& positioner, GuiArgs args) {
    switch (args.form()) {
    // The script gets the two coordinates as separate results.
    case form(Code::Position, 1): return args.results(positioner.position().x, positioner.position().y);
    case setForm(Code::Position, 4): positioner.setPosition(args.vector2(3)); return 0;
    default: return Declined;
    }
}

int command(GuiColourChooser& chooser, GuiArgs args) {
    const Colour colour = chooser.colour();
    switch (args.form()) {
    case form(Code::Colour, 1): return args.results(colour.r, colour.g, colour.b);
    // A chooser also answers the knob's question, with its red part alone.
    case form(Code::Knob, 1): return args.results(colour.r);
    // Set, Colour and three numbers make 5 arguments.
    case setForm(Code::Colour, 5): chooser.setColour(args.rgb(3)); return 0;
    default: return Declined;
    }
}

/// Offers the command to each of these classes that the element is of, until one takes it.
template <class Element, class... Others> int commandAs(GuiElement& element, GuiArgs args) {
    // A failed cast counts as a declined command. The overload of `command` is picked by the
    // static type `Element`, not by the element's real class.
    auto* typed = dynamic_cast<Element*>(&element);
    const int results = typed ? command(*typed, args) : Declined;
    // At the last class there is nothing left to instantiate the template with, so the recursion
    // has to end at compile time.
    if constexpr (sizeof...(Others) > 0)
        if (results == Declined) return commandAs<Others...>(element, args);
    return results;
}

} // namespace

// The order of the classes is the order of the offers, with the common commands first. A new
// element class needs a place in this list and its own `command`; without the overload, the call
// would resolve to that of a base class.
int commandElement(GuiElement& element, GuiArgs args) {
    return commandAs<GuiElement, GuiPanel, GuiButton, GuiImageButton, GuiSlider, GuiInput, GuiList, GuiChart, GuiChoice,
                     GuiMenu, GuiKnob, GuiPositioner, GuiColourChooser>(element, args);
}

} // namespace vek::api
