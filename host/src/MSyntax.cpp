/*
 * Records command flags by short and long name together with their argument types, and holds the
 * query, edit and selection switches. Names are stored without a leading dash, and lookups strip
 * one too, so "-f" and "f" find the same flag.
 */
#include <maya/MSyntax.h>

namespace {

MString withoutDash(const char* name) { return MString(name && name[0] == '-' ? name + 1 : name); }

}  // namespace

MStatus MSyntax::addFlag(const char* shortName, const char* longName, MArgType argType1, MArgType argType2,
                         MArgType argType3, MArgType argType4, MArgType argType5, MArgType argType6)
{
    const MString shortText = withoutDash(shortName);
    const MString longText = withoutDash(longName);
    if (shortText.length() == 0 || longText.length() == 0) return MStatus::kInvalidParameter;
    // If either name is already used by any flag, as a short or a long name, the add fails. This
    // keeps every name unique across both columns.
    if (findFlag(shortText) || findFlag(longText)) return MStatus::kFailure;
    Flag flag{shortText, longText, {}};
    for (MArgType type : {argType1, argType2, argType3, argType4, argType5, argType6}) {
        // Argument types are taken in order up to the first kNoArg; any types after it are
        // ignored.
        if (type == kNoArg) break;
        flag.argTypes.push_back(type);
    }
    flags_.push_back(flag);
    return MStatus::kSuccess;
}

void MSyntax::useSelectionAsDefault(bool useSelection) { useSelection_ = useSelection; }

MStatus MSyntax::enableQuery(bool supportsQuery)
{
    query_ = supportsQuery;
    return MStatus::kSuccess;
}

MStatus MSyntax::enableEdit(bool supportsEdit)
{
    edit_ = supportsEdit;
    return MStatus::kSuccess;
}

const MSyntax::Flag* MSyntax::findFlag(const MString& name) const
{
    const MString bare = withoutDash(name.asChar());
    for (const Flag& flag : flags_) {
        if (flag.shortName == bare || flag.longName == bare) return &flag;
    }
    return nullptr;
}
