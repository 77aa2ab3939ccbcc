#ifndef TINTARA_FRAMEWORK_MAYAPLUGIN_H
#define TINTARA_FRAMEWORK_MAYAPLUGIN_H

#include <maya/MFnPlugin.h>
#include <maya/MObject.h>
#include <maya/MString.h>

// The product's identity, copied by the MayaPlugin constructor.
struct PluginInfo {
    MString productName;  // with its version family, "Tintara 1.x"
    MString shortName;    // prefix of info and warning messages, "TNP"
    MString version;      // "1.6.9"
    MString vendor;
};

// Base class of a plug-in: gives the host the vendor and version text, registers the update
// check command QM_NewVersionCheck that all plug-ins on this class share (unless one of them
// already did), and leaves its own commands and nodes to the derived class.
//
// MayaPlugin.cpp is compiled into each plug-in module (CMake target tintara_plugin_base), so
// the version text carries that module's build date and time.
class MayaPlugin {
public:
    explicit MayaPlugin(const PluginInfo& info);
    virtual ~MayaPlugin();

    // Loading: registers QM_NewVersionCheck unless it exists, then registerAll. Failures are
    // reported where they happen and loading goes on.
    void initialize(MObject plugin);
    // Unloading: deregisterAll, then QM_NewVersionCheck when this object registered it.
    void uninitialize(MObject plugin);
    // Registers QM_NewVersionCheck unless this object has or the command exists already.
    void registerVersionCheck(MFnPlugin& plugin);

    // Messages carrying the short product name: "<shortName>: <text>".
    void info(const MString& text) const;
    void warning(const MString& text) const;

    virtual void registerAll(MFnPlugin& plugin) = 0;
    virtual void deregisterAll(MFnPlugin& plugin) = 0;

private:
    bool versionCheckRegistered;

protected:
    MString vendor;
    MString version;
    MString productName;
    MString shortName;
};

#endif
