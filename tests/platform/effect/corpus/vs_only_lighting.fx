// A vertex shader alone, with the texture stages doing the rest: hemisphere lighting and a detail texture.
float4x4 matWVP : WORLDVIEWPROJECTION;
float4x4 matWorld : WORLD;
float4 SkyColour = {0.5, 0.6, 0.9, 1.0};
float4 GroundColour = {0.3, 0.25, 0.2, 1.0};
texture Detail;

void HemisphereVS(float4 inPos : POSITION, float3 inNormal : NORMAL, float2 inTex : TEXCOORD0,
                  out float4 outPos : POSITION, out float4 outDiffuse : COLOR0, out float2 outTex : TEXCOORD0) {
    outPos = mul(matWVP, inPos);
    float up = normalize(mul((float3x3)matWorld, inNormal)).y * 0.5 + 0.5;
    outDiffuse = lerp(GroundColour, SkyColour, up);
    outTex = inTex;
}

technique Hemisphere {
    pass P0 {
        VertexShader = compile vs_1_1 HemisphereVS();
        PixelShader = null;
        Texture[0] = <Detail>;
        ColorOp[0] = Modulate2x;
        ColorArg1[0] = Texture;
        ColorArg2[0] = Diffuse;
        AlphaOp[0] = SelectArg2;
        AlphaArg2[0] = Diffuse;
        ColorOp[1] = Disable;
    }
}
