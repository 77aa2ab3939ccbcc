#ifndef MAYAHOST_MDISTANCE_H
#define MAYAHOST_MDISTANCE_H

#include <maya/MStatus.h>

// Linear distances. The internal unit is the centimetre; the user-interface unit is a setting
// (centimetres until changed).
class MDistance {
public:
    enum Unit { kInvalid, kInches, kFeet, kYards, kMiles, kMillimeters, kCentimeters, kKilometers, kMeters, kLast };

    MDistance() = default;
    MDistance(double value, Unit unit = kCentimeters) : value_(value), unit_(unit) {}

    double value() const { return value_; }
    Unit unit() const { return unit_; }
    MStatus setValue(double value);
    MStatus setUnit(Unit unit);
    // The distance in another unit; kInvalid gives 0.
    double as(Unit unit, MStatus* status = nullptr) const;
    double asCentimeters() const { return as(kCentimeters); }
    double asMeters() const { return as(kMeters); }

    static Unit uiUnit();
    static MStatus setUIUnit(Unit unit);
    static Unit internalUnit() { return kCentimeters; }
    static double uiToInternal(double value);
    static double internalToUI(double value);

private:
    double value_ = 0.0;
    Unit unit_ = kCentimeters;
};

#endif
