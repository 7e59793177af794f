// Several point lights in structures, per vertex for shader model 1 and per pixel for model 2.
#define NUM_LIGHTS 4
struct PointLight {
    float3 position;
    float range;
    float4 colour;
};
PointLight Lights[NUM_LIGHTS];
float4x4 World : WORLD;
float4x4 WorldViewProjection : WORLDVIEWPROJECTION;
float4 AmbientLight = {0.1, 0.1, 0.1, 1};
float4 DiffuseColour : MATERIALDIFFUSE;

float3 shade(float3 position, float3 normal) {
    float3 total = AmbientLight.rgb;
    for (int i = 0; i < NUM_LIGHTS; i++) {
        float3 toLight = Lights[i].position - position;
        float distance = length(toLight);
        float falloff = saturate(1 - distance / Lights[i].range);
        total += Lights[i].colour.rgb * saturate(dot(normal, toLight / distance)) * falloff;
    }
    return total;
}

struct V2P { float4 position : POSITION; float4 colour : COLOR0; float3 world : TEXCOORD0; float3 normal : TEXCOORD1; };

V2P VertexLit(float4 position : POSITION, float3 normal : NORMAL) {
    V2P o;
    o.position = mul(WorldViewProjection, position);
    o.world = mul(World, position).xyz;
    o.normal = normalize(mul((float3x3)World, normal));
    o.colour = float4(shade(o.world, o.normal) * DiffuseColour.bgr, 1);
    return o;
}

float4 PixelLit(V2P i) : COLOR { return float4(shade(i.world, normalize(i.normal)) * DiffuseColour.bgr, 1); }

technique PerPixel { pass { VertexShader = compile vs_2_0 VertexLit(); PixelShader = compile ps_2_0 PixelLit(); } }
technique PerVertex { pass { VertexShader = compile vs_1_1 VertexLit(); } }
