/*
 * Draws triangles, rectangles and fades for scripts, and creates fonts, screen copies and
 * captures. Batches stay open between calls to draw: one call opens a batch with the current
 * material, later ones add shapes, and another closes it.
 */
#include "api/draw_api.h"

#include "api/codes.h"
#include "render/draw_2d.h"
#include "render/font.h"
#include "render/material.h"
#include "render/screen_copy_texture.h"
#include "render/texture_set.h"
#include "script/current_state.h"

namespace vek::api {

namespace {

// Three corners of five numbers each: corner(6) reads a three-number vector from 6 to 8 and a
// two-number one from 9 and 10.
constexpr int TriangleArgumentCount = 15;

void drawTriangle(Args args, const Material& material) {
    const auto corner = [&](int first) { return TriangleCorner{args.vector3(first), args.vector2(first + 3)}; };
    addBatchTriangle({corner(1), corner(6), corner(11)}, material.diffuseColour().argb());
}

void drawRectangle(Args args, Material& material) {
    const Quad quad{args.vector2(1), args.vector2(5), args.number(9), args.vector2(3), args.vector2(7)};
    // In an open batch the current material contributes its diffuse colour alone; the batch was
    // opened with a material of its own.
    if (isQuadBatchOpen()) addBatchQuad(quad, material.diffuseColour().argb());
    else drawQuad(material, quad);
}

// Argument 1 is either a code or the first coordinate of a shape, so whatever matches no code is
// drawn as a shape, told apart by the argument count.
void drawWith(Material& material, DrawCode code, Args args) {
    switch (code) {
    case DrawCode::OpenQuads: return openQuadBatch(material);
    case DrawCode::Triangles: return openTriangleBatch(material);
    case DrawCode::FullScreen: return drawFullScreenQuad(material);
    default:
        if (args.count() == TriangleArgumentCount) drawTriangle(args, material);
        else if (args.isNumber(2)) drawRectangle(args, material);
    }
}

int newScreenCopy(Args args) {
    if (!CurrentState::textureSet()) return 0;
    const Texture* copy = ScreenCopyTexture::create(args.text(2), {args.integer(3), args.integer(4)});
    return copy ? args.results(copy->id()) : args.results(false);
}

} // namespace

int draw(Args args) {
    const auto code = args.code<DrawCode>(1);
    // Closing comes before the material lookup, so a batch can be closed when no material is
    // current. Code 257 opens a triangle batch if argument 2 is true and closes it if not.
    if (code == DrawCode::CloseQuads) closeQuadBatch();
    else if (code == DrawCode::Triangles && !args.flag(2)) closeTriangleBatch();
    else if (Material* material = CurrentState::material()) drawWith(*material, code, args);
    return 0;
}

int fade(Args args) {
    Colour colour = args.rgb(7);
    colour.a = args.number(6);
    drawFade({args.vector2(1), args.vector2(3), args.number(5)}, colour);
    return 0;
}

int new2D(Args args) {
    switch (args.code<New2DCode>(1)) {
    case New2DCode::Font: CurrentState::setFont(&Font::obtain(args.text(2), args.integer(3))); return 0;
    case New2DCode::ScreenCopy: return newScreenCopy(args);
    case New2DCode::Capture: {
        const auto* target = CurrentState::texture<RenderTexture>();
        return args.results(target && target->savePng(args.text(2)));
    }
    default: return Declined;
    }
}

} // namespace vek::api
