// Stencil shadow volumes: front and back faces counted in two passes, then a darkening quad.
float4x4 WorldViewProj : WORLDVIEWPROJECTION;
float4 LightObject : LIGHTPOS;
float ExtrudeLength = 100;
float4 ShadowColour = {0, 0, 0, 0.5};

float4 ExtrudeVS(float4 position : POSITION, float3 normal : NORMAL) : POSITION {
    float3 toLight = LightObject.xyz - position.xyz;
    float facing = dot(normal, toLight);
    float4 moved = facing < 0 ? float4(position.xyz - normalize(toLight) * ExtrudeLength, 1) : position;
    return mul(WorldViewProj, moved);
}

float4 ShadowPS() : COLOR { return ShadowColour; }

technique ShadowVolume {
    pass Front {
        VertexShader = compile vs_1_1 ExtrudeVS();
        PixelShader = compile ps_1_1 ShadowPS();
        ColorWriteEnable = 0;
        ZWriteEnable = false;
        ZFunc = Less;
        StencilEnable = true;
        StencilFunc = Always;
        StencilPass = Keep;
        StencilZFail = Incr;
        StencilRef = 1;
        StencilMask = 0xFFFFFFFF;
        StencilWriteMask = 0xFFFFFFFF;
        CullMode = CCW;
    }
    pass Back {
        StencilZFail = Decr;
        CullMode = CW;
    }
    pass Restore {
        ColorWriteEnable = 0x0000000F;
        ZWriteEnable = true;
        StencilEnable = false;
        CullMode = CCW;
    }
}
