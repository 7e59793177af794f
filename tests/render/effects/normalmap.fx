// Normal mapping: the base texture in the material's first slot, the normal map in its second.
// Meshes without tangents get one made from the normal, and those without texture coordinates a cylindrical mapping.

float4x4 matWVP : WORLDVIEWPROJECTION;
float4 lightObject : LIGHTPOS;
float4 lightColour : LIGHTDIFFUSE = {1, 1, 1, 1};
float bumpiness = 1.0;

texture baseMap;
texture normalMap;

sampler2D baseSampler = sampler_state {
    Texture = <baseMap>;
    MinFilter = Linear; MagFilter = Linear; MipFilter = Linear;
    AddressU = Wrap; AddressV = Wrap;
};

sampler2D normalSampler = sampler_state {
    Texture = (normalMap);
    MINFILTER = LINEAR; MAGFILTER = LINEAR;
};

struct a2v {
    float4 position : POSITION;
    float3 normal : NORMAL;
    float2 texCoord : TEXCOORD0;
};

struct v2f {
    float4 position : POSITION;
    float2 texCoord : TEXCOORD0;
    float3 lightTangent : TEXCOORD1;
};

v2f vertexMain(a2v IN) {
    v2f OUT;
    float3 N = normalize(IN.normal);
    float3 up = abs(N.y) > 0.99 ? float3(1, 0, 0) : float3(0, 1, 0);
    float3 T = normalize(cross(up, N));
    float3 B = cross(N, T);
    float3x3 toTangent = float3x3(T, B, N);
    OUT.position = mul(matWVP, IN.position);
    float2 wrapped = float2(atan2(IN.position.x, -IN.position.z) / 6.2832 + 0.5, 0.5 - IN.position.y * 0.5);
    OUT.texCoord = (any(IN.texCoord) ? IN.texCoord : wrapped) * 4;
    OUT.lightTangent = mul(toTangent, lightObject.xyz - IN.position.xyz);
    return OUT;
}

float4 pixelMain(v2f IN) : COLOR {
    float3 base = tex2D(baseSampler, IN.texCoord).rgb;
    float3 normal = tex2D(normalSampler, IN.texCoord).xyz * 2 - 1;
    normal = normalize(lerp(float3(0, 0, 1), normal, bumpiness));
    float diffuse = saturate(dot(normal, normalize(IN.lightTangent)));
    return float4(base * lightColour.rgb * (0.15 + diffuse), 1);
}

technique NormalMapping {
    pass p0 {
        VertexShader = compile vs_1_1 vertexMain();
        PixelShader = compile ps_2_0 pixelMain();
    }
}
