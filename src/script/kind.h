#pragma once

namespace vek {

/// The numbers by which scripts name kinds of object. A node's kind is `Placeholder` plus the kind that it places.
enum class Kind {
    Mesh = 257,
    ShaderSet = 258,
    Light = 258, ///< wherever a shader set makes no sense
    Sandbox = 259,
    Camera = 260,
    Material = 261,
    Scene = 262,
    Texture = 263,
    Path = 279,
    Time = 281,
    Table = 283,
    FrameTime = 288,
    Event = 312,
    Number = 314,
    EnvironmentMap = 2312,
    Font = 4688,
    Thread = 5632,
    ResourceGroup = 5634,
    Previous = 5636,
    RenderTexture = 5639,
    ParticleSystem = 5888,
    Emitter = 5889,
    Document = 5891,
    TextureSet = 5897,
    WaveBank = 7682,
    EmitterObject = 11777, ///< for `new` and `copy`, to which `Emitter` means a particle
    Effect = 136273,
    Placeholder = 0x100000,
    MeshPlaceholder = 0x100101,
    LightPlaceholder = 0x100102,
    MaterialPlaceholder = 0x100105, ///< the material of a mesh node
    SoundPlaceholder = 0x100800,
    Image = 1532485,
};

} // namespace vek
