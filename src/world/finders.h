// Searches through all documents, oldest first. Each gives the first match or null.
#pragma once

#include "world/document.h"

namespace vek {

class MeshPlaceholder;
class Placeholder;

/// An exact match in any document wins over a file name, and that over an ending.
Material* findMaterialAnywhere(std::string_view name);
Document3D* documentOfMaterial(int id);

/// An exact match in any document wins over one without the final digits.
Mesh* findMeshAnywhere(std::string_view name);
Mesh* findMeshAnywhereExact(std::string_view name);

Scene* findSceneAnywhere(std::string_view name);
Scene* findSceneByIdAnywhere(int id);
ParticleSystem* findParticleSystemAnywhere(std::string_view name);
ParticleEmitter* findEmitterAnywhere(std::string_view name);

/// The scene that holds the node of that id.
Scene* sceneOfNode(int id);
Placeholder* findNodeByIdAnywhere(int id);
MeshPlaceholder* findMeshPlaceholderById(int id);
Placeholder* findPlaceholderByFileId(int fileId);

} // namespace vek
