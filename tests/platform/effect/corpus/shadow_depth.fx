// Shadow mapping: depth from the light into a texture, then a comparison with a 2 x 2 filter.
float4x4 g_mWorld : World;
float4x4 g_mViewProj : ViewProjection;
float4x4 g_mLightViewProj;
float g_fBias = 0.002f;
float g_fTexelSize = 1.0f / 512.0f;
bool g_bFiltered = true;

texture g_txShadow;
sampler2D g_samShadow = sampler_state {
    Texture = <g_txShadow>;
    MinFilter = Point; MagFilter = Point; MipFilter = None;
    AddressU = Border; AddressV = Border; BorderColor = 0xFFFFFFFF;
};

void VertShadow(float4 Pos : POSITION, out float4 oPos : POSITION, out float2 Depth : TEXCOORD0) {
    oPos = mul(g_mLightViewProj, mul(g_mWorld, Pos));
    Depth.xy = oPos.zw;
}

void PixShadow(float2 Depth : TEXCOORD0, out float4 Color : COLOR) {
    Color = Depth.x / Depth.y;
}

void VertScene(float4 iPos : POSITION, float3 iNormal : NORMAL, out float4 oPos : POSITION,
               out float4 vPosLight : TEXCOORD0, out float3 vNormal : TEXCOORD1) {
    float4 world = mul(g_mWorld, iPos);
    oPos = mul(g_mViewProj, world);
    vPosLight = mul(g_mLightViewProj, world);
    vNormal = mul((float3x3)g_mWorld, iNormal);
}

float lookUp(float2 uv, float depth) {
    return tex2D(g_samShadow, uv).r + g_fBias < depth ? 0.0f : 1.0f;
}

float4 PixScene(float4 vPosLight : TEXCOORD0, float3 vNormal : TEXCOORD1) : COLOR {
    float2 uv = 0.5 * vPosLight.xy / vPosLight.w + float2(0.5, 0.5);
    uv.y = 1.0f - uv.y;
    float depth = vPosLight.z / vPosLight.w;
    float lit;
    if (g_bFiltered) {
        float2 lerps = frac(uv / g_fTexelSize);
        float s0 = lookUp(uv, depth), s1 = lookUp(uv + float2(g_fTexelSize, 0), depth);
        float s2 = lookUp(uv + float2(0, g_fTexelSize), depth);
        float s3 = lookUp(uv + float2(g_fTexelSize, g_fTexelSize), depth);
        lit = lerp(lerp(s0, s1, lerps.x), lerp(s2, s3, lerps.x), lerps.y);
    } else {
        lit = lookUp(uv, depth);
    }
    return float4((0.3 + 0.7 * lit) * saturate(normalize(vNormal).y * 0.5 + 0.5).xxx, 1);
}

technique RenderShadow {
    pass p0 {
        VertexShader = compile vs_2_0 VertShadow();
        PixelShader = compile ps_2_0 PixShadow();
    }
}

technique RenderScene {
    pass p0 {
        VertexShader = compile vs_2_0 VertScene();
        PixelShader = compile ps_2_0 PixScene();
    }
}
