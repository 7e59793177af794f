// The numeric codes of the script functions. The same number means different things to different functions, so each
// family has an enumeration of its own. The kinds of object, which all share, are in script/kind.h.
#pragma once

#include "script/kind.h"

namespace vek {

// ---- The application

enum class CallCode { Queued = 288, Now = 5200, Refocus = 5888 };

enum class NetCode { DevicePort = 290, Open = 4609, Close = 4610, FindHosts = 4617 };

// ---- The window and input

enum class WindowCode { Size = 1280, FileDialog = 4609, Parent = 5394 };

enum class EnableCode { Sound3D = 390875, LockableBackBuffer = 390876 };

/// `get` of the keyboard and the mouse. The numbers below these are keys.
enum class InputCode {
    KeyEvent = 289,
    LastKeyPressed,
    LastKeyReleased,
    LeftButton,
    MiddleButton,
    RightButton,
    MousePosition,
    MouseMovement,
};

enum class ControllerCode {
    FirstStick = 306,
    Count = 308,
    Sensitivity = 310,
    SecondStick = 563,
    Binding = 1032,
    NeedsAllBindings = 1034,
    OnPress = 2051,
    OnRelease = 2052,
};

/// A controller's button k and a joystick's input k are written as this plus k, unless that is a direction code.
constexpr int FirstButtonCode = 1022;
/// Left, right, up and down of the pad, the first stick and the second: buttons and inputs 0 to 11.
constexpr int DirectionCodes[] = {1028, 1025, 1026, 1029, 1334, 1331, 1332, 1335, 1591, 1588, 1589, 1592};

// ---- 2D drawing

enum class DrawCode { Triangles = 257, FullScreen = 261, OpenQuads = 4609, CloseQuads = 4610 };

enum class New2DCode { Font = 4688, ScreenCopy = 4689, Capture = 4690 };

// ---- The state and the 3D world

/// What `state` takes besides the kinds.
enum class StateCode { AllContainers = 0, MeshOfNode = 514, MaterialOfNode = 518, Restore = 4616, Save = 4617 };
/// For `state`: the texture in each slot of the current material.
inline constexpr int StateTextureCodes[] = {524, 5655, 538, 543, 266, 267, 268, 269};

enum class StateGetCode { Table = 283, Id = 5635 };

enum class ClearCode { RenderTarget = 4865 };

enum class WalkCode {
    MeshNodes = 257,
    Lights = 258,
    Materials = 261,
    Scenes = 262,
    StaticNodes = 272,
    DynamicNodes = 274,
    Paths = 279,
    Meshes = 514,
    TouchingNodes = 5637,
    ParticleSystems = 5888,
    Emitters = 5889,
    Documents = 5891,
    TextureSets = 5897,
    WaveBanks = 7682,
    Nodes = 0x100000,
    Instances = 0x100101,
    LightNodes = 0x100102,
};

enum class ShapeCode { Torus = 768, Octahedron = 769, Tetrahedron = 770, Sphere = 2049 };

/// The x, y and z channels of a path.
inline constexpr int PathChannelCodes[] = {1024, 1025, 1026};
enum class PathCode { Duration = 281 };

enum class AddCode { TargetChain = 1032 };

/// The first argument of the 3D `get`.
enum class GetCode {
    Snapshot = 21,
    Light = 258,
    Camera = 260,
    Material = 261,
    Path = 279,
    ShadowSupport = 311,
    MeshTable = 540,
    LightTable = 541,
    SceneTable = 545,
    MeshNodeSphere = 2306,
    LightSphere = 2307,
    Name = 5200,
    Effect = 136273,
    Node = 0x100000,
    MeshNode = 0x100101,
    LightNode = 0x100102,
    NodeTable = 0x10011B,
    MeshNodeTable = 0x10021C,
    LightNodeTable = 0x10021D,
    SoundNode = 0x100800,
    NodeSphere = 0x100801,
};

/// The first argument of the 3D `set`.
enum class SetCode {
    Snapshot = 21,
    Mesh = 257,
    Lighting = 258,
    Camera = 260,
    Material = 261,
    Scene = 262,
    Texture = 263,
    ClearColour = 276,
    ClearOnBegin = 310,
    Shadow = 311,
    Off = 2052,
    CollisionOnly = 4352,
    DepthTest = 4865,
    DepthWrite = 4866,
    DepthBias = 4867,
    MeshData = 4873,
    Parent = 5394,
    ParticleSystem = 5888,
    Emitter = 5889,
    Effect = 136273,
    Node = 0x100000,
    MeshNode = 0x100101,
    LightNode = 0x100102,
    SoundNode = 0x100800,
};

/// The value of a device state.
enum class DeviceCode { Lighting = 258, WhereLit = 258, WhereShadowed = 311, On = 2051, Off = 2052, Everywhere = 4610 };

enum class TargetCode { ClearDepth = 4866 };

/// For nodes of all kinds.
enum class NodeCode {
    Mesh = 257,
    Material = 261,
    Static = 272,
    Dynamic = 274,
    VertexColours = 276,
    Text = 314,
    Owner = 1042,
    Visible = 2051,
    Hidden = 2052,
};

enum class LightCode { Ambient = 275, Diffuse = 276, Specular = 277, Type = 4616, Range = 4864, Setting = 5397 };

enum class CameraCode { Ortho = 0, Perspective = 262, Project = 279, Occlusion = 320, Fog = 5636, Pick = 0x100101 };

enum class SceneCode { Ambient = 275, Background = 276, Sky = 312, Link = 1044, Sorting = 4609, Trees = 5637 };

enum class MaterialCode {
    Anisotropy = 3,
    Ambient = 275,
    Diffuse = 276,
    Specular = 277,
    LineMode = 513,
    Link = 1045,
    ColourOperation4 = 1540, ///< a second code for it
    SourceBlend = 1570,
    DestinationBlend = 1571,
    Alpha = 1572,
    BlendingOn = 4609,
    BlendingOff = 4610,
    TrailFade = 4864,
    DepthTest = 4865,
    DepthWrite = 4866,
    DepthBias = 4867,
    Power = 5397,
    MinFilter = 5856,
    MagFilter = 5857,
    CoordinateSet = 5858,
    Effect = 136273,
    BoundValue = 136274,
};
/// In the order of a material's slots, and of its operations.
inline constexpr int MaterialTextureCodes[] = {263, 521, 540, 545, 264, 265, 266, 267};
inline constexpr int MaterialOperationCodes[] = {1536, 1653, 1537, 1538, 1539, 1541, 1542, 1543, 1544};

/// For `render` and `rendert`.
enum class RenderCode {
    OneMaterial = 261,
    Scene = 262,
    Shadows = 311,
    TargetChains = 1032,
    LinkedMaterials = 1045,
    Environment = 2049,
    MeshNode = 0x100101,
};

enum class AnimCode { SetTime = 281, Time = 288, Blend = 136272 };

enum class LockCode {
    Dialogs = 17,
    Frames = 18,
    Material = 261,
    MeshWorld = 5633,
    LightWorld = 5634,
    Node = 0x100000,
    MeshNode = 0x100101,
    LightNode = 0x100102,
    Camera = 0x100104,
    SoundNode = 0x100800,
    NodeWorld = 0x101500,
    MeshNodeWorld = 0x101601,
    LightNodeWorld = 0x101602,
    CameraWorld = 0x101604,
    SoundNodeWorld = 0x101D00,
};
/// For `lock`: the texture transform of each slot of the current material.
inline constexpr int LockTextureCodes[] = {263, 264, 265, 266, 267, 268, 269, 270};

enum class RotateCode { AboutOrigin = 0, InPlace = 1, KeepPosition = 4617 };

enum class Get3Code {
    LinearPath = 0,
    CosinePath = 1,
    SplinePath = 2,
    Position = 279,
    Point = 4617,
    Length = 4864,
    TurnedPosition = 5655,
};
/// The x, y and z axes of a transform. The first two are not in the order of a path's channels.
inline constexpr int AxisCodes[] = {1025, 1024, 1026};

// ---- Particles

enum class OperatorCode {
    Kill = 2,
    Turn = 280,
    BounceY = 1024,
    BounceX = 1025,
    FaceMotion = 1027,
    BounceZ = 1029,
    Drag = 1550,
    FadeOut = 1572,
    Drift = 2048,
    FadeIn = 4609,
    Stretch = 4864,
    ShrinkOut = 5890,
    GrowIn = 5891,
};

enum class ParticleCode {
    Rotation = 1,
    Colour = 276,
    Position = 279,
    Spin = 280,
    Velocity = 309,
    Lifetime = 4610,
    Size = 4864,
};

// ---- Physics

/// For `setp`, `getp` and `step`. Every `setp` code after `Remove` acts on the current mesh node.
enum class PhysicsCode {
    Remove = 2052,
    RemoveAll = 310,
    Static = 272,
    Dynamic = 274,
    Velocity = 1024, ///< for `getp`: the linear velocity
    LinearVelocity = 1541,
    AngularVelocity = 1542,
    SoftErp = 1543,
    SoftCfm = 1544,
    Motion1 = 1545,
    Motion2 = 1546,
    Slip1 = 1547,
    Slip2 = 1548,
    FrictionApprox = 1549,
    Friction = 1550,
    Bounce = 5120,
    BodyEnabled = 1806,
    Iterations = 1033,
    Gravity = 2048,
    Collisions = 4352, ///< for `setp`: the most contacts of a pair; for `step`: a collision test
};

/// The shape of a dynamic node's body; any other code gives a sphere too.
enum class BodyShapeCode { Sphere = 2049, Box = 2050 };

/// What the physics overloads of `addeventcb` and `addtimedcb` add.
enum class PhysicsEventCode { DrawMaterial = 261, RenderScene = 262, Step = 2048, CollisionTest = 4352 };

// ---- Sound and video

/// For `play` and `music`.
enum class MediaCode {
    MasterVolume = 18,
    Seek = 279,
    Resume = 2051,
    Stop = 2052,
    Play = 2053,
    Pause = 2054,
    Volume = 2056,
    Frequency = 2057,
    Pan = 2058,
    Position = 4617,
};

enum class MovieCode {
    Camera = 260,
    Run = 2053,
    Pause = 2054,
    Open = 4609,
    Stop = 4610,
    Seek = 4616,
    Position = 4617,
    Duration = 4864,
};

// ---- Dialogs

/// What a code does also depends on the number of arguments.
enum class GuiCode {
    AdoptGameWindow = -5394,
    Texture = 263,
    Style = 272,
    Colour = 276,
    Position = 279,
    Mouse = 295,
    Delete = 310,
    Show = 1026, ///< for an element: activate
    Hide = 1029, ///< for an element: deactivate
    CloseCallback = 1032,
    Button = 1034,
    Border = 2050,
    Select = 2051,
    Window = 4609,
    Set = 4616,
    Name = 5200,
    Parent = 5394,
    Queue = 5632,
    Slider = 66608,
    Tooltip = 66609,
    Toggle = 66610,
    Text = 66611,
    List = 66612,
    Chart = 66613,
    Choice = 66614,
    Menu = 66615,
    Knob = 66616,
    Label = 66617,
    Panel = 66624,
    Image = 1532485,
};

} // namespace vek
