// Per-pixel Blinn-Phong lighting from one point light, with a per-vertex fallback for older cards.

float4x4 WorldViewProj : WorldViewProjection;
float4x4 World : World;
float4x4 ViewInverse : InverseView;
float4 LightPos : LightPosWorld = {0, 5, -5, 1};
float4 LightColour : LightDiffuse = {1, 1, 1, 1};
float4 Ambient : MaterialAmbient;
float4 Diffuse : MaterialDiffuse;
float4 Specular : MaterialSpecular;
float Shininess : MaterialPower = 32;

struct VS_INPUT {
    float4 Position : POSITION;
    float3 Normal : NORMAL;
};

struct VS_OUTPUT {
    float4 Position : POSITION;
    float3 Normal : TEXCOORD0;
    float3 ToLight : TEXCOORD1;
    float3 ToEye : TEXCOORD2;
};

// The semantics give their matrices transposed: they multiply column vectors.
float3 eyePosition() {
    return float3(ViewInverse[0].w, ViewInverse[1].w, ViewInverse[2].w);
}

VS_OUTPUT PhongVS(VS_INPUT IN) {
    VS_OUTPUT OUT;
    float3 worldPos = mul(World, IN.Position).xyz;
    OUT.Position = mul(WorldViewProj, IN.Position);
    OUT.Normal = mul((float3x3)World, IN.Normal);
    OUT.ToLight = LightPos.xyz - worldPos;
    OUT.ToEye = eyePosition() - worldPos;
    return OUT;
}

float4 PhongPS(VS_OUTPUT IN) : COLOR {
    float3 N = normalize(IN.Normal);
    float3 L = normalize(IN.ToLight);
    float3 H = normalize(L + normalize(IN.ToEye));
    float4 light = lit(dot(N, L), dot(N, H), Shininess);
    float3 colour = Ambient.rgb * 0.2 + LightColour.rgb * (Diffuse.bgr * light.y + Specular.rgb * light.z);
    return float4(colour, 1);
}

struct GOURAUD_OUTPUT {
    float4 Position : POSITION;
    float4 Colour : COLOR0;
};

GOURAUD_OUTPUT GouraudVS(VS_INPUT IN) {
    GOURAUD_OUTPUT OUT;
    float3 worldPos = mul(World, IN.Position).xyz;
    float3 N = normalize(mul((float3x3)World, IN.Normal));
    float3 L = normalize(LightPos.xyz - worldPos);
    float3 H = normalize(L + normalize(eyePosition() - worldPos));
    float4 light = lit(dot(N, L), dot(N, H), Shininess);
    OUT.Position = mul(WorldViewProj, IN.Position);
    OUT.Colour = float4(Ambient.rgb * 0.2 + LightColour.rgb * (Diffuse.bgr * light.y + Specular.rgb * light.z), 1);
    return OUT;
}

technique PerPixel {
    pass P0 {
        VertexShader = compile vs_2_0 PhongVS();
        PixelShader = compile ps_2_0 PhongPS();
    }
}

technique PerVertex {
    pass P0 {
        VertexShader = compile vs_1_1 GouraudVS();
        PixelShader = NULL;
    }
}
