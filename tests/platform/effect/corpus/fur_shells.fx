// Fur from shells: the same pixel shader at growing heights, chosen by a uniform argument in each pass.
float4x4 WorldViewProj : WORLDVIEWPROJECTION;
float FurLength = 0.1;
float3 Gravity = float3(0, -0.02, 0);
texture FurPattern;
sampler FurSampler = sampler_state { Texture = <FurPattern>; MinFilter = Linear; MagFilter = Linear; AddressU = Wrap; AddressV = Wrap; };

struct ShellOut { float4 Pos : POSITION; float2 UV : TEXCOORD0; float Layer : TEXCOORD1; };

ShellOut ShellVS(float4 pos : POSITION, float3 normal : NORMAL, float2 uv : TEXCOORD0, uniform float layer) {
    ShellOut o;
    float3 p = pos.xyz + normal * FurLength * layer + Gravity * layer * layer;
    o.Pos = mul(WorldViewProj, float4(p, 1));
    o.UV = uv * 8;
    o.Layer = layer;
    return o;
}

float4 ShellPS(ShellOut i) : COLOR {
    float4 fur = tex2D(FurSampler, i.UV);
    fur.a *= 1 - i.Layer;
    fur.rgb *= lerp(0.4, 1.0, i.Layer);
    return fur;
}

#define SHELL(n) pass Shell##n { VertexShader = compile vs_1_1 ShellVS(n / 8.0); PixelShader = compile ps_2_0 ShellPS(); }

technique Fur {
    pass Base {
        VertexShader = compile vs_1_1 ShellVS(0);
        PixelShader = compile ps_2_0 ShellPS();
        AlphaBlendEnable = false;
    }
    pass Blend { AlphaBlendEnable = true; SrcBlend = SrcAlpha; DestBlend = InvSrcAlpha; ZWriteEnable = false; }
    SHELL(1) SHELL(2) SHELL(3) SHELL(4) SHELL(5) SHELL(6) SHELL(7)
}
