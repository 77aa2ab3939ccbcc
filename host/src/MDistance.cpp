/*
 * Converts lengths between units by way of centimetres, and keeps the scene-wide UI unit that
 * uiToInternal and internalToUI convert against.
 */
#include <maya/MDistance.h>

#include "Scene.h"

namespace {

// Centimetres per unit; 0 for kInvalid and kLast.
double centimetresPer(MDistance::Unit unit)
{
    switch (unit) {
    case MDistance::kInches: return 2.54;
    case MDistance::kFeet: return 30.48;
    case MDistance::kYards: return 91.44;
    case MDistance::kMiles: return 160934.4;
    case MDistance::kMillimeters: return 0.1;
    case MDistance::kCentimeters: return 1.0;
    case MDistance::kKilometers: return 100000.0;
    case MDistance::kMeters: return 100.0;
    default: return 0.0;
    }
}

}  // namespace

MStatus MDistance::setValue(double value)
{
    value_ = value;
    return MStatus::kSuccess;
}

MStatus MDistance::setUnit(Unit unit)
{
    // A unit with no factor (kInvalid, kLast or any other unlisted value) is refused, and the
    // current unit stays as it was.
    if (centimetresPer(unit) == 0.0) return MStatus::kInvalidParameter;
    unit_ = unit;
    return MStatus::kSuccess;
}

double MDistance::as(Unit unit, MStatus* status) const
{
    const double to = centimetresPer(unit);
    if (status) *status = to == 0.0 ? MStatus::kInvalidParameter : MStatus::kSuccess;
    if (to == 0.0) return 0.0;
    // The same unit returns the stored value untouched; otherwise the value goes through
    // centimetres, e.g. 12 inches as feet is 12 * 2.54 / 30.48 = 1.
    if (unit == unit_) return value_;
    return value_ * centimetresPer(unit_) / to;
}

MDistance::Unit MDistance::uiUnit() { return mayahost::Scene::instance().uiUnit; }

MStatus MDistance::setUIUnit(Unit unit)
{
    if (centimetresPer(unit) == 0.0) return MStatus::kInvalidParameter;
    mayahost::Scene::instance().uiUnit = unit;
    return MStatus::kSuccess;
}

// Reads the value as being in the UI unit and gives centimetres: with the UI unit in metres, 2
// becomes 200.
double MDistance::uiToInternal(double value) { return MDistance(value, uiUnit()).as(kCentimeters); }

double MDistance::internalToUI(double value) { return MDistance(value, kCentimeters).as(uiUnit()); }
