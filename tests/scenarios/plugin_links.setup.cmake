# TLink.so: a link to the test plug-in's module.
file(CREATE_LINK "$ENV{MAYA_PLUG_IN_PATH}/testPlugin.so" "${WORKDIR}/TLink.so" SYMBOLIC)
