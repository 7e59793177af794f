// Scrolling water: two normal maps moved by time, a reflection cube, and blending with the scene below.
float4x4 worldViewProj : WORLDVIEWPROJECTION;
float4x4 world : WORLD;
float4 eye : EYEPOS;
float time : TIME;
float2 scroll1 = {0.02, 0.01};
float2 scroll2 = {-0.015, 0.025};
half4 deepColour = {0.0h, 0.15h, 0.3h, 0.8h};
half4 shallowColour = {0.1h, 0.4h, 0.5h, 0.5h};

texture waveMap;
textureCUBE skyMap;

sampler2D waves = sampler_state {
    Texture = <waveMap>;
    AddressU = WRAP; AddressV = WRAP;
    MinFilter = ANISOTROPIC; MagFilter = LINEAR; MipFilter = LINEAR; MaxAnisotropy = 4;
};
samplerCUBE sky = sampler_state { Texture = <skyMap>; MinFilter = LINEAR; MagFilter = LINEAR; };

struct VS_OUT {
    float4 pos : POSITION;
    float4 uv : TEXCOORD0;
    float3 toEye : TEXCOORD1;
};

VS_OUT waterVS(float4 pos : POSITION, float2 uv : TEXCOORD0) {
    VS_OUT o;
    o.pos = mul(worldViewProj, pos);
    o.uv.xy = uv * 4 + scroll1 * time;
    o.uv.zw = uv * 6 + scroll2 * time;
    o.toEye = eye.xyz - mul(world, pos).xyz;
    return o;
}

half4 waterPS(VS_OUT i) : COLOR {
    half3 n1 = tex2D(waves, i.uv.xy).xzy * 2 - 1;
    half3 n2 = tex2D(waves, i.uv.zw).xzy * 2 - 1;
    half3 n = normalize(n1 + n2);
    float3 v = normalize(i.toEye);
    half facing = saturate(dot(v, n));
    half4 water = lerp(shallowColour, deepColour, facing);
    half4 reflection = texCUBE(sky, reflect(-v, n));
    return half4(lerp(reflection.rgb, water.rgb, water.a), 0.6 + 0.4 * (1 - facing));
}

technique Water {
    pass P0 {
        AlphaBlendEnable = TRUE;
        SrcBlend = SRCALPHA;
        DestBlend = INVSRCALPHA;
        ZWriteEnable = FALSE;
        VertexShader = compile vs_1_1 waterVS();
        PixelShader = compile ps_2_0 waterPS();
    }
}
