// The marble's lighting: a textured surface under one point light, with a soft sky-and-ground ambient, a highlight
// and a cool rim on the edges that face away from the eye.

float4x4 WorldViewProj : WorldViewProjection;
float4x4 World : World;
float4x4 ViewInverse : InverseView;
float4 LightPos : LightPosWorld = {0, 12, 0, 1};
float4 LightColour : LightDiffuse = {1, 1, 1, 1};
float4 Ambient : MaterialAmbient;
float4 Diffuse : MaterialDiffuse; // blue first
float4 Specular : MaterialSpecular;
float Shininess : MaterialPower = 32;
float Time : Time;

texture Base;
sampler BaseSampler = sampler_state {
    Texture = <Base>;
    MinFilter = Linear;
    MagFilter = Linear;
    MipFilter = Linear;
    AddressU = Wrap;
    AddressV = Wrap;
};

struct VS_INPUT {
    float4 Position : POSITION;
    float3 Normal : NORMAL;
    float2 Uv : TEXCOORD0;
};

struct VS_OUTPUT {
    float4 Position : POSITION;
    float2 Uv : TEXCOORD0;
    float3 Normal : TEXCOORD1;
    float3 ToLight : TEXCOORD2;
    float3 ToEye : TEXCOORD3;
};

// The semantics give their matrices transposed, so they multiply column vectors.
float3 eyePosition() {
    return float3(ViewInverse[0].w, ViewInverse[1].w, ViewInverse[2].w);
}

VS_OUTPUT LitVS(VS_INPUT IN) {
    VS_OUTPUT OUT;
    float3 worldPos = mul(World, IN.Position).xyz;
    OUT.Position = mul(WorldViewProj, IN.Position);
    OUT.Uv = IN.Uv;
    OUT.Normal = mul((float3x3)World, IN.Normal);
    OUT.ToLight = LightPos.xyz - worldPos;
    OUT.ToEye = eyePosition() - worldPos;
    return OUT;
}

float4 LitPS(VS_OUTPUT IN) : COLOR {
    float3 N = normalize(IN.Normal);
    float3 L = normalize(IN.ToLight);
    float3 V = normalize(IN.ToEye);
    float3 H = normalize(L + V);
    float4 light = lit(dot(N, L), dot(N, H), Shininess);
    float3 base = tex2D(BaseSampler, IN.Uv).rgb * Diffuse.bgr;
    float3 sky = lerp(float3(0.20, 0.18, 0.22), float3(0.35, 0.42, 0.55), N.y * 0.5 + 0.5);
    float rim = pow(1 - saturate(dot(N, V)), 3);
    float3 colour = base * (sky + LightColour.rgb * light.y) + Ambient.rgb * base
                  + Specular.rgb * LightColour.rgb * light.z + rim * float3(0.25, 0.35, 0.6);
    return float4(colour, 1);
}

technique PerPixel {
    pass P0 {
        // The states of whatever was drawn before stay on the device unless a pass sets its own.
        AlphaBlendEnable = false;
        ZEnable = true;
        ZWriteEnable = true;
        VertexShader = compile vs_2_0 LitVS();
        PixelShader = compile ps_2_0 LitPS();
    }
}
