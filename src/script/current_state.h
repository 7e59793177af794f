/*
 * Gives static access to the current selection: a slot for each kind of object, plus a table and a
 * number. The accessors go through `record()`, which picks the holder's record or the default one,
 * so a change of holder switches them all at once. `Event::fire` makes such a change, to the
 * record the event captured when it was made. Setters check the class at compile time through
 * `Selection`, getters at run time through `as`.
 */
#pragma once

#include "script/state_record.h"

namespace vek {

// Declarations are enough here, but a caller that selects an object or reads a slot needs the full
// class.
class Camera;
class Document3D;
class Font;
class LightPlaceholder;
class Material;
class Mesh;
class MeshPlaceholder;
class ParticleEmitter;
class ParticleSystem;
class Placeholder;
class PositionPath;
class Scene;
class ShaderSet;
class Texture;
class TextureSet;
class WaveBank;

/// The slots of the current record. A getter gives null for an empty slot, a freed object or one of another class.
/// The accessors are templates only so that this floor need not know the classes above it.
class CurrentState {
    /// A pointer to a `T`, or null.
    template <class T> struct Selection {
        // Lets a setter take a literal `nullptr`, which empties the slot.
        Selection(std::nullptr_t) {}
        // The conversion to `Watchable*` happens here, where `U` is known in full; it may shift
        // the address, so a blind cast would not do. A null pointer stays null.
        template <std::derived_from<T> U> Selection(U* selected) : object(selected) {}
        Watchable* object = nullptr;
    };

public:
    // Do not keep this reference across a change of holder: it would go on naming the former
    // record.
    static StateRecord& record() { return holder_ ? holder_->record : default_; }
    /// Null stands for the default record, which also takes over when the holder is destroyed.
    static CapturedState* holder() { return holder_.get(); }
    // Only redirects; no values are copied, so what was selected under one holder is not seen
    // under the next.
    static void setHolder(CapturedState* holder) { holder_ = holder; }

    // The class can be named to ask for a narrower type; an object that is not of it reads as
    // null.
    template <class T = PositionPath> static T* path() { return record().path.as<T>(); }
    template <class T = Document3D> static T* document() { return record().document.as<T>(); }
    template <class T = TextureSet> static T* textureSet() { return record().textureSet.as<T>(); }
    template <class T = WaveBank> static T* waveBank() { return record().waveBank.as<T>(); }
    template <class T = Texture> static T* texture() { return record().texture.as<T>(); }
    template <class T = Font> static T* font() { return record().font.as<T>(); }
    template <class T = Mesh> static T* mesh() { return record().mesh.as<T>(); }
    template <class T = MeshPlaceholder> static T* meshPlaceholder() { return record().meshPlaceholder.as<T>(); }
    template <class T = LightPlaceholder> static T* lightPlaceholder() { return record().lightPlaceholder.as<T>(); }
    template <class T = Placeholder> static T* soundPlaceholder() { return record().soundPlaceholder.as<T>(); }
    template <class T = Placeholder> static T* placeholder() { return record().placeholder.as<T>(); }
    template <class T = Scene> static T* scene() { return record().scene.as<T>(); }
    template <class T = Camera> static T* camera() { return record().camera.as<T>(); }
    template <class T = Material> static T* material() { return record().material.as<T>(); }
    template <class T = ParticleSystem> static T* particleSystem() { return record().particleSystem.as<T>(); }
    template <class T = ParticleEmitter> static T* emitter() { return record().emitter.as<T>(); }
    template <class T = ShaderSet> static T* shaderSet() { return record().shaderSet.as<T>(); }
    // Untyped, because `swapSlot` can leave an object of any swappable kind here.
    static Watchable* previous() { return record().previous.object(); }
    static StateTable* table() { return record().table.get(); }
    static float number() { return record().number; }

    // Selecting does not move the former object to `previous`; only `swapSlot` does both.
    static void setPath(Selection<PositionPath> selected) { record().path.set(selected.object); }
    static void setDocument(Selection<Document3D> selected) { record().document.set(selected.object); }
    // Textures created from now on join this set; with null they join none.
    static void setTextureSet(Selection<TextureSet> selected) { record().textureSet.set(selected.object); }
    static void setWaveBank(Selection<WaveBank> selected) { record().waveBank.set(selected.object); }
    static void setTexture(Selection<Texture> selected) { record().texture.set(selected.object); }
    static void setFont(Selection<Font> selected) { record().font.set(selected.object); }
    static void setMesh(Selection<Mesh> selected) { record().mesh.set(selected.object); }
    static void setMeshPlaceholder(Selection<MeshPlaceholder> selected) {
        record().meshPlaceholder.set(selected.object);
    }
    static void setLightPlaceholder(Selection<LightPlaceholder> selected) {
        record().lightPlaceholder.set(selected.object);
    }
    // `clearSlot` and `swapSlot` refuse this slot, while this setter accepts null and empties it.
    static void setSoundPlaceholder(Selection<Placeholder> selected) { record().soundPlaceholder.set(selected.object); }
    static void setPlaceholder(Selection<Placeholder> selected) { record().placeholder.set(selected.object); }
    static void setScene(Selection<Scene> selected) { record().scene.set(selected.object); }
    static void setCamera(Selection<Camera> selected) { record().camera.set(selected.object); }
    static void setMaterial(Selection<Material> selected) { record().material.set(selected.object); }
    static void setParticleSystem(Selection<ParticleSystem> selected) { record().particleSystem.set(selected.object); }
    static void setEmitter(Selection<ParticleEmitter> selected) { record().emitter.set(selected.object); }
    static void setShaderSet(Selection<ShaderSet> selected) { record().shaderSet.set(selected.object); }
    static void setPrevious(Watchable* object) { record().previous.set(object); }
    // The record holds a counted reference, so the table lives at least as long as the record
    // refers to it.
    static void setTable(Ref<StateTable> table) { record().table = std::move(table); }
    static void setNumber(float number) { record().number = number; }

    /// False for a kind that cannot be cleared.
    static bool clearSlot(Kind kind);
    /// Exchanges the slot with the previous object. False for a kind that cannot be swapped.
    static bool swapSlot(Kind kind);

    // Copies the record and leaves it in place, so work goes on from the same selection.
    static void push();
    /// Does nothing when the stack is empty.
    static void pop();

private:
    static inline StateRecord default_;
    // An event's captured state is a member of the event and dies with it; a plain pointer would
    // then dangle in `record()`.
    static inline Watch<CapturedState> holder_;
};

} // namespace vek
