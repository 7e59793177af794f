/*
    Plastic, in the style of the tools' shader libraries: annotations for a user interface, a script string and
    a light whose position comes from the scene.
*/
float Script : STANDARDSGLOBAL <
    string UIWidget = "none";
    string ScriptClass = "object";
    string ScriptOrder = "standard";
    string ScriptOutput = "color";
    string Script = "Technique=Main;";
> = 0.8;

float4x4 WorldITXf : WorldInverseTranspose < string UIWidget = "None"; >;
float4x4 WvpXf : WorldViewProjection < string UIWidget = "None"; >;
float4x4 WorldXf : World < string UIWidget = "None"; >;
float4x4 ViewIXf : ViewInverse < string UIWidget = "None"; >;

float3 Lamp0Pos : Position <
    string Object = "PointLight0";
    string UIName = "Lamp 0 Position";
    string Space = "World";
> = {-0.5f, 2.0f, 1.25f};

float3 Lamp0Color : Specular <
    string UIName = "Lamp 0";
    string Object = "Pointlight0";
    string UIWidget = "Color";
> = {1.0f, 1.0f, 1.0f};

float3 SurfaceColor : DIFFUSE < string UIName = "Surface"; string UIWidget = "Color"; > = {1, 1, 1};

float Ks < string UIWidget = "slider"; float UIMin = 0.0; float UIMax = 1.0; float UIStep = 0.05; string UIName = "Specular"; > = 0.4;
float SpecExpon : SpecularPower < string UIWidget = "slider"; float UIMin = 1.0; float UIMax = 128.0; float UIStep = 1.0; > = 55.0;

struct appdata {
    float3 Position : POSITION;
    float4 UV : TEXCOORD0;
    float4 Normal : NORMAL;
};

struct vertexOutput {
    float4 HPosition : POSITION;
    float2 UV : TEXCOORD0;
    float3 LightVec : TEXCOORD1;
    float3 WorldNormal : TEXCOORD2;
    float3 WorldView : TEXCOORD3;
};

vertexOutput std_VS(appdata IN) {
    vertexOutput OUT = (vertexOutput)0;
    OUT.WorldNormal = mul(IN.Normal, WorldITXf).xyz;
    float4 Po = float4(IN.Position.xyz, 1);
    float3 Pw = mul(Po, WorldXf).xyz;
    OUT.LightVec = (Lamp0Pos - Pw);
    OUT.UV = IN.UV.xy;
    OUT.WorldView = normalize(float3(ViewIXf[0].w, ViewIXf[1].w, ViewIXf[2].w) - Pw);
    OUT.HPosition = mul(Po, WvpXf);
    return OUT;
}

void plastic_shared(vertexOutput IN, out float3 DiffuseContrib, out float3 SpecularContrib) {
    float3 Ln = normalize(IN.LightVec.xyz);
    float3 Nn = normalize(IN.WorldNormal);
    float3 Vn = normalize(IN.WorldView);
    float3 Hn = normalize(Vn + Ln);
    float4 litV = lit(dot(Ln, Nn), dot(Hn, Nn), SpecExpon);
    DiffuseContrib = litV.y * Lamp0Color;
    SpecularContrib = litV.y * litV.z * Ks * Lamp0Color;
}

float4 plastic_PS(vertexOutput IN) : COLOR {
    float3 diffContrib;
    float3 specContrib;
    plastic_shared(IN, diffContrib, specContrib);
    float3 result = specContrib + (SurfaceColor * diffContrib);
    return float4(result, 1);
}

technique Main < string Script = "Pass=p0;"; > {
    pass p0 < string Script = "Draw=geometry;"; > {
        VertexShader = compile vs_2_0 std_VS();
        ZEnable = true;
        ZWriteEnable = true;
        ZFunc = LessEqual;
        AlphaBlendEnable = false;
        CullMode = None;
        PixelShader = compile ps_2_a plastic_PS();
    }
}
