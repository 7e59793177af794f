// Shader model 1 gloss: a texture lit per vertex and a specular term added by an assembly pixel shader,
// then a fixed-function glow pass blended over it.

// m4x4 takes the columns of the matrix that multiplies row vectors. The semantic gives that matrix transposed,
// so it goes into the registers by rows; the untransposed world matrix goes in by columns, as usual.
row_major float4x4 mWorldViewProj : WORLDVIEWPROJECTION;
float4x4 mWorld : WORLDNT;
float4 vLightDir = {0.0f, 0.707f, -0.707f, 0.0f};
float4 vGlow = {0.2, 0.1, 0.0, 0.0};

texture tDiffuse;

VertexShader vsGloss = asm {
    vs.1.1
    dcl_position v0
    dcl_normal v3
    dcl_texcoord v7
    m4x4 oPos, v0, c0
    m3x3 r0.xyz, v3, c4
    dp3 r1.x, r0, c8
    max r1.x, r1.x, c9.x
    mov oD0, r1.x
    mul r2.x, r1.x, r1.x
    mul r2.x, r2.x, r2.x
    mov oD1, r2.x
    mad oT0.xy, v0, c10, c10 ; a planar mapping
};

technique Gloss {
    pass Base {
        VertexShaderConstant4[0] = <mWorldViewProj>;
        VertexShaderConstant3[4] = <mWorld>;
        VertexShaderConstant1[8] = <vLightDir>;
        VertexShaderConstant1[9] = {0.0f, 0.0f, 0.0f, 0.0f};
        VertexShaderConstant1[10] = {0.5f, -0.5f, 0.0f, 0.0f};
        VertexShader = <vsGloss>;
        Texture[0] = <tDiffuse>;
        MinFilter[0] = Linear;
        MagFilter[0] = Linear;
        PixelShader = asm {
            ps.1.1
            tex t0
            mul r0, t0, v0
            add r0.rgb, r0, v1
            +mov r0.a, t0.a
        };
    }
    pass Glow {
        PixelShader = NULL;
        AlphaBlendEnable = True;
        SrcBlend = One;
        DestBlend = One;
        ZWriteEnable = False;
        TextureFactor = 0x00331A00;
        ColorOp[0] = SelectArg1;
        ColorArg1[0] = TFactor;
        ColorOp[1] = Disable;
    }
}
