// No shaders at all: the fixed-function pipeline set up with a light, a material and two texture stages.

texture diffuseTexture;
float4 materialColour = {1.0, 0.6, 0.2, 1.0};

technique FixedFunction {
    pass p0 {
        Lighting = true;
        SpecularEnable = true;
        LightEnable[0] = true;
        LightType[0] = Directional;
        LightDiffuse[0] = {1, 1, 1, 1};
        LightSpecular[0] = {1, 1, 1, 1};
        LightAmbient[0] = {0.1, 0.1, 0.1, 1};
        LightDirection[0] = {0.5, -0.5, 0.7};
        MaterialDiffuse = <materialColour>;
        MaterialAmbient = (materialColour);
        MaterialSpecular = {1, 1, 1, 1};
        MaterialPower = 20;
        ColorVertex = false;

        Texture[0] = <diffuseTexture>;
        TexCoordIndex[0] = CameraSpacePosition;
        TextureTransformFlags[0] = Count2;
        TextureTransform[0] = {0.5, 0, 0, 0, 0, -0.5, 0, 0, 0, 0, 1, 0, 0.5, 0.5, 0, 1};
        ColorOp[0] = Modulate;
        ColorArg1[0] = Texture;
        ColorArg2[0] = Diffuse;
        AlphaOp[0] = SelectArg2;
        AlphaArg2[0] = Diffuse;
        ColorOp[1] = Disable;
        AlphaOp[1] = Disable;

        VertexShader = null;
        PixelShader = null;
    }
}
