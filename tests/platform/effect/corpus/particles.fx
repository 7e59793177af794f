// Additive particles: a texture times the vertex colour, no depth writes, fixed-function vertices.
texture ParticleTexture;
sampler ParticleSampler = sampler_state {
    Texture = <ParticleTexture>;
    MinFilter = Linear; MagFilter = Linear; MipFilter = Point;
    AddressU = Clamp; AddressV = Clamp;
};

float4 ParticlePS(float4 colour : COLOR0, float2 uv : TEXCOORD0) : COLOR0 {
    float4 texel = tex2D(ParticleSampler, uv);
    clip(texel.a - 0.01);
    return texel * colour;
}

technique Additive {
    pass P0 {
        ZWriteEnable = false;
        AlphaBlendEnable = true;
        SrcBlend = One;
        DestBlend = One;
        CullMode = None;
        Lighting = false;
        PixelShader = compile ps_2_0 ParticlePS();
    }
}

technique AlphaTested {
    pass P0 {
        AlphaTestEnable = true;
        AlphaRef = 0x00000080;
        AlphaFunc = GreaterEqual;
        ZWriteEnable = true;
        PixelShader = compile ps_1_1 ParticlePS();
    }
}
