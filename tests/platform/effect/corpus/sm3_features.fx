// Shader model 3: vertex texture fetch, dynamic loops with attributes, the face register and the pixel position.
float4x4 WVP : WORLDVIEWPROJECTION;
float HeightScale = 0.5;
int LightCount = 3;
float4 LightColours[8];
float3 LightDirections[8];
texture HeightMap;
sampler2D HeightSampler = sampler_state { Texture = <HeightMap>; MinFilter = Point; MagFilter = Point; MipFilter = None; };

struct VSIn { float4 Pos : POSITION0; float3 Norm : NORMAL0; float2 UV : TEXCOORD0; };
struct VSOut { float4 Pos : POSITION0; float3 Norm : TEXCOORD0; float2 UV : TEXCOORD1; };

VSOut DisplaceVS(VSIn input) {
    VSOut output;
    float height = tex2Dlod(HeightSampler, float4(input.UV, 0, 0)).r * HeightScale;
    output.Pos = mul(WVP, input.Pos + float4(input.Norm * height, 0));
    output.Norm = input.Norm;
    output.UV = input.UV;
    return output;
}

float4 ManyLightsPS(VSOut input, float face : VFACE, float2 screen : VPOS) : COLOR0 {
    float3 n = normalize(input.Norm) * (face > 0 ? 1 : -1);
    float3 sum = 0;
    [loop] for (int i = 0; i < LightCount; ++i) {
        [branch] if (LightColours[i].a <= 0) continue;
        sum += LightColours[i].rgb * saturate(dot(n, -LightDirections[i]));
    }
    float dither = frac(dot(screen, float2(0.25, 0.5))) / 64;
    return float4(sum + dither, 1);
}

technique SM3 {
    pass P0 {
        VertexShader = compile vs_3_0 DisplaceVS();
        PixelShader = compile ps_3_0 ManyLightsPS();
        CullMode = None;
    }
}
