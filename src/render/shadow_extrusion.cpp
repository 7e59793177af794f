/*
 * Supplies the effect that moves lit vertices away from the light, and sets its factor.
 */
#include "render/shadow_extrusion.h"

namespace vek {
namespace {

// Only vertices whose normal faces the light move. With a factor of 10, one at distance 2 from the
// light moves by 20 and ends at distance 22.
constexpr std::string_view EffectText = R"(
float4x4 matMVP : WORLDVIEWPROJECTION;
float4 LightPosition : LIGHTPOS;
float4 ExtrusionFactor = {10, 10, 10, 1};

float4 vs_main(float4 position : POSITION, float4 normal : NORMAL) : POSITION {
    float4 toLight = LightPosition - position;
    float moves = dot(normal, toLight) > 0 ? 1 : 0;
    return mul(matMVP, position - toLight * ExtrusionFactor * moves);
}

technique TechniqueShadowVolumeExtruderVS2 { pass Pass0 { VertexShader = compile vs_2_0 vs_main(); } }
technique TechniqueShadowVolumeExtruder { pass Pass0 { VertexShader = compile vs_1_1 vs_main(); } }
)";

} // namespace

void createShadowExtrusionEffect() {
    Effect& effect = Effect::create();
    // The watch is set only after a successful compile; otherwise setShadowExtrusion does nothing.
    if (effect.compile("ExtrudeShadow", asBytes(EffectText), Effect::Translation::OnFirstDraw))
        shadowExtrusionEffect = &effect;
}

void setShadowExtrusion(float factor) {
    if (!shadowExtrusionEffect) return;
    EffectParameter::at(shadowExtrusionEffect->firstParameterIndex())->setVector({factor, factor, factor, 1});
}

} // namespace vek
