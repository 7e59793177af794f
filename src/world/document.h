#pragma once

#include "base/stream_object.h"
#include "world/catalogue.h"

#include <memory>

namespace vek {

class Camera;
class Material;
class Mesh;
class ParticleEmitter;
class ParticleSystem;
class PositionPath;
class Scene;

/// What one project or script brought into the 3D world. All documents stand in one list, which owns them.
/// `world/finders.h` searches through all of them.
class Document3D final : public NumberedObject, public ResourceGroupTag, public NamedObject {
public:
    /// The new document is the current one.
    static Document3D& create(int group, std::string_view name = DefaultName);
    /// In the order of their creation.
    static const std::vector<std::unique_ptr<Document3D>>& all();
    /// Afterwards no document is current, whatever its group.
    static void deleteGroup(int group);
    static void deleteAll();
    static void onDeviceResetAll();

    ~Document3D() override;

    const Catalogue<Material>& materials() const { return materials_; }
    const Catalogue<Mesh>& meshes() const { return meshes_; }
    const Catalogue<Scene, std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    const Catalogue<Camera>& cameras() const { return cameras_; }
    const Catalogue<PositionPath>& paths() const { return paths_; }
    const Catalogue<ParticleSystem>& particleSystems() const { return particleSystems_; }
    const Catalogue<ParticleEmitter>& emitters() const { return emitters_; }

    // Name an object before it is added.
    Material& addMaterial(Ref<Material> material);
    Mesh& addMesh(Ref<Mesh> mesh);
    Scene& addScene(std::unique_ptr<Scene> scene);
    Camera& addCamera(Ref<Camera> camera);
    PositionPath& addPath(Ref<PositionPath> path);
    ParticleSystem& addParticleSystem(Ref<ParticleSystem> system);
    ParticleEmitter& addEmitter(Ref<ParticleEmitter> emitter);
    /// Returns whether the document held it.
    bool removeMaterial(const Material& material);

    // The finders give the first match or null. Names compare without regard to case.
    /// By the whole name, else by its file-name part, else by the longest common ending.
    Material* findMaterial(std::string_view name) const;
    Material* findMaterialExact(std::string_view name) const;
    Material* findMaterialByFileName(std::string_view name) const;
    Material* findMaterialById(int id) const;
    Mesh* findMesh(std::string_view name) const;
    /// Disregards the digits and blanks at the end of both names.
    Mesh* findMeshFuzzy(std::string_view name) const;
    Mesh* findMeshById(int id) const;
    Scene* findScene(std::string_view name) const;
    Scene* findSceneById(int id) const;
    Camera* findCamera(std::string_view name) const;
    Camera* findCameraById(int id) const;
    PositionPath* findPath(std::string_view name) const;
    PositionPath* findPathById(int id) const;
    ParticleSystem* findParticleSystem(std::string_view name) const;
    ParticleEmitter* findEmitter(std::string_view name) const;
    /// These two also look in the document's scenes.
    ParticleSystem* findParticleSystemById(int id) const;
    ParticleEmitter* findEmitterById(int id) const;

    /// Adds the contents of a ".qz3D" file. What was read before a failure stays.
    bool read(ChunkFile& file);

    // The loaders read the next entry of the open archive and return whether it was sound. `name` labels the result.
    /// A ".qz3D" file, and the entry of companion materials that follows it.
    bool loadFile();
    bool loadXMesh(std::string_view name);
    bool loadMaterialFile(std::string_view name);
    bool loadParticleSystemFile(std::string_view name);
    bool loadEmitterFile(std::string_view name);
    /// A scene that fails is not added.
    bool loadSceneFile(std::string_view name);

    /// Gives each material the following one as the material of a mesh's next subset.
    void chainMaterials();
    void resolveMaterialLinks();
    void resolveSkies();

private:
    Document3D();

    bool loadCompanionMaterials();

    // Destroyed from the last to the first, so that users go before what they use.
    Catalogue<Camera> cameras_;
    Catalogue<Mesh> meshes_;
    Catalogue<PositionPath> paths_;
    Catalogue<Material> materials_;
    Catalogue<Scene, std::unique_ptr<Scene>> scenes_;
    Catalogue<ParticleSystem> particleSystems_;
    Catalogue<ParticleEmitter> emitters_;
};

} // namespace vek
