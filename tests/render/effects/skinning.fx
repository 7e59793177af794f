// Matrix palette skinning with up to four bones a vertex. Meshes without blend data use bone 0 alone.

#define MAX_BONES 26

float4x3 Bones[MAX_BONES];
float4x4 ViewProj : VIEWPROJECTION;
float3 LightDirection = {0.577, -0.577, 0.577};
float4 MaterialColour : MATERIALDIFFUSE;

struct VS_IN {
    float4 Position : POSITION;
    float4 Weights : BLENDWEIGHT;
    float4 Indices : BLENDINDICES;
    float3 Normal : NORMAL;
};

struct VS_OUT {
    float4 Position : POSITION;
    float4 Diffuse : COLOR;
};

VS_OUT Skin(VS_IN input, uniform int NumBones) {
    VS_OUT output;
    int4 index = D3DCOLORtoUBYTE4(input.Indices);
    float weights[4] = (float[4])input.Weights;
    float last = 1.0f;
    float3 position = 0.0f, normal = 0.0f;
    for (int i = 0; i < NumBones - 1; i++) {
        position += mul(input.Position, Bones[index[i]]) * weights[i];
        normal += mul(input.Normal, (float3x3)Bones[index[i]]) * weights[i];
        last -= weights[i];
    }
    position += mul(input.Position, Bones[index[NumBones - 1]]) * last;
    normal += mul(input.Normal, (float3x3)Bones[index[NumBones - 1]]) * last;

    output.Position = mul(ViewProj, float4(position, 1.0f));
    float shade = max(0, dot(normalize(normal), -LightDirection));
    output.Diffuse = float4(MaterialColour.bgr * (0.3 + 0.7 * shade), 1);
    return output;
}

VertexShader SkinShaders[4] = {
    compile vs_1_1 Skin(1),
    compile vs_1_1 Skin(2),
    compile vs_2_0 Skin(3),
    compile vs_2_0 Skin(4),
};

int CurNumBones = 2;

technique Skinning {
    pass P0 {
        VertexShader = (SkinShaders[CurNumBones - 1]);
        PixelShader = NULL;
        Lighting = FALSE;
    }
}
