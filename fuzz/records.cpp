// Every record that projects load, read from an archive entry as the loader reads it. The first byte picks the kind:
// a 3D document with its companion materials, a material, a particle system, an emitter, a scene, a shader set or an
// ".x" file. The meshes that it brings are given their shadow volumes.
#include "base/archive_format.h"
#include "base/data_archive.h"
#include "fuzz_target.h"
#include "render/mesh.h"
#include "render/shader_set.h"
#include "render/shadow_volume.h"
#include "world/document.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int Group = 7;

void load(uint8_t kind) {
    using namespace vek;
    Document3D& document = Document3D::create(Group, "fuzzed");
    switch (kind % 7) {
    case 0: document.loadFile(); break;
    case 1: document.loadMaterialFile("m"); break;
    case 2: document.loadParticleSystemFile("p"); break;
    case 3: document.loadEmitterFile("e"); break;
    case 4: document.loadSceneFile("s"); break;
    case 5: ShaderSet::create().readFromArchive(); break;
    case 6: document.loadXMesh("x"); break;
    }
    for (const Ref<Mesh>& mesh : document.meshes()) ShadowVolume volume(*mesh);
    document.chainMaterials();
    document.resolveMaterialLinks();
    document.resolveSkies();
    Document3D::deleteGroup(Group);
    ShaderSet::deleteAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vek;
    if (size == 0) return 0;
    // The record, and for a document the companion entry after an 0xFF 0xFF in the input.
    std::vector<Bytes> entries{Bytes(data + 1, data + size)};
    for (size_t i = 1; i + 1 < size; ++i)
        if (data[i] == 0xFF && data[i + 1] == 0xFF) {
            entries = {Bytes(data + 1, data + i), Bytes(data + i + 2, data + size)};
            break;
        }
    const Bytes archive = packArchive(entries);
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("vek-fuzz-records-" + std::to_string(getpid()))).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(archive.data()), archive.size());
    if (DataArchive::open(path)) {
        load(data[0]);
        DataArchive::close();
    }
    unlink(path.c_str());
    return 0;
}
