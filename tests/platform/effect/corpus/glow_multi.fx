// A glow made of several passes: the object, then shells pushed out along the normal, each fainter.
float4x4 mWVP : WorldViewProjection;
float4 GlowColour = float4(0.3f, 0.6f, 1.0f, 1.0f);
float4 BaseColour : MaterialDiffuse;

struct VS_OUTPUT { float4 Pos : POSITION; float4 Col : COLOR0; };

VS_OUTPUT Shell(float4 Pos : POSITION, float3 Normal : NORMAL, uniform float Push, uniform float Strength) {
    VS_OUTPUT Out = (VS_OUTPUT)0;
    Out.Pos = mul(mWVP, float4(Pos.xyz + Normal * Push, 1.0f));
    Out.Col = GlowColour * Strength;
    return Out;
}

VS_OUTPUT Solid(float4 Pos : POSITION) {
    VS_OUTPUT Out;
    Out.Pos = mul(mWVP, Pos);
    Out.Col = BaseColour.bgra;
    return Out;
}

technique Glow {
    pass Body {
        VertexShader = compile vs_1_1 Solid();
        PixelShader = NULL;
        ColorOp[0] = SelectArg1; ColorArg1[0] = Diffuse;
    }
    pass Shell1 {
        VertexShader = compile vs_1_1 Shell(0.02f, 0.5f);
        AlphaBlendEnable = True; SrcBlend = One; DestBlend = One; ZWriteEnable = False;
    }
    pass Shell2 { VertexShader = compile vs_1_1 Shell(0.04f, 0.3f); }
    pass Shell3 { VertexShader = compile vs_1_1 Shell(0.06f, 0.15f); }
    pass Restore { VertexShader = NULL; AlphaBlendEnable = False; ZWriteEnable = True; }
}
