// Parallax mapping with offset limiting, and a version for older cards without the offset.
matrix<float, 4, 4> mWorldViewProjection : WORLDVIEWPROJECTION;
vector<float, 4> vLightPosition : LIGHTPOS;
float fHeightScale = 0.04;
float fHeightBias = -0.02;

texture tBase, tNormalHeight;
sampler sBase = sampler_state { Texture = <tBase>; MinFilter = Linear; MagFilter = Linear; MipFilter = Linear; };
sampler sNormalHeight = sampler_state { Texture = <tNormalHeight>; MinFilter = Linear; MagFilter = Linear; MipFilter = Linear; };

struct VS_INPUT {
    float4 position : POSITION;
    float2 texcoord : TEXCOORD0;
    float3 normal : NORMAL;
    float3 tangent : TANGENT;
    float3 binormal : BINORMAL;
};
struct VS_OUTPUT {
    float4 position : POSITION;
    float2 texcoord : TEXCOORD0;
    float3 light : TEXCOORD1;
    float3 view : TEXCOORD2;
};

VS_OUTPUT vs_main(VS_INPUT i, uniform float3 eyeObject) {
    VS_OUTPUT o;
    o.position = mul(mWorldViewProjection, i.position);
    o.texcoord = i.texcoord;
    float3x3 tbn = float3x3(i.tangent, i.binormal, i.normal);
    o.light = mul(tbn, vLightPosition.xyz - i.position.xyz);
    o.view = mul(tbn, eyeObject - i.position.xyz);
    return o;
}

float4 ps_parallax(VS_OUTPUT i, uniform bool useParallax) : COLOR {
    float2 uv = i.texcoord;
    if (useParallax) {
        float height = tex2D(sNormalHeight, uv).a * fHeightScale + fHeightBias;
        uv += height * normalize(i.view).xy;
    }
    float3 n = normalize(tex2D(sNormalHeight, uv).rgb * 2.0 - 1.0);
    float3 l = normalize(i.light);
    float3 h = normalize(l + normalize(i.view));
    float4 base = tex2D(sBase, uv);
    float spec = pow(saturate(dot(n, h)), 16) * base.a;
    return float4(base.rgb * saturate(dot(n, l)) + spec, 1);
}

technique Parallax {
    pass p0 {
        VertexShader = compile vs_2_0 vs_main(float3(0, 0, -10));
        PixelShader = compile ps_2_0 ps_parallax(true);
    }
}
technique NormalOnly {
    pass p0 {
        VertexShader = compile vs_1_1 vs_main(float3(0, 0, -10));
        PixelShader = compile ps_2_0 ps_parallax(false);
    }
}
