// Pixel shader model 1 written in the high-level language, with register bindings and a sampler argument.
float4x4 WVP : WORLDVIEWPROJECTION;
float4 Highlight : register(c2) = {0.3, 0.3, 0.3, 0};
texture Base;
sampler2D BaseSampler : register(s0) = sampler_state { Texture = <Base>; };
sampler2D SecondSampler : register(s1);

void vs(float4 p : POSITION, float4 c : COLOR, float2 t : TEXCOORD0, out float4 op : POSITION, out float4 oc : COLOR,
        out float2 ot0 : TEXCOORD0, out float2 ot1 : TEXCOORD1) {
    op = mul(WVP, p);
    oc = c;
    ot0 = t;
    ot1 = t * 2;
}

float4 ps(float4 colour : COLOR0, float2 uv0 : TEXCOORD0, float2 uv1 : TEXCOORD1, uniform sampler2D detail) : COLOR {
    return tex2D(BaseSampler, uv0) * colour + tex2D(detail, uv1) * Highlight;
}

technique Model1 {
    pass P0 {
        VertexShader = compile vs_1_1 vs();
        PixelShader = compile ps_1_1 ps(SecondSampler);
    }
}
