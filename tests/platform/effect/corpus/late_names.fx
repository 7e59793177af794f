// The technique before the functions, names that later versions of the language took as words, and lookups of every form.
technique Everything {
    pass One {
        VertexShader = compile vs_3_0 TransformVS();
        PixelShader = compile ps_3_0 LookUpPS();
    }
}

float4x4 WorldViewProjection : WORLDVIEWPROJECTION;
float4x3 Skin[2];
float3x4 Turn = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
float2 UIRange < float2 Limits = {0, 1}; int Steps = 10; bool Visible = true; string Help = "say \"when\""; > = {0, 1};
texture Flat;
texture Faces;
sampler2D Pictures[2] = { sampler_state { Texture = <Flat>; }, sampler_state { Texture = <Flat>; MinFilter = Point; } };
samplerCUBE Around = sampler_state { Texture = <Faces>; };
int Which = 1;

struct Varyings {
    float4 position : POSITION;
    float4 uv : TEXCOORD0;
    float3 normal : TEXCOORD7;
    float4 tint : COLOR1;
};

Varyings TransformVS(float4 position : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0) {
    Varyings result;
    float3 skinned = mul(position, Skin[0]) * 0.5 + mul(position, Skin[1]) * 0.5;
    float4 turned = float4(mul(Turn, position), 1);
    result.position = mul(WorldViewProjection, float4(skinned, 1) + turned * 0);
    result.uv = float4(uv, 0, 1);
    result.normal = normal;
    result.tint = float4(abs(normal), 1);
    return result;
}

float4 LookUpPS(Varyings input) : COLOR0 {
    float4 sample = tex2D(Pictures[Which], input.uv.xy);
    float4 triangle = tex2Dproj(Pictures[0], input.uv);
    float4 centroid = tex2Dbias(Pictures[1], float4(input.uv.xy, 0, -1));
    float4 precise = tex2Dgrad(Pictures[0], input.uv.xy, ddx(input.uv.xy), ddy(input.uv.xy));
    float4 snorm = texCUBElod(Around, float4(input.normal, 0));
    float4 unorm = texCUBEbias(Around, float4(input.normal, 1));
    float3 bent = refract(normalize(input.normal), float3(0, 0, 1), 0.9);
    float3 facing = faceforward(input.normal, float3(0, 0, 1), input.normal);
    float edge = smoothstep(0.2, 0.8, distance(input.uv.xy, 0.5)) * step(0.1, input.uv.x);
    float3x3 frame = float3x3(bent, facing, float3(0, 0, 1));
    float volume = determinant(frame) + noise(input.uv.x);
    int3 cells = int3(input.uv.xyz * 8);
    float parity = (cells.x + cells.y) % 2;
    float4 total = (sample + triangle + centroid + precise + snorm + unorm) / 6;
    return lerp(total, input.tint, edge * 0.5) + float4(transpose(frame)[0] * volume * 0.01, 0) * parity;
}
