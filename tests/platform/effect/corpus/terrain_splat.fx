// Terrain: four detail textures mixed by the channels of a blend map, with distance fog from the vertex shader.
float4x4 WorldViewProjection : WORLDVIEWPROJECTION;
float4x4 WorldView : WORLDVIEW;
float DetailRepeat = 32.0;
float4 FogColor = {0.6, 0.7, 0.8, 1};
float2 FogRange = {50, 400};
float3 SunDirection = {0.3, -0.8, 0.5};

texture BlendMap, Detail0, Detail1, Detail2, Detail3;
sampler BlendSampler = sampler_state { Texture = <BlendMap>; MinFilter = LINEAR; MagFilter = LINEAR; AddressU = CLAMP; AddressV = CLAMP; };
sampler DetailSampler0 = sampler_state { Texture = <Detail0>; MinFilter = LINEAR; MagFilter = LINEAR; MipFilter = LINEAR; };
sampler DetailSampler1 = sampler_state { Texture = <Detail1>; MinFilter = LINEAR; MagFilter = LINEAR; MipFilter = LINEAR; };
sampler DetailSampler2 = sampler_state { Texture = <Detail2>; MinFilter = LINEAR; MagFilter = LINEAR; MipFilter = LINEAR; };
sampler DetailSampler3 = sampler_state { Texture = <Detail3>; MinFilter = LINEAR; MagFilter = LINEAR; MipFilter = LINEAR; };

struct TerrainVertex {
    float4 Position : POSITION;
    float2 TexCoord : TEXCOORD0;
    float Fog : TEXCOORD1;
    float Light : TEXCOORD2;
};

TerrainVertex TerrainVS(float4 position : POSITION, float3 normal : NORMAL, float2 texCoord : TEXCOORD0) {
    TerrainVertex output;
    output.Position = mul(WorldViewProjection, position);
    output.TexCoord = texCoord;
    float distance = length(mul(WorldView, position).xyz);
    output.Fog = saturate((distance - FogRange.x) / (FogRange.y - FogRange.x));
    output.Light = max(dot(normal, -normalize(SunDirection)), 0) * 0.8 + 0.2;
    return output;
}

float4 TerrainPS(TerrainVertex input) : COLOR0 {
    float4 weights = tex2D(BlendSampler, input.TexCoord);
    float2 detailUV = input.TexCoord * DetailRepeat;
    float3 colour = tex2D(DetailSampler0, detailUV).rgb * weights.r;
    colour += tex2D(DetailSampler1, detailUV).rgb * weights.g;
    colour += tex2D(DetailSampler2, detailUV).rgb * weights.b;
    colour += tex2D(DetailSampler3, detailUV).rgb * weights.a;
    colour /= max(dot(weights, 1), 0.001);
    return float4(lerp(colour * input.Light, FogColor.rgb, input.Fog), 1);
}

technique Splatting { pass P0 { VertexShader = compile vs_1_1 TerrainVS(); PixelShader = compile ps_2_0 TerrainPS(); } }
