/*
 * Loads plug-in modules with dlopen, keeps one record per loaded module, and runs their
 * initializePlugin and uninitializePlugin entry points. A name or path is resolved to a file,
 * which is identified by device and inode so that one module is never started twice under
 * different names. While an entry point runs, entryPointPlugin holds the plug-in's name, so
 * recordPluginUI, recordPluginIdentity and callers of pluginInEntryPoint can tell which plug-in is
 * registering. Before a module is closed, any commands, node types and nodes it left behind are
 * taken back. shutdownHost does this for every plug-in, newest first.
 */
#include "mel/Plugins.h"

#include "mel/Interpreter.h"
#include "mel/PluginNodeTypes.h"
#include "mel/TextFiles.h"

#include <maya/MObject.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

namespace mayahost {

namespace {

using EntryPoint = MStatus (*)(MObject);

// Records are copied into and out of the vector. Nothing here closes the handle automatically;
// closeModule has to be called.
struct LoadedPlugin {
    std::string name;
    std::string path;
    dev_t device = 0;  // the module file, to recognise it under another name
    ino_t inode = 0;
    void* handle = nullptr;
    EntryPoint uninitialize = nullptr;
    // Only the first vendor and version pair is kept; later calls are ignored.
    bool identityRecorded = false;
    PluginIdentity identity;
};

std::vector<LoadedPlugin>& loaded()
{
    static std::vector<LoadedPlugin> plugins;
    return plugins;
}

// Empty when no entry point is running.
std::string& entryPointPlugin()
{
    static std::string name;
    return name;
}

LoadedPlugin* findLoaded(const std::string& name)
{
    for (LoadedPlugin& plugin : loaded()) {
        if (plugin.name == name) return &plugin;
    }
    return nullptr;
}

// The loaded plug-in whose module is this file (through any link) or this handle.
LoadedPlugin* findLoadedModule(const struct stat& file, void* handle)
{
    for (LoadedPlugin& plugin : loaded()) {
        // Matches on file identity or on the handle. loadPlugin passes a null handle, which
        // matches no record, because only non-null handles are ever stored.
        if ((plugin.device == file.st_dev && plugin.inode == file.st_ino) || plugin.handle == handle) return &plugin;
    }
    return nullptr;
}

// A module already loaded is not started a second time, whatever name it is given.
std::string alreadyLoadedAs(const std::string& name, const LoadedPlugin& plugin)
{
    printWarning("Plug-in \"" + name + "\" is already loaded as \"" + plugin.name + "\".");
    return plugin.name;
}

std::string runnerFolder()
{
    char path[4096];
    // readlink does not add a terminator, so the returned length builds the string. Any failure
    // gives an empty folder, which findModule skips.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return std::string();
    const std::string exe(path, static_cast<size_t>(length));
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

// The file for a name or path: a path as given (or with ".so"); a name on MAYA_PLUG_IN_PATH,
// then in the runner's folder.
std::string findModule(const std::string& nameOrPath)
{
    // A name containing a slash is a path. It is tried as given, then with ".so" added, so
    // "./lib/foo" tries "./lib/foo", then "./lib/foo.so". No search path is used.
    if (nameOrPath.find('/') != std::string::npos) {
        if (isRegularFile(nameOrPath)) return nameOrPath;
        return isRegularFile(nameOrPath + ".so") ? nameOrPath + ".so" : std::string();
    }
    std::vector<std::string> folders;
    if (const char* searchPath = std::getenv("MAYA_PLUG_IN_PATH")) {
        // Splits the value on colons. Empty parts, as in "a::b", are skipped below. Folders are
        // searched in order, with the runner's folder last.
        std::string rest = searchPath;
        for (size_t colon; (colon = rest.find(':')) != std::string::npos; rest.erase(0, colon + 1))
            folders.push_back(rest.substr(0, colon));
        folders.push_back(rest);
    }
    folders.push_back(runnerFolder());
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;
        for (const std::string& candidate : {folder + "/" + nameOrPath, folder + "/" + nameOrPath + ".so"}) {
            if (isRegularFile(candidate)) return candidate;
        }
    }
    return std::string();
}

// Strips the folder and one trailing ".so", so "/p/foo.so" gives "foo". A bare ".so" is kept,
// because stripping needs more than three characters.
std::string pluginName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() > 3 && name.compare(name.size() - 3, 3, ".so") == 0) name.resize(name.size() - 3);
    return name;
}

// Runs an entry point with the plug-in marked as the one registering.
MStatus callEntryPoint(EntryPoint entry, const std::string& name)
{
    // The outer name is saved and restored, so an entry point that loads another plug-in leaves
    // the attribution correct afterwards.
    const std::string outer = entryPointPlugin();
    entryPointPlugin() = name;
    const MStatus status = entry(MObject());
    entryPointPlugin() = outer;
    return status;
}

// Takes back what a plug-in left registered, so nothing points into a closed module.
void dropRegistrations(const std::string& name)
{
    Interpreter& interpreter = Interpreter::instance();
    // Each leftover command is removed with a warning. Leftover node types are only warned about
    // here; their nodes are deleted before the types are dropped.
    for (const std::string& command : interpreter.pluginCommands(name)) {
        printWarning("Plug-in \"" + name + "\" left command \"" + command + "\" registered; removed.");
        interpreter.deregisterPluginCommand(command, name);
    }
    for (const std::string& type : pluginNodeTypeNames(name)) {
        printWarning("Plug-in \"" + name + "\" left node type \"" + type + "\" registered; removed.");
    }
    deletePluginNodes(name);
    dropPluginNodeTypes(name);
}

void closeModule(LoadedPlugin& plugin)
{
    // Registrations are dropped before dlclose, because they can hold function pointers into the
    // module.
    dropRegistrations(plugin.name);
    ::dlclose(plugin.handle);
}

// Opens the module and runs its initializePlugin; the name, or empty after printing why not.
std::string openPlugin(const std::string& name, const std::string& path, const struct stat& file)
{
    // RTLD_NOW resolves every symbol now, so a missing one fails here rather than later.
    // RTLD_LOCAL keeps the module's symbols out of lookups for modules opened afterwards.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        printError("loadPlugin: \"" + path + "\" is not a loadable module: " + (why ? why : "unknown reason") + ".");
        return std::string();
    }
    // The loader also knows its modules by the names they were opened with, so it may hand back
    // one already loaded although the file differs: give back this reference, keep the loaded one.
    if (const LoadedPlugin* same = findLoadedModule(file, handle)) {
        ::dlclose(handle);
        return alreadyLoadedAs(name, *same);
    }
    // Both entry points must exist before any record is made.
    const auto initialize = reinterpret_cast<EntryPoint>(::dlsym(handle, "initializePlugin"));
    const auto uninitialize = reinterpret_cast<EntryPoint>(::dlsym(handle, "uninitializePlugin"));
    if (!initialize || !uninitialize) {
        ::dlclose(handle);
        printError("loadPlugin: \"" + path + "\" is not a plug-in (it lacks initializePlugin or uninitializePlugin).");
        return std::string();
    }
    LoadedPlugin plugin;
    plugin.name = name;
    plugin.path = path;
    plugin.device = file.st_dev;
    plugin.inode = file.st_ino;
    plugin.handle = handle;
    plugin.uninitialize = uninitialize;
    // The record is pushed before initializePlugin runs, so lookups through entryPointPlugin()
    // find it during registration.
    loaded().push_back(plugin);
    if (!callEntryPoint(initialize, name)) {
        printError("loadPlugin: initializePlugin of \"" + name + "\" failed.");
        // The record is copied out before pop_back, and closeModule takes back whatever the failed
        // initialiser had already registered.
        LoadedPlugin failed = loaded().back();
        loaded().pop_back();
        closeModule(failed);
        return std::string();
    }
    return name;
}

}  // namespace

std::string loadPlugin(const std::string& nameOrPath)
{
    // The derived name drives the duplicate checks, so "/opt/x/foo.so" and "foo" both count as
    // "foo".
    const std::string path = findModule(nameOrPath);
    struct stat file;
    if (path.empty() || ::stat(path.c_str(), &file) != 0) {
        printError("loadPlugin: cannot find plug-in \"" + nameOrPath + "\".");
        return std::string();
    }
    const std::string name = pluginName(path);
    // A name that is already loaded counts as loaded even if its file differs.
    if (findLoaded(name)) {
        printWarning("Plug-in \"" + name + "\" is already loaded.");
        return name;
    }
    if (const LoadedPlugin* same = findLoadedModule(file, nullptr)) return alreadyLoadedAs(name, *same);
    return openPlugin(name, path, file);
}

MStatus unloadPlugin(const std::string& name)
{
    if (!findLoaded(name)) {
        printError("unloadPlugin: plug-in \"" + name + "\" is not loaded.");
        return MStatus::kFailure;
    }
    // Refuses while any of the plug-in's code is running, whether one of its commands or its own
    // entry point.
    if (Interpreter::instance().pluginCodeRunning(name) || entryPointPlugin() == name) {
        printError("unloadPlugin: plug-in \"" + name + "\" is running.");
        return MStatus::kFailure;
    }
    // The undo history is flushed before the node check. If the flush fails, nothing is unloaded.
    if (!Interpreter::instance().flushUndo()) return MStatus::kFailure;
    // Any existing node of the plug-in's types blocks the unload, and the count is reported.
    if (const unsigned int nodes = pluginNodeCount(name)) {
        printError("unloadPlugin: plug-in \"" + name + "\" is in use: " + std::to_string(nodes) +
                   " node(s) of its types exist.");
        return MStatus::kFailure;
    }
    LoadedPlugin* plugin = findLoaded(name);
    if (!callEntryPoint(plugin->uninitialize, name)) {
        printError("unloadPlugin: uninitializePlugin of \"" + name + "\" failed; the plug-in stays loaded.");
        return MStatus::kFailure;
    }
    // The record is looked up again because the entry point may load or unload plug-ins, which can
    // move the vector's storage. If the record is gone, there is nothing left to close.
    plugin = findLoaded(name);
    if (!plugin) return MStatus::kSuccess;
    // The record is copied out, erased by its index, and the copy is then closed.
    LoadedPlugin closing = *plugin;
    loaded().erase(loaded().begin() + (plugin - loaded().data()));
    closeModule(closing);
    return MStatus::kSuccess;
}

const std::string& pluginInEntryPoint() { return entryPointPlugin(); }

MStatus recordPluginUI(const PluginUI& ui)
{
    // Outside an entry point no plug-in matches, and the call fails.
    LoadedPlugin* plugin = findLoaded(entryPointPlugin());
    if (!plugin) return MStatus::kFailure;
    plugin->identity.ui = ui;
    return MStatus::kSuccess;
}

void recordPluginIdentity(const MString& vendor, const MString& version)
{
    LoadedPlugin* plugin = findLoaded(entryPointPlugin());
    if (!plugin || plugin->identityRecorded) return;
    plugin->identity.vendor = vendor;
    plugin->identity.version = version;
    plugin->identityRecorded = true;
}

bool loadedPluginIdentity(const std::string& name, PluginIdentity& identity)
{
    const LoadedPlugin* plugin = findLoaded(name);
    if (!plugin) return false;
    identity = plugin->identity;
    return true;
}

void shutdownHost()
{
    // Plug-ins are handled newest first. Their nodes are deleted before uninitializePlugin runs,
    // and a failed uninitialise still closes the module.
    Interpreter::instance().flushUndo();
    while (!loaded().empty()) {
        LoadedPlugin plugin = loaded().back();
        deletePluginNodes(plugin.name);
        if (!callEntryPoint(plugin.uninitialize, plugin.name))
            printError("uninitializePlugin of \"" + plugin.name + "\" failed.");
        loaded().pop_back();
        closeModule(plugin);
    }
}

}  // namespace mayahost
