// Assorted syntax that hand-written effects contain.
string Description = "syntax sampler";
string ParamID = "0x0001";
extern uniform float4x4 WorldViewProj : WORLDVIEWPROJECTION;
uniform float Time : TIME;
static const float PI = 3.14159265f;
float Amplitudes[3] = { 0.1f, 0.05f, 0.025f }, Frequencies[3] = { 1.0, 2.0, 4.0 };
int Mode = 1;
bool Wobble = true;
float4 Colours[2] = { {1, 0, 0, 1}, {0, 0, 1, 1} };
float2x2 Rotation = { 1, 0,
                      0, 1 };
half3 HalfTint = half3(1.0h, 0.9h, 0.8h);

struct Inner { float3 position; float weight; };
struct Outer {
    Inner inner;
    float4 colour;
};

float wave(float x, int octaves);

float4 blend(float4 a, float4 b) { return lerp(a, b, 0.5); }
float4 blend(float4 a, float4 b, float t) { return lerp(a, b, t); }
float3 blend(float3 a, float3 b) { return (a + b) * 0.5; }

struct VOut { float4 pos : POSITION; float4 col : COLOR0; float2 uv : TEXCOORD0; float fog : FOG; float size : PSIZE; };

VOut main_vs(in float4 position : POSITION, in float4 colour : COLOR0, in float2 uv : TEXCOORD0) {
    VOut o = (VOut)0;
    Outer data;
    data.inner.position = position.xyz;
    data.inner.weight = 1;
    data.colour = colour;
    if (Wobble) data.inner.position.y += wave(position.x + Time, 3);
    float s, c;
    sincos(Time, s, c);
    float2 turned = mul(uv - 0.5, float2x2(c, -s, s, c)) + 0.5;
    o.pos = mul(WorldViewProj, float4(data.inner.position, 1.0f));
    o.col = Mode == 0 ? data.colour : blend(data.colour, Colours[Mode % 2]);
    o.uv = mul(Rotation, turned);
    o.fog = 1.0f;
    o.size = 2.0f;
    return o;
}

float wave(float x, int octaves) {
    float sum = 0;
    int i = 0;
    while (i < octaves) {
        sum += Amplitudes[i] * sin(x * Frequencies[i] * 2 * PI);
        i++;
    }
    do { sum *= 0.9; } while (false);
    return sum;
}

float4 main_ps(float4 colour : COLOR0, float2 uv : TEXCOORD0) : COLOR0 {
    float4 result = colour;
    result.rgb *= HalfTint;
    result.xyz = result.zyx;
    float checker = fmod(floor(uv.x * 8) + floor(uv.y * 8), 2.0);
    result.rgb = checker > 0.5 ? result.rgb : result.bgr;
    result.a = any(result.rgb > 0.9) ? 1 : 0.5;
    return saturate(result);
}

technique
{
    pass
    {
        VertexShader = compile vs_1_1 main_vs();
        PixelShader = compile ps_2_0 main_ps();
        FillMode = Solid;
        ShadeMode = Gouraud;
        ColorWriteEnable = RED | GREEN | BLUE | ALPHA;
        PointSpriteEnable = false;
        StencilEnable = false;
        FogEnable = false;
    }
};
