// A cross-shaped blur of the material's texture, one pass for each direction, added together at half strength.

texture Picture;
sampler PictureSampler = sampler_state {
    texture = <Picture>;
    magfilter = LINEAR; minfilter = LINEAR; mipfilter = NONE;
    addressu = CLAMP; addressv = CLAMP;
};

float4x4 worldViewProj : WorldViewProj;
float BlurWidth = 0.02;

static const int TAPS = 7;
static const float Weights[TAPS] = {0.05, 0.1, 0.2, 0.3, 0.2, 0.1, 0.05};

struct VertexOut {
    float4 pos : POSITION;
    float2 uv : TEXCOORD0;
};

VertexOut PassThrough(float4 pos : POSITION, float2 uv : TEXCOORD0) {
    VertexOut OUT = (VertexOut)0;
    OUT.pos = mul(worldViewProj, pos);
    OUT.uv = any(uv) ? uv : pos.xy * float2(0.5, -0.5) + 0.5; // a planar mapping where the mesh has none
    return OUT;
}

float4 Blur(float2 uv : TEXCOORD0, uniform float2 direction, uniform float strength) : COLOR0 {
    float4 sum = 0;
    for (int i = 0; i < TAPS; ++i)
        sum += tex2D(PictureSampler, uv + direction * BlurWidth * (i - TAPS / 2)) * Weights[i];
    return sum * strength;
}

technique CrossBlur {
    pass Horizontal {
        VertexShader = compile vs_1_1 PassThrough();
        PixelShader = compile ps_2_0 Blur(float2(1, 0), 0.5);
        AlphaBlendEnable = false;
    }
    pass Vertical {
        PixelShader = compile ps_2_0 Blur(float2(0, 1), 0.5);
        AlphaBlendEnable = true;
        SrcBlend = ONE;
        DestBlend = ONE;
        ZFunc = LessEqual;
    }
}
