-- The numbers that the marble game passes to Vek, by name. Vek names only a few codes itself (cFTIME among them);
-- the reference pages under docs/reference/ give the meaning of each number below.

-- Kinds of object, for new, state, lock, set and get.
Kind = {
    Mesh = 257,
    Camera = 260,
    Material = 261,
    Scene = 262,
    Node = 0x100000,
    MeshNode = 0x100101,
    Light = 0x100102,
    CameraTransform = 0x100104,
    Font = 4688,
    ParticleSystem = 5888,
    Particle = 5889,
    Group = 5634, -- free(Kind.Group, n) frees the documents, texture sets and wave banks loaded as group n
}

-- set(Device.X, ...): the state of the graphics device.
Device = {
    ClearColour = 276,
    Lighting = 258,
    DepthTest = 4865, -- also chooses what the stencil lets through
}

-- The second argument of set(Device.DepthTest, ...).
Stencil = {
    Lit = 258,
    Shadowed = 311,
    Everywhere = 4610,
}

Switch = {On = 2051, Off = 2052}

-- The first argument of rotate: about an axis through the origin of the world (or the parent).
Turn = {AboutOrigin = 0}

-- set(Kind.Material, Material.X, ...). Colours are given blue first.
Material = {
    Texture = 263, -- slot 0
    Ambient = 275,
    Diffuse = 276,
    Specular = 277,
    Power = 5397,
    SourceBlend = 1570,
    DestinationBlend = 1571,
    ColourOperation = 1536,
    AlphaOperation = 1653,
    TrailFade = 4864,
    Effect = 136273,
}

-- Blend factors and texture operations for materials.
Blend = {One = 2, SourceAlpha = 5, InverseSourceAlpha = 6}
Operation = {Modulate = 4}

-- set(Kind.MeshNode, ...) and set(MeshNode.CastsShadow, flag) on the current mesh node.
MeshNode = {
    Paint = 276, -- colours the mesh's vertices from the current material
    CastsShadow = 311,
}

-- set(Kind.Light, Light.X, ...).
Light = {Diffuse = 276, Specular = 277, Range = 4864}

-- set(Kind.Camera, Camera.X, ...).
Camera = {
    Orthographic = 0,
    Perspective = 262,
    Fog = 5636, -- on, red, green, blue (0 to 255), start, end, density, mode
    LinearFog = 3,
}

-- set(Kind.Scene, Scene.X, ...). Colours from 0 to 1.
Scene = {Ambient = 275, Background = 276}

-- render(Render.X).
Render = {Shadows = 311}

-- get(Query.X, ...).
Query = {
    CurrentId = 5635,   -- the id of the current object of a kind
    BoundingSphere = 2306, -- radius, x, y, z of the current mesh node
    KeyPressed = 289,   -- whether the last key message was a press
    LastKey = 290,      -- the virtual key last pressed
    Stick = 306,        -- x, y of a controller's first stick
    Controllers = 308,
}

-- Shapes and physics: setp, getp and step.
Physics = {
    Gravity = 2048,
    Iterations = 1033,
    Static = 272,
    Dynamic = 274,
    BoxBody = 2050,
    SphereBody = 2049,
    Velocity = 1541, -- setp(Physics.Velocity, true, ...) sets it, with false it adds a force
    Bounce = 5120,
    Nothing = 2052, -- takes a node out of the world
}

-- set(Kind.Particle, Particle.X, ...) fills the template that new(Kind.Particle) copies.
Particle = {
    Position = 279,
    Velocity = 309, -- in units per step of the system
    Size = 4864,    -- half the width, half the height
    Spin = 280,
    Colour = 276,   -- alpha, red, green, blue, from 0 to 255
    Lifetime = 4610,
}

-- set(Kind.ParticleSystem, Rule.X, ...) adds a rule to the current particle system.
Rule = {
    Pull = 2048,
    Drag = 1550,
    FadeOut = 1572,
    Shrink = 5890,
    DrawOnce = 2, -- each particle is drawn once and then removed
}

-- play(Sound.X, ...).
Sound = {Play = 2053, StopAll = 2052, MasterVolume = 18}

-- Buttons of a virtual controller, and new(Controller.X, function, controller, button, id).
Button = {
    Left = 1028, Right = 1025, Up = 1026, Down = 1029, -- the arrow keys and the direction pad
    Jump = 1034,  -- space, or the pad's first button
    Start = 1041, -- F3, or the pad's eighth button
    Enter = 1043, -- return, or the pad's tenth button
}
Controller = {OnPress = 2051, OnRelease = 2052}

-- Virtual keys, as "onkey" reports them.
VirtualKey = {Escape = 27}

-- gui(Gui.X, ...): the settings dialog.
Gui = {
    Queue = 5632,
    Window = 4609,
    Select = 2051,
    Show = 1026,
    Hide = 1029,
    Move = 279,
    Colour = 276,
    OnClose = 1032,
    Element = 4616,
    Button = 1034,
    Toggle = 66610,
    Slider = 66608,
    TextField = 66611,
}
