#ifndef MAYAHOST_MDGCONTEXT_H
#define MAYAHOST_MDGCONTEXT_H

// The context a plug is evaluated in. The host has only the normal context (the current time).
class MDGContext {
public:
    MDGContext() = default;
    bool isNormal() const { return true; }

    static MDGContext fsNormal;
};

#endif
