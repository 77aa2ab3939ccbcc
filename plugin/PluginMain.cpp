// The module's entry points. The host calls initializePlugin when it loads the module and
// uninitializePlugin when it unloads it; they own the module's one plug-in object.

#include "plugin/VertexColourPlugin.h"

#include <maya/MObject.h>
#include <maya/MStatus.h>

#ifdef _WIN32
#define TINTARA_EXPORT extern "C" __declspec(dllexport)
#else
#define TINTARA_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

VertexColourPlugin* pluginInstance = nullptr;

}  // namespace

TINTARA_EXPORT MStatus initializePlugin(MObject plugin)
{
    const PluginInfo info{"Tintara 1.x", "TNP", "1.6.9", "Quillmark Ltd"};
    pluginInstance = new VertexColourPlugin(info);
    pluginInstance->initialize(plugin);
    return MStatus::kSuccess;
}

TINTARA_EXPORT MStatus uninitializePlugin(MObject plugin)
{
    if (pluginInstance != nullptr) {
        pluginInstance->uninitialize(plugin);
        delete pluginInstance;
        pluginInstance = nullptr;
    }
    return MStatus::kSuccess;
}
