// Preprocessor use: conditional features, function-like macros, pasting and continued lines.
#define USE_FOG 1
#define SAMPLES 4
#define TAP(n) tex2D(Samp, uv + Offsets[n]).rgb * Weights[n]
#define DECLARE_COLOUR(name, r, g, b) float4 name##Colour = float4(r, g, b, 1);
#define LONG_EXPRESSION(a, b) \
    ((a) * 0.5 + \
     (b) * 0.5)

DECLARE_COLOUR(Fog, 0.5, 0.6, 0.7)
DECLARE_COLOUR(Base, 1, 1, 1)

#ifndef SAMPLES
#error SAMPLES must be defined
#endif

#if SAMPLES > 2 && defined(USE_FOG)
static const float2 Offsets[SAMPLES] = { float2(-0.01, 0), float2(0.01, 0), float2(0, -0.01), float2(0, 0.01) };
static const float Weights[SAMPLES] = { 0.25, 0.25, 0.25, 0.25 };
#elif SAMPLES == 2
static const float2 Offsets[2] = { {-0.01, 0}, {0.01, 0} };
static const float Weights[2] = { 0.5, 0.5 };
#else
#error unsupported
#endif

#undef USE_FOG
#ifdef USE_FOG
this is never read
#endif

float4x4 mvp : WORLDVIEWPROJECTION;
float fogDensity = 0.1;
texture Tex0;
sampler Samp = sampler_state { Texture = <Tex0>; MinFilter = Linear; MagFilter = Linear; };

void VS(float4 pos : POSITION, float2 tc : TEXCOORD0, out float4 oPos : POSITION, out float2 oTc : TEXCOORD0,
        out float oFog : TEXCOORD1) {
    oPos = mul(mvp, pos);
    oTc = tc;
    oFog = exp(-oPos.z * fogDensity);
}

float4 PS(float2 uv : TEXCOORD0, float fog : TEXCOORD1) : COLOR0 {
    float3 sum = 0;
    [unroll] for (int i = 0; i < SAMPLES; i++) sum += TAP(i);
    return float4(LONG_EXPRESSION(lerp(FogColour.rgb, sum * BaseColour.rgb, fog), sum), 1);
}

technique T0 { pass P0 { VertexShader = compile vs_2_0 VS(); PixelShader = compile ps_2_0 PS(); } }
