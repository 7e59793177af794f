// A chrome ball: the environment cube map reflected about the normal, with a Fresnel rim.

float4x4 WorldViewProjection : WORLDVIEWPROJECTION;
float4x4 World : WORLD;
float4x4 ViewInverse : INVERSEVIEW;
float Reflectivity = 0.8;
float4 BaseColour = {0.1, 0.1, 0.15, 1};

texture EnvironmentMap < string name = "sky.dds"; string type = "CUBE"; >;

samplerCUBE EnvironmentSampler = sampler_state {
    Texture = <EnvironmentMap>;
    MinFilter = LINEAR;
    MagFilter = LINEAR;
    AddressU = CLAMP; AddressV = CLAMP; AddressW = CLAMP;
};

void ReflectVS(in float4 position : POSITION, in float3 normal : NORMAL,
               out float4 clip : POSITION, out float3 worldNormal : TEXCOORD0, out float3 view : TEXCOORD1) {
    const float3 eye = float3(ViewInverse[0][3], ViewInverse[1][3], ViewInverse[2][3]);
    clip = mul(WorldViewProjection, position);
    worldNormal = mul((float3x3)World, normal);
    view = mul(World, position).xyz - eye;
}

float4 ReflectPS(float3 worldNormal : TEXCOORD0, float3 view : TEXCOORD1) : COLOR {
    float3 N = normalize(worldNormal);
    float3 V = normalize(view);
    float3 R = reflect(V, N);
    float fresnel = Reflectivity + (1 - Reflectivity) * pow(1 - saturate(dot(-V, N)), 5);
    float4 sky = texCUBE(EnvironmentSampler, R);
    return lerp(BaseColour, sky, fresnel);
}

technique Chrome {
    pass Reflect {
        CullMode = CCW;
        VertexShader = compile vs_2_0 ReflectVS();
        PixelShader = compile ps_2_0 ReflectPS();
    }
}
