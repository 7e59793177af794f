// Cel shading: three bands of light read from a ramp in the material's first slot, and a black outline drawn
// from the back faces of a slightly larger hull.

float4x4 wvp : WorldViewProjection;
float4 lightPos : LightPos = {0, 10, -10, 1};
float4 inkColour = {0, 0, 0, 1};
float outlineWidth = 0.06;
float4 surfaceColour : MaterialDiffuse;

texture ramp;
sampler1D rampSampler = sampler_state {
    Texture = <ramp>;
    MinFilter = Point; MagFilter = Point; MipFilter = None;
    AddressU = Clamp;
};

struct appdata {
    float4 position : POSITION;
    float3 normal : NORMAL;
};

struct vertexOutput {
    float4 hpos : POSITION;
    float3 normal : TEXCOORD0;
    float3 light : TEXCOORD1;
};

vertexOutput toonVS(appdata IN) {
    vertexOutput OUT;
    OUT.hpos = mul(wvp, IN.position);
    OUT.normal = IN.normal;
    OUT.light = lightPos.xyz - IN.position.xyz;
    return OUT;
}

float4 toonPS(vertexOutput IN) : COLOR {
    float intensity = saturate(dot(normalize(IN.normal), normalize(IN.light)));
    float band = tex1D(rampSampler, intensity).r;
    return float4(surfaceColour.bgr * band, 1);
}

float4 outlineVS(appdata IN) : POSITION {
    float4 grown = float4(IN.position.xyz + normalize(IN.normal) * outlineWidth, 1);
    return mul(wvp, grown);
}

float4 inkPS() : COLOR {
    return inkColour;
}

technique Toon {
    pass Outline {
        CullMode = CW;
        ZWriteEnable = TRUE;
        VertexShader = compile vs_1_1 outlineVS();
        PixelShader = compile ps_1_1 inkPS();
    }
    pass Shade {
        CullMode = CCW;
        VertexShader = compile vs_1_1 toonVS();
        PixelShader = compile ps_2_0 toonPS();
    }
}
