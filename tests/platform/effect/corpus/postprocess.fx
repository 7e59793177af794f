// Full-screen passes: brightness threshold, then a sepia tone with a vignette.
texture SceneTexture;
sampler SceneSampler = sampler_state {
    Texture = (SceneTexture);
    MINFILTER = LINEAR; MAGFILTER = LINEAR; MIPFILTER = NONE;
    ADDRESSU = CLAMP; ADDRESSV = CLAMP;
};
float Threshold = 0.7f;
float VignetteStrength = 0.5f;
float2 PixelSize = float2(1.0f / 800.0f, 1.0f / 600.0f);
static const float3 LuminanceWeights = float3(0.299f, 0.587f, 0.114f);
static const float3x3 SepiaMatrix = { 0.393, 0.769, 0.189,
                                      0.349, 0.686, 0.168,
                                      0.272, 0.534, 0.131 };

struct QuadVertex { float4 Position : POSITION; float2 TexCoord : TEXCOORD0; };

QuadVertex QuadVS(float4 position : POSITION, float2 texCoord : TEXCOORD0) {
    QuadVertex output;
    output.Position = float4(position.xy, 0, 1);
    output.TexCoord = texCoord + PixelSize * 0.5;
    return output;
}

float4 BrightPassPS(float2 uv : TEXCOORD0) : COLOR {
    float4 colour = tex2D(SceneSampler, uv);
    float luminance = dot(colour.rgb, LuminanceWeights);
    return colour * saturate((luminance - Threshold) / (1 - Threshold));
}

float4 SepiaPS(float2 uv : TEXCOORD0) : COLOR {
    float3 colour = tex2D(SceneSampler, uv).rgb;
    float3 toned = mul(SepiaMatrix, colour);
    float2 centred = uv - 0.5;
    float vignette = 1 - dot(centred, centred) * VignetteStrength * 2;
    return float4(toned * vignette, 1);
}

technique BrightPass { pass p0 { ZEnable = false; VertexShader = compile vs_1_1 QuadVS(); PixelShader = compile ps_2_0 BrightPassPS(); } }
technique Sepia { pass p0 { ZEnable = false; VertexShader = compile vs_1_1 QuadVS(); PixelShader = compile ps_2_0 SepiaPS(); } }
