// Light maps and environment bump, all in texture stages: the cards without shaders.
texture BaseMap;
texture LightMap;
texture EnvMap;
float4 Tint = {1.0, 0.9, 0.8, 1.0};

technique LightMapped {
    pass P0 {
        Lighting = FALSE;
        Texture[0] = <BaseMap>;
        Texture[1] = <LightMap>;
        TexCoordIndex[0] = 0;
        TexCoordIndex[1] = 1;
        MinFilter[0] = LINEAR; MagFilter[0] = LINEAR; MipFilter[0] = LINEAR;
        MinFilter[1] = LINEAR; MagFilter[1] = LINEAR;
        COLOROP[0] = MODULATE; COLORARG1[0] = TEXTURE; COLORARG2[0] = TFACTOR;
        COLOROP[1] = MODULATE2X; COLORARG1[1] = TEXTURE; COLORARG2[1] = CURRENT;
        ALPHAOP[0] = SELECTARG1; ALPHAARG1[0] = TEXTURE;
        ALPHAOP[1] = DISABLE;
        COLOROP[2] = DISABLE;
        TextureFactor = <Tint>;
    }
}

technique Reflective {
    pass P0 {
        Texture[0] = <BaseMap>;
        ColorOp[0] = Modulate; ColorArg1[0] = Texture; ColorArg2[0] = Diffuse;
        Texture[1] = <EnvMap>;
        TexCoordIndex[1] = CameraSpaceReflectionVector;
        TextureTransformFlags[1] = Count3;
        ColorOp[1] = MultiplyAdd; ColorArg0[1] = Current; ColorArg1[1] = Texture; ColorArg2[1] = Specular;
        AddressU[1] = Clamp; AddressV[1] = Clamp;
        ColorOp[2] = Disable;
    }
}
