// Things that older compilers took without complaint.
#pragma warning(disable : 3571)
#pragma pack_matrix(column_major)
#line 10 "odd_corners.fx"

float4x4 WorldViewProj : WORLDVIEWPROJECTION < string UIWidget = "None"; >;
float4x4 World : WORLD;
float4 LightDir : Direction < string Object = "DirectionalLight"; string Space = "World"; > = {1, -1, 1, 0};
string XFile = "sphere.x";
texture DiffuseMap < string ResourceName = "default.dds"; string ResourceType = "2D"; >;
texture CubeMap < string ResourceType = "Cube"; >;
sampler Diffuse = sampler_state { texture = <DiffuseMap>; };
sampler Environment = sampler_state { texture = <CubeMap>; };
bool Flags[2] = {true, false};
float4 Counter = 0;
float3 point = {0, 1, 0}, line = {1, 0, 0};
float linear = 0.5;
static float Accumulated = 0;

struct VS_OUTPUT {
    float4 Pos : POSITION;
    float3 Normal : TEXCOORD0;
    float2 Tex : TEXCOORD1;
};

void accumulate(inout float total, in const float amount) { total += amount; }

VS_OUTPUT main(float4 Pos : POSITION, float3 Normal : NORMAL, float2 Tex : TEXCOORD0) {
    VS_OUTPUT Out;
    Out.Pos = mul(WorldViewProj, Pos);
    Out.Normal = mul(Normal, (float3x3)World);
    Out.Tex = Tex;
    Counter += 1;
    return Out;
}

float brightness(float3 colour, float scale = 1.0) { return dot(colour, 0.333) * scale; }

void pixel(VS_OUTPUT In, out float4 Colour : COLOR0) {
    float4 base = tex2D(Diffuse, In.Tex, ddx(In.Tex), ddy(In.Tex));
    float4 env = texCUBE(Environment, In.Normal);
    float3 n = In.Normal;
    float4 wide = 0.5;
    float3 narrow = wide;
    accumulate(Accumulated, brightness(env.rgb));
    Colour = Flags[0] ? base * (narrow.x + Accumulated) : env;
    Colour.rgb += dot(n, point) * linear + dot(n, line) * 0.1;
    if (Colour.a < 0) return;
    Colour.a = 1;
}

pixelshader PixelProgram = compile ps_2_0 pixel();
vertexshader VertexProgram = compile vs_1_1 main();

technique Default {
    pass P0 {
        VertexShader = (VertexProgram);
        PixelShader = (PixelProgram);
    }
}
