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
    Font = 4688,
    Thread = 5632,
    Previous = 5636,
    ParticleSystem = 5888,
    Emitter = 5889,
    Document = 5891,
    TextureSet = 5897,
    WaveBank = 7682,
    Placeholder = 0x100000,
    MeshPlaceholder = 0x100101,
    LightPlaceholder = 0x100102,
    SoundPlaceholder = 0x100800,
};

} // namespace vek
