// An effect that keeps a technique for a later interface beside the one that this runtime runs.
float4x4 WorldViewProj : WORLDVIEWPROJECTION;
float4 Colour = {1, 0.5, 0, 1};

float4 VS(float4 Pos : POSITION) : POSITION { return mul(WorldViewProj, Pos); }
float4 PS() : COLOR { return Colour; }

technique10 Later {
    pass P0 {
        SetVertexShader(CompileShader(vs_4_0, VS()));
        SetPixelShader(CompileShader(ps_4_0, PS()));
    }
}

technique Now {
    pass P0 {
        VertexShader = compile vs_2_0 VS();
        PixelShader = compile ps_2_0 PS();
    }
}
