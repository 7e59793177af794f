/*
 * Draws a script's text in the current font, and returns 0 when there is none.
 */
#include "api/text_api.h"

#include "render/font.h"
#include "script/current_state.h"

namespace vek::api {

int text(Args args) {
    Font* font = CurrentState::font();
    if (!font) return args.results(0);
    Colour colour = args.rgb(5);
    // Alpha is an argument of its own.
    colour.a = args.number(4);
    return args.results(font->drawText(args.integer(1), args.integer(2), args.text(3), colour.argb()));
}

} // namespace vek::api
