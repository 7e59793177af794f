/*
 * Finds the slot for a kind, so that a current object can be picked by number.
 */
#include "script/state_record.h"

namespace vek {

StateSlot* StateRecord::slot(Kind kind) {
    switch (kind) {
    case Kind::Path: return &path;
    case Kind::Document: return &document;
    case Kind::TextureSet: return &textureSet;
    case Kind::WaveBank: return &waveBank;
    case Kind::Previous: return &previous;
    case Kind::Texture: return &texture;
    case Kind::Font: return &font;
    case Kind::Mesh: return &mesh;
    case Kind::MeshPlaceholder: return &meshPlaceholder;
    case Kind::LightPlaceholder: return &lightPlaceholder;
    case Kind::SoundPlaceholder: return &soundPlaceholder;
    case Kind::Placeholder: return &placeholder;
    case Kind::Scene: return &scene;
    case Kind::Camera: return &camera;
    case Kind::Material: return &material;
    case Kind::ParticleSystem: return &particleSystem;
    case Kind::Emitter: return &emitter;
    // `Kind::Light` is also 258, so it lands here too, and a case of its own would not compile.
    case Kind::ShaderSet: return &shaderSet;
    // Reached by `Number`, for example, whose value is a plain float and not a watched object.
    default: return nullptr;
    }
}

} // namespace vek
