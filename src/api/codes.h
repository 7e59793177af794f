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
