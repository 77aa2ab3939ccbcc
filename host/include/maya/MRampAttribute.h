#ifndef MAYAHOST_MRAMPATTRIBUTE_H
#define MAYAHOST_MRAMPATTRIBUTE_H

#include <maya/MColor.h>
#include <maya/MDGContext.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>

class MIntArray;
class MFloatArray;
class MColorArray;

// A colour ramp attribute: an array of entries, each with a position, a colour and an
// interpolation to the next entry (none, linear, smooth).
class MRampAttribute {
public:
    enum MInterpolation { kNone = 0, kLinear = 1, kSmooth = 2, kSpline = 3 };

    MRampAttribute() = default;
    explicit MRampAttribute(const MPlug& plug, MStatus* status = nullptr);
    MRampAttribute(const MObject& node, const MObject& attribute, MStatus* status = nullptr);

    bool isColorRamp(MStatus* status = nullptr) const;
    unsigned int getNumEntries(MStatus* status = nullptr) const;
    // Entries in logical-index order.
    void getEntries(MIntArray& indices, MFloatArray& positions, MColorArray& colors, MIntArray& interps,
                    MStatus* status = nullptr) const;
    // The ramp's colour at a position: the first entry's colour at or before the first position,
    // the last one's at or after the last; between two entries by the left entry's interpolation.
    // A ramp with no entries gives black. Alpha is 1.
    void getColorAtPosition(float position, MColor& color, MStatus* status = nullptr,
                            const MDGContext& context = MDGContext::fsNormal) const;

private:
    MPlug plug_;
};

#endif
