// Dot3 bump mapping in shader model 1 assembly: model 1.1 vertex code, and a 1.4 pixel shader with two phases.
float4x4 matWorldViewProj : WORLDVIEWPROJECTION;
float4 LightDirObject : LIGHTPOS;
texture BaseTex;
texture BumpTex;

VertexShader BumpVS = asm {
    vs_1_1
    dcl_position v0
    dcl_normal v3
    dcl_texcoord0 v7
    dcl_tangent v8
    m4x4 oPos, v0, c0
    ; the light into tangent space
    mov r0, c4
    dp3 r1.x, r0, v8
    mul r2.xyz, v3.yzxw, v8.zxyw
    mad r2.xyz, v3.zxyw, v8.yzxw, -r2
    dp3 r1.y, r0, r2
    dp3 r1.z, r0, v3
    mad oD0.xyz, r1, c5.x, c5.x
    mov oD0.w, c5.y
    mov oT0.xy, v7
    mov oT1.xy, v7
};

technique Bump14 {
    pass P0 {
        VertexShaderConstant4[0] = <matWorldViewProj>;
        VertexShaderConstant1[4] = <LightDirObject>;
        VertexShaderConstant1[5] = {0.5, 1.0, 0.0, 0.0};
        VertexShader = <BumpVS>;
        Texture[0] = <BaseTex>;
        Texture[1] = <BumpTex>;
        PixelShader = asm {
            ps_1_4
            def c0, 0.2, 0.2, 0.2, 1.0
            texld r1, t1
            texcrd r2.xyz, t0
            dp3_sat r3, r1_bx2, v0_bx2
            phase
            texld r0, r2
            add r3, r3, c0
            mul r0, r0, r3
        };
    }
}

technique Bump11 {
    pass P0 {
        VertexShaderConstant4[0] = <matWorldViewProj>;
        VertexShaderConstant1[4] = <LightDirObject>;
        VertexShaderConstant1[5] = {0.5, 1.0, 0.0, 0.0};
        VertexShader = <BumpVS>;
        Texture[0] = <BaseTex>;
        Texture[1] = <BumpTex>;
        PixelShader = asm {
            ps.1.1
            tex t0
            tex t1
            dp3_sat r1, t1_bx2, v0_bx2
            mul r0, t0, r1
        };
    }
}
